#pragma once

#include <QWidget>

/// The picture that greets the user for four seconds, or until it is clicked.
class CSplashWnd : public QWidget
{
public:
    /// Does nothing while one is up.
    static void ShowSplashScreen(QWidget& mainWindow);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent*) override { close(); }

private:
    explicit CSplashWnd(QWidget& mainWindow);
};
