#pragma once

#include "framework/Form.h"
#include "framework/HelpTopic.h"

#include <QTabWidget>

class CPropertySheet;

/// One tab of a sheet. A subclass binds its members in its constructor. The page is initialised when it is first shown;
/// one that never was is neither checked nor applied.
class CPropertyPage : public QWidget
{
public:
    /// iID is the page's number, which F1 hands to the help.
    explicit CPropertyPage(const QString& sTitle, int iID = 0);
    CPropertyPage(const QString& sTitle, HelpTopic topic) : CPropertyPage(sTitle, int(topic)) {}

    CForm& Form() const { return *m_pForm; }
    /// True checks and stores the fields (CForm::bStore); false shows the variables.
    bool UpdateData(bool bSave = true);
    int iGetID() const { return m_iID; }
    /// Null until the page is added.
    CPropertySheet* pGetSheet() const { return m_pSheet; }
    /// Tells the sheet of a change that no field of the form made.
    void SetModified();

protected:
    friend class CPropertySheet;

    /// Before the page is first shown. Shows the variables; an override calls it.
    virtual void OnInitDialog();
    /// Each time it comes to the front. Shows the variables again, as other pages may have changed them.
    virtual void OnSetActive();
    /// Before it is left, and before the sheet is applied. False stays on the page.
    virtual bool OnKillActive();
    /// Makes the page's values take effect. False keeps the sheet open on this page.
    virtual bool OnApply() { return true; }
    virtual void OnCancel() {}

private:
    CForm* m_pForm;
    CPropertySheet* m_pSheet = nullptr;
    int m_iID;
    bool m_bWasShown = false;
};

/// Pages under tabs. It is a widget that a view can hold, or DoModal shows it in a dialog with OK and Cancel.
class CPropertySheet : public QTabWidget
{
    Q_OBJECT

public:
    explicit CPropertySheet(const QString& sTitle = {}, QWidget* pParent = nullptr);
    ~CPropertySheet() override;

    /// Makes a page that the sheet owns.
    template <class Page>
    Page& AddPage(auto&&... arguments)
    {
        return static_cast<Page&>(AddPage(std::make_unique<Page>(std::forward<decltype(arguments)>(arguments)...)));
    }
    CPropertyPage& AddPage(std::unique_ptr<CPropertyPage> pPage);
    /// Hides or shows the page's tab. A hidden page is neither checked nor applied.
    void vShowPage(CPropertyPage& page, bool bShow);
    std::vector<CPropertyPage*> Pages() const;
    CPropertyPage* GetActivePage() const;
    /// False when the page in front refuses to be left.
    bool SetActivePage(CPropertyPage& page);

    /// Checks the page in front, then applies the pages that were shown, in order. False at the first refusal.
    virtual bool bApply();
    /// Gives the dialog of DoModal an Apply button.
    void vOfferApply() { m_bOffersApply = true; }
    /// True when OK applied the sheet. The pages can still be read afterwards.
    bool DoModal(QWidget* pParent = nullptr);

signals:
    /// The user has changed something on a page.
    void changed();
    /// DoModal's dialog has applied every page, through OK or Apply.
    void applied();

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void vEnter(CPropertyPage& page);
    void vSelectQuietly(CPropertyPage& page);

    CPropertyPage* m_pActivePage = nullptr;
    bool m_bSelecting = false;
    bool m_bOffersApply = false;
};
