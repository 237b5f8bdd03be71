#pragma once

// What a host of property pages and a library that provides them know of each other. All calls belong to the
// user-interface thread, and none throws.

#include <QUuid>

#include <functional>
#include <memory>

class QMimeData;
class QWidget;

/// "Vantrel.INFOPAGE" and "Vantrel.SCANPAGE".
inline constexpr QUuid CLSID_InfoPage{0xC3273409, 0xE4D8, 0x11CF, 0xAB, 0x55, 0x00, 0x80, 0x5F, 0x7C, 0x86, 0xF8};
inline constexpr QUuid CLSID_ScanPage{0xC327340B, 0xE4D8, 0x11CF, 0xAB, 0x55, 0x00, 0x80, 0x5F, 0x7C, 0x86, 0xF8};

/// Provides a page for the files that are selected in the file manager.
class CPageProvider
{
public:
    /// Takes a page, whose window title is the text of its tab. The host refuses it by letting it go.
    using AddPage = std::function<void(std::unique_ptr<QWidget> pPage)>;

    virtual ~CPageProvider() = default;

    /// The selection is a list of URLs. False, if the provider has no page for it.
    virtual bool Initialize(const QMimeData* pSelection) = 0;
    /// The page does not depend on the provider, and may outlive it.
    virtual void AddPages(const AddPage& add) const = 0;
};

/// Belongs to the library, and is valid while that is loaded.
class CPageFactory
{
public:
    virtual std::unique_ptr<CPageProvider> CreateInstance() const = 0;
    /// A host that keeps the factory for later takes a lock, and gives it back with false.
    virtual void LockServer(bool bLock) = 0;

protected:
    ~CPageFactory() = default;
};

// The library's exports.
extern "C"
{
    /// Null for a class that the library does not have.
    CPageFactory* DllGetClassObject(const QUuid& clsid);
    /// True once no provider, page or lock is left.
    bool DllCanUnloadNow();
    /// Has the user's file manager offer the calling program for data files. False, with the reason, if that failed.
    bool DllRegisterServer(QString& sWhyNot);
}
