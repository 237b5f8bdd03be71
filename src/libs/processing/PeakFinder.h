#pragma once

#include "libs/processing/Integration.h"

#include <QString>
#include <QStringList>

/// A band of a curve. The indexes are points of the curve, and `iStart` < `iApex` < `iEnd`.
struct CPeak
{
    int iStart = 0; ///< where the band meets its baseline before the apex
    int iEnd = 0;   ///< where it meets it after the apex
    int iApex = 0;
    int iValley = 0;    ///< the valley listed with the peak: the lowest point between it and the next
    double dArea = 0;   ///< above the chord from start to end, which lies nowhere above the curve
    double dHeight = 0; ///< the Y value at the apex
};

/// Peaks in the order of the points.
using CPeakList = std::vector<CPeak>;

struct SPeakSettings
{
    IntegMethod eMethod = IntegMethod::Rectangular;
    int iSensitivity = 0;     ///< index 0-3: the search averages 1, 2, 4 or 8 points
    double dThreshold = 0.01; ///< in the unit of the Y values

    bool operator==(const SPeakSettings&) const = default;
};

class CPeakFinder
{
public:
    /// The places where the averaged values rise by the threshold and then fall by as much. The indexes are those
    /// of the nearby extremes of the values themselves. Start and end are the feet of the band: the points nearest the
    /// apex where a straight baseline beneath the band touches the curve, or comes within the noise of the curve or a
    /// small share of the band's height on a flat tail. So an area is never negative. Values that are not finite cut
    /// the curve into pieces, which are searched one by one.
    static CPeakList Find(SCurve curve, const SPeakSettings& settings);

    static int iGetNumbIntegMethods() { return 3; }
    static int iGetNumbSensitivityStrings() { return 4; }
    /// Both give an empty text for an index outside their list.
    static QString GetIntegMethodName(int iMethod);
    static QString GetSensitivityString(int iSensitivity);

    /// The whole lists, for combo boxes.
    static QStringList IntegMethodNames();
    static QStringList SensitivityStrings();
};
