#pragma once

// The property pages of a photometric run.

#include "framework/PropertySheet.h"
#include "libs/quantitation/PhotometryRun.h"

#include <functional>

/// "Information": the names and comments of the standards or samples, and when and by whom they were measured.
/// The samples of a run without a sample table have one name and comment between them.
class CPhotDataInfoProp : public CPropertyPage
{
public:
    CPhotDataInfoProp(CPhotometryRun& run, PhotSubject subject);

protected:
    bool OnApply() override;

private:
    struct SEntry
    {
        QString sName;
        QString sComment;
    };

    void vShowChosen();
    QString sDateOfShown() const;

    CPhotometryRun& m_run;
    CUVPhotometryData& m_series;
    bool m_bWholeRun;
    std::vector<SEntry> m_entries;
    SEntry m_shown;
    int m_iShown = 0;
    int m_iChosen = 0;
};

/// "Instrument": the instrument and the measuring conditions.
class CPhotDataInstProp : public CPropertyPage
{
public:
    explicit CPhotDataInstProp(const CPhotometryRun& run);
};

/// "Options": the settings of the sampling device.
class CPhotDataOptProp : public CPropertyPage
{
public:
    explicit CPhotDataOptProp(const CPhotometryRun& run);
};

// Both sheets have Apply. After an Apply or OK that takes an edit, vApplied shows what was applied; it stays after
// Cancel.

/// "Photometry Properties": the three pages, the last only if it has anything to show, and the report's.
void vEditPhotProperties(CPhotometryRun& run, PhotSubject subject, bool bGLP, const std::function<void()>& vApplied);
/// "Sample/Comment".
void vEditPhotSampleComment(CPhotometryRun& run, PhotSubject subject, const std::function<void()>& vApplied);
