#include "support/PrivateBus.h"

#include "framework/Automation.h"

#include <QTest>
#include <QUuid>
#include <csignal>
#include <sys/prctl.h>

namespace
{
constexpr char kAddressVariable[] = "DBUS_SESSION_BUS_ADDRESS";
constexpr int kPatienceMs = 60'000;
} // namespace

CPrivateBus::CPrivateBus() : m_previousAddress(qgetenv(kAddressVariable))
{
    m_daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); }); // in case the test crashes
    m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    EXPECT_TRUE(m_daemon.waitForReadyRead(kPatienceMs)) << "dbus-daemon did not start";
    qputenv(kAddressVariable, m_daemon.readLine().trimmed());

    Automation::vStop();
    EXPECT_TRUE(Automation::bStart());
}

CPrivateBus::~CPrivateBus()
{
    Automation::vStop();
    m_daemon.terminate();
    m_daemon.waitForFinished();
    qputenv(kAddressVariable, m_previousAddress);
}

CBusClient::CBusClient()
    : m_bus(QDBusConnection::connectToBus(qEnvironmentVariable(kAddressVariable), QUuid::createUuid().toString()))
{
}

CBusClient::~CBusClient()
{
    QDBusConnection::disconnectFromBus(m_bus.name());
}

QString CBusClient::Handle(const QString& sPath, const QString& sMethod, const QVariantList& arguments)
{
    return Call<QDBusObjectPath>(sPath, sMethod, arguments).path();
}

QString CBusClient::HandleOnceAccepted(const QString& sPath, const QString& sMethod, const QVariantList& arguments)
{
    QDBusMessage reply;
    const auto bAccepted = [&] {
        if (reply.type() != QDBusMessage::ReplyMessage)
            reply = Send(sPath, sMethod, arguments);
        return reply.type() == QDBusMessage::ReplyMessage;
    };
    EXPECT_TRUE(QTest::qWaitFor(bAccepted, kPatienceMs)) << qPrintable(reply.errorMessage());
    return qdbus_cast<QDBusObjectPath>(reply.arguments().value(0)).path();
}

QString CBusClient::Error(const QString& sPath, const QString& sMethod, const QVariantList& arguments)
{
    return Send(sPath, sMethod, arguments).errorMessage();
}

QDBusMessage CBusClient::Send(const QString& sPath, const QString& sMethod, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(Automation::kService, sPath, {}, sMethod);
    call.setArguments(arguments);
    return m_bus.call(call, QDBus::BlockWithGui, kPatienceMs);
}

QString RunClient(const QString& sProgram, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(sProgram, arguments);
    EXPECT_TRUE(process.waitForStarted()) << qPrintable(sProgram) << " did not start";
    EXPECT_TRUE(QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, kPatienceMs));
    return QString::fromUtf8(process.readAll());
}
