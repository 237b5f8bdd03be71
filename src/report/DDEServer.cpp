#include "report/DDEServer.h"

bool bIsSameDDEName(const QString& sA, const QString& sB)
{
    return sA.compare(sB, Qt::CaseInsensitive) == 0;
}

CDDEServerConv::CDDEServerConv() : CAutomationObject("org.orvane.DDE.Conversation")
{
    vMethod("Request", this, &CDDEServerConv::Request);
    vMethod("AdviseStart", this, &CDDEServerConv::AdviseStart);
    vMethod("AdviseStop", this, &CDDEServerConv::AdviseStop);
    vMethod("Poke", this, &CDDEServerConv::Poke);
    vMethod("Execute", this, &CDDEServerConv::Execute);
    vMethod("Disconnect", [this] { Automation::vRelease(*this); });
}

void CDDEServerConv::vDisconnect()
{
    vEmit("Disconnected");
    Automation::vRelease(*this);
}

QString CDDEServerConv::Request(const QString& sItem, int iFormat)
{
    vOnActivity();
    if (const auto sValue = pOnRequest(iFormat, sItem))
        return *sValue;
    throw CAutomationError(QString("There are no data in format %1 for \"%2\".").arg(iFormat).arg(sEchoed(sItem)));
}

bool CDDEServerConv::AdviseStart(const QString& sItem)
{
    vOnActivity();
    return bOnAdviseStart(sItem);
}

void CDDEServerConv::AdviseStop(const QString& sItem)
{
    vOnActivity();
    vOnAdviseStop(sItem);
}

int CDDEServerConv::Poke(const QString& sItem, int iFormat, const QString& sData)
{
    vOnActivity();
    return int(iOnPoke(iFormat, sItem, sData));
}

int CDDEServerConv::Execute(const QString& sCommands)
{
    vOnActivity();
    return int(iOnExecute(sCommands));
}

CDDEServer::CDDEServer(QString sService) : CAutomationObject("org.orvane.DDE"), m_sService(std::move(sService))
{
    vMethod("Connect", this, &CDDEServer::Connect);
    vMethod("WildConnect", this, &CDDEServer::WildConnect);
    vPublish("/DDE");
    vEmit("Register", {m_sService});
}

CDDEServer::~CDDEServer()
{
    vEmit("Unregister", {m_sService});
}

CAutomationObject* CDDEServer::Connect(const QString& sService, const QString& sTopic)
{
    if (!bIsSameDDEName(sService, m_sService) || !bOnConnect(sTopic))
        throw CAutomationError("The connection to " + sEchoed(sService) + '|' + sEchoed(sTopic) + " was refused.");
    return Automation::pGiveToCaller(pOnConnectConfirm(sTopic));
}

QStringList CDDEServer::WildConnect(const QString& sService, const QString& sTopic)
{
    QStringList pairs;
    if (sService.isEmpty() || bIsSameDDEName(sService, m_sService))
    {
        for (const QString& sOffered : pOnWildConnect(sTopic))
            pairs << m_sService + '|' + sOffered;
    }
    return pairs;
}
