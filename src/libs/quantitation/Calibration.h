#pragma once

// Calibration curves: measured value (Y) against concentration (X). What cannot be computed is kNoValue.

#include "libs/method/MethodQuantParam.h"
#include "libs/processing/Curve.h"

#include <array>
#include <span>
#include <vector>

/// Which of the two quantities is the polynomial of the other.
enum class CalibDirection
{
    ValueOfConc = 0, ///< Abs = f(Conc)
    ConcOfValue = 1  ///< Conc = f(Abs)
};

/// The saved direction, which each new run takes with it. Read by the constructor, written by vSave.
struct CCalibOptions
{
    CCalibOptions();
    void vSave();
    void vFields(CFields& f);

    CalibDirection m_iDirection = CalibDirection::ValueOfConc;
};

/// One polynomial of a calibration curve.
struct CCalibSegment
{
    int m_iOrder = 1;
    std::array<double, 4> m_adCoeff{}; ///< A0 to A3; zero above the order.
    bool m_bInverse = false;           ///< The polynomial gives the concentration from the value.
    CDoubleRange m_concRange;          ///< What the standards cover.
    CDoubleRange m_valueRange;
    double m_dR = 0;
    double m_dR2 = 0;

    // Where the polynomial has to be solved, these take the root within the standards' range, else the real root
    // nearest to it. Of several within the range they take one at which the curve runs in its overall direction.
    double dEvaluateY(double dConc) const;
    double dEvaluateX(double dValue) const;
};

/// A standard as the fit sees it.
struct SCalibStandard
{
    double dConc = 0;
    std::vector<double> values; ///< Of its measured replicates.
};

/// One segment for a polynomial, one between each two neighbours for the segmented type, none without a curve.
class CCalibCurve
{
public:
    CCalibCurve() = default;

    /// Least squares over every replicate; the segmented type joins the means of neighbouring standards.
    /// Too few different standards, or a type that is none of the calibration types, give no curve.
    static CCalibCurve Fit(std::span<const SCalibStandard> standards, CalibType type, bool bForceZero,
                           CalibDirection direction);

    /// Typed-in coefficients. Having no standards, such a curve takes the root nearest to zero.
    static CCalibCurve Manual(int iOrder, const std::array<double, 4>& adCoeff, CalibDirection direction);

    bool bIsEmpty() const { return m_segments.empty(); }
    const std::vector<CCalibSegment>& Segments() const { return m_segments; }

    // Beyond the standards the end segments are extended.
    double dGetValue(double dConc) const;
    double dGetConc(double dValue) const;

private:
    explicit CCalibCurve(std::vector<CCalibSegment> segments) : m_segments(std::move(segments)) {}

    std::vector<CCalibSegment> m_segments;
};
