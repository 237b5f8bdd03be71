#pragma once

#include "libs/files/RunObj.h"
#include "libs/files/UVFile.h"

#include <QCborMap>

/// A method, as it is stored.
struct CMethodParamsObj
{
    void vFields(CFields& f);

    CInstrParamsObj m_instrument;
    QString m_sMeasModeName;
    QCborMap m_settings; ///< The method library's record, less the instrument parameters.
};

/// A .UVM file. CUVMethod fills it and is filled from it.
class CUVMethodFile final : public CUVFile
{
public:
    explicit CUVMethodFile(CMethodParamsObj method);
    explicit CUVMethodFile(QIODevice& file);

    void vFields(CFields& f) override { m_method.vFields(f); }

    CMethodParamsObj m_method;
};
