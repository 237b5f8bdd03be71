#pragma once

#include "framework/Command.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

class CDocument;
class QAbstractItemModel;

/// One thing that the analyst does in the modal dialog in front.
struct SStep
{
    QString sDescription;
    std::function<void(QWidget& dialog)> act;
    bool bForMessageBox = false;
    std::function<bool()> ready; ///< If set, the step waits for this.
};

// Buttons, labels and tabs are found by their text, without mnemonic, trailing colon or dots.

SStep Press(const QString& sButton);
/// Types into the edit, or chooses from the list, that has this label.
SStep Fill(const QString& sLabel, const QString& sText);
/// Types into the number field key by key, over what it held, as a person does.
SStep Type(const QString& sLabel, const QString& sText);
/// Tabs out of the field.
SStep Leave(const QString& sLabel);
SStep Tick(const QString& sCheckBox, bool bOn = true);
SStep Tab(const QString& sPage);
SStep Escape();
/// Expects a message box whose text contains sText, and presses the button.
SStep ExpectMessage(const QString& sText, const QString& sButton = "OK");
/// A message shown without a picture.
SStep ExpectPlainMessage(const QString& sText, const QString& sButton = "OK");
/// A message shown with the warning's picture.
SStep ExpectWarning(const QString& sText, const QString& sButton = "OK");
/// Answers a file dialog; sFilter is part of the name of the filter to select.
SStep ChooseFile(const QString& sPath, const QString& sFilter = {});
SStep ChooseFiles(const QStringList& paths);
/// Answers the print dialog by printing into this file.
SStep PrintInto(const QString& sPdfPath);
/// Anything else, such as checking what the dialog shows.
SStep Inspect(std::function<void(QWidget& dialog)> inspect);
/// Expects the control's tooltip.
SStep HasTip(const QString& sLabel, const QString& sText);
/// Takes a Picture of the dialog in front.
SStep Photo(const QString& sName);
/// Holds the following steps back until the condition is true.
SStep Until(std::function<bool()> condition);

/// Acts as the user of the application under test. While it exists, a message box or modal dialog that no step
/// expects fails the test and is dismissed; so do steps that are left over. A message box that is not modal is seen
/// once no modal dialog is in front and the next step is for a message, or none is left.
class CAnalyst
{
public:
    CAnalyst();
    ~CAnalyst();

    /// Does something that opens modal dialogs, and takes the steps in them.
    void Do(const std::function<void()>& action, std::convertible_to<SStep> auto... steps)
    {
        Expect(std::move(steps)...);
        action();
        vFinishSteps();
    }
    /// Gives a command to the main window. It must be enabled.
    void Run(Command id, std::convertible_to<SStep> auto... steps)
    {
        Do([id] { vRun(id); }, std::move(steps)...);
    }
    CDocument* Open(const QString& sPath, std::convertible_to<SStep> auto... steps)
    {
        CDocument* pDocument = nullptr;
        Do([&] { pDocument = pOpen(sPath); }, std::move(steps)...);
        return pDocument;
    }
    /// Steps for dialogs that will come by themselves, such as a worker's prompts.
    void Expect(std::convertible_to<SStep> auto... steps) { (m_steps.push_back(std::move(steps)), ...); }
    /// From now on a dialog, message or pop-up menu that no step expects is no failure: it is given to this function,
    /// again and again until it is closed.
    void Improvise(std::function<void(QWidget&)> act) { m_improvise = std::move(act); }
    /// Dispatches events until all expected steps are taken.
    void vFinishSteps();
    /// Dispatches events until the condition holds; fails the test after that many real seconds.
    bool WaitUntil(const std::function<bool()>& condition, int iSeconds = 60);

    static bool Enabled(Command id);
    static bool Checked(Command id);

private:
    static void vRun(Command id);
    static CDocument* pOpen(const QString& sPath);
    void vLook();
    /// The window gets no further step meanwhile; one that it opens does.
    void vAct(const std::function<void(QWidget&)>& act, QWidget& window);

    std::deque<SStep> m_steps;
    std::function<void(QWidget&)> m_improvise;
    std::vector<QWidget*> m_busy;
    QTimer m_timer;
    int m_iLooksAtUnexpected = 0;
};

/// The widget that has this label or accessible name, or the button with this text; null if none is visible.
QWidget* pFindControl(QWidget& window, const QString& sText);
/// What the edit, list or text with this label shows.
QString sFieldText(QWidget& window, const QString& sLabel);
/// The texts of all visible labels, one on each line.
QString sVisibleText(QWidget& window);
/// Fails for each text that the window lays out and that is not cut to a place on the screen: too long, with a letter
/// that carries more marks than any script needs, or with a control character, which shows as a box. Texts that can
/// be edited are the data themselves and stay whole; a read-only text that scrolls stays as long as it is. The window
/// must fit on the smallest screen, of 1366 x 768.
void vExpectTextsFit(QWidget& window);
/// Texts that a damaged or hostile file may hold, each of about a million characters: a letter with half a million
/// marks, letters with twenty marks each, wide letters and emoji, and letters with control characters between them.
QStringList HostileTexts();

using CCells = std::vector<QStringList>;
/// The rows of a model, or of the first table in a window.
CCells Table(const QAbstractItemModel& model);
CCells Table(QWidget& window);

/// Saves <name>.png into the folder that VANTREL_PICTURES names, if that is set.
void Picture(QWidget& window, const QString& sName);
/// The text of each page of a PDF. With VANTREL_PICTURES set, the file is also copied there.
QStringList PdfPages(const QString& sPdfPath);
/// What an outside reader, emf2svg, makes of a metafile. With VANTREL_PICTURES set, also saved there as <name>.svg.
QString MetafileAsSvg(const QByteArray& metafile, const QString& sName);
/// Sends direct print jobs into this file for the rest of the test.
void UsePdfPrinter(const QString& sPdfPath);

/// The bytes that the program has allocated and not yet freed, as the allocator counts them.
qint64 iAllocatedBytes();

/// A path in a folder of this test's own. The settings and the program's folders are fresh for each test too.
QString TempPath(const QString& sName);
QByteArray Bytes(const QString& sPath);
/// Makes every write beyond that many bytes of a file fail, as on a full disk, until AllowWrites or the test's end.
void FailWritesAfter(qint64 iBytes);
void AllowWrites();

QT_BEGIN_NAMESPACE
void PrintTo(const QString& sText, std::ostream* pStream);
void PrintTo(const QByteArray& bytes, std::ostream* pStream);
QT_END_NAMESPACE
