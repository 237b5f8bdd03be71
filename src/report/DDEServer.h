#pragma once

// Conversations about named items on the session bus; docs/automation.md gives the client's view. This layer
// knows nothing of reports. Service, topic and item names compare without case.

#include "framework/Automation.h"

#include <QStringList>
#include <optional>

/// The clipboard-style number of the one data format in use.
inline constexpr int kDDETextFormat = 1;

/// The answer to a poke or an execute.
enum class DDEAck
{
    NotProcessed = 0,
    Acknowledged = 0x8000,
};

bool bIsSameDDEName(const QString& sA, const QString& sB);

/// One client's conversation on one topic. It ends when either side disconnects or the client leaves the bus.
class CDDEServerConv : public CAutomationObject
{
public:
    CDDEServerConv();

    /// Ends the conversation from this side: tells the client and destroys the object.
    void vDisconnect();

protected:
    /// Precedes every transaction.
    virtual void vOnActivity() {}

    virtual std::optional<QString> pOnRequest(int /*iFormat*/, const QString& /*sItem*/) { return {}; }
    virtual bool bOnAdviseStart(const QString& /*sItem*/) { return false; }
    virtual void vOnAdviseStop(const QString& /*sItem*/) {}
    virtual DDEAck iOnPoke(int /*iFormat*/, const QString& /*sItem*/, const QString& /*sData*/)
    {
        return DDEAck::NotProcessed;
    }
    virtual DDEAck iOnExecute(const QString& /*sCommands*/) { return DDEAck::NotProcessed; }

private:
    QString Request(const QString& sItem, int iFormat);
    bool AdviseStart(const QString& sItem);
    void AdviseStop(const QString& sItem);
    int Poke(const QString& sItem, int iFormat, const QString& sData);
    int Execute(const QString& sCommands);
};

/// The program's one server, at "/DDE". It announces its service when it comes and when it goes.
class CDDEServer : public CAutomationObject
{
public:
    explicit CDDEServer(QString sService);
    ~CDDEServer() override;

protected:
    /// Whether to accept a conversation on the topic.
    virtual bool bOnConnect(const QString& sTopic) = 0;
    /// Makes the conversation that was accepted.
    virtual std::unique_ptr<CDDEServerConv> pOnConnectConfirm(const QString& sTopic) = 0;
    /// The topics to offer a client that searches for one; sTopic is empty if it names none.
    virtual QStringList pOnWildConnect(const QString& sTopic) = 0;

private:
    CAutomationObject* Connect(const QString& sService, const QString& sTopic);
    QStringList WildConnect(const QString& sService, const QString& sTopic);

    QString m_sService;
};
