#pragma once

// How results are stored. The file of a measured check is that of its mode, with the result as a record of its own.

#include "glp/ResultTables.h"
#include "libs/files/UVFile.h"

#include <QCborMap>

QCborMap ResultRecords(const CGLPResult& result);
/// Nothing if the records hold none. Throws the format error.
std::optional<CGLPResult> StoredResult(const QCborMap& records);

/// Results without measured data, and who obtained them on which instrument.
struct CGLPResultDataObj
{
    QString sGetInstrumentModel() const { return GetInstModelForSelectType(m_sModelName, m_iInstType); }

    void vFields(CFields& f);
    bool operator==(const CGLPResultDataObj&) const = default;

    QString m_sTitle;
    QString m_sOperator;
    QString m_sModelName;
    int m_iInstType = 0;
    int m_iMeasurementSystem = -1;
    QString m_sTestDate;
    QString m_sRomVersion;
    QString m_sSerialNumber;
    QString m_sAccessory;
    QString m_sFileName;
    CGLPResults m_results;
};

/// A summary report (.GDR) or a hardware check (.GDH).
class CUVGLPFile final : public CUVFile
{
public:
    CUVGLPFile(const QString& sFileType, CGLPResultDataObj data)
        : CUVFile(CMasterDirObj(sFileType)), m_data(std::move(data))
    {
    }
    CUVGLPFile(QIODevice& file, bool (*bIsOfKind)(QIODevice&)) { vRead(file, bIsOfKind); }

    void vFields(CFields& f) override { m_data.vFields(f); }

    CGLPResultDataObj m_data;
};
