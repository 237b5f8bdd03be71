#pragma once

#include "framework/PropertySheet.h"
#include "libs/method/UVMethod.h"

#include <map>

class CEditorPage;
class CSampleTablePropertyPage;

/// What the method is being edited for.
struct SMethodEditing
{
    QString sTitle = "Method";
    /// In a document's window, whose own commands save it.
    bool bEmbedded = false;
    /// For an instrument that is there: its variant and its sampling device are given.
    bool bAttached = false;
    /// A table to edit as well, on a page that shows while the method uses one.
    CUVSampleTable* pSampleTable = nullptr;
    /// Whether peak tables show areas, so that the integration method matters.
    bool bPeakArea = true;
    /// As the colour engine has them; the shipped ones when empty.
    QStringList illuminantNames{};
};

/// The method editor, for a view or for DoModal. It shows the pages and fields that the model, the measurement mode
/// and the sampling device call for. The method changes only when the sheet is applied.
class CUVMethodPropSheet : public CPropertySheet
{
public:
    explicit CUVMethodPropSheet(CUVMethod& method, SMethodEditing editing = {}, QWidget* pParent = nullptr);

    /// Refuses a method that cannot be measured, on the field at fault.
    bool bApply() override;

    QSize sizeHint() const override { return CPropertySheet::sizeHint().expandedTo({760, 500}); }
    const SMethodEditing& Editing() const { return m_editing; }

    /// The buttons of the General page.
    void OnLoad();
    void OnSaveAs();

private:
    template <class Page>
    Page& Add(auto&&... arguments)
    {
        Page& page = AddPage<Page>(std::forward<decltype(arguments)>(arguments)...);
        m_pages.push_back(&page);
        return page;
    }

    /// A page that shows only while the method is of this option mode.
    template <class Page>
    void AddFor(OptionMode iOptionMode, auto&&... arguments)
    {
        m_optionPages[&Add<Page>(std::forward<decltype(arguments)>(arguments)...)] = iOptionMode;
    }

    void vAddAppliPages();
    void vReplaceMethod(const CUVMethod& method);
    void OnPaintMethod(int iSetting);
    bool bCheck();
    void vShowPagesThatApply();

    CUVMethod& m_target;
    CUVMethod m_method;
    SMethodEditing m_editing;
    std::vector<CEditorPage*> m_pages;
    std::map<const CEditorPage*, OptionMode> m_optionPages;
    CSampleTablePropertyPage* m_pSamples = nullptr;
};
