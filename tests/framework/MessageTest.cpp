#include "framework/MessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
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
