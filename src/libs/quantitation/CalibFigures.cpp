#include "libs/quantitation/CalibFigures.h"

#include "framework/Numbers.h"
#include "libs/processing/LeastSquares.h"
#include "libs/quantitation/PhotometryRun.h"
#include "libs/quantitation/Strings.h"
#include "libs/utility/NumberText.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kCorrelationDecimals = 6;
constexpr int kLeastCoeffDigits = 6;
constexpr int kMostCoeffDigits = 15;
constexpr int kLeverageSteps = 64;

class CFigureWriter
{
public:
    CFigureWriter(const SPhotSettings& settings, FiguresFor iReader)
        : m_settings(settings), m_quant(settings.m_quant), m_iReader(iReader)
    {
    }

    void vAddFitted(const CCalibCurve& curve)
    {
        vAddType();
        vAdd(IDS_FORCE_ZERO, m_quant.m_bForceZero ? IDS_YES : IDS_NO);
        if (m_quant.m_iCalibType == CalibType::Segmented)
            vAddSegments(curve);
        else
            vAddPolynomial(curve);
        vAddLimits();
    }

    void vAddManual(const CCalibSegment& polynomial)
    {
        vAddType();
        vAdd(IDS_MANUAL_CALIBRATION, IDS_YES);
        // As typed, on paper as in the field: the concentrations beside them are worked out from every digit.
        for (int iPower = 0; iPower <= polynomial.m_iOrder; ++iPower)
            vAdd(sCoeffLabel(iPower), sTypedText(polynomial.m_adCoeff[iPower]));
        vAddLimits();
    }

    void vAddRatio()
    {
        vAdd(IDS_SUBTRACT_BACKGROUND, m_quant.m_wavelengths.size() == 3 ? IDS_YES : IDS_NO);
        for (int iFactor = 0; const double dK : m_quant.m_kFactors)
            vAdd(sFormat("%s %d", IDS_K_FACTOR, iFactor++), bForPane() ? QString::number(dK, 'g', 5) : sFixed(dK, 4));
        vAdd(IDS_OPERAND, RatioOperandNames().value(static_cast<int>(m_quant.m_iRatioOperand)));
    }

    SCalibFigures m_figures;

private:
    bool bForPane() const { return m_iReader == FiguresFor::Pane; }
    static QString sCoeffLabel(int iPower) { return IDS_COEFFICIENT + QString::number(iPower); }
    QString sCoeffText(const CCalibSegment& segment, int iPower) const
    {
        return ::sCoeffText(m_settings, segment, iPower);
    }
    QString sWithUnit(const QString& sLabel) const { return sFormat("%1 (%2)", sLabel, m_quant.m_sConcUnit); }
    void vAdd(const QString& sLabel, const QString& sValue) { m_figures.head.emplace_back(sLabel + ':', sValue); }

    void vAddType()
    {
        vAdd(IDS_CALIBRATION_TYPE, CalibTypeNames().value(static_cast<int>(m_quant.m_iCalibType)));
        if (m_iReader == FiguresFor::Text)
            vAdd("Formula", sCalibFormula(m_settings));
    }

    void vAddPolynomial(const CCalibCurve& curve)
    {
        const CCalibSegment& polynomial = curve.Segments().front();
        vAdd(sWithUnit(bForPane() ? IDS_SEGMENT_START : IDS_MIN_CONC),
             m_settings.sFormatConc(polynomial.m_concRange.dLow));
        vAdd(sWithUnit(bForPane() ? IDS_SEGMENT_END : IDS_MAX_CONC),
             m_settings.sFormatConc(polynomial.m_concRange.dHigh));
        for (int iPower = 0; iPower <= polynomial.m_iOrder; ++iPower)
            vAdd(sCoeffLabel(iPower), sCoeffText(polynomial, iPower));
        vAdd(IDS_R, sCorrelationText(polynomial.m_dR));
        vAdd(IDS_R2, sCorrelationText(polynomial.m_dR2));
    }

    void vAddSegments(const CCalibCurve& curve)
    {
        STextTable& table = m_figures.segments;
        table.headings = QStringList{IDS_SEGMENT_NO, sWithUnit(IDS_SEGMENT_START), sWithUnit(IDS_SEGMENT_END),
                                     sCoeffLabel(0), sCoeffLabel(1)};
        for (const CCalibSegment& segment : curve.Segments())
            table.rows.push_back(
                {QString::number(table.rows.size() + 1), m_settings.sFormatConc(segment.m_concRange.dLow),
                 m_settings.sFormatConc(segment.m_concRange.dHigh), sCoeffText(segment, 0), sCoeffText(segment, 1)});
    }

    void vAddLimits()
    {
        if (!bForPane())
            m_figures.limits = {{sWithUnit(IDS_LOWER_CONC_LIMIT) + ':', m_settings.sFormatConc(m_quant.m_dLoLimit)},
                                {sWithUnit(IDS_UPPER_CONC_LIMIT) + ':', m_settings.sFormatConc(m_quant.m_dHiLimit)}};
    }

    const SPhotSettings& m_settings;
    const CMethodQuantParam& m_quant;
    FiguresFor m_iReader;
};

QString sLines(const SCalibFigures::Rows& rows)
{
    QString sText;
    for (const auto& [sLabel, sValue] : rows)
        sText += sLabel + '\t' + sValue + '\n';
    return sText;
}
} // namespace

SCalibFigures SCalibFigures::Of(const CPhotometryRun& run, FiguresFor iReader)
{
    CFigureWriter writer(run.m_settings, iReader);
    const CCalibCurve curve = run.Curve();
    const ResultType iResultType = run.m_settings.m_iResultType;
    // Only a file of an older instrument has standards beside results of another kind. Its texts then follow the
    // results, and its pages the panes.
    if (run.bHasStandards() && (iReader != FiguresFor::Text || iResultType == ResultType::Calibration))
    {
        if (!curve.bIsEmpty())
            writer.vAddFitted(curve);
    }
    else if (iResultType == ResultType::Ratio)
        writer.vAddRatio();
    else if (iResultType == ResultType::Calibration && !curve.bIsEmpty())
        writer.vAddManual(curve.Segments().front());
    return writer.m_figures;
}

int SCalibFigures::iLineCount() const
{
    return static_cast<int>(head.size() + limits.size() + (segments.rows.empty() ? 0 : segments.rows.size() + 1));
}

QString GetCalibrationData(const CPhotometryRun& run)
{
    const SCalibFigures figures = SCalibFigures::Of(run, FiguresFor::Text);
    return sLines(figures.head) + figures.segments.sText() + sLines(figures.limits);
}

QString sCoeffText(const SPhotSettings& settings, const CCalibSegment& segment, int iPower)
{
    const double dCoeff = segment.m_adCoeff.at(iPower);
    if (!bIsValidDouble(dCoeff))
        return IDS_NO_VALUE;
    if (dCoeff == 0)
        return UVDATASTR(0);

    // How far a unit of the coefficient moves the concentration, at worst over the standards' range: by the power of
    // the value where the curve gives the concentration, else by the power of the concentration over the slope.
    double dLeverage = 0;
    const CDoubleRange range = segment.m_bInverse ? segment.m_valueRange : segment.m_concRange;
    const std::vector<double> slope = DerivativeOfPolynomial(segment.m_adCoeff);
    for (int iStep = 0; iStep <= kLeverageSteps; ++iStep)
    {
        const double dX = range.dLow + range.dSpan() * iStep / kLeverageSteps;
        const double dPower = std::pow(std::abs(dX), iPower);
        dLeverage =
            std::max(dLeverage, segment.m_bInverse ? dPower : dPower / std::abs(dEvaluatePolynomial(slope, dX)));
    }
    // Four terms, each rounded by half a unit of its last digit, then move the concentration by less than a fifth of
    // its last decimal.
    const int iDecimals = settings.m_quant.m_iConcPrecision + 1 + static_cast<int>(std::ceil(std::log10(dLeverage)));
    const int iDigits = iDecimals + static_cast<int>(std::floor(std::log10(std::abs(dCoeff)))) + 1;
    return QString::number(dCoeff, 'g',
                           std::isfinite(dLeverage) ? std::clamp(iDigits, kLeastCoeffDigits, kMostCoeffDigits)
                                                    : kMostCoeffDigits);
}

QString sCorrelationText(double dValue)
{
    return sShortOfOne(dValue, UVDATASTREX(dValue, kCorrelationDecimals), kCorrelationDecimals);
}

QString sCalibFormula(const SPhotSettings& settings)
{
    const bool bAbs = settings.GetYUnits().compare("Abs", Qt::CaseInsensitive) == 0;
    if (settings.m_iDirection == CalibDirection::ValueOfConc)
        return bAbs ? IDS_ABS_OF_CONC : IDS_OD_OF_CONC;
    return bAbs ? IDS_CONC_OF_ABS : IDS_CONC_OF_OD;
}
