#include "framework/PropertySheet.h"
#include "framework/TextFit.h"

#include "framework/Dialog.h"
#include "framework/WinApp.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QScopedValueRollback>

namespace
{
/// Borrows a sheet for the time it is shown.
class CSheetDialog : public CDialog
{
public:
    CSheetDialog(CPropertySheet& sheet, QWidget* pParent, bool bWithApply)
        : CDialog(sheet.windowTitle(), pParent), m_sheet(sheet)
    {
        Form().Add(&sheet, 1);
        sheet.show();
        if (!bWithApply)
            return;
        m_pApply = pAddButton(
            "&Apply", [this] { m_pApply->setEnabled(!bApplied()); }, true);
        m_pApply->setEnabled(false);
        connect(&sheet, &CPropertySheet::changed, this, [this] { m_pApply->setEnabled(true); });
    }
    ~CSheetDialog() override { m_sheet.setParent(nullptr); }

private:
    void OnOK() override
    {
        if (bApplied())
            EndDialog(true);
    }
    bool bApplied()
    {
        if (!m_sheet.bApply())
            return false;
        emit m_sheet.applied();
        return true;
    }
    int iHelpContext() const override
    {
        const CPropertyPage* pPage = m_sheet.GetActivePage();
        return pPage && pPage->iGetID() != 0 ? kHelpBaseResource + pPage->iGetID() : 0;
    }

    CPropertySheet& m_sheet;
    QPushButton* m_pApply = nullptr;
};
} // namespace

CPropertyPage::CPropertyPage(const QString& sTitle, int iID) : m_pForm(new CForm), m_iID(iID)
{
    setWindowTitle(sShortened(sTitle, kMostInTitle));
    (new QVBoxLayout(this))->addWidget(m_pForm);
    connect(m_pForm, &CForm::changed, this, &CPropertyPage::SetModified);
}

bool CPropertyPage::UpdateData(bool bSave)
{
    return m_pForm->bUpdate(bSave);
}

void CPropertyPage::SetModified()
{
    if (m_pSheet)
        emit m_pSheet->changed();
}

void CPropertyPage::OnInitDialog()
{
    UpdateData(false);
}

void CPropertyPage::OnSetActive()
{
    UpdateData(false);
}

bool CPropertyPage::OnKillActive()
{
    return UpdateData();
}

CPropertySheet::CPropertySheet(const QString& sTitle, QWidget* pParent) : QTabWidget(pParent)
{
    setWindowTitle(sShortened(sTitle, kMostInTitle));
    setUsesScrollButtons(false);
    connect(this, &QTabWidget::currentChanged, this, [this](int iIndex) {
        if (m_bSelecting || !m_pActivePage || iIndex < 0)
            return;
        // Back first, so that a refusal is shown over the page that refuses.
        auto& wanted = *static_cast<CPropertyPage*>(widget(iIndex));
        vSelectQuietly(*m_pActivePage);
        SetActivePage(wanted);
    });
}

CPropertySheet::~CPropertySheet()
{
    // Qt selects other tabs while it deletes the pages.
    disconnect(this, &QTabWidget::currentChanged, nullptr, nullptr);
}

CPropertyPage& CPropertySheet::AddPage(std::unique_ptr<CPropertyPage> pPage)
{
    CPropertyPage& page = *pPage;
    page.m_pSheet = this;
    addTab(pPage.release(), page.windowTitle());
    if (isVisible() && !m_pActivePage)
        vEnter(page);
    return page;
}

void CPropertySheet::vShowPage(CPropertyPage& page, bool bShow)
{
    if (isTabVisible(indexOf(&page)) == bShow)
        return;
    {
        const QScopedValueRollback selecting(m_bSelecting, true);
        setTabVisible(indexOf(&page), bShow);
    }
    if (m_pActivePage && m_pActivePage != GetActivePage())
        vEnter(*GetActivePage());
}

std::vector<CPropertyPage*> CPropertySheet::Pages() const
{
    std::vector<CPropertyPage*> pages;
    for (int i = 0; i < count(); ++i)
        pages.push_back(static_cast<CPropertyPage*>(widget(i)));
    return pages;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return static_cast<CPropertyPage*>(currentWidget());
}

bool CPropertySheet::SetActivePage(CPropertyPage& page)
{
    if (m_pActivePage == &page)
        return true;
    if (m_pActivePage && !m_pActivePage->OnKillActive())
        return false;
    vEnter(page);
    return true;
}

bool CPropertySheet::bApply()
{
    if (m_pActivePage && !m_pActivePage->OnKillActive())
        return false;
    for (CPropertyPage* pPage : Pages())
    {
        if (!pPage->m_bWasShown || !isTabVisible(indexOf(pPage)) || pPage->OnApply())
            continue;
        if (pPage != m_pActivePage)
            vEnter(*pPage);
        return false;
    }
    return true;
}

bool CPropertySheet::DoModal(QWidget* pParent)
{
    if (!m_pActivePage && GetActivePage())
        vEnter(*GetActivePage());
    if (CSheetDialog(*this, pParent ? pParent : parentWidget(), m_bOffersApply).DoModal())
        return true;
    for (CPropertyPage* pPage : Pages())
        if (pPage->m_bWasShown)
            pPage->OnCancel();
    return false;
}

void CPropertySheet::showEvent(QShowEvent* pEvent)
{
    if (!m_pActivePage && GetActivePage())
        vEnter(*GetActivePage());
    QTabWidget::showEvent(pEvent);
}

void CPropertySheet::vEnter(CPropertyPage& page)
{
    m_pActivePage = &page;
    if (!std::exchange(page.m_bWasShown, true))
        page.OnInitDialog();
    page.OnSetActive();
    vSelectQuietly(page);
}

void CPropertySheet::vSelectQuietly(CPropertyPage& page)
{
    const QScopedValueRollback selecting(m_bSelecting, true);
    setCurrentWidget(&page);
}
