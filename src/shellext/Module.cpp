// The library's exports, its two factories and their providers.

#include "framework/File.h"
#include "pagehost/PageInterface.h"
#include "shellext/InfoPageDlg.h"
#include "shellext/ModuleLock.h"
#include "shellext/Registration.h"
#include "shellext/ScanPageDlg.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QUrl>

namespace
{
/// Provides its page for exactly one local file.
template <class TPage>
class COneFileProvider : public CPageProvider
{
public:
    bool Initialize(const QMimeData* pSelection) override
    {
        const QList<QUrl> urls = pSelection ? pSelection->urls() : QList<QUrl>();
        m_sPath = urls.size() == 1 ? urls.front().toLocalFile() : QString();
        return !m_sPath.isEmpty();
    }

    void AddPages(const AddPage& add) const override { add(std::make_unique<TPage>(m_sPath)); }

private:
    CModuleLock m_lock;
    QString m_sPath;
};

using CInfoPage = COneFileProvider<CInfoPageDlg>;
using CScanPage = COneFileProvider<CScanPageDlg>;

template <class TProvider>
class CFactoryOf final : public CPageFactory
{
public:
    std::unique_ptr<CPageProvider> CreateInstance() const override { return std::make_unique<TProvider>(); }

    void LockServer(bool bLock) override
    {
        if (bLock)
            m_locks.emplace_back();
        else if (!m_locks.empty())
            m_locks.pop_back();
    }

private:
    std::vector<CModuleLock> m_locks;
};

CFactoryOf<CInfoPage> g_infoFactory;
CFactoryOf<CScanPage> g_scanFactory;
} // namespace

CPageFactory* DllGetClassObject(const QUuid& clsid)
{
    if (clsid == CLSID_InfoPage)
        return &g_infoFactory;
    return clsid == CLSID_ScanPage ? &g_scanFactory : nullptr;
}

bool DllCanUnloadNow()
{
    return !CModuleLock::bIsLocked();
}

bool DllRegisterServer(QString& sWhyNot)
{
    try
    {
        vRegisterHost(QCoreApplication::applicationFilePath());
        return true;
    }
    catch (const CException& error)
    {
        sWhyNot = error.sMessage();
        return false;
    }
}
