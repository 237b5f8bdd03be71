#pragma once

#include "libs/data/YMode.h"
#include "libs/processing/ProcessStep.h"
#include "libs/utility/DoubleRange.h"
#include "libs/utility/XMode.h"

#include <QString>

#include <cstdint>

/// The unit of a derivative of that order, such as "Abs/nm²".
QString sDerivativeUnit(const QString& sYUnit, const QString& sXUnit, int iOrder);

/// What the X values of a data set are.
enum class XQuantity
{
    Wavelength, ///< stored in nm, shown in any X mode
    Time,       ///< in seconds
    Other       ///< without a unit of its own
};

/// How Y values are shown.
struct SYDisplay
{
    int iAbsDecimals = 3;
    int iPercentDecimals = 1;
    QString sAbsUnit = "Abs";
    double dMaxAbs = 10;
};

/// A curve with its modes, units, name and history.
///
/// The points are stored as they were given and shown in the current X and Y modes, so that changing a mode and
/// changing it back loses nothing. Unless it says "stored", everything here is in the current modes. The X values
/// of a scan rise or fall. A data set has no lock: one that is shown is changed, and appended to, only on the
/// user-interface thread.
class CData2D
{
public:
    explicit CData2D(XQuantity eXQuantity = XQuantity::Other) : m_eXQuantity(eXQuantity) {}
    CData2D(const CData2D&) = default;
    CData2D& operator=(const CData2D&) = default;
    virtual ~CData2D() = default;

    // Points

    /// Replaces the points and forgets the history. The Y values are in `eYMode`, which becomes the current mode;
    /// wavelengths are in nm.
    void vSetPoints(std::vector<double> x, std::vector<double> y, YMode eYMode);
    /// Removes the points and makes room for that many. The modes stay.
    void vInitEmpty(int iCapacity = 0);
    /// Adds a point in the stored modes.
    void vAppend(double dX, double dY);

    /// The views last until the points or the modes change.
    CValueSpan XValues() const { return m_eXMode == XMode::Wavelength ? m_storedX : m_shownX; }
    CValueSpan YValues() const { return m_eYMode == m_eStoredYMode ? m_storedY : m_shownY; }
    SCurve Curve() const { return {XValues(), YValues()}; }
    SCurve StoredCurve() const { return {m_storedX, m_storedY}; }
    YMode eGetStoredYMode() const { return m_eStoredYMode; }
    /// The Y values in another mode, whatever the current one is.
    std::vector<double> YValuesIn(YMode eMode) const;

    int iGetNumPts() const { return static_cast<int>(m_storedX.size()); }
    int iGetLastPt() const { return iGetNumPts() - 1; }
    CDoublePt GetValue(int iPoint) const { return Curve().At(iPoint); }
    /// The index of the point nearest to the X; -1 without points.
    int iGetIndexFromX(double dX) const { return iNearestIndex(XValues(), dX); }
    /// The point nearest to the X; not computed without points.
    CDoublePt GetPointFromX(double dX) const;
    /// The Y at a point, or on the line between two; not computed outside the data.
    double dGetDataByXValue(double dX) const;
    /// The mean of the Y values from one point to another (-1: the last); nothing when there are none.
    std::optional<double> CalcData(int iFirst = 0, int iLast = -1) const;

    /// Changes whenever a shown value changes other than by appending, so that a drawing knows when it is stale. No
    /// two contents of any data sets share a revision, so one that is destroyed leaves no revision for another at its
    /// place to match; a copy shares that of its original until either changes.
    std::uint64_t uGetRevision() const { return m_uRevision; }

    // Ranges, low end first

    /// The ranges of the points. Without points they are those of the measurement scale.
    CDoubleRange GetXValueRange() const;
    CDoubleRange GetYRangeFromData() const;
    /// The axis ranges that the method asked for, in the stored modes.
    void vSetScale(CDoubleRange x, CDoubleRange y);
    /// The measurement scale; the range of the points when there is none or it no longer applies.
    CDoubleRange GetXScale() const;
    CDoubleRange GetYScale() const;
    /// The distance between the first two points, never negative.
    double dGetXInc() const;
    /// The smallest distance between neighbours in an X mode, rounded up to that many decimals.
    double dGetIncMin(XMode eMode, int iDecimals) const;

    // Modes

    XQuantity eGetXQuantity() const { return m_eXQuantity; }
    XMode eGetXMode() const { return m_eXMode; }
    YMode eGetYMode() const { return m_eYMode; }
    /// The modes that the data can be shown in now; only the current one when it is fixed.
    std::vector<XMode> OfferedXModes() const;
    std::vector<YMode> OfferedYModes() const;
    /// Both change nothing and answer false for a mode that is not offered. Data without points take any data mode
    /// of an instrument as the one in which they will be stored.
    bool bSetXMode(XMode eMode);
    bool bSetYMode(YMode eMode);
    bool bIsYModeFixed() const { return m_bYModeFixed; }
    void vFixXMode(bool bFixed) { m_bXModeFixed = bFixed; }
    void vFixYMode(bool bFixed) { m_bYModeFixed = bFixed; }

    /// The sample's concentration; above 0 it makes the absorptivities available.
    double dGetConc() const { return m_dConc; }
    void vSetConc(double dConc);
    /// False once the values were processed as absorptivities, which ties them to their concentration.
    bool bCanSetConc() const;
    /// The light path in mm.
    virtual double dGetPathLength() const { return 10; }

    // Units and decimals

    QString GetXUnits() const { return GetXModeUnits(m_eXMode); }
    /// The unit of the values as they are: a derivative's is that of its Y mode per X unit to its order.
    QString GetYUnits() const;
    /// The unit of an area, such as "Abs*nm".
    QString GetYXUnits() const;
    QString GetXModeUnits(XMode eMode) const;
    QString GetYModeUnits(YMode eMode) const { return sYModeName(eMode, m_display.sAbsUnit); }

    int iGetXPrecision() const;
    /// A derivative has more decimals than its source, since its values are so much smaller.
    int iGetYPrecision() const;
    int iGetAbsPrecision() const { return m_display.iAbsDecimals; }
    /// The decimals of the stored X values.
    void vSetXPrecision(int iDecimals) { m_iXDecimals = iDecimals; }
    double dGetMaxAbs() const { return m_display.dMaxAbs; }
    /// A value with the data's decimals, or the mark of a value that is not computed.
    QString sFormatX(double dX) const;
    QString sFormatY(double dY) const;

    // History

    /// Everything that was done to the values.
    const CProcessList& ProcessList() const { return m_steps; }
    /// The steps that the values already held when they were read or made; a reset keeps these.
    const CProcessList& SaveProcessList() const { return m_savedSteps; }
    /// Records the steps that the present values have been through, as both lists.
    void vSetSavedSteps(CProcessList steps);
    /// Appends a step.
    void vAddProcessStep(CStepPtr pStep) { m_steps.push_back(std::move(pStep)); }
    /// True when the history holds as many steps as a file can keep, so that no command may add one.
    bool bStepsFull() const;
    /// False when a step of this class would be one more in a full history.
    bool bCanReplaceProcessStep(const CSpectrumProcessStep& step) const;
    /// Appends a step in place of the first one of its class; refused, changing nothing, where the above is false.
    bool bReplaceProcessStep(CStepPtr pStep);
    template <class TStep>
    const TStep* pGetProcessStep() const
    {
        return pFindStep<TStep>(m_steps);
    }
    bool bIsDerivative() const;
    /// 0 for values that are no derivative.
    int iGetDerivativeOrder() const;

    // Identity and state

    /// The name in titles, legends, lists, tables and exports: the sample's name, with the repetition when there are
    /// several, and marked when the data are not complete.
    QString GetNameForGraph() const;

    bool bInMonitor() const { return m_bInMonitor; }
    /// False for a measurement that was cut short, or that is still going on, and for every one of a run of several
    /// that did not reach its last.
    bool bIsComplete() const { return m_bComplete && m_bRunComplete; }

    QString m_sName;
    QString m_sFileName;
    int m_iRepIndex = 0;        ///< which repetition of the sample this is, from 1; 0 when it was measured once
    bool m_bAverageRep = false; ///< the data are the average of the sample's repetitions
    bool m_bInMonitor = false;  ///< the data belong to a monitor window
    bool m_bComplete = true;    ///< all its own points are there; see bIsComplete
    bool m_bRunComplete = true; ///< so is every other measurement of its run; see bIsComplete
    SYDisplay m_display;

protected:
    /// The name without the mark.
    virtual QString sGraphName() const;

    /// Replaces the stored Y values by as many others, which are in `eYMode`, and returns the old ones. The current
    /// mode stays.
    std::vector<double> ExchangeY(std::vector<double> y, YMode eYMode);
    /// Called when all points are replaced or removed.
    virtual void vOnPointsReplaced() {}

    double dConcTimesPath() const { return m_dConc * dGetPathLength() / 10; }

    CProcessList m_steps;
    CProcessList m_savedSteps;

private:
    CProcessList::const_iterator StepOfClass(const CSpectrumProcessStep& step) const;
    struct SScale
    {
        CDoubleRange x;
        CDoubleRange y;
        YMode eYMode;
    };

    void vRefresh();
    bool bHasYScale() const;

    XQuantity m_eXQuantity;
    std::vector<double> m_storedX;
    std::vector<double> m_storedY;
    std::vector<double> m_shownX; ///< empty while the stored mode is the current one
    std::vector<double> m_shownY;
    YMode m_eStoredYMode = YMode::Absorbance;
    XMode m_eXMode = XMode::Wavelength;
    YMode m_eYMode = YMode::Absorbance;
    bool m_bXModeFixed = false;
    bool m_bYModeFixed = false;
    std::optional<SScale> m_scale;
    int m_iXDecimals = 1;
    double m_dConc = 0;
    std::uint64_t m_uRevision = 0;
};
