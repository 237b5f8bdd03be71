#include "app/SplashWnd.h"

#include "app/ProgramVersion.h"
#include "app/Strings.h"
#include "framework/Strings.h"

#include <QIcon>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

CSplashWnd::CSplashWnd(QWidget& mainWindow) : QWidget(&mainWindow, Qt::SplashScreen)
{
    using namespace std::chrono_literals;
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(520, 317);
    move(mainWindow.screen()->geometry().center() - rect().center());
    QTimer::singleShot(4s, this, &QWidget::close);
}

void CSplashWnd::ShowSplashScreen(QWidget& mainWindow)
{
    static QPointer<CSplashWnd> pSplash;
    if (pSplash)
        return;
    pSplash = new CSplashWnd(mainWindow);
    pSplash->show();
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QIcon(":/app/splash.svg").paint(&painter, rect());

    const auto vWrite = [&](const QString& sText, int iPixels, QFont::Weight weight, const QPoint& baseline) {
        QFont textFont = font();
        textFont.setPixelSize(iPixels);
        textFont.setWeight(weight);
        painter.setFont(textFont);
        painter.drawText(baseline, sText);
    };
    constexpr int kLeft = 32;
    painter.setPen(Qt::white);
    vWrite(IDS_APP_TITLE, 44, QFont::Bold, {kLeft - 2, 68});
    painter.setPen(QColor(0xC9, 0xD6, 0xEA));
    vWrite(sVersionText(ProgramVersion()), 15, QFont::Normal, {kLeft, 94});
    vWrite(IDS_FIRST_NOTICE, 13, QFont::Normal, {kLeft, 256});
    vWrite(IDS_PROGRAM_NO.sText() + sProgramNumber(), 12, QFont::Normal, {kLeft, 278});
    vWrite(IDS_SECOND_NOTICE, 12, QFont::Normal, {kLeft, 297});
}
