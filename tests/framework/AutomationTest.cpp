#include "framework/Automation.h"
#include "framework/TextFit.h"

#include "support/PrivateBus.h"

#include <QTest>
#include <gmock/gmock.h>
#include <numeric>

namespace
{
class CSeries : public CAutomationObject
{
public:
    explicit CSeries(int& iAlive) : CAutomationObject("org.orvane.Series"), m_iAlive(++iAlive)
    {
        vMethod("Set", [this](const QList<double>& values) { m_values = values; });
        vMethod("Sum", this, &CSeries::dSum);
        vMethod("Part", [this](bool bWanted) { return bWanted ? &m_part : nullptr; });
        vMethod("Fail", [](const QString& sWhy) { throw CAutomationError(sWhy); });
        m_part.vMethod("Values", [this] { return m_values; });
    }
    ~CSeries() override { --m_iAlive; }

private:
    double dSum(int iFirst) const { return std::reduce(m_values.begin() + iFirst, m_values.end()); }

    int& m_iAlive;
    QList<double> m_values;
    CAutomationObject m_part{"org.orvane.Part"};
};

/// Holds as many points as it is told to, if it may.
class CStore : public CAutomationObject
{
public:
    CStore() : CAutomationObject("org.orvane.Store")
    {
        vMethod("Hold", [this](double dPoints) {
            Automation::vRequireRoom(*this, qint64(dPoints));
            m_iPoints = qint64(dPoints);
        });
    }
    qint64 iHeldPoints() const override { return m_iPoints; }

private:
    qint64 m_iPoints = 0;
};

struct AutomationOnBus : testing::Test
{
    int iAlive = 0;
    CClassFactory factory{"Test Series", "{00AB}", [this] { return std::make_unique<CSeries>(iAlive); }};
    CClassFactory stores{"Test Store", "{00AC}", [] { return std::make_unique<CStore>(); }};
    CPrivateBus bus;
    CBusClient client;
};
} // namespace

TEST_F(AutomationOnBus, CarriesValuesAndWithdrawsHandlesWithTheirObject)
{
    const QString sSeries = client.Handle("/", "CreateObject", {"test series"});
    const QList<double> values{1.5, 2, 4};
    client.Call(sSeries, "Set", {QVariant::fromValue(values)});
    EXPECT_EQ(client.Call<double>(sSeries, "Sum", {1}), 6);

    const QString sPart = client.Handle(sSeries, "Part", {true});
    EXPECT_EQ(client.Call<QList<double>>(sPart, "Values"), values);
    EXPECT_EQ(client.Handle(sSeries, "Part", {false}), "/");

    client.Call(sSeries, "Release");
    EXPECT_EQ(iAlive, 0);
    EXPECT_NE(client.Handle("/", "CreateObject", {"{00ab}"}), sSeries);
    EXPECT_EQ(client.Error(sPart, "Values"), "There is no object " + sPart + ".");
}

TEST_F(AutomationOnBus, FailuresBecomeErrors)
{
    const QString sSeries = client.Handle("/", "CreateObject", {"Test Series"});
    EXPECT_EQ(client.Error(sSeries, "Fail", {"Lamp at 0 µA"}), "Lamp at 0 µA");
    EXPECT_EQ(client.Error(sSeries, "Sum", {"one"}), "Sum takes arguments of the types (i).");
    EXPECT_EQ(client.Error(sSeries, "Mean"), "There is no method Mean.");
    EXPECT_EQ(client.Error("/", "CreateObject", {"Other"}), "There is no class \"Other\".");
    EXPECT_EQ(CBusClient().Error(sSeries, "Release"), "The object belongs to another client.");

    // What the caller sent comes back cut, and turns no text around.
    const QString sOverride(QChar(0x202E));
    EXPECT_EQ(client.Error("/", "CreateObject", {sOverride + "Other" + QChar(0x2069)}), "There is no class \"Other\".");
    const QString sLong = client.Error(sSeries, "Fail", {sOverride + "Lamp" + QString(1'000'000, 'x')});
    EXPECT_TRUE(sLong.startsWith("Lampxx"));
    EXPECT_LE(sLong.size(), kMostInMessage);
}

TEST_F(AutomationOnBus, AClientThatLeavesLosesOnlyItsOwnObjects)
{
    const QString sKept = client.Handle("/", "CreateObject", {"Test Series"});
    CBusClient().Handle("/", "CreateObject", {"Test Series"});
    EXPECT_TRUE(QTest::qWaitFor([this] { return iAlive == 1; }));
    EXPECT_EQ(client.Error(sKept, "Sum", {0}), "");
}

TEST_F(AutomationOnBus, EachClientHoldsALimitedNumberOfObjects)
{
    QString sLast;
    for (int i = 0; i < Automation::kMaxObjectsPerClient; ++i)
        sLast = client.Handle("/", "CreateObject", {"Test Series"});
    EXPECT_EQ(client.Error("/", "CreateObject", {"Test Series"}),
              "A client can hold at most 256 objects. Release some of them first.");
    EXPECT_EQ(iAlive, Automation::kMaxObjectsPerClient);

    CBusClient other;
    other.Handle("/", "CreateObject", {"Test Series"});
    client.Call(sLast, "Release");
    client.Handle("/", "CreateObject", {"Test Series"});
    EXPECT_EQ(iAlive, Automation::kMaxObjectsPerClient + 1);
}

TEST_F(AutomationOnBus, OneProgramHoldsObjectsOverAFewConnectionsOnly)
{
    // Every client of this test is a connection of its one process.
    std::vector<std::unique_ptr<CBusClient>> connections(Automation::kMostConnectionsPerPeer);
    QString sFirst;
    for (auto& pConnection : connections)
    {
        pConnection = std::make_unique<CBusClient>();
        sFirst = pConnection->Handle("/", "CreateObject", {"Test Series"});
        pConnection->Handle("/", "CreateObject", {"Test Series"});
    }
    const QString sRefusal =
        "A program can hold objects over at most 4 connections at a time. Release those of another connection first.";
    EXPECT_EQ(client.Error("/", "CreateObject", {"Test Series"}), sRefusal);
    EXPECT_EQ(iAlive, 2 * Automation::kMostConnectionsPerPeer);

    // A connection that holds nothing no longer counts, whether it released its objects or left.
    connections.back()->Call(sFirst, "Release");
    EXPECT_EQ(client.Error("/", "CreateObject", {"Test Series"}), sRefusal);
    connections.pop_back();
    EXPECT_TRUE(QTest::qWaitFor([this] { return iAlive == 2 * Automation::kMostConnectionsPerPeer - 2; }));
    client.Handle("/", "CreateObject", {"Test Series"});
    client.Handle("/", "CreateObject", {"Test Series"});
}

TEST_F(AutomationOnBus, ThePointsHeldAreBoundedForEachClientAndForAllTogether)
{
    constexpr qint64 kEach = Automation::kMostPointsPerClient;
    const QString sEach =
        "A client can hold at most 10,000,000 points of data in its objects. Release some of them first.";
    const QString sAll = "The clients together can hold at most 20,000,000 points of data in their objects. Release "
                         "some of them first.";
    CBusClient second;
    CBusClient third;
    const QString sA1 = client.Handle("/", "CreateObject", {"Test Store"});
    const QString sA2 = client.Handle("/", "CreateObject", {"Test Store"});
    const QString sB = second.Handle("/", "CreateObject", {"Test Store"});
    const QString sC = third.Handle("/", "CreateObject", {"Test Store"});
    const struct
    {
        CBusClient& caller;
        QString sStore;
        qint64 iPoints;
        QString sError;
    } steps[] = {
        {client, sA1, kEach + 1, sEach},
        {client, sA1, kEach / 2, ""},
        {client, sA2, kEach / 2 + 1, sEach}, // with the other object of the same client
        {client, sA2, kEach / 2, ""},
        {client, sA1, kEach / 2, ""}, // in place of what it holds, it takes no more
        {second, sB, kEach, ""},      // a client of its own has its own allowance...
        {third, sC, 1, sAll},         // ...but not beyond what all may hold
        {second, sB, kEach - 10, ""},
        {third, sC, 10, ""},
        {third, sC, 11, sAll},
    };
    for (const auto& step : steps)
        EXPECT_EQ(step.caller.Error(step.sStore, "Hold", {double(step.iPoints)}), step.sError)
            << step.sStore.toStdString() << " " << step.iPoints;

    // What a client held is free again once it has gone.
    client.Call(sA1, "Release");
    EXPECT_EQ(third.Error(sC, "Hold", {double(kEach / 2)}), "");
}

TEST_F(AutomationOnBus, AShellToolLearnsTheTypesByIntrospection)
{
    CAutomationObject object("org.orvane.Twice");
    object.vMethod("Of", [](double dValue) { return 2 * dValue; });
    object.vPublish("/Twice");
    EXPECT_EQ(RunClient("gdbus",
                        {"call", "-e", "-d", Automation::kService, "-o", "/Twice", "-m", "org.orvane.Twice.Of", "21"}),
              "(42.0,)\n");
}

TEST_F(AutomationOnBus, WithoutABusTheLinksAreOff)
{
    client.Handle("/", "CreateObject", {"Test Series"});
    Automation::vStop();
    EXPECT_EQ(iAlive, 0);

    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    EXPECT_FALSE(Automation::bStart());
    CSeries(iAlive).vEmit("Changed");
}
