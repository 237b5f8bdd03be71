#include "libs/method/validation/UVGLPCalcParam.h"

#include "framework/Fields.h"
#include "framework/Numbers.h"
#include "framework/ResourceString.h"

#include <QFileInfo>

namespace
{
double dDefaultLimit(const SGLPCheck& check, const CUVInstrParameters& instr)
{
    const bool bResearch = instr.bHas(Feature::Photomultiplier);
    const double dFixedSlit = instr.Info().slitWidths.dHigh;
    switch (check.iKind)
    {
        using enum GLPKind;
    case WLAccuracy: return !bResearch && dFixedSlit > 2 ? 0.5 : 0.3;
    case WLReproducibility: return 0.1;
    case Resolution: return bNarrowsSlit(instr.m_iModel) ? 0.1 : bResearch ? 0.12 : dRoundDigits(1.1 * dFixedSlit, 1);
    case StrayLight:
        if (check.iType == GLPType::StrayKCl)
            return 1;
        if (instr.m_iModel == Model::Q8800 && instr.m_iInstType == 1)
            return 0.001;
        return bResearch && check.dWavelength < instr.m_dDetectorChangeWL ? 0.015 : 0.05;
    case PhotReproducibility: return 0.002;
    case Flatness: return bResearch ? 0.001 : 0.002;
    case Stability: return iStabilityStretch(instr) > 0 ? 0.0005 : 0.001;
    case Noise: return bHasRmsNoise(instr) ? 0.0001 : 0.0003;
    case JPFilter: return 0.5;
    case JPLine: return 0.3;
    default: return 0;
    }
}

SGLPPhotStandard NeutralFilters()
{
    SGLPPhotStandard standard{"Neutral glass filters", YMode::Absorbance, 3, {"ND 0.3", "ND 0.5", "ND 1.0"}};
    for (const double dWavelength : {440.0, 465.0, 546.1, 590.0, 635.0})
        standard.m_points.push_back({dWavelength, {0.3, 0.5, 1}, {0.004, 0.004, 0.008}});
    return standard;
}

SGLPPhotStandard Dichromate()
{
    return {"Potassium dichromate",
            YMode::Absorbance,
            1,
            {"K2Cr2O7 60 mg/l"},
            {{235, {0.747}, {0.01}}, {257, {0.867}, {0.01}}, {313, {0.292}, {0.01}}, {350, {0.644}, {0.01}}}};
}

SGLPPhotStandard JPFilter()
{
    SGLPPhotStandard standard{"Neutral glass filter", YMode::Absorbance, 1, {"ND 0.5"}};
    for (const double dWavelength : {440.0, 546.1, 635.0})
        standard.m_points.push_back({dWavelength, {0.5}, {0.01}});
    return standard;
}

CMethodCheck CheckStandard(const SGLPPhotStandard& standard, MethodField field, const CUVInstrParameters& instr)
{
    if (standard.m_points.empty())
        return SMethodFault{field, sFormat("%s: enter at least one certified wavelength.", standard.m_sName)};
    if (!std::ranges::all_of(standard.Wavelengths(), [&](double d) { return instr.Info().wavelengths.bContains(d); }))
        return SMethodFault{field, sFormat("%s: a wavelength is out of the instrument's range.", standard.m_sName)};
    return {};
}
} // namespace

void SGLPCertifiedPoint::vFields(CFields& f)
{
    f("Wavelength", m_dWavelength);
    f("Values", m_values);
    f("Tolerances", m_tolerances);
}

std::vector<double> SGLPPhotStandard::Wavelengths() const
{
    std::vector<double> wavelengths;
    for (const SGLPCertifiedPoint& point : m_points)
        wavelengths.push_back(point.m_dWavelength);
    return wavelengths;
}

void SGLPPhotStandard::vFields(CFields& f)
{
    f("Name", m_sName);
    f("DataMode", m_iDataMode, YMode::Transmittance, YMode::Absorbance);
    f("Filters", m_iFilters, 1, SGLPCertifiedPoint::kMaxFilters);
    f("FilterNames", m_filterNames);
    f.vList("Points", m_points, 0, kMaxWavelengths);
}

void SGLPFilterItem::vFields(CFields& f)
{
    f("Name", m_sName);
    f("Wavelength", m_dWavelength);
}

void SGLPFlatnessBlock::vFields(CFields& f)
{
    f("Enabled", m_bEnabled);
    f("Start", m_dStart);
    f("End", m_dEnd);
    f("Limit", m_dLimit);
}

CUVGLPCalcParam::CUVGLPCalcParam(const CUVInstrParameters& instr)
{
    m_blocks = {{{true, 200, 185}, {true, 240, 200}, {true, 850, 240}, {true, 2200, 850}, {true, 2600, 2200}}};
    m_filterItems = {{.m_dWavelength = 287.2}, {.m_dWavelength = 361.3}, {.m_dWavelength = 536.6}};
    m_standards = {NeutralFilters(), Dichromate()};
    m_jpStandard = JPFilter();
    m_dStabilityWL = m_dNoiseWL = CUVInstrParameters(instr.m_iModel).m_dTimeWL;
    vResetLimits(instr);
}

void CUVGLPCalcParam::vResetLimits(const CUVInstrParameters& instr)
{
    for (const SGLPCheck& check : GLPChecks())
        m_limits[static_cast<int>(check.iType)] = dDefaultLimit(check, instr);
    for (std::size_t i = 0; const double dLimit : {0.05, 0.004, 0.002, 0.002, 0.004})
        m_blocks[i++].m_dLimit = dLimit;
}

std::vector<GLPType> CUVGLPCalcParam::AutoChecks(const CUVInstrParameters& instr) const
{
    std::vector<GLPType> types;
    for (const SGLPCheck& check : GLPChecks())
        if (bIsAutoCheck(check.iType) && bIsValidGlpType(check.iType, instr))
            types.push_back(check.iType);
    return types;
}

std::optional<SGLPLimitFormat> CUVGLPCalcParam::LimitFormat(GLPType iType, Model iModel) const
{
    using Format = SGLPLimitFormat;
    switch (GLPCheck(iType).iKind)
    {
        using enum GLPKind;
    case WLAccuracy:
    case JPFilter:
    case JPLine: return Format{"nm", ModelInfo(iModel).iWavelengthDecimals};
    case WLReproducibility: return Format{"nm", 2};
    case Resolution: return Format{"nm", 2, false};
    case StrayLight: return Format{"%T", 3, false};
    case PhotReproducibility: return Format{sYModeName(Standard(iType).m_iDataMode), Standard(iType).iDecimals()};
    case Flatness: return bHasFlatnessBlocks(iModel) ? std::nullopt : std::optional(Format{"Abs", 4});
    case Stability: return Format{"Abs/h", 4, false};
    case Noise: return Format{"Abs", 5};
    default: return std::nullopt;
    }
}

double CUVGLPCalcParam::dGetWavelength(GLPType iType, int iFilterItem) const
{
    switch (iType)
    {
        using enum GLPType;
    case PhotAccuracy:
    case PhotReproducibility:
    case JPPhotAccuracy: return Standard(iType).m_points.at(0).m_dWavelength;
    case Stability: return m_dStabilityWL;
    case Noise: return m_dNoiseWL;
    case NoiseNir: return m_dNoiseNirWL;
    case JPFilter: return m_filterItems.at(iFilterItem).m_dWavelength;
    default: return GLPCheck(iType).dWavelength;
    }
}

const SGLPPhotStandard& CUVGLPCalcParam::Standard(GLPType iType) const
{
    return iType == GLPType::JPPhotAccuracy ? m_jpStandard : m_standards.at(m_iStandard);
}

std::vector<SGLPFlatnessBlock> CUVGLPCalcParam::FlatnessBlocks(GLPType iType, const CUVInstrParameters& instr) const
{
    // The wide-range sphere of these two reaches the first two blocks only under nitrogen.
    constexpr int kPurgedBlocks = 2;
    const bool bSplit = bIsOneOf(instr.m_iModel, {Model::Q3500, Model::QH3550}) && instr.iGetMeasurementSystem() == 2;
    std::vector<SGLPFlatnessBlock> blocks;
    for (int i = 0; i < std::ssize(m_blocks); ++i)
        if (m_blocks[i].m_bEnabled && (!bSplit || (i < kPurgedBlocks) == (iType == GLPType::FlatnessPurged)))
            blocks.push_back(m_blocks[i]);
    return blocks;
}

bool CUVGLPCalcParam::bScansPhotometric(GLPType iType) const
{
    return m_bScanPhotometric && (iType == GLPType::PhotAccuracy || iType == GLPType::PhotReproducibility);
}

QString CUVGLPCalcParam::sGetGLPFolder() const
{
    return m_sFolder.isEmpty() ? sJoinPath(sFolder(Folder::Data), "GLP") : m_sFolder;
}

CMethodCheck CUVGLPCalcParam::Check(const CUVInstrParameters& instr) const
{
    const auto offers = [&](GLPType iType) { return bIsValidGlpType(iType, instr); };
    if (!m_sFolder.isEmpty() && !QFileInfo(m_sFolder).isAbsolute())
        return SMethodFault{MethodField::GLPFolder, "Choose the folder in which the results are to be saved."};
    if (offers(GLPType::PhotAccuracy))
        if (auto fault = CheckStandard(Standard(GLPType::PhotAccuracy), MethodField::GLPStandard, instr))
            return fault;
    if (offers(GLPType::JPPhotAccuracy))
        if (auto fault = CheckStandard(m_jpStandard, MethodField::GLPStandardJP, instr))
            return fault;
    if (offers(GLPType::JPFilter) && m_filterItems.empty())
        return SMethodFault{MethodField::GLPFilterItems, "Enter at least one band of the wavelength filter."};
    if (!bHasFlatnessBlocks(instr.m_iModel))
        return {};
    for (const GLPType iType : {GLPType::Flatness, GLPType::FlatnessPurged})
    {
        const auto blocks = FlatnessBlocks(iType, instr);
        if (offers(iType) && blocks.empty())
            return SMethodFault{MethodField::GLPBlocks,
                                sFormat("%s needs at least one block.", GetGLPTypeText(iType, instr.m_iModel))};
        if (std::ranges::any_of(blocks, [](const auto& block) { return !(block.m_dStart - block.m_dEnd >= 10); }))
            return SMethodFault{MethodField::GLPBlocks, "A block must end at least 10 nm below its start."};
    }
    return {};
}

void CUVGLPCalcParam::vFields(CFields& f)
{
    f("AutoChecks", m_autoChecks);
    f("Folder", m_sFolder);
    f("Title", m_sTitle);
    f("AutoReport", m_bAutoReport);
    f("Limits", m_limits);
    f("JPRepeatability", m_dJPRepeatability);
    f("JPPhotRepeatability", m_dJPPhotRepeatability);
    f("Blocks", m_blocks);
    f.vList("FilterItems", m_filterItems, 0, SGLPFilterItem::kMaxItems);
    f("Standards", m_standards);
    f("Standard", m_iStandard, 0, int(m_standards.size()) - 1);
    f("JPStandard", m_jpStandard);
    f("ScanPhotometric", m_bScanPhotometric);
    f("StabilityWL", m_dStabilityWL);
    f("NoiseWL", m_dNoiseWL);
    f("NoiseNirWL", m_dNoiseNirWL);
    f("FixedConditions", m_bFixedConditions);
    f("FixedRepeatConditions", m_bFixedRepeatConditions);
}
