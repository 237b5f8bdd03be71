#pragma once

#include "libs/files/UVSampleTable.h"
#include "libs/method/editor/EditorPage.h"

/// The page on which a sample table is edited. It works on a table of its own.
class CSampleTablePropertyPage : public CEditorPage
{
public:
    enum class Use
    {
        Document,   ///< The window's commands load and save.
        Monitor,    ///< With buttons of its own for that.
        Correction, ///< The samples are measured: none can be added or deleted.
    };

    /// The rule, if there is one, says when the method editor shows the page.
    explicit CSampleTablePropertyPage(Use iUse, CUVSampleTable table = {}, std::function<bool()> applies = {});

    bool bApplies() const override { return !m_applies || m_applies(); }

    const CUVSampleTable& Table() const { return m_table; }
    void vSetTable(CUVSampleTable table);

private:
    std::vector<CUVSampleEntry> NumberedSamples(int iCount) const;
    void OnLoad();
    void OnSaveAs();

    CUVSampleTable m_table;
    std::function<bool()> m_applies;
    QString m_sSeriesName = "Sample";
    int m_iSeriesCount = 10;
};
