#include "libs/files/UVMethodFile.h"

#include "framework/Fields.h"

void CMethodParamsObj::vFields(CFields& f)
{
    f("Instrument", m_instrument);
    f("MeasurementMode", m_sMeasModeName);
    f("Settings", m_settings);
}

CUVMethodFile::CUVMethodFile(CMethodParamsObj method)
    : CUVFile(CMasterDirObj(FileType::Method)), m_method(std::move(method))
{
}

CUVMethodFile::CUVMethodFile(QIODevice& file)
{
    vRead(file, bIsMethodFile);
}
