#pragma once

// Objects that other programs call over the D-Bus session bus. Everything here belongs to the user-interface
// thread, where the calls arrive too. Without a bus all of it still works, but nobody calls.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

class CAutomationServer;

/// A caller's text as an error gives it back: any length may come over the bus, and a long one is cut in the middle.
QString sEchoed(const QString& sCallersText);

/// Fails a call. The client gets this, like any other std::exception, as a D-Bus error with the text.
class CAutomationError : public std::runtime_error
{
public:
    explicit CAutomationError(const QString& sMessage) : std::runtime_error(sMessage.toStdString()) {}
};

/// A set of methods under one interface name; use it as a base or as a member. Clients can reach it once it is
/// published at a path or returned by a method, and until it dies: later calls on its handle fail cleanly.
///
///     CUVWaveDataVector::CUVWaveDataVector() : CAutomationObject("org.orvane.WaveData")
///     {
///         vMethod("LoadFromFile", this, &CUVWaveDataVector::LoadFromFile);
///         vMethod("GetNumData", [this] { return int(m_data.size()); });
///     }
///
/// Arguments and results are bool, short, int, double, QString, QByteArray, QStringList or QList<double>. A result
/// can also be void, or a pointer to an automation object: the client gets its handle, or "/" for null.
class CAutomationObject
{
public:
    explicit CAutomationObject(QString sInterface);
    CAutomationObject(const CAutomationObject&) = delete;
    CAutomationObject& operator=(const CAutomationObject&) = delete;
    virtual ~CAutomationObject();

    template <typename Function>
    void vMethod(const QString& sName, Function function)
    {
        vAddMethod(sName, std::function(std::move(function)));
    }

    template <typename Target, typename Member>
    void vMethod(const QString& sName, Target* pTarget, Member pMember)
    {
        vAddMethod(sName, Bound(pTarget, pMember));
    }

    /// Makes the object known under a fixed path, such as "/UVOle".
    void vPublish(const QString& sPath);
    /// The object's path. One that has none is given a path that no other object has had.
    QString sHandle();

    /// Sends a signal of the object's interface: to the client that owns it, or else to all.
    void vEmit(const QString& sSignal, const QVariantList& arguments = {});

    /// The points of data that it holds for the client that owns it, which count against the client's allowance.
    virtual qint64 iHeldPoints() const { return 0; }

private:
    friend class CAutomationServer;

    struct SMethod
    {
        QString sName;
        QList<QMetaType> parameters;
        QMetaType result;
        std::function<QVariant(const QVariantList&)> call;
    };

    template <typename Result>
    using Carried = std::conditional_t<std::is_convertible_v<Result, CAutomationObject*>, CAutomationObject*,
                                       std::remove_cvref_t<Result>>;

    template <typename Result, typename... Args>
    void vAddMethod(const QString& sName, std::function<Result(Args...)> function)
    {
        auto call = [function = std::move(function)](const QVariantList& values) {
            return Invoke(function, values, std::index_sequence_for<Args...>());
        };
        m_methods.push_back({sName,
                             {QMetaType::fromType<std::remove_cvref_t<Args>>()...},
                             QMetaType::fromType<Carried<Result>>(),
                             std::move(call)});
    }

    template <typename Result, typename... Args, std::size_t... i>
    static QVariant Invoke(const std::function<Result(Args...)>& function, [[maybe_unused]] const QVariantList& values,
                           std::index_sequence<i...>)
    {
        if constexpr (std::is_void_v<Result>)
        {
            function(values[i].template value<std::remove_cvref_t<Args>>()...);
            return {};
        }
        else
            return QVariant::fromValue<Carried<Result>>(
                function(values[i].template value<std::remove_cvref_t<Args>>()...));
    }

    template <typename Target, typename Class, typename Result, typename... Args>
    static std::function<Result(Args...)> Bound(Target* pTarget, Result (Class::*pMember)(Args...))
    {
        return std::bind_front(pMember, pTarget);
    }

    template <typename Target, typename Class, typename Result, typename... Args>
    static std::function<Result(Args...)> Bound(Target* pTarget, Result (Class::*pMember)(Args...) const)
    {
        return std::bind_front(pMember, pTarget);
    }

    QString m_sInterface;
    QString m_sPath;
    std::vector<SMethod> m_methods;
};

/// While it lives, clients can create objects of a class by either of its names, whatever their case, with the
/// method CreateObject of the root object. What it creates belongs to the client: see Automation::pGiveToCaller.
class CClassFactory
{
public:
    using Create = std::function<std::unique_ptr<CAutomationObject>()>;

    CClassFactory(QString sProgId, QString sClassId, Create create);
    CClassFactory(const CClassFactory&) = delete;
    CClassFactory& operator=(const CClassFactory&) = delete;
    ~CClassFactory();

private:
    friend class CAutomationServer;

    QString m_sProgId;
    QString m_sClassId;
    Create m_create;
};

namespace Automation
{
inline constexpr char kService[] = "org.orvane.Vantrel";
/// How many objects one connection can hold at a time.
inline constexpr int kMaxObjectsPerClient = 256;
/// How many points of data the objects of one connection can hold together: more than two graphs of 99 spectra of
/// 44,000 points each, and some 200 MB.
inline constexpr qint64 kMostPointsPerClient = 10'000'000;
/// How many the objects of all clients can hold together, some 400 MB: however many connections they open.
inline constexpr qint64 kMostPointsInAll = 2 * kMostPointsPerClient;
/// Over how many connections one program (one process on the bus) can hold objects at a time.
inline constexpr int kMostConnectionsPerPeer = 4;

/// Joins the session bus under the service name. False, with the links off, if there is no bus or another instance
/// of the program holds the name.
bool bStart();
/// Leaves the bus and destroys what clients own. Call it before the documents and windows go.
void vStop();
bool bIsRunning();

/// During a call: hands an object to the calling client, which alone can use it. It gains the method Release, and
/// lives until the client calls that or leaves the bus, or the program calls vRelease; when the client leaves, what
/// its objects took is given back to the system. A client that already holds kMaxObjectsPerClient, or whose program
/// holds objects over kMostConnectionsPerPeer other connections, gets an error instead, and the object dies.
CAutomationObject* pGiveToCaller(std::unique_ptr<CAutomationObject> pObject);
/// Destroys an object that a client owns; if one of its methods is running, when that returns.
void vRelease(CAutomationObject& object);
/// During a call: why the caller may not have the object hold that many points, beside those that the caller's other
/// objects hold (kMostPointsPerClient) and those of all clients' objects (kMostPointsInAll); empty if it may. An
/// object that the caller does not own holds nothing of its.
QString sWhyNotHeld(const CAutomationObject& object, qint64 iPoints);
/// Fails the call with that reason.
void vRequireRoom(const CAutomationObject& object, qint64 iPoints);
} // namespace Automation
