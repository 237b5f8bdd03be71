#include "framework/Automation.h"

#include "framework/MessageBox.h"
#include "framework/Strings.h"
#include "framework/TextFit.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <QLocale>
#include <QScopedValueRollback>
#include <algorithm>
#include <malloc.h>
#include <map>
#include <set>

QString sEchoed(const QString& sCallersText)
{
    constexpr qsizetype kMostEchoed = 120;
    return sShortened(sCallersText, kMostEchoed);
}

namespace
{
const QString kRootPath = "/";
const QString kConnectionName = "automation";
const QString kIntrospectable = "org.freedesktop.DBus.Introspectable";

/// What outlasts any one connection. Objects with static storage use it too, so it is made on first use.
struct SRegistry
{
    std::map<QString, CAutomationObject*> objects;
    std::vector<const CClassFactory*> factories;
    quint64 uLastHandle = 0;
    std::shared_ptr<CAutomationServer> pServer;
};

SRegistry& Registry()
{
    static SRegistry registry;
    return registry;
}

QString sSignature(QMetaType type)
{
    return type == QMetaType::fromType<CAutomationObject*>() ? "o" : QDBusMetaType::typeToSignature(type);
}

QString sSignature(const QList<QMetaType>& types)
{
    QString sAll;
    for (const QMetaType type : types)
        sAll += sSignature(type);
    return sAll;
}

/// Lists of numbers arrive still packed.
QVariantList Unpacked(QVariantList values, const QList<QMetaType>& types)
{
    for (qsizetype i = 0; i < values.size(); ++i)
    {
        if (values[i].metaType() != QMetaType::fromType<QDBusArgument>())
            continue;
        QVariant value(types[i]);
        QDBusMetaType::demarshall(values[i].value<QDBusArgument>(), types[i], value.data());
        values[i] = value;
    }
    return values;
}

QVariantList ReplyValues(const QVariant& result)
{
    if (!result.isValid())
        return {};
    if (result.metaType() != QMetaType::fromType<CAutomationObject*>())
        return {result};
    auto* pObject = result.value<CAutomationObject*>();
    return {QVariant::fromValue(QDBusObjectPath(pObject ? pObject->sHandle() : kRootPath))};
}

QDBusConnection ConnectToSessionBus()
{
    // The bus library reads the variable only once in the life of a process.
    const QString sAddress = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    return sAddress.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnectionName)
                              : QDBusConnection::connectToBus(sAddress, kConnectionName);
}
} // namespace

/// Receives every call to the service and routes it by path.
class CAutomationServer : public QDBusVirtualObject, public std::enable_shared_from_this<CAutomationServer>
{
public:
    CAutomationServer() : m_bus(ConnectToSessionBus())
    {
        m_root.vMethod("CreateObject", &CAutomationServer::pCreateObject);
        m_root.vMethod("GetClasses", &CAutomationServer::GetClasses);
        m_root.vPublish(kRootPath);

        m_watcher.setConnection(m_bus);
        m_watcher.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        connect(&m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, &CAutomationServer::vOnClientGone);
    }

    bool bRegister()
    {
        return m_bus.isConnected() && m_bus.registerVirtualObject(kRootPath, this, QDBusConnection::SubPath) &&
               m_bus.registerService(Automation::kService);
    }

    void vLeave()
    {
        while (!m_owned.empty())
            vRelease(m_owned.begin()->first);
        m_bus.unregisterService(Automation::kService);
        m_bus.unregisterObject(kRootPath);
        QDBusConnection::disconnectFromBus(kConnectionName);
    }

    /// Each object that a client holds costs the program memory; a client that forgets to release them is told so
    /// before it has exhausted it. A program that opens one connection after another would get round that, so the
    /// connections over which one program holds objects are bounded too. Gives the caller's program.
    QString sRequireRoomForCaller() const
    {
        const auto iHeld =
            std::ranges::count(m_owned, m_sCaller, [](const auto& owned) { return owned.second.sClient; });
        if (iHeld >= Automation::kMaxObjectsPerClient)
            throw CAutomationError(IDS_CLIENT_OBJECT_LIMIT.Format(Automation::kMaxObjectsPerClient));
        const QString sPeer = sPeerOf(m_sCaller);
        if (iHeld > 0)
            return sPeer;
        std::set<QString> others;
        for (const auto& [pObject, owned] : m_owned)
            if (owned.sPeer == sPeer)
                others.insert(owned.sClient);
        if (std::ssize(others) >= Automation::kMostConnectionsPerPeer)
            throw CAutomationError(IDS_PEER_CONNECTION_LIMIT.Format(Automation::kMostConnectionsPerPeer));
        return sPeer;
    }

    QString sWhyNotHeld(const CAutomationObject& object, qint64 iPoints) const
    {
        const auto itObject = m_owned.find(&object);
        if (itObject == m_owned.end() || itObject->second.sClient != m_sCaller)
            return {};
        qint64 iCallers = iPoints;
        qint64 iAll = iPoints;
        for (const auto& [pObject, owned] : m_owned)
        {
            if (pObject == &object)
                continue;
            const qint64 iHeld = pObject->iHeldPoints();
            iAll += iHeld;
            if (owned.sClient == m_sCaller)
                iCallers += iHeld;
        }
        const QLocale english(QLocale::English);
        if (iCallers > Automation::kMostPointsPerClient)
            return IDS_CLIENT_POINT_LIMIT.Format(english.toString(Automation::kMostPointsPerClient));
        if (iAll > Automation::kMostPointsInAll)
            return IDS_ALL_CLIENTS_POINT_LIMIT.Format(english.toString(Automation::kMostPointsInAll));
        return {};
    }

    CAutomationObject* pGiveToCaller(std::shared_ptr<CAutomationObject> pObject)
    {
        QString sPeer = sRequireRoomForCaller();
        CAutomationObject* pGiven = pObject.get();
        pGiven->vMethod("Release", [pGiven] { Automation::vRelease(*pGiven); });
        m_owned[pGiven] = {m_sCaller, std::move(sPeer), std::move(pObject)};

        // A client that left while its call was queued would never be reported.
        m_watcher.addWatchedService(m_sCaller);
        if (!m_bus.interface()->isServiceRegistered(m_sCaller))
            QMetaObject::invokeMethod(
                this, [this, sClient = m_sCaller] { vOnClientGone(sClient); }, Qt::QueuedConnection);
        return pGiven;
    }

    void vRelease(const CAutomationObject* pObject)
    {
        // Taken out first: the destructor may come back here.
        if (const auto node = m_owned.extract(pObject))
            vWithdraw(*node.mapped().pObject);
    }

    static void vWithdraw(const CAutomationObject& object)
    {
        const auto it = Registry().objects.find(object.m_sPath);
        if (it != Registry().objects.end() && it->second == &object)
            Registry().objects.erase(it);
    }

    void vEmit(CAutomationObject& object, const QString& sSignal, const QVariantList& arguments)
    {
        const QString sPath = object.sHandle();
        const auto it = m_owned.find(&object);
        QDBusMessage signal = it == m_owned.end() ? QDBusMessage::createSignal(sPath, object.m_sInterface, sSignal)
                                                  : QDBusMessage::createTargetedSignal(it->second.sClient, sPath,
                                                                                       object.m_sInterface, sSignal);
        signal.setArguments(arguments);
        m_bus.send(signal);
    }

private:
    struct SOwned
    {
        QString sClient;
        QString sPeer; ///< the program that the connection belongs to
        std::shared_ptr<CAutomationObject> pObject;
    };

    /// The program behind a connection: its process, as the bus knows it, or else the connection alone.
    QString sPeerOf(const QString& sClient) const
    {
        const auto itHeld = std::ranges::find(m_owned, sClient, [](const auto& owned) { return owned.second.sClient; });
        if (itHeld != m_owned.end())
            return itHeld->second.sPeer;
        const QDBusReply<uint> pid = m_bus.interface()->servicePid(sClient);
        return pid.isValid() ? "process " + QString::number(pid.value()) : sClient;
    }

    static CAutomationObject* pCreateObject(const QString& sName)
    {
        for (const CClassFactory* pFactory : Registry().factories)
        {
            if (QStringList{pFactory->m_sProgId, pFactory->m_sClassId}.contains(sName, Qt::CaseInsensitive))
            {
                // Before the object is made, for what its making may do.
                Registry().pServer->sRequireRoomForCaller();
                return Automation::pGiveToCaller(pFactory->m_create());
            }
        }
        throw CAutomationError("There is no class \"" + sEchoed(sName) + "\".");
    }

    static QStringList GetClasses()
    {
        QStringList names;
        for (const CClassFactory* pFactory : Registry().factories)
            names << pFactory->m_sProgId;
        return names;
    }

    void vOnClientGone(const QString& sClient)
    {
        m_watcher.removeWatchedService(sClient);
        std::vector<const CAutomationObject*> left;
        for (const auto& [pObject, owned] : m_owned)
        {
            if (owned.sClient == sClient)
                left.push_back(pObject);
        }
        for (const CAutomationObject* pObject : left)
            vRelease(pObject);
        // The allocator keeps what was freed for later, and a client may have had it take much.
        if (!left.empty())
            malloc_trim(0);
    }

    bool handleMessage(const QDBusMessage& call, const QDBusConnection&) override
    {
        // A method may dispatch events, and one of those may stop the server.
        const auto pAlive = shared_from_this();
        // No caller waits for a person: what a method has to tell is shown after the answer.
        CHeldMessages told;
        const QDBusMessage reply = Answer(call);
        if (call.isReplyRequired())
            m_bus.send(reply);
        told.vShowLater();
        return true;
    }

    QDBusMessage Answer(const QDBusMessage& call)
    {
        if (call.interface() == kIntrospectable)
            return call.createReply("<node>" + introspect(call.path()) + "</node>");

        const auto itObject = Registry().objects.find(call.path());
        if (itObject == Registry().objects.end())
            return call.createErrorReply(QDBusError::UnknownObject, "There is no object " + call.path() + ".");
        const CAutomationObject& object = *itObject->second;

        const auto itOwned = m_owned.find(&object);
        const SOwned held = itOwned == m_owned.end() ? SOwned{call.service()} : itOwned->second;
        if (held.sClient != call.service())
            return call.createErrorReply(QDBusError::AccessDenied, "The object belongs to another client.");

        const auto itMethod = std::ranges::find(object.m_methods, call.member(), &CAutomationObject::SMethod::sName);
        if (itMethod == object.m_methods.end() ||
            (!call.interface().isEmpty() && call.interface() != object.m_sInterface))
            return call.createErrorReply(QDBusError::UnknownMethod, "There is no method " + call.member() + ".");
        return Invoke(*itMethod, call);
    }

    /// The method is a copy, because it may destroy its object.
    QDBusMessage Invoke(const CAutomationObject::SMethod method, const QDBusMessage& call)
    {
        if (const QString sWanted = sSignature(method.parameters); call.signature() != sWanted)
            return call.createErrorReply(QDBusError::InvalidArgs,
                                         method.sName + " takes arguments of the types (" + sWanted + ").");
        try
        {
            const QScopedValueRollback caller(m_sCaller, call.service());
            return call.createReply(ReplyValues(method.call(Unpacked(call.arguments(), method.parameters))));
        }
        catch (const std::exception& error)
        {
            return call.createErrorReply(QString(Automation::kService) + ".Error",
                                         sShortened(QString::fromUtf8(error.what()), kMostInMessage));
        }
    }

    QString introspect(const QString& sPath) const override
    {
        const QString sPrefix = sPath == kRootPath ? sPath : sPath + '/';
        QString sXml;
        std::set<QString> children;
        for (const auto& [sOther, pObject] : Registry().objects)
        {
            if (sOther == sPath)
                sXml = sInterfaceXml(*pObject);
            else if (sOther.startsWith(sPrefix))
                children.insert(sOther.mid(sPrefix.size()).section('/', 0, 0));
        }
        for (const QString& sChild : children)
            sXml += "<node name=\"" + sChild + "\"/>";
        return sXml;
    }

    static QString sInterfaceXml(const CAutomationObject& object)
    {
        const QString sArgument = R"(<arg type="%1" direction="%2"/>)";
        QString sXml = "<interface name=\"" + object.m_sInterface + "\">";
        for (const auto& method : object.m_methods)
        {
            sXml += "<method name=\"" + method.sName + "\">";
            for (const QMetaType type : method.parameters)
                sXml += sArgument.arg(sSignature(type), "in");
            if (method.result != QMetaType::fromType<void>())
                sXml += sArgument.arg(sSignature(method.result), "out");
            sXml += "</method>";
        }
        return sXml + "</interface>";
    }

    QDBusConnection m_bus;
    QDBusServiceWatcher m_watcher;
    CAutomationObject m_root{Automation::kService};
    std::map<const CAutomationObject*, SOwned> m_owned;
    QString m_sCaller;
};

CAutomationObject::CAutomationObject(QString sInterface) : m_sInterface(std::move(sInterface))
{
    Registry(); // Made before this object, it also outlives it.
}

CAutomationObject::~CAutomationObject()
{
    if (!m_sPath.isEmpty())
        CAutomationServer::vWithdraw(*this);
}

void CAutomationObject::vPublish(const QString& sPath)
{
    CAutomationServer::vWithdraw(*this);
    m_sPath = sPath;
    Registry().objects[sPath] = this;
}

QString CAutomationObject::sHandle()
{
    if (m_sPath.isEmpty())
        vPublish("/Objects/" + QString::number(++Registry().uLastHandle));
    return m_sPath;
}

void CAutomationObject::vEmit(const QString& sSignal, const QVariantList& arguments)
{
    if (const auto pServer = Registry().pServer)
        pServer->vEmit(*this, sSignal, arguments);
}

CClassFactory::CClassFactory(QString sProgId, QString sClassId, Create create)
    : m_sProgId(std::move(sProgId)), m_sClassId(std::move(sClassId)), m_create(std::move(create))
{
    Registry().factories.push_back(this);
}

CClassFactory::~CClassFactory()
{
    std::erase(Registry().factories, this);
}

bool Automation::bStart()
{
    if (bIsRunning())
        return true;
    Registry().pServer = std::make_shared<CAutomationServer>();
    if (!Registry().pServer->bRegister())
        vStop();
    return bIsRunning();
}

void Automation::vStop()
{
    if (const auto pServer = std::exchange(Registry().pServer, nullptr))
        pServer->vLeave();
}

bool Automation::bIsRunning()
{
    return Registry().pServer != nullptr;
}

CAutomationObject* Automation::pGiveToCaller(std::unique_ptr<CAutomationObject> pObject)
{
    if (!pObject || !bIsRunning())
        throw CAutomationError("The object could not be created.");
    return Registry().pServer->pGiveToCaller(std::move(pObject));
}

void Automation::vRelease(CAutomationObject& object)
{
    if (const auto pServer = Registry().pServer)
        pServer->vRelease(&object);
}

QString Automation::sWhyNotHeld(const CAutomationObject& object, qint64 iPoints)
{
    const auto pServer = Registry().pServer;
    return pServer ? pServer->sWhyNotHeld(object, iPoints) : QString();
}

void Automation::vRequireRoom(const CAutomationObject& object, qint64 iPoints)
{
    if (const QString sWhy = sWhyNotHeld(object, iPoints); !sWhy.isEmpty())
        throw CAutomationError(sWhy);
}
