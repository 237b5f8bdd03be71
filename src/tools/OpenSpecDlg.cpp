#include "tools/OpenSpecDlg.h"

#include "app/DataFiles.h"
#include "app/Vantrel.h"
#include "framework/MessageBox.h"
#include "framework/Numbers.h"
#include "framework/Profile.h"
#include "framework/Strings.h"
#include "libs/utility/ClrBtn.h"
#include "libs/utility/Folders.h"
#include "tools/GraphPreview.h"
#include "tools/Strings.h"
#include "tools/ToolSupport.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace
{

const char* const kFolderKey = "OpenSpecPath";

struct SFileKind
{
    TemplateId id;
    CResourceString tip;

    const SDocTypeRow& Row() const { return *std::ranges::find(DocTypeRows(), id, &SDocTypeRow::id); }
};

constexpr SFileKind kFileKinds[] = {
    {TemplateId::Wave, IDS_KIND_WAVELENGTH},  {TemplateId::Time, IDS_KIND_TIME},
    {TemplateId::Color, IDS_KIND_COLOR},      {TemplateId::Appli, IDS_KIND_APPLIED},
    {TemplateId::DNA, IDS_KIND_NUCLEIC_ACID}, {TemplateId::GLPWave, IDS_KIND_GLP_WAVELENGTH},
    {TemplateId::GLPTime, IDS_KIND_GLP_TIME},
};

/// The file in a document without a window; null when it cannot be read.
std::unique_ptr<CUVSpectrumVector> pReadForPreview(TemplateId id, const QString& sPath)
{
    CDocTemplate* pTemplate = theApp().pGetTemplate(id);
    if (!pTemplate)
        return nullptr;
    std::unique_ptr<CDocument> pDocument = pTemplate->pCreateDetached();
    auto* pSpectra = dynamic_cast<CUVSpectrumVector*>(pDocument.get());
    if (!pSpectra || !pSpectra->OnOpenDocument(sPath) || pSpectra->GetSize() == 0)
        return nullptr;
    pSpectra->vSetStdLine(false);
    return std::unique_ptr<CUVSpectrumVector>(static_cast<CUVSpectrumVector*>(pDocument.release()));
}

} // namespace

COpenSpecDlg::COpenSpecDlg(QWidget* pParent)
    : CDialog("Load Spectrum", pParent, HelpTopic::LoadSpectrum),
      m_strFolder(CProfile(IDS_SETTINGS).sGet(kFolderKey, sFolder(Folder::Data)))
{
    CForm& folder = Form().Inline();
    folder.Text("&Folder:", m_strFolder).pWidget<QLineEdit>()->setReadOnly(true);
    folder.Button("&Browse...", [this] { OnBrowse(); });
    vAddKindButtons();
    vAddBrowser(m_browsers[0], "&Load");
    vAddBrowser(m_browsers[1], "L&oad");
    vSetButtons({}, "Close");
    // Files are opened without leaving, so Return, even in the folder field, must not close the dialog.
    pCancelButton()->setDefault(false);
    pCancelButton()->setAutoDefault(false);
    vAddHelpButton();
}

void COpenSpecDlg::vAddKindButtons()
{
    CForm& row = Form().Inline();
    for (int i = 0; const SFileKind& kind : kFileKinds)
    {
        auto* pButton = new CClrBtn(Icon(kind.Row().pIcon), QString(kind.Row().pExtension).mid(1));
        pButton->vSetStyle(CClrBtn::Style::Radio);
        pButton->setChecked(i == m_iFileKind);
        pButton->setAutoDefault(false);
        pButton->setToolTip(kind.tip);
        connect(pButton, &QPushButton::clicked, this, [this, i] {
            if (std::exchange(m_iFileKind, i) != i)
                vRefresh();
        });
        row.Add(pButton);
        ++i;
    }
}

void COpenSpecDlg::vAddBrowser(SBrowser& browser, const QString& sLoadText)
{
    browser.pList = new QListWidget;
    browser.pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    browser.pList->setMinimumWidth(200);
    browser.pPreview = new CGraphPreview(GraphHost::OpenSpec, {400, 230});
    browser.pPreview->vUseSmallFont();
    connect(browser.pList, &QListWidget::itemSelectionChanged, this, [this, &browser] { vShowPreview(browser); });

    CForm& columns = Form().Columns(1);
    columns.Add(browser.pList, 1);
    columns.Add(browser.pPreview, 2);
    CForm& facts = columns.Group();
    const auto addFact = [&](const QString& sLabel, const QString& sText) {
        // A long comment must not widen the dialog.
        auto* pText = facts.Value(sLabel, [&sText] { return sText; }).pWidget<QLabel>();
        pText->setFixedWidth(fontMetrics().horizontalAdvance("00:00:00, 00/00/0000") * 5 / 4);
        pText->setWordWrap(true);
    };
    addFact("File name:", browser.facts.sFileName);
    addFact("Sample:", browser.facts.sSample);
    addFact("Comment:", browser.facts.sComment);
    addFact("Run date/time:", browser.facts.sRunDate);
    addFact("File date/time:", browser.facts.sFileDate);
    facts.Button(sLoadText, [this, &browser] { vLoadSelectedFiles(browser); });
}

void COpenSpecDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Reading a file may raise a message, which needs the dialog to be up.
    QTimer::singleShot(0, this, &COpenSpecDlg::vRefresh);
}

void COpenSpecDlg::OnBrowse()
{
    if (!bBrowseFolder(this, m_strFolder))
        return;
    CProfile(IDS_SETTINGS).vSet(kFolderKey, m_strFolder);
    UpdateData(false);
    vRefresh();
}

void COpenSpecDlg::vRefresh()
{
    QStringList names = QDir(m_strFolder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    names.removeIf(
        [this](const QString& sName) { return !bHasExtension(sName, kFileKinds[m_iFileKind].Row().pExtension); });
    for (SBrowser& browser : m_browsers)
    {
        browser.pList->selectionModel()->clear();
        browser.pList->clear();
        browser.pPreview->vClear();
        browser.facts = {};
        browser.pList->addItems(names);
    }
    Form().vRefresh();
    for (const SBrowser& browser : m_browsers)
        browser.pList->setCurrentRow(0);
}

void COpenSpecDlg::vShowPreview(SBrowser& browser)
{
    const std::vector<int> rows = SelectedRows(*browser.pList);
    if (rows.size() != 1)
        return;
    const QFileInfo file(sJoinPath(m_strFolder, browser.pList->item(rows.front())->text()));
    if (!file.exists())
        return vWarn(IDS_CANNOT_FIND_FILE);

    if (!bCheckDataFile(file.filePath(), false))
    {
        browser.pPreview->vClear();
        browser.facts = {.sFileName = file.fileName()};
        Form().vRefresh();
        return;
    }
    // A file that cannot be read, like one that has gone, leaves the last preview with what was said about it.
    std::unique_ptr<CUVSpectrumVector> pDocument = pReadForPreview(kFileKinds[m_iFileKind].id, file.filePath());
    if (!pDocument)
        return;
    const CUVScanData& data = pDocument->DataAt(0);
    browser.facts = {file.fileName(), data.GetNameForGraph(), data.m_sComment, data.m_sDateTime,
                     sDateTimeText(file.lastModified())};
    browser.pPreview->vShow(std::move(pDocument));
    Form().vRefresh();
}

void COpenSpecDlg::vLoadSelectedFiles(const SBrowser& browser)
{
    for (const int iRow : SelectedRows(*browser.pList))
        if (const QString sPath = sJoinPath(m_strFolder, browser.pList->item(iRow)->text()); bCheckDataFile(sPath))
            theApp().pOpenChosenFile(sPath);
}
