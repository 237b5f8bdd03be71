#include "libs/device/InstrDetector.h"

#include "libs/device/LinkThread.h"

CInstrDetector::CInstrDetector(const QString& sPort, int iBaudRate, Model iWanted)
{
    const auto note = [&](const SIdentity& identity) {
        if (iWanted == Model::None || identity.iModel == iWanted)
            m_iModel = identity.iModel;
        return false;
    };
    CLinkThread().bStart(sPort, iBaudRate, {.accepts = note});
    if (m_iModel == Model::None)
        m_heldBy = PortLock(sPort);
}
