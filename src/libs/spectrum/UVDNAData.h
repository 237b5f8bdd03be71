#pragma once

#include "libs/method/UVDNACalcParam.h"
#include "libs/spectrum/UVScanData.h"

/// A spectrum evaluated as a nucleic acid: its results, and their texts for tables and reports.
class CUVDNAData
{
public:
    enum class Status
    {
        Good = 0,
        WrongDataMode = 4,
        MissingWavelength = 5,
    };

    /// Computes the results of the parameters' method. Both must outlive this.
    CUVDNAData(const CUVScanData& data, const CUVDNACalcParam& param);

    /// Anything but Good means that nothing was computed, or that only the absorbance at 230 nm is missing.
    Status GetStatus() const { return m_status; }

    /// One result, in the form that it has everywhere.
    struct SResult
    {
        QString sItem; ///< Its name in the records for the data system.
        QString sTitle;
        QString sText;
    };
    /// Those that the parameters ask for, in the order of the table's columns.
    std::vector<SResult> Results() const;

    /// The parameters that are in use, in the same form.
    std::vector<SResult> Conditions() const;

private:
    std::vector<SResult> PlainResults() const;
    std::vector<SResult> PlainConditions() const;
    QString sConc(double dValue) const;
    SResult Absorbance(const QString& sItem, double dWavelength, double dValue) const;

    const CUVScanData& m_data;
    const CUVDNACalcParam& m_param;
    Status m_status = Status::Good;
    SDNARes1 m_res1;
    SDNARes2 m_res2;
};
