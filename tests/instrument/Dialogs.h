#pragma once

#include "framework/Dialog.h"
#include "support/Analyst.h"

#include <gmock/gmock.h>

/// Shows the dialog, takes the steps in it, and says whether it ended with OK.
bool bRun(CAnalyst& analyst, CDialog& dialog, auto... steps)
{
    bool bOk = false;
    analyst.Do([&] { bOk = dialog.DoModal(); }, steps...);
    return bOk;
}

inline SStep ExpectText(const QString& sText)
{
    return Inspect([=](QWidget& dialog) {
        EXPECT_THAT(sVisibleText(dialog).toStdString(), testing::HasSubstr(sText.toStdString()));
    });
}

/// Of these controls, those that are visible and enabled.
inline QStringList Available(QWidget& window, QStringList controls)
{
    controls.removeIf([&](const QString& sText) {
        const QWidget* pControl = pFindControl(window, sText);
        return !pControl || !pControl->isEnabled();
    });
    return controls;
}

inline SStep ExpectAvailable(const QStringList& available, const QStringList& unavailable = {})
{
    return Inspect([=](QWidget& dialog) { EXPECT_EQ(Available(dialog, available + unavailable), available); });
}
