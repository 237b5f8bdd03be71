#include "framework/MessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{
/// The lines into which the box's label breaks its text.
QStringList Lines(const QLabel& label, int* pWidest)
{
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    {
        line.setLineWidth(label.contentsRect().width());
        *pWidest = std::max(*pWidest, static_cast<int>(std::ceil(line.naturalTextWidth())));
        lines << label.text().mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

/// The message box that is up with this text, if any.
QMessageBox* pShownBox(const QString& sText)
{
    for (QWidget* pWindow : QApplication::topLevelWidgets())
        if (auto* pBox = qobject_cast<QMessageBox*>(pWindow); pBox && pBox->isVisible() && pBox->text() == sText)
            return pBox;
    return nullptr;
}

QMessageBox& AwaitBox(const QString& sText)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return pShownBox(sText) != nullptr; }));
    return *pShownBox(sText);
}

/// Shows a box, runs inBox on it while it is up, and comes back when it has gone; show may wait for the box.
void vWithBox(const std::function<void()>& show, const QString& sText, const std::function<void(QMessageBox&)>& inBox)
{
    bool bDone = false;
    QTimer::singleShot(0, qApp, [&] {
        inBox(AwaitBox(sText));
        bDone = true;
    });
    show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return bDone && !pShownBox(sText); }));
}

/// A key as the window system delivers it, repeated if it is held.
void vKey(QMessageBox& box, bool bPress, bool bRepeat = false)
{
    QTest::simulateEvent(box.windowHandle(), bPress, Qt::Key_Return, Qt::NoModifier, "\r", bRepeat);
}
} // namespace

TEST(Message, ALongNameBreaksWithinTheBoxAndAMarkStaysWithItsWord)
{
    QStringList texts{QString("File: /home/analyst/Data/%1.UVM is over 255 characters.").arg(QString(256, 'n')),
                      QString("File: /home/analyst/%1/%1/%1/%1/run.UVM is over 255 characters.").arg(QString(60, 'd'))};
    for (int iLength = 10; iLength < 160; iLength += 3)
        texts << QString("%1 has not been saved. Would you like to save the data now ?").arg(QString(iLength, 'x'));

    for (const QString& sText : texts)
    {
        SCOPED_TRACE(sText.toStdString());
        const auto pBox = pCreateMessageBox(sText, MessageIcon::Warning, Buttons::YesNo, {});
        pBox->show();
        const auto* pLabel = pBox->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_TRUE(pLabel);
        int iWidest = 0;
        for (const QString& sLine : Lines(*pLabel, &iWidest))
            EXPECT_NE(sLine.trimmed(), "?");
        EXPECT_LE(iWidest, pLabel->contentsRect().width());
        EXPECT_LE(pBox->frameGeometry().width(), pBox->screen()->availableGeometry().width());
        EXPECT_EQ(sPlainMessageText(*pBox), sText);

        // What is copied is the text as it was given.
        QTest::keySequence(pBox.get(), QKeySequence::Copy);
        EXPECT_EQ(QApplication::clipboard()->text(), sText);
    }
}

TEST(Message, ALongNameBreaksOnlyBetweenWholeCharacters)
{
    // Letters beyond the first plane take two code units, and an accent that follows its letter one more; the box
    // may break a long name between two letters, never inside one. Offsets of 0 to 2 put the pieces' ends anywhere.
    const QString sDouble = QString::fromUtf8("\xF0\x9D\x94\xB8"); // a mathematical capital A
    const QString sAccented = QString::fromUtf8("e\xCC\x81");      // e and a combining acute accent
    for (const QString& sLetter : {sDouble, sAccented})
        for (int iOffset = 0; iOffset < 3; ++iOffset)
        {
            const QString sText = "Data/" + QString(iOffset, 'n') + sLetter.repeated(60) + ".UDS cannot be read.";
            SCOPED_TRACE(sText.toStdString());
            const auto pBox = pCreateMessageBox(sText, MessageIcon::Warning, Buttons::Ok, {});
            const auto* pLabel = pBox->findChild<QLabel*>("qt_msgbox_label");
            ASSERT_TRUE(pLabel);
            const QStringList pieces = pLabel->text().split(QChar(0x200B));
            EXPECT_GT(pieces.size(), 1);
            for (const QString& sPiece : pieces)
                EXPECT_FALSE(sPiece.front().isLowSurrogate() || sPiece.front().category() == QChar::Mark_NonSpacing)
                    << "a piece begins inside a letter: U+"
                    << QString::number(sPiece.front().unicode(), 16).toStdString();
            EXPECT_EQ(sPlainMessageText(*pBox), sText);
        }
}

// However a box goes, by a key, a click, its window's close button, an event sent to it or the program, it is open no
// longer: what waits for the boxes runs, and the next box is shown and stays until it is answered. A box that nothing
// waits for is no question for whoever asks what the station waits for; one under whose loop work waits is.
TEST(Message, ABoxIsOpenFromItsShowingToItsClosingHoweverItCloses)
{
    const std::pair<const char*, std::function<void(QMessageBox&)>> ways[] = {
        {"Return to the box", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }},
        {"Return to its window", [](QMessageBox& box) { QTest::keyClick(box.windowHandle(), Qt::Key_Return); }},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(box.windowHandle(), Qt::Key_Escape); }},
        {"click", [](QMessageBox& box) { QTest::mouseClick(box.findChild<QPushButton*>(), Qt::LeftButton); }},
        {"close button", [](QMessageBox& box) { box.close(); }},
        {"close event sent",
         [](QMessageBox& box) {
             QCloseEvent close;
             QCoreApplication::sendEvent(&box, &close);
         }},
        {"done", [](QMessageBox& box) { box.done(QDialog::Accepted); }},
        {"hidden", [](QMessageBox& box) { box.hide(); }},
        {"deleted", [](QMessageBox& box) { box.deleteLater(); }},
    };
    const std::pair<const char*, std::function<void()>> kinds[] = {
        {"told", [] { vTell("first"); }},
        {"shown in a loop of its own", [] { ShowMessage("first", MessageIcon::Information); }},
    };
    for (const auto& [pKind, show] : kinds)
        for (const auto& [pWay, close] : ways)
        {
            SCOPED_TRACE(std::string(pKind) + ", closed by " + pWay);
            const bool bTold = std::string(pKind) == "told";
            bool bWaited = false;
            vWithBox(show, "first", [&](QMessageBox& first) {
                EXPECT_EQ(pWaitingForAnswer(), bTold ? nullptr : &first);
                vAfterMessages(qApp, [&] { bWaited = true; });
                EXPECT_FALSE(bWaited);
                close(first);
            });
            EXPECT_TRUE(QTest::qWaitFor([&] { return bWaited; }));
            bool bAtOnce = false;
            vAfterMessages(qApp, [&] { bAtOnce = true; });
            EXPECT_TRUE(bAtOnce);

            vWithBox([] { vTell("second"); }, "second",
                     [](QMessageBox& second) {
                         QTest::qWait(20);
                         EXPECT_TRUE(second.isVisible());
                         EXPECT_EQ(pWaitingForAnswer(), nullptr);
                         second.done(QDialog::Accepted);
                     });
        }
}

// A remote-control tool that presses Return in a box, and is gone before it lets go, leaves the key held: its repeats
// answer no box that comes up later. A key that goes down in the box does.
TEST(Message, TheRepeatsOfAKeyHeldSinceAnEarlierBoxAnswerNoLaterOne)
{
    vWithBox([] { vTell("pressed"); }, "pressed", [](QMessageBox& pressed) { vKey(pressed, true); });

    const std::pair<QString, std::function<void()>> later[] = {
        {"told", [] { vTell("told"); }},
        {"asked?", [] { Ask("asked?", Buttons::YesNo); }},
    };
    for (const auto& [sText, show] : later)
        vWithBox(show, sText, [&](QMessageBox& box) {
            for (int i = 0; i < 5; ++i)
            {
                vKey(box, false, true);
                vKey(box, true, true);
            }
            // Repeats that Qt did not take for repeats: a release and a press at the same time.
            for (const ulong iTime : {1000UL, 1040UL, 1080UL})
                for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress})
                {
                    QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, "\r");
                    key.setTimestamp(iTime);
                    QCoreApplication::sendEvent(box.focusWidget() ? box.focusWidget() : &box, &key);
                }
            QTest::qWait(20);
            EXPECT_TRUE(box.isVisible()) << sText.toStdString();
            vKey(box, true);
        });
}
