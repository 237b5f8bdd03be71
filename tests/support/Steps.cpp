// What the analyst can do in a dialog, and how controls are found and read.

#include "framework/MessageBox.h"
#include "framework/NumberEdit.h"
#include "support/Analyst.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

namespace
{
QString sBare(QString sText)
{
    static const QRegularExpression decoration(R"(&(?!&)|(\s*:|\.\.\.)\s*$)");
    return sText.remove(decoration).trimmed();
}

template <class Widget>
Widget* pRequire(QWidget& dialog, const QString& sText)
{
    auto* pWidget = qobject_cast<Widget*>(pFindControl(dialog, sText));
    if (pWidget && pWidget->isEnabled())
        return pWidget;
    ADD_FAILURE() << '"' << sText.toStdString() << "\" is " << (pWidget ? "disabled" : "missing") << " in "
                  << dialog.windowTitle().toStdString();
    return nullptr;
}

void vChoose(QComboBox& list, const QString& sText)
{
    const int iIndex = list.findText(sText);
    if (iIndex < 0 && list.isEditable())
        list.setEditText(sText);
    else if (iIndex < 0)
        ADD_FAILURE() << "No item " << sText.toStdString();
    else
    {
        list.setCurrentIndex(iIndex);
        emit list.activated(iIndex);
    }
}

/// Whether the dialog shows every file of its folder that its filter matches.
bool bHasListed(QFileDialog& dialog)
{
    static const QRegularExpression patterns(R"(\(([^)]*)\)$)");
    const QStringList filter = patterns.match(dialog.selectedNameFilter()).captured(1).split(' ', Qt::SkipEmptyParts);
    const QDir folder = dialog.directory();
    const auto nEntries =
        folder
            .entryList(filter.isEmpty() ? QStringList{"*"} : filter, QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot)
            .size();
    const auto* pModel = dialog.findChild<QFileSystemModel*>();
    return pModel && pModel->rowCount(pModel->index(folder.absolutePath())) == nEntries;
}

SStep TypeFileName(const QString& sFolder, const QString& sTyped, const QString& sFilter)
{
    return {"choose " + sTyped, [=](QWidget& dialog) {
                auto* pDialog = qobject_cast<QFileDialog*>(&dialog);
                ASSERT_TRUE(pDialog) << "Not a file dialog: " << dialog.windowTitle().toStdString();
                if (!sFilter.isEmpty())
                {
                    const QStringList matches = pDialog->nameFilters().filter(sFilter, Qt::CaseInsensitive);
                    ASSERT_FALSE(matches.isEmpty()) << "No filter " << sFilter.toStdString();
                    vChoose(*pDialog->findChild<QComboBox*>("fileTypeCombo"), matches.front());
                }
                if (!sFolder.isEmpty())
                {
                    pDialog->setDirectory(sFolder);
                    // The dialog selects those of the typed names that it lists, so it has listed them first, as
                    // before an analyst's eyes.
                    EXPECT_TRUE(QTest::qWaitFor([&] { return bHasListed(*pDialog); }, 10'000)) << "Not listed";
                }
                // Typing unselects the proposed file, which would otherwise win over the name.
                pDialog->findChild<QAbstractItemView*>("listView")->clearSelection();
                pDialog->findChild<QLineEdit*>("fileNameEdit")->setText(sTyped);
                static_cast<QDialog*>(pDialog)->accept();
            }};
}
} // namespace

SStep Press(const QString& sButton)
{
    return {"press " + sButton, [=](QWidget& dialog) {
                if (auto* pButton = pRequire<QAbstractButton>(dialog, sButton))
                    pButton->click();
            }};
}

SStep Fill(const QString& sLabel, const QString& sText)
{
    return {"fill " + sLabel, [=](QWidget& dialog) {
                auto* pWidget = pRequire<QWidget>(dialog, sLabel);
                if (auto* pList = qobject_cast<QComboBox*>(pWidget))
                    vChoose(*pList, sText);
                else if (auto* pNumber = qobject_cast<CNumberEdit*>(pWidget))
                    pNumber->vSetText(sText);
                else if (auto* pLines = qobject_cast<QPlainTextEdit*>(pWidget))
                    pLines->setPlainText(sText);
                else if (auto* pLine = qobject_cast<QLineEdit*>(pWidget))
                {
                    pLine->selectAll();
                    pLine->insert(sText);
                }
                else if (pWidget)
                    ADD_FAILURE() << "Cannot be filled: " << sLabel.toStdString();
            }};
}

SStep Type(const QString& sLabel, const QString& sText)
{
    return {"type into " + sLabel, [=](QWidget& dialog) {
                if (auto* pNumber = pRequire<CNumberEdit>(dialog, sLabel))
                {
                    pNumber->setFocus();
                    pNumber->selectAll();
                    QTest::keyClicks(pNumber, sText);
                }
            }};
}

SStep Leave(const QString& sLabel)
{
    return {"leave " + sLabel, [=](QWidget& dialog) {
                if (auto* pWidget = pRequire<QWidget>(dialog, sLabel))
                    QTest::keyClick(pWidget, Qt::Key_Tab);
            }};
}

SStep HasTip(const QString& sLabel, const QString& sText)
{
    return {"tip of " + sLabel, [=](QWidget& dialog) {
                const QWidget* pControl = pFindControl(dialog, sLabel);
                EXPECT_EQ(pControl ? pControl->toolTip() : "(missing)", sText) << sLabel.toStdString();
            }};
}

SStep Tick(const QString& sCheckBox, bool bOn)
{
    return {"tick " + sCheckBox, [=](QWidget& dialog) {
                if (auto* pBox = pRequire<QAbstractButton>(dialog, sCheckBox); pBox && pBox->isChecked() != bOn)
                    pBox->click();
            }};
}

SStep Tab(const QString& sPage)
{
    return {"go to " + sPage, [=](QWidget& dialog) {
                for (QTabWidget* pTabs : dialog.findChildren<QTabWidget*>())
                    for (int i = 0; i < pTabs->count(); ++i)
                        if (pTabs->isTabVisible(i) && sBare(pTabs->tabText(i)) == sBare(sPage))
                            return pTabs->setCurrentIndex(i);
                ADD_FAILURE() << "No page " << sPage.toStdString();
            }};
}

SStep Escape()
{
    return {"escape", [](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); }};
}

SStep ExpectMessage(const QString& sText, const QString& sButton)
{
    return {"message " + sText,
            [=](QWidget& box) {
                const QString sShown = sPlainMessageText(static_cast<QMessageBox&>(box));
                EXPECT_TRUE(sShown.contains(sText))
                    << "Expected: " << sText.toStdString() << "\nShown: " << sShown.toStdString();
                Press(sButton).act(box);
            },
            true};
}

namespace
{
SStep ExpectMessageWithPicture(const QString& sText, const QString& sButton, MessageIcon icon)
{
    SStep step = ExpectMessage(sText, sButton);
    step.act = [=, expect = std::move(step.act)](QWidget& box) {
        const QImage shown = static_cast<QMessageBox&>(box).iconPixmap().toImage();
        const QImage wanted = icon == MessageIcon::None ? QImage() : MessagePicture(icon).toImage();
        EXPECT_EQ(shown, wanted) << "Not the expected picture: " << sText.toStdString();
        expect(box);
    };
    return step;
}
} // namespace

SStep ExpectPlainMessage(const QString& sText, const QString& sButton)
{
    return ExpectMessageWithPicture(sText, sButton, MessageIcon::None);
}

SStep ExpectWarning(const QString& sText, const QString& sButton)
{
    return ExpectMessageWithPicture(sText, sButton, MessageIcon::Warning);
}

SStep ChooseFile(const QString& sPath, const QString& sFilter)
{
    return TypeFileName({}, sPath, sFilter);
}

SStep ChooseFiles(const QStringList& paths)
{
    QString sTyped;
    for (const QString& sPath : paths)
        sTyped += '"' + QFileInfo(sPath).fileName() + "\" ";
    return TypeFileName(QFileInfo(paths.front()).path(), sTyped, {});
}

SStep PrintInto(const QString& sPdfPath)
{
    return {"print into " + sPdfPath, [=](QWidget& dialog) {
                auto* pDialog = qobject_cast<QPrintDialog*>(&dialog);
                ASSERT_TRUE(pDialog) << "Not the print dialog: " << dialog.windowTitle().toStdString();
                UsePdfPrinter(sPdfPath);
                pDialog->done(QDialog::Accepted);
            }};
}

SStep Inspect(std::function<void(QWidget& dialog)> inspect)
{
    return {"inspect", std::move(inspect)};
}

SStep Photo(const QString& sName)
{
    return Inspect([=](QWidget& dialog) { Picture(dialog, sName); });
}

SStep Until(std::function<bool()> condition)
{
    return {.sDescription = "a condition", .ready = std::move(condition)};
}

QWidget* pFindControl(QWidget& window, const QString& sText)
{
    for (QAbstractButton* pButton : window.findChildren<QAbstractButton*>())
        if (pButton->isVisibleTo(&window) &&
            sBare(pButton->text().isEmpty() ? pButton->toolTip() : pButton->text()) == sBare(sText))
            return pButton;
    for (const QLabel* pLabel : window.findChildren<QLabel*>())
    {
        QWidget* pBuddy = pLabel->buddy();
        if (pBuddy && pBuddy->isVisibleTo(&window) && sBare(pLabel->text()) == sBare(sText))
            return pBuddy->inherits("CForm") && pBuddy->focusProxy() ? pBuddy->focusProxy() : pBuddy;
    }
    for (QWidget* pWidget : window.findChildren<QWidget*>())
        if (pWidget->isVisibleTo(&window) && !sText.isEmpty() && pWidget->accessibleName() == sText)
            return pWidget;
    return nullptr;
}

QString sFieldText(QWidget& window, const QString& sLabel)
{
    const QWidget* pWidget = pFindControl(window, sLabel);
    if (!pWidget)
    {
        ADD_FAILURE() << "No field " << sLabel.toStdString();
        return {};
    }
    for (const char* pProperty : {"currentText", "plainText"})
        if (const QVariant text = pWidget->property(pProperty); text.isValid())
            return text.toString();
    return pWidget->property("text").toString();
}

QString sVisibleText(QWidget& window)
{
    QStringList texts;
    for (const QLabel* pLabel : window.findChildren<QLabel*>())
        if (pLabel->isVisibleTo(&window) && !pLabel->text().isEmpty())
            texts << pLabel->text();
    return texts.join('\n');
}

namespace
{
/// What is wrong with a text that is shown, or nothing.
std::string sUnfit(const QString& sText, bool bScrolls)
{
    // A place on the screen holds no more letters than it is wide, and a label may have a few lines.
    constexpr qsizetype kMostLetters = 4 * 1366;
    // A letter with 30 marks, and a pair of surrogates.
    constexpr qsizetype kLongestLetter = 32;
    if (!bScrolls && sText.size() > kMostLetters)
        return std::to_string(sText.size()) + " characters";
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, sText);
    for (qsizetype iStart = 0, iEnd = letters.toNextBoundary(); iEnd > 0;
         iStart = iEnd, iEnd = letters.toNextBoundary())
        if (iEnd - iStart > kLongestLetter)
            return "a letter of " + std::to_string(iEnd - iStart) + " characters at " + std::to_string(iStart);
    for (const QChar c : sText)
        if (c.category() == QChar::Other_Control && c != '\n' && c != '\t')
            return "control character " + std::to_string(c.unicode());
    return {};
}
} // namespace

void vExpectTextsFit(QWidget& window)
{
    std::vector<std::pair<QString, bool>> texts{{window.windowTitle(), false}};
    for (const QWidget* pWidget : window.findChildren<QWidget*>())
    {
        texts.emplace_back(pWidget->toolTip(), false);
        if (const auto* pLabel = qobject_cast<const QLabel*>(pWidget))
            texts.emplace_back(pLabel->text(), false);
        else if (const auto* pButton = qobject_cast<const QAbstractButton*>(pWidget))
            texts.emplace_back(pButton->text(), false);
        else if (const auto* pEdit = qobject_cast<const QPlainTextEdit*>(pWidget); pEdit && pEdit->isReadOnly())
            texts.emplace_back(pEdit->toPlainText(), true);
        else if (const auto* pList = qobject_cast<const QComboBox*>(pWidget))
        {
            for (int i = 0; i < pList->count(); ++i)
                texts.emplace_back(pList->itemText(i), false);
        }
        else if (const auto* pView = qobject_cast<const QAbstractItemView*>(pWidget); pView && pView->model())
        {
            const QAbstractItemModel& model = *pView->model();
            for (const QStringList& row : Table(model))
                for (const QString& sCell : row)
                    texts.emplace_back(sCell, false);
            for (int i = 0; i < model.rowCount(); ++i)
                for (int j = 0; j < model.columnCount(); ++j)
                    texts.emplace_back(model.index(i, j).data(Qt::ToolTipRole).toString(), false);
        }
    }
    for (const auto& [sText, bScrolls] : texts)
        if (const std::string sWhy = sUnfit(sText, bScrolls); !sWhy.empty())
            ADD_FAILURE() << window.windowTitle().left(80).toStdString() << " shows a text with " << sWhy << ": "
                          << sText.left(40).toStdString();
    EXPECT_LE(window.frameGeometry().width(), 1366) << window.windowTitle().left(80).toStdString();
    EXPECT_LE(window.frameGeometry().height(), 768) << window.windowTitle().left(80).toStdString();
}

QStringList HostileTexts()
{
    const QString sMark(QChar(0x301));
    QString sWide;
    for (int i = 0; i < 300'000; ++i)
        sWide += QChar(0x4E00 + i % 2000) + QString::fromUcs4(U"\U0001F9EA");
    return {'e' + sMark.repeated(500'000), ('a' + sMark.repeated(20)).repeated(50'000), sWide,
            QString::fromLatin1("ab\0cd", 5).repeated(200'000) + QChar(0x1B) + "[31m"};
}

CCells Table(const QAbstractItemModel& model)
{
    CCells rows(model.rowCount());
    for (int iRow = 0; iRow < model.rowCount(); ++iRow)
        for (int iColumn = 0; iColumn < model.columnCount(); ++iColumn)
            rows[iRow] << model.index(iRow, iColumn).data().toString();
    return rows;
}

CCells Table(QWidget& window)
{
    if (const auto* pView = qobject_cast<QAbstractItemView*>(&window))
        return Table(*pView->model());
    for (const QAbstractItemView* pView : window.findChildren<QAbstractItemView*>())
        if (pView->isVisibleTo(&window) && pView->window() == window.window() &&
            !qobject_cast<const QHeaderView*>(pView))
            return Table(*pView->model());
    ADD_FAILURE() << "No table";
    return {};
}
