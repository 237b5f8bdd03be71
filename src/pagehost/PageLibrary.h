#pragma once

#include "pagehost/PageInterface.h"

#include <QLibrary>

/// A library of property pages, loaded. It is unloaded at the end, unless something of it is still in use.
class CPageLibrary
{
public:
    /// Throws std::runtime_error if it cannot be loaded or lacks an export.
    explicit CPageLibrary(const QString& sPath);
    ~CPageLibrary();

    CPageFactory* pGetFactory(const QUuid& clsid) const { return m_pGetClassObject(clsid); }
    bool bCanUnload() const { return m_pCanUnloadNow(); }
    /// Throws std::runtime_error.
    void vRegister() const;

private:
    QFunctionPointer pResolve(const char* pName);

    QLibrary m_library;
    decltype(&DllGetClassObject) m_pGetClassObject;
    decltype(&DllCanUnloadNow) m_pCanUnloadNow;
    decltype(&DllRegisterServer) m_pRegisterServer;
};
