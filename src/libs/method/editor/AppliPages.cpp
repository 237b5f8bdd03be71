#include "libs/method/editor/AppliPages.h"

#include "libs/method/editor/FactorGrid.h"
#include "libs/method/editor/RangedField.h"
#include "libs/processing/ColorCalcProc.h"

namespace
{
constexpr CDoubleRange kSolarRange{300, 2500};

std::function<bool()> IsSet(const bool& bSwitch)
{
    return [&bSwitch] { return bSwitch; };
}
} // namespace

CAppliPage::CAppliPage(const QString& sTitle, HelpTopic topic, Scans iScans, const SAppliEditing& editing)
    : CEditorPage(sTitle, topic), m_editing(editing), m_iScans(iScans)
{
}

bool CAppliPage::bApplies() const
{
    return m_iScans == Scans::All || (m_iScans == Scans::Paint) == m_editing.paint();
}

CAppliSelectProp::CAppliSelectProp(const SAppliEditing& editing)
    : CAppliPage("Calculation", HelpTopic::AppliCalculation, Scans::All, editing)
{
    CForm& others = Form().Group("Results").VisibleIf([this] { return !m_editing.paint(); });
    others.Check("&Daylight", m_param.m_bDaylight);
    others.Check("&Thickness", m_param.m_bThickness);
    others.Check("&Peak", m_param.m_bPeak).ToolTip("Lists the fringes").EnabledIf(IsSet(m_param.m_bThickness));
    others.Check("&Summation", m_param.m_bSummation);
    if (CUVAppliCalcParam::bOffersSolarGlass(editing.iModel))
        others.Check("Solar (&Glass)", m_param.m_bSolarGlass);

    CForm& solar = Form().Group("Results").VisibleIf(editing.paint);
    solar.Check("&Solar radiation reflectance (Paint)", m_param.m_bSolarPaint);
    for (const PaintRegion iRegion : kPaintRegions)
        solar.Check('&' + CUVAppliCalcParam::sRegionName(iRegion), m_param.m_regions[size_t(iRegion)])
            .EnabledIf(IsSet(m_param.m_bSolarPaint));

    CForm& color = Form().Group("Color").VisibleIf(editing.paint);
    color.Check("&Color Calculation", m_param.m_bColor);
    color.Choice("&Illuminant:", m_param.m_viewing.iIlluminant, editing.illuminants).EnabledIf(IsSet(m_param.m_bColor));
    color.Choice("C.M. &Function:", m_param.m_viewing.iObserver, ObserverNames()).EnabledIf(IsSet(m_param.m_bColor));
}

CAppliThicknessProp::CAppliThicknessProp(const SAppliEditing& editing)
    : CAppliPage("Thickness", HelpTopic::AppliThickness, Scans::Others, editing)
{
    using Param = SThicknessParam;
    Param& film = m_param.m_thickness;

    CForm& optics = Form().Group("Film");
    optics.Ranged("Incidence &angle:", film.m_iAngle, 0, Param::kMaxAngle).Unit("deg.");
    Ranged(optics, "&Refractive index:", film.m_dRefractiveIndex, Param::kIndexes, 3).Step(0.01);

    CForm& fringes = Form().Group("Fringes");
    Ranged(fringes, "T&hreshold:", film.m_dThreshold, Param::kThresholds, 2)
        .Unit("in the unit of the spectrum")
        .Step(0.1);
    fringes.Check("&Limit the range", film.m_bLimitRange);
    for (const auto& [pLabel, pEnd] : {std::pair("&From:", &film.m_range.dLow), {"&To:", &film.m_range.dHigh}})
        Ranged(fringes, pLabel, *pEnd, SFactor::kWavelengths, 1)
            .Unit("nm")
            .Step(10)
            .EnabledIf(IsSet(film.m_bLimitRange));

    CForm& result = Form().Group("Result");
    result.Ranged("D&ecimals:", film.m_iDigits, 0, Param::kMaxDigits);
    result.Check("&Difference", film.m_bDifference);
    Ranged(result, "&Standard thickness:", film.m_dStdThickness, Param::kThicknesses, Param::kMaxDigits)
        .Unit("um")
        .Step(0.1)
        .EnabledIf(IsSet(film.m_bDifference));
}

CAppliFactorProp::CAppliFactorProp(const SAppliEditing& editing, bool bSolar)
    : CAppliPage(bSolar ? "Solar" : "Summation", HelpTopic::AppliSummation, Scans::Others, editing)
{
    if (!bSolar)
    {
        AddFactorGrid(Form(), m_param.m_summationFactors);
        return;
    }
    Form().Check("&Use these factors in place of the built-in solar weights", m_param.m_bOwnSolarFactors);
    AddFactorGrid(Form().Group({}, 1).EnabledIf(IsSet(m_param.m_bOwnSolarFactors)), m_param.m_solarFactors,
                  {.wavelengths = kSolarRange});
}

CAppliCorrectProp::CAppliCorrectProp(const SAppliEditing& editing)
    : CAppliPage("Correction", HelpTopic::AppliCorrection, Scans::Others, editing)
{
    SSpectrumCorrection& correction = m_param.m_correction;
    Form().Check("&Multiply the spectrum by these factors", correction.m_bOn);
    AddFactorGrid(Form().Group({}, 1).EnabledIf(IsSet(correction.m_bOn)), correction.m_factors,
                  {.range = {SSpectrumCorrection::kMinFactor, SFactor::kFactors.dHigh}});
}

CAppliJudgeConditionProp::CAppliJudgeConditionProp(const SAppliEditing& editing)
    : CAppliPage("Judgement", HelpTopic::AppliJudgement, Scans::Paint, editing)
{
    SPaintParam& paint = m_param.m_paint;
    CForm& limits = Form().Group("Lowest reflectance that passes");
    for (const PaintRegion iRegion : kPaintRegions)
    {
        const QString sLabel = '&' + CUVAppliCalcParam::sRegionName(iRegion) + ':';
        Ranged(limits, sLabel, paint.m_limits[size_t(iRegion)], SPaintParam::kPercentages, 2)
            .Unit("%")
            .Step(1)
            .EnabledIf([&paint, iRegion] { return iRegion != PaintRegion::NIR || !paint.m_bNirByLightness; });
    }
    limits.Check(QString("The NIR limit is the &lightness L*, at least %1 and at most %2")
                     .arg(SPaintParam::kLightnessLimits.dLow)
                     .arg(SPaintParam::kLightnessLimits.dHigh),
                 paint.m_bNirByLightness);
    Form().Note("A region without a limit is not judged.");
}

CAppliWplateProp::CAppliWplateProp(const SAppliEditing& editing)
    : CAppliPage("White Plate", HelpTopic::AppliWhitePlate, Scans::Paint, editing)
{
    SPaintParam& paint = m_param.m_paint;
    Form().Check("&Correct for the reflectance of the white plate", paint.m_bWhitePlate);
    AddFactorGrid(Form().Group({}, 1).EnabledIf(IsSet(paint.m_bWhitePlate)), paint.m_whitePlate,
                  {.sTitle = "Reflectance (%)",
                   .range = SPaintParam::kPercentages,
                   .iDecimals = 2,
                   .dUsual = 100,
                   .wavelengths = kSolarRange});
}

std::vector<std::unique_ptr<CEditorPage>> AppliPages(const SAppliEditing& editing)
{
    std::vector<std::unique_ptr<CEditorPage>> pages;
    pages.push_back(std::make_unique<CAppliSelectProp>(editing));
    pages.push_back(std::make_unique<CAppliThicknessProp>(editing));
    pages.push_back(std::make_unique<CAppliFactorProp>(editing, false));
    if (CUVAppliCalcParam::bOffersSolarGlass(editing.iModel))
        pages.push_back(std::make_unique<CAppliFactorProp>(editing, true));
    pages.push_back(std::make_unique<CAppliCorrectProp>(editing));
    pages.push_back(std::make_unique<CAppliJudgeConditionProp>(editing));
    pages.push_back(std::make_unique<CAppliWplateProp>(editing));
    return pages;
}
