#include "modes/photometry/CalibViews.h"

#include "framework/MessageBox.h"
#include "libs/method/editor/RangedField.h"
#include "libs/quantitation/CalibFigures.h"
#include "libs/quantitation/PhotometryRun.h"
#include "libs/utility/NumberText.h"
#include "modes/photometry/Strings.h"

#include <QTableView>

namespace
{
constexpr int kHighestOrder = 3;

CChoices<CalibType> CalibTypesUpTo(CalibType last)
{
    CChoices<CalibType> choices;
    for (int iType = static_cast<int>(CalibType::First); iType <= static_cast<int>(last); ++iType)
        choices.emplace_back(CalibTypeNames().at(iType), static_cast<CalibType>(iType));
    return choices;
}

bool bHasPower(CalibType iType, int iPower)
{
    return iType != CalibType::Segmented && iPower <= static_cast<int>(iType);
}
} // namespace

CUVCalibListView::CUVCalibListView() : CCalibPane(PhotSubject::Standards)
{
    CForm& columns = Form().Columns();
    CForm& left = columns.Group();
    CForm& right = columns.Group();

    Applied(left.ChoiceOf("&Calibration type:", m_quant.m_iCalibType, CalibTypesUpTo(CalibType::Segmented)));
    vAddConcFields(left);
    Applied(left.Check("Force curve through &zero", m_quant.m_bForceZero));
    vAddStatisticsFields(left);

    const auto figure = [this](auto text) {
        return [this, text] { return m_curve ? text(*m_curve, m_curve->Segments().front()) : IDS_NO_VALUE.sText(); };
    };
    // The figures are those of the curve that was fitted, also while a type that cannot be fitted is being refused.
    const auto iFittedType = [this] {
        return GetDocument() ? Run().m_settings.m_quant.m_iCalibType : m_quant.m_iCalibType;
    };
    const auto bIsPolynomial = [=] { return iFittedType() != CalibType::Segmented; };
    right.Note([this] { return m_sFormula; });
    for (int iPower = 0; iPower <= kHighestOrder; ++iPower)
        right
            .Value(sFormat("A%d:", iPower), figure([=, this](auto&, auto& polynomial) {
                       return sCoeffText(Run().m_settings, polynomial, iPower);
                   }))
            .VisibleIf([=] { return bHasPower(iFittedType(), iPower); });
    right.Value("R:", figure([](auto&, auto& polynomial) { return sCorrelationText(polynomial.m_dR); }))
        .VisibleIf(bIsPolynomial);
    right.Value("R2:", figure([](auto&, auto& polynomial) { return sCorrelationText(polynomial.m_dR2); }))
        .VisibleIf(bIsPolynomial);
    vAddLimitFields(right);
}

void CUVCalibListView::vCheckChange()
{
    const CMethodQuantParam& before = Run().m_settings.m_quant;
    const bool bNeedsMore =
        m_quant.m_iCalibType != before.m_iCalibType || (before.m_bForceZero && !m_quant.m_bForceZero);
    if (!bNeedsMore || Run().m_standards.bHasEnoughFor(m_quant.m_iCalibType, m_quant.m_bForceZero))
        return;
    vTellPlain(IDS_TOO_FEW_STANDARDS_FOR_ORDER);
    m_quant.m_iCalibType = before.m_iCalibType;
    m_quant.m_bForceZero = before.m_bForceZero;
}

void CUVCalibListView::vShowResults()
{
    const CCalibCurve& curve = Run().m_standards.Curve();
    m_curve = curve.bIsEmpty() ? std::nullopt : std::optional(curve);
    m_sFormula = sCalibFormula(Run().m_settings);
    Form().vRefresh();

    vShowTable(SCalibFigures::Of(Run(), FiguresFor::Pane).segments);
    TableView().setVisible(m_quant.m_iCalibType == CalibType::Segmented);
}

CUVManualCalibView::CUVManualCalibView() : CCalibPane(PhotSubject::Samples)
{
    const auto [dLowest, dHighest] = CMethodQuantParam::kCoefficients;
    Form().ChoiceOf("Calibration type:", m_quant.m_iCalibType, CalibTypesUpTo(CalibType::Third)).EnabledIf([] {
        return false;
    });
    vAddConcFields(Form());
    const QString sTip =
        sFormat("%s: %s - %s", IDS_RANGE, QString::number(dLowest, 'g', 4), QString::number(dHighest, 'g', 4));
    for (int iPower = 0; iPower <= kHighestOrder; ++iPower)
        Applied(CoefficientField(Form(), sFormat("A&%d:", iPower), m_quant.m_coefficients[iPower]))
            .ToolTip(sTip)
            .VisibleIf([=, this] { return bHasPower(m_quant.m_iCalibType, iPower); });
    vAddLimitFields(Form());
    vAddStatisticsFields(Form());
}

CUVRatioCalibView::CUVRatioCalibView() : CCalibPane(PhotSubject::Samples)
{
    const auto [dSmallest, dLargest] = CMethodQuantParam::kKFactorSizes;
    const QString sRefusal = IDS_ENTER_VALUE_IN_TWO_RANGES.Format(-dLargest, -dSmallest, dSmallest, dLargest);
    const QString sTip = sFormat("%s: %g - %g, %g - %g", IDS_RANGE, -dLargest, -dSmallest, dSmallest, dLargest);

    Form().Check(IDS_SUBTRACT_BACKGROUND, m_bSubtractsBackground).EnabledIf([] { return false; });
    for (int iFactor = 0; double& dFactor : m_quant.m_kFactors)
    {
        // Any number passes the field, so that every refusal names the two ranges.
        constexpr double kAny = 1e15;
        Applied(Form().Ranged(sFormat("%s &%d:", IDS_K_FACTOR, iFactor++), dFactor, -kAny, kAny))
            .Step(0)
            .ToolTip(sTip)
            .Check([&dFactor, sRefusal] {
                return CMethodQuantParam::kKFactorSizes.bContains(std::abs(dFactor)) ? QString() : sRefusal;
            });
    }
    Applied(Form().Choice("&Operand:", m_quant.m_iRatioOperand, RatioOperandNames()));
    vAddStatisticsFields(Form());
}

void CUVRatioCalibView::vShowResults()
{
    if (const bool bSubtracts = m_quant.m_wavelengths.size() == 3;
        std::exchange(m_bSubtractsBackground, bSubtracts) != bSubtracts)
        Form().vLoad();
}
