#include "pagehost/FilePropertiesDlg.h"

#include "pagehost/PageLibrary.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QTabWidget>
#include <QUrl>

namespace
{
std::unique_ptr<QTabWidget> pCollectPages(const CPageLibrary& library, const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& sPath : paths)
        urls << QUrl::fromLocalFile(QFileInfo(sPath).absoluteFilePath());
    QMimeData selection;
    selection.setUrls(urls);

    auto pTabs = std::make_unique<QTabWidget>();
    for (const QUuid& clsid : {CLSID_InfoPage, CLSID_ScanPage})
    {
        const CPageFactory* pFactory = library.pGetFactory(clsid);
        const std::unique_ptr<CPageProvider> pProvider = pFactory ? pFactory->CreateInstance() : nullptr;
        if (!pProvider || !pProvider->Initialize(&selection))
            continue;
        pProvider->AddPages([&](std::unique_ptr<QWidget> pPage) {
            const QString sTitle = pPage->windowTitle();
            pTabs->addTab(pPage.release(), sTitle);
        });
    }
    return pTabs;
}
} // namespace

CFilePropertiesDlg::CFilePropertiesDlg(const CPageLibrary& library, const QStringList& paths)
{
    setWindowTitle(paths.size() == 1 ? QFileInfo(paths.front()).fileName() + " Properties" : "Properties");

    auto* pLayout = new QVBoxLayout(this);
    if (std::unique_ptr<QTabWidget> pTabs = pCollectPages(library, paths); pTabs->count() > 0)
        pLayout->addWidget(pTabs.release());
    else
        pLayout->addWidget(new QLabel("Select one data file to see how it was measured."));

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    pLayout->addWidget(pButtons);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}
