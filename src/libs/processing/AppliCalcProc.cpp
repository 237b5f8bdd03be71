#include "libs/processing/AppliCalcProc.h"

#include "framework/File.h"
#include "framework/Numbers.h"

#include <algorithm>
#include <map>

namespace
{
std::optional<SFactor> ParseRow(const QStringList& words)
{
    if (words.size() != 2)
        return std::nullopt;
    const SFactor row{ParseNumber(words[0]).value_or(-1), ParseNumber(words[1]).value_or(-1)};
    const bool bInRange = SFactor::kWavelengths.dClamp(row.dWavelength) == row.dWavelength &&
                          SFactor::kFactors.dClamp(row.dFactor) == row.dFactor;
    return bInRange ? std::optional(row) : std::nullopt;
}

bool bCanWeigh(const CFactorTable& table)
{
    return table.bIsSound() && std::ssize(table.m_rows) <= CFactorTable::kMaxRows &&
           std::ranges::any_of(table.m_rows, [](const SFactor& row) { return row.dFactor > 0; });
}
} // namespace

CAppliCalcProc::CAppliCalcProc()
{
    bLoadConstants(ShippedConstants());
}

QByteArray CAppliCalcProc::ShippedConstants()
{
    return ReadFile(":/processing/AppliConstants.txt");
}

bool CAppliCalcProc::bLoadConstants(const QByteArray& text)
{
    std::map<QString, CFactorTable> tables;
    CFactorTable* pTable = nullptr;
    for (const QString& sWholeLine : QString::fromUtf8(text).split('\n'))
    {
        const QString sLine = sWholeLine.section('#', 0, 0).simplified();
        if (sLine.startsWith('['))
            pTable = &tables[sLine];
        else if (const auto row = ParseRow(sLine.split(' ')); row && pTable)
            pTable->m_rows.push_back(*row);
        else if (!sLine.isEmpty())
            return false;
    }

    const CFactorTable& daylight = tables["[Daylight]"];
    const CFactorTable& solar = tables["[Solar]"];
    if (!bCanWeigh(daylight) || !bCanWeigh(solar))
        return false;
    m_daylight = daylight;
    m_solar = solar;
    return true;
}

CFactorTable CAppliCalcProc::SolarWeights(PaintRegion iRegion) const
{
    if (iRegion == PaintRegion::Whole)
        return m_solar;

    CFactorTable weights;
    for (const SFactor& row : m_solar.m_rows)
    {
        if (bIsSameX(row.dWavelength, kNirStart))
            weights.m_rows.push_back({row.dWavelength, row.dFactor / 2});
        else if ((row.dWavelength > kNirStart) == (iRegion == PaintRegion::NIR))
            weights.m_rows.push_back(row);
    }
    return weights;
}
