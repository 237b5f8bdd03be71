#pragma once

#include "framework/Form.h"
#include "framework/HelpTopic.h"
#include "framework/MessageBox.h"

#include <QDialog>

class QHBoxLayout;
class QPushButton;

/// A form above a row of buttons, OK and Cancel to begin with. A subclass binds its members in its constructor; the
/// caller may still set them until the dialog is shown.
class CDialog : public QDialog
{
public:
    /// iID is the dialog's number, which F1 hands to the help. Without a parent it belongs to the main window.
    explicit CDialog(const QString& sTitle, QWidget* pParent = nullptr, int iID = 0);
    CDialog(const QString& sTitle, QWidget* pParent, HelpTopic topic) : CDialog(sTitle, pParent, int(topic)) {}

    /// True when the dialog ended with OK.
    bool DoModal();
    /// Closes the dialog without any check.
    void EndDialog(bool bOk);
    /// True checks and stores the fields (CForm::bStore); false shows the variables.
    bool UpdateData(bool bSave = true);
    CForm& Form() const { return *m_pForm; }
    /// The help context that F1 and the Help button open.
    int iGetHelpContext() const { return iHelpContext(); }

    /// As if OK, or Cancel, had been pressed.
    void accept() final { OnOK(); }
    void reject() final { OnCancel(); }
    void setVisible(bool bVisible) override;

protected:
    /// Before the dialog is first shown. Shows the variables; an override calls it.
    virtual void OnInitDialog();
    /// Ends the dialog if the fields pass.
    virtual void OnOK();
    /// Also Escape and the close box.
    virtual void OnCancel();

    /// Renames the two buttons; an empty text hides one.
    void vSetButtons(const QString& sOk, const QString& sCancel);
    /// A further button: at the left of the row, or (Apply, Help) after Cancel and the ones already there.
    QPushButton* pAddButton(const QString& sText, std::function<void()> handler, bool bAfterCancel = false);
    void vAddHelpButton();
    /// Makes a change after which a dialog that is showing has the size its contents need, and the same centre.
    void vKeepCentreWhile(const std::function<void()>& change);
    /// Where a window's frame goes so that it stays on this dialog's screen.
    QPoint CornerOnScreen(QRect frame) const;
    /// Shows a message box's picture to the left of the form.
    void vShowIcon(MessageIcon icon);
    QPushButton* pOkButton() const { return m_pOk; }
    QPushButton* pCancelButton() const { return m_pCancel; }
    virtual int iHelpContext() const;

    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    /// Puts the buttons last for the Tab key, and the focus on the first field.
    void vPrepareKeyboard();
    /// Gives the dialog the size that its fields ask for, or lets them scroll where the screen cannot hold them.
    void vFitScreen();
    /// Leaves no empty band where fields have been hidden.
    void vFitHeight();

    CForm* m_pForm;
    QHBoxLayout* m_pButtonRow;
    QPushButton* m_pOk;
    QPushButton* m_pCancel;
    int m_iID;
    bool m_bInitialised = false;
};
