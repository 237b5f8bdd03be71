#pragma once

#include "libs/files/UVFile.h"
#include "libs/utility/DoubleRange.h"

#include <QString>
#include <vector>

/// A sample to be measured, and how its result is saved.
struct CUVSampleEntry
{
    static constexpr int kMaxNameChars = 40;
    static constexpr int kMaxCommentChars = 255;
    static constexpr CDoubleRange kFactors{0.00001, 1000000}; ///< Of the four values of the correction.

    /// What the concentration read from the curve is multiplied by when the table asks for the correction:
    /// solvent x dilution ratio x coefficient / weight.
    double dGetCorrection() const { return m_dSolvent * m_dDilutionRatio * m_dRevisionCoef / m_dWeightSetting; }

    void vFields(CFields& f);
    bool operator==(const CUVSampleEntry&) const = default;

    QString m_sName;
    QString m_sComment;

    /// Folder, "/", and a name without extension. These six are used in the method's own entry only, and hold
    /// for every sample of a table.
    QString m_sFilePath;
    bool m_bAutoFile = false;
    bool m_bAutoMeta = false;
    bool m_bAutoJcamp = false;
    bool m_bAutoText = false;
    bool m_bNameAsFile = false;

    double m_dWeightSetting = 1;
    double m_dSolvent = 1;
    double m_dDilutionRatio = 1;
    double m_dRevisionCoef = 1;
};

/// The samples that a series works through, in order.
struct CUVSampleTable
{
    static constexpr int kMaxSamples = 5000;
    static constexpr int kMaxUnitChars = 8;
    static constexpr int kMaxStartNo = 99999;

    void vFields(CFields& f);
    bool operator==(const CUVSampleTable&) const = default;

    std::vector<CUVSampleEntry> m_entries;
    int m_iAutoStartNo = 1; ///< The number in the first of the names that the editor makes up.
    bool m_bConcRevision = false;
    QString m_sWeightUnit = "g";
    QString m_sSolventUnit = "ml";
};

/// A .UVS file.
class CUVSampleTableFile final : public CUVFile
{
public:
    explicit CUVSampleTableFile(CUVSampleTable table);
    explicit CUVSampleTableFile(QIODevice& file);

    void vFields(CFields& f) override { m_table.vFields(f); }

    CUVSampleTable m_table;
};
