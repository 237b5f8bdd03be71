#include "framework/MessageBox.h"

#include <QApplication>
#include <QProgressDialog>
#include <QTest>

#include <gtest/gtest.h>

TEST(Progress, ComesUpAtAStepOfLongWorkAndNeverOverAMessage)
{
    CProgress progress("Working...", 3);
    // The work waits for the answer to a message, which a modal window coming up now would block.
    QTest::qWait(300);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    EXPECT_TRUE(progress.bStep());
    EXPECT_TRUE(qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()));
    progress.bStep();
    progress.bStep();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
