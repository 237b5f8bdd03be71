#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <gtest/gtest.h>

/// A session bus of the test's own, on which the program's automation objects are served while it lives.
/// Processes started meanwhile inherit it.
class CPrivateBus
{
public:
    CPrivateBus();
    ~CPrivateBus();

private:
    QProcess m_daemon;
    QByteArray m_previousAddress;
};

/// A client with a connection of its own, which it leaves when destroyed. The program goes on dispatching its
/// events while the client waits for an answer.
///
///     const QString sData = client.Handle("/", "CreateObject", {"UV Wavelength Scan Data"});
///     EXPECT_EQ(client.Call<int>(sData, "GetNumData"), 0);
class CBusClient
{
public:
    CBusClient();
    CBusClient(const CBusClient&) = delete;
    ~CBusClient();

    /// The result of a method. An error fails the test.
    template <typename Result = void>
    Result Call(const QString& sPath, const QString& sMethod, const QVariantList& arguments = {})
    {
        const QDBusMessage reply = Send(sPath, sMethod, arguments);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << qPrintable(sMethod + ": " + reply.errorMessage());
        if constexpr (!std::is_void_v<Result>)
            return qdbus_cast<Result>(reply.arguments().value(0));
    }

    /// The path of the object that a method returns; "/" for none.
    QString Handle(const QString& sPath, const QString& sMethod, const QVariantList& arguments = {});

    /// The same for a method that is refused at first: it is tried until it succeeds.
    QString HandleOnceAccepted(const QString& sPath, const QString& sMethod, const QVariantList& arguments);

    /// The message of the error that a method answers; empty if it succeeds.
    QString Error(const QString& sPath, const QString& sMethod, const QVariantList& arguments = {});

    /// Calls a slot without arguments whenever the object sends the signal.
    void vListen(const QString& sPath, const QString& sSignal, QObject* pReceiver, const char* pSlot)
    {
        EXPECT_TRUE(m_bus.connect({}, sPath, {}, sSignal, pReceiver, pSlot));
    }

private:
    QDBusMessage Send(const QString& sPath, const QString& sMethod, const QVariantList& arguments);

    QDBusConnection m_bus;
};

/// Runs a program to its end while events are dispatched, and returns all that it printed.
QString RunClient(const QString& sProgram, const QStringList& arguments);
