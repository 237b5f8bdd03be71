#include "libs/files/UVProcScanFile.h"

#include "framework/Fields.h"

#include <algorithm>
#include <cmath>

void SStoredScan::vFields(CFields& f)
{
    f("Data", m_data);
    f("Display", m_display);
    f("ModeRecords", m_modeRecords);
}

CUVProcScanFile::CUVProcScanFile(QIODevice& file)
{
    vRead(
        file, [](QIODevice& device) { return bIsWavelengthFile(device) || bIsTimeScanFile(device); },
        kOldestDataMinorVersion);
    if (!bIsGood())
        m_scans.clear();
}

void CUVProcScanFile::vFields(CFields& f)
{
    f("Scans", m_scans);
}

std::vector<std::vector<double>*> CUVProcScanFile::Blocks()
{
    std::vector<std::vector<double>*> blocks;
    for (SStoredScan& scan : m_scans)
        blocks.insert(blocks.end(), {&scan.m_data.m_x, &scan.m_data.m_y});
    return blocks;
}

bool CUVProcScanFile::bIsConsistent() const
{
    const auto bHasSoundAxis = [](const CScanDataObj& scan) {
        const auto& x = scan.m_x;
        if (x.empty())
            return std::isfinite(scan.m_dFirstX + scan.m_dStepX * static_cast<double>(scan.m_y.size())) &&
                   (scan.m_dStepX != 0 || scan.m_y.size() < 2);
        return x.size() == scan.m_y.size() && std::ranges::all_of(x, [](double d) { return std::isfinite(d); }) &&
               (std::ranges::is_sorted(x) || std::ranges::is_sorted(x, std::greater()));
    };
    return std::ranges::all_of(m_scans, bHasSoundAxis, &SStoredScan::m_data);
}
