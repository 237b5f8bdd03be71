#include "libs/legacy/LegacyFile.h"

#include "framework/File.h"
#include "libs/legacy/LegacyInput.h"

#include <QScopeGuard>
#include <algorithm>

namespace
{

auto KeepPosition(QIODevice& file)
{
    return qScopeGuard([&file, iPosition = file.pos()] { file.seek(iPosition); });
}

} // namespace

bool CLegacyFile::bIs(QIODevice& file, LegacyLine line, LegacyKind kind)
{
    if (!file.isReadable())
        return false;
    const auto goBack = KeepPosition(file);
    const QByteArray signature = CLegacyInput::Signature(line, kind);
    return file.seek(0) && file.read(signature.size()) == signature;
}

QString CLegacyFile::GetModelText() const
{
    constexpr std::array kModels{"Q-4700/Q-7600", "Q-6900/Q-2300", "Q-8500", "Q-9100"};
    return kModels.at(static_cast<int>(m_line));
}

void CLegacyFile::vReadHeader(CLegacyInput& input)
{
    m_sName = input.Text("Name");
    m_sComment = input.Text("Comment");
    m_sDateTime = input.Text("Date");
    if (CLegacyInput::bIsText(m_line))
    {
        m_sSerialNumber = input.Text("Serial");
        m_sROMVersion = input.Text("ROM");
    }
    m_iDataMode = input.iInteger("DataMode", 0, 4);
    m_dSlitWidth = input.dNumber("Slit");
}

CLegacyScanFile::CLegacyScanFile(QIODevice& file, LegacyLine line, LegacyKind kind) : CLegacyFile(line, kind)
{
    const auto pInput = CLegacyInput::pOpen(file, line, kind);
    vReadHeader(*pInput);
    if (kind == LegacyKind::Time)
        m_dWavelength = pInput->dNumber("Wavelength");
    else
        m_dScanSpeed = pInput->dNumber("Speed");

    const std::vector<double> pairs = pInput->Numbers("Data", 2 * kMaxPoints);
    CLegacyInput::vRequire(pairs.size() >= 4 && pairs.size() % 2 == 0);
    for (size_t i = 0; i < pairs.size(); i += 2)
    {
        m_x.push_back(pairs[i]);
        m_y.push_back(pairs[i + 1]);
    }

    const auto bTurns = [bRising = m_x[0] < m_x[1]](double dA, double dB) { return bRising ? dA >= dB : dA <= dB; };
    CLegacyInput::vRequire(std::ranges::adjacent_find(m_x, bTurns) == m_x.end());
}

bool CLegacyScanFile::bIsValid(QIODevice& file, LegacyLine line, LegacyKind kind)
{
    const auto goBack = KeepPosition(file);
    try
    {
        const CLegacyScanFile scan(file, line, kind);
        return true;
    }
    catch (const CArchiveException&)
    {
        return false;
    }
}

CLegacyQuantFile::CLegacyQuantFile(QIODevice& file, LegacyLine line) : CLegacyFile(line, LegacyKind::Quantitation)
{
    const auto pInput = CLegacyInput::pOpen(file, line, m_kind);
    vReadHeader(*pInput);
    m_iReplicates = pInput->iInteger("Replicates", 1, 20);
    m_iStatisticsNum = pInput->iInteger("Statistics", 0, 100);
    m_iConcPrecision = pInput->iInteger("ConcDigits", 0, 4);
    m_sConcUnit = pInput->Text("ConcUnit");
    m_wavelengths = pInput->Numbers("Wavelengths", kMaxWavelengths);
    m_standardConcs = pInput->Numbers("Concentrations", kMaxStandards);
    const size_t iValuesEach = m_iReplicates * m_wavelengths.size();
    m_standardValues = pInput->Numbers("Standards", m_standardConcs.size() * iValuesEach);
    for (const double dNumber : pInput->Numbers("SampleNumbers", kMaxSamples))
        m_sampleNumbers.push_back(CLegacyInput::iWhole(dNumber, 0, 99999));
    m_sampleValues = pInput->Numbers("Samples", m_sampleNumbers.size() * iValuesEach);

    CLegacyInput::vRequire(!m_wavelengths.empty() && !m_sampleNumbers.empty() &&
                           m_standardValues.size() == m_standardConcs.size() * iValuesEach &&
                           m_sampleValues.size() == m_sampleNumbers.size() * iValuesEach);
    if (line != LegacyLine::Q86X)
        return;

    m_iCalibType = pInput->iInteger("CalibType", 0, 2);
    m_iCalibOrderType = pInput->iInteger("CalibOrder", 1, 4);
    m_standardReadings = pInput->Numbers("Readings", m_standardValues.size());
    const std::vector<double> coefficients = pInput->Numbers("Coefficients", m_coefficients.size());
    CLegacyInput::vRequire(m_standardReadings.size() == m_standardValues.size() &&
                           coefficients.size() == m_coefficients.size());
    std::ranges::copy(coefficients, m_coefficients.begin());
}
