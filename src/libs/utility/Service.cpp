#include "libs/utility/Service.h"

#include "framework/Profile.h"
#include "framework/Strings.h"

#include <QPasswordDigestor>
#include <QTextStream>
#include <QUuid>
#include <termios.h>
#include <unistd.h>

namespace
{
constexpr char kSetting[] = "ServicePassword";
constexpr int kIterations = 100'000;
constexpr int kHashBytes = 32;
constexpr int kLongestPassword = 20; // what the password dialog takes

/// "<salt>:<hash>"
QString sEntry(const QString& sSalt, const QString& sPassword)
{
    const QByteArray hash = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, sPassword.toCaseFolded().toUtf8(), sSalt.toUtf8(), kIterations, kHashBytes);
    return sSalt + ':' + hash.toHex();
}

QString sStoredEntry()
{
    return CProfile(IDS_SETTINGS).sGet(kSetting);
}

/// Null at the end of the input.
QString sReadWithoutEcho()
{
    termios shown{};
    const bool bTerminal = tcgetattr(STDIN_FILENO, &shown) == 0;
    if (bTerminal)
    {
        termios hidden = shown;
        hidden.c_lflag &= ~ECHO;
        tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
    }
    const QString sLine = QTextStream(stdin).readLine();
    if (bTerminal)
        tcsetattr(STDIN_FILENO, TCSANOW, &shown);
    return sLine;
}
} // namespace

int iGetService()
{
    return sStoredEntry().isEmpty() ? 0 : 1;
}

bool bIsServicePassword(const QString& sTyped)
{
    const QString sStored = sStoredEntry();
    return !sStored.isEmpty() && sEntry(sStored.section(':', 0, 0), sTyped) == sStored;
}

void vSetServicePassword(const QString& sPassword)
{
    if (sPassword.isEmpty())
        CProfile(IDS_SETTINGS).vRemove(kSetting);
    else
        CProfile(IDS_SETTINGS).vSet(kSetting, sEntry(QUuid::createUuid().toString(QUuid::Id128), sPassword));
}

int iAskForServicePassword()
{
    QTextStream out(stdout);
    out << "New service password (empty for none): " << Qt::flush;
    const QString sPassword = sReadWithoutEcho();
    if (sPassword.isNull() || sPassword.size() > kLongestPassword)
    {
        out << "\nNothing was changed: enter a line of at most " << kLongestPassword << " characters.\n";
        return EXIT_FAILURE;
    }
    vSetServicePassword(sPassword);
    out << (sPassword.isEmpty() ? "\nThe password is removed.\n" : "\nThe password is set.\n");
    return EXIT_SUCCESS;
}
