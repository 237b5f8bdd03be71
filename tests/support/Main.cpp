// The main function of every test program: no display, no session bus, and fresh settings and folders for each test.

#include "framework/Clock.h"
#include "support/Analyst.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>
#include <gmock/gmock.h>

#if defined(__SANITIZE_THREAD__)
#include <cstdarg>
#include <dlfcn.h>
#include <sched.h>
#endif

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

#if defined(__SANITIZE_THREAD__)
// QProcess starts a program with a clone that shares the parent's memory until the exec. The thread sanitizer treats
// every clone as a fork and readies the child's state for it, which in shared memory becomes the parent's: from then on
// it would not see this process's locks, and it would end the process at its next thread. A child of its own memory,
// which QProcess's child code is written for too, leaves the parent as it was.
extern "C" int clone(int (*child)(void*), void* pStack, int iFlags, void* pArgument, ...)
{
    va_list more;
    va_start(more, pArgument);
    auto* pParentTid = va_arg(more, pid_t*);
    void* pTls = va_arg(more, void*);
    auto* pChildTid = va_arg(more, pid_t*);
    va_end(more);
    using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
    static const auto next = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    if (iFlags & CLONE_VFORK)
        iFlags &= ~CLONE_VM;
    return next(child, pStack, iFlags, pArgument, pParentTid, pTls, pChildTid);
}
#endif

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
