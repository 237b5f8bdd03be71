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
