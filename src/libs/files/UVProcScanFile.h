#pragma once

#include "libs/files/DispParamObj.h"
#include "libs/files/ScanDataObj.h"
#include "libs/files/UVFile.h"

#include <QCborMap>
#include <optional>
#include <vector>

/// One scan of a file.
struct SStoredScan
{
    void vFields(CFields& f);
    bool operator==(const SStoredScan&) const = default;

    CScanDataObj m_data;
    std::optional<CDispParamObj> m_display;
    /// What a mode adds, each record under a key of its own: calculation parameters, a validation result.
    QCborMap m_modeRecords;
};

/// The file of every scan mode: wavelength, time, colour, applied, nucleic acid and validation.
class CUVProcScanFile final : public CUVFile
{
public:
    explicit CUVProcScanFile(CMasterDirObj header) : CUVFile(std::move(header)) {}
    explicit CUVProcScanFile(QIODevice& file);

    int iGetNumScans() const { return static_cast<int>(m_scans.size()); }

    void vFields(CFields& f) override;

    std::vector<SStoredScan> m_scans;

private:
    std::vector<std::vector<double>*> Blocks() override;
    bool bIsConsistent() const override;
};
