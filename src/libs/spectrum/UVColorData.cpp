#include "libs/spectrum/UVColorData.h"

#include "framework/Numbers.h"

#include <algorithm>

namespace
{
STextTable Listing(const QString& sHeading, const std::optional<CColorSpectrum>& values)
{
    STextTable table{.headings = {"nm", sHeading}};
    for (int i = 0; i < kColorPoints; ++i)
        table.rows.push_back({sFixed(dColorWavelength(i), 0), UVCOLORSTR3_4(values ? (*values)[i] : kNotComputed)});
    return table;
}
} // namespace

CUVColorData::CUVColorData(const CUVScanData& data, const CUVColorCalcParam& param, const CColorCalcProc& engine)
    : m_data(data), m_param(param), m_engine(engine)
{
    if (!bIsPercentMode(data.eGetYMode()) || data.bIsDerivative())
    {
        m_status = Status::WrongDataMode;
        return;
    }
    m_spectrum = ColorSpectrum({data.StoredCurve().x, data.YValues()});
    if (!m_spectrum)
    {
        m_status = Status::WrongRange;
        return;
    }
    if (bUsesWhitePlate())
        std::ranges::transform(*m_spectrum, *WhitePlate(), m_spectrum->begin(),
                               [](double dRelative, double dPlate) { return dRelative * dPlate / 100; });
    m_results = engine.Calculate(*m_spectrum);
}

std::optional<CColorSpectrum> CUVColorData::WhitePlate() const
{
    CColorSpectrum values;
    for (int i = 0; i < kColorPoints; ++i)
        values[i] = dColorWavelength(i);
    const CValuesResult plate = m_param.m_whitePlate.At(values);
    if (!plate)
        return std::nullopt;
    std::ranges::copy(*plate, values.begin());
    return values;
}

bool CUVColorData::bUsesWhitePlate() const
{
    return m_param.m_bWhitePlate && m_data.eGetYMode() == YMode::Reflectance && m_param.m_whitePlate.bIsSound();
}

colordiffresult_rec CUVColorData::Difference(SViewing viewing) const
{
    return m_engine.ExecColorDiffCalc(m_results.blocks[viewing].xyz, m_param.m_standard.m_values[viewing], viewing);
}

QString CUVColorData::CalcHVC(HVCOption iOption) const
{
    return ::CalcHVC(m_results.blocks[CUVColorCalcParam::kMunsellViewing], iOption);
}

QString CUVColorData::sDominantWL(SViewing viewing) const
{
    return UVCOLORRESSTR(m_results.blocks[viewing].dDominantWL, m_data.iGetXPrecision());
}

STextTable CUVColorData::ColorList() const
{
    return Listing(m_data.GetYUnits(), m_spectrum);
}

STextTable CUVColorData::WhitePlateList() const
{
    CColorSpectrum perfect;
    perfect.fill(100);
    return Listing("White Plate (%)", bUsesWhitePlate() ? WhitePlate() : perfect);
}
