#pragma once

#include "libs/files/PhotParamsObj.h"
#include "libs/files/UVFile.h"

/// The file of a photometric run, or of a photometric validation check.
class CUVPhotFile final : public CUVFile
{
public:
    CUVPhotFile(CMasterDirObj header, CPhotParamsObj params) : CUVFile(std::move(header)), m_params(std::move(params))
    {
    }
    explicit CUVPhotFile(QIODevice& file);

    void vFields(CFields& f) override;

    CPhotParamsObj m_params;
    /// What a mode adds, each record under a key of its own: a validation result.
    QCborMap m_modeRecords;

private:
    bool bIsConsistent() const override;
};
