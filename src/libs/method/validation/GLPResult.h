#pragma once

#include "libs/method/validation/GLPChecks.h"

#include <QStringList>
#include <vector>

class CFields;

enum class GLPJudgement
{
    None = 0,
    Ok = 1,
    Ng = 2,
    NotMeasurable = 3, ///< No peak was found, or the instrument refused.
};

/// "OK", "NG", "Not measurable", and "---" for what has not been judged.
QString sGetGLPResultText(GLPJudgement iJudgement);

/// The judgement of a whole after one more part: anything but OK prevails.
GLPJudgement Collected(GLPJudgement iWhole, GLPJudgement iPart);

/// One line of a result.
struct SGLPItem
{
    void vFields(CFields& f);
    bool operator==(const SGLPItem&) const = default;

    QString m_sName;
    QString m_sData;   ///< The figure that is judged.
    QString m_sDetail; ///< What it was taken from.
    QString m_sScope;
    GLPJudgement m_iJudgement = GLPJudgement::None;
};

/// One reading of a photometric check, beside the value that it should have.
struct SGLPReading
{
    void vFields(CFields& f);
    bool operator==(const SGLPReading&) const = default;

    QString m_sValue;
    QString m_sRated;
    QString m_sDiff;
    QString m_sScope;
    GLPJudgement m_iJudgement = GLPJudgement::None;
};

/// The readings of one filter: at each wavelength, or for the reproducibility one after the other.
struct SGLPDataSet
{
    GLPJudgement iJudgement() const;

    void vFields(CFields& f);
    bool operator==(const SGLPDataSet&) const = default;

    QString m_sName;
    std::vector<SGLPReading> m_readings;
};

/// The outcome of one check. It holds its figures and limits as finished texts, so that a result always reads as it
/// did when it was judged, whatever becomes of the limits and the display options.
struct CGLPResult
{
    QString sGetResultText() const { return sGetGLPResultText(m_iJudgement); }

    void vFields(CFields& f);
    bool operator==(const CGLPResult&) const = default;

    GLPType m_iType = GLPType::D2At656;
    GLPJudgement m_iJudgement = GLPJudgement::None;
    QString m_sName;
    QString m_sFileName;   ///< Of the check's own file; empty if it was not saved.
    QString m_sOptionName; ///< The sampling accessory that was fitted.
    /// When its measurement ended and it was judged. Empty in the files of checks that kept no time.
    QString m_sMeasured;
    int m_iSignalLevel = 0;
    std::vector<SGLPItem> m_items;

    // Of the photometric checks. For that of the Japanese Pharmacopoeia the first set is the accuracy, and the others
    // are the repetitions about their mean.
    QStringList m_wavelengths;
    QString m_sUnit;
    std::vector<SGLPDataSet> m_sets;

    /// Of the wavelength filter: one result, with a file of its own, for each band.
    std::vector<CGLPResult> m_parts;
};

/// When a result was measured, or "Not recorded".
QString sMeasuredText(const CGLPResult& result);
