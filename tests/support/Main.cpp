// The main function of every test program: no display, no session bus, and fresh settings and folders for each test.

#include "framework/Clock.h"
#include "support/Analyst.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>
#include <gmock/gmock.h>

namespace
{
std::unique_ptr<QTemporaryDir> g_pHome;

void vMakeFreshHome()
{
    g_pHome = std::make_unique<QTemporaryDir>();
    qputenv("HOME", g_pHome->path().toUtf8());
    qputenv("XDG_CONFIG_HOME", g_pHome->filePath(".config").toUtf8());
    qputenv("XDG_DATA_HOME", g_pHome->filePath(".local/share").toUtf8());
    qputenv("XDG_RUNTIME_DIR", g_pHome->path().toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, g_pHome->filePath(".config"));
    QDir(g_pHome->path()).mkdir("files");
}

class CIsolation : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { vMakeFreshHome(); }
    void OnTestEnd(const testing::TestInfo&) override
    {
        AllowWrites();
        UsePdfPrinter({});
        CClock::vSetRate(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
} // namespace

QString TempPath(const QString& sName)
{
    return g_pHome->filePath("files/" + sName);
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    vMakeFreshHome();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    std::signal(SIGXFSZ, SIG_IGN);
    static const QtMessageHandler defaultHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& sText) {
            if (!sText.startsWith("This plugin does not support"))
                defaultHandler(type, context, sText);
        });

    int iResult = 0;
    {
        const QApplication application(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        testing::UnitTest::GetInstance()->listeners().Append(new CIsolation);
        iResult = RUN_ALL_TESTS();
    }
    g_pHome.reset();
    return iResult;
}
