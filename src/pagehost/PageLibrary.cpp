#include "pagehost/PageLibrary.h"

#include <stdexcept>

CPageLibrary::CPageLibrary(const QString& sPath)
    : m_library(sPath), m_pGetClassObject(reinterpret_cast<decltype(m_pGetClassObject)>(pResolve("DllGetClassObject"))),
      m_pCanUnloadNow(reinterpret_cast<decltype(m_pCanUnloadNow)>(pResolve("DllCanUnloadNow"))),
      m_pRegisterServer(reinterpret_cast<decltype(m_pRegisterServer)>(pResolve("DllRegisterServer")))
{
}

CPageLibrary::~CPageLibrary()
{
    if (bCanUnload())
        m_library.unload();
}

void CPageLibrary::vRegister() const
{
    if (QString sWhyNot; !m_pRegisterServer(sWhyNot))
        throw std::runtime_error(sWhyNot.toStdString());
}

QFunctionPointer CPageLibrary::pResolve(const char* pName)
{
    const QFunctionPointer pFunction = m_library.resolve(pName);
    if (!pFunction)
        throw std::runtime_error(m_library.errorString().toStdString());
    return pFunction;
}
