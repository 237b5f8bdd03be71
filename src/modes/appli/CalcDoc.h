#pragma once

// What the documents of the applied, colour and nucleic-acid modes share.

#include "framework/Fields.h"
#include "libs/method/UVMethod.h"
#include "modes/wave/UVWaveDoc.h"

/// The files of a calculation mode. It reads the older instruments' spectra, and their files of its own kind if they
/// have one; `sQ6900Extension` is that of such a file of the Q-6900 line.
SScanMode CalcMode(SScanMode waveMode, DataType type, std::optional<LegacyKind> olderKind = {},
                   const QString& sQ6900Extension = {});

/// The record under that key, if there is one and all its fields are within their ranges.
template <Record T>
std::optional<T> SoundRecord(const QCborMap& records, const QString& sKey)
{
    try
    {
        T record;
        vFromCbor(records.value(sKey), record);
        return record;
    }
    catch (const CArchiveException&)
    {
        return std::nullopt;
    }
}

/// Wavelength scans with the parameters of a calculation, which go with them into the file and come from the method.
/// Its spectra are read in nanometres. No result is kept: whoever shows one calculates it.
template <Record TParam>
class CCalcDoc : public CUVWaveDoc
{
public:
    TParam* pGetCalcParam() { return &m_param; }
    const TParam* pGetCalcParam() const { return &m_param; }

    void vTakeCalcParam(const CUVMethod& method) override { m_param = method.*m_pMethodParam; }
    void vGiveCalcParam(CUVMethod& method) const override { method.*m_pMethodParam = m_param; }

    void vCopyCurvesFrom(const CUVSpectrumVector& source) override
    {
        CUVWaveDoc::vCopyCurvesFrom(source);
        if (const auto* pSameMode = dynamic_cast<const CCalcDoc*>(&source))
            m_param = pSameMode->m_param;
    }

    /// A report printed without a window has no name in its footer, and numbers only the pages that reach the
    /// reports of the spectra.
    void vPrintReportPage(QPainter& painter, CPrintInfo& info, bool bDirect) override
    {
        this->vPrintMarkedPage(painter, info,
                               bDirect ? SPageMarks{.bFooterName = false, .bNumberTablePages = false} : SPageMarks{});
    }

protected:
    /// `pMethodParam` is the place of the parameters in a method; the type names them among a file's mode records.
    CCalcDoc(DataType type, TParam CUVMethod::*pMethodParam, std::optional<LegacyKind> olderKind = {},
             const QString& sQ6900Extension = {})
        : m_sKey(sModeRecordKey(type)), m_pMethodParam(pMethodParam)
    {
        m_mode = CalcMode(m_mode, type, olderKind, sQ6900Extension);
    }

    QCborMap ModeRecords() const override { return {{m_sKey, ToCbor(m_param)}}; }

    /// Nothing for the file of another mode, whose spectra are read all the same.
    std::optional<TParam> StoredParam(const CUVProcScanFile& file) const
    {
        return SoundRecord<TParam>(file.m_scans.front().m_modeRecords, m_sKey);
    }

    void vPrepareScan(CUVScanData& data, const CUVProcScanFile& file) override
    {
        m_param = StoredParam(file).value_or(m_param);
        data.bSetXMode(XMode::Wavelength);
        data.vFixXMode(true);
    }

    const QString m_sKey;
    TParam m_param;

private:
    TParam CUVMethod::*m_pMethodParam;
};
