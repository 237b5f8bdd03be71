#pragma once

// The questions with which a series stops between samples and standards. A worker shows them through its gate. Each
// takes the monitor's title as its caption. Numbers count from 0 and are shown from 1, unless a comment says otherwise.

#include "framework/Dialog.h"
#include "libs/device/InstrParameters.h"

/// How a series is to go on.
enum class PromptChoice
{
    Continue = 0,
    Skip = 1,
    Repeat = 2,
    Insert = 3,
    Cancelled = 4,
    Key = 5, ///< The instrument's key answered.
    Blank = 6,
    AutoZero = 7,
    Cell = 8,
};

/// A question that the instrument's start key or sipper lever can answer as well as the default button.
class CPromptDlg : public CDialog
{
public:
    /// False, and nothing happens, while the key is locked out or another dialog is open over this one.
    bool bAnswerByKey();
    /// Once the prompt has ended: Cancelled, Key, or else what was chosen.
    PromptChoice Answer() const;

    PromptChoice m_iChoice = PromptChoice::Continue;

    /// Keeps where the default button stands, for the prompt that comes next.
    void done(int iResult) override;

protected:
    CPromptDlg(const QString& sTitle, HelpTopic topic, const QString& sMessage);
    virtual bool bIsKeyLocked() const { return false; }
    /// A prompt after another over the same window puts its default button where the other had it, so that a click
    /// aimed at it lands on it whatever either prompt holds; the first one is centred.
    void showEvent(QShowEvent* pEvent) override;

private:
    bool m_bAnsweredByKey = false;
};

/// What is measured next, and what the analyst may do instead.
struct SNextItem
{
    QString sTitle;
    QString sName;
    int iNumber = 0;
    int iReplicate = -1; ///< Not shown when negative.
    bool bShowRepeat = false;
    bool bShowAutoZero = false;
    bool bShowCell = false;
    int iCurrentCell = 0;
    bool bShowConfirm = false;

    // For samples only.
    bool bShowInsert = false;
    bool bShowBlank = false;
    bool bEnableBlank = true;
    bool bSipperLock = false; ///< The key answers only while Continue is chosen.
    MeasMode iMeasMode = MeasMode::WavelengthScan;
    int nXYCoordCount = 0;
};

/// What the prompts before a sample and before a standard share. Ending with OK saves m_bConfirm.
class CNextItemDlg : public CPromptDlg
{
public:
    int m_iCell; ///< The current cell; after PromptChoice::Cell, the one chosen.
    /// Whether "Please insert..." is to follow an answer that the key did not give.
    bool m_bConfirm;

    void done(int iResult) override;

protected:
    CNextItemDlg(const SNextItem& item, HelpTopic topic, const QString& sNoun, QString sConfirmSetting,
                 bool bOffersConfirm, const CChoices<PromptChoice>& choices);
    bool bIsKeyLocked() const override { return m_bSipperLock && m_iChoice != PromptChoice::Continue; }

    CField* m_pChoices;

private:
    void vEndWith(PromptChoice choice);
    void OnCell();

    QString m_sConfirmSetting;
    bool m_bSipperLock;
};

class CNextSampleDlg : public CNextItemDlg
{
public:
    explicit CNextSampleDlg(const SNextItem& sample);
};

class CNextStandardDlg : public CNextItemDlg
{
public:
    explicit CNextStandardDlg(const SNextItem& standard);
};

/// After the last standard: Continue with the samples, or Repeat. It cannot be cancelled.
class CLastStandardDlg : public CPromptDlg
{
public:
    CLastStandardDlg(const QString& sTitle, const QString& sName, int iNumber, bool bMeasured);

protected:
    void OnCancel() override {}
};

/// Before a blank (number 0), an interrupt sample (-n) or the remeasurement of a sample (n, from 1).
class CNextSampleDlgNoSampTbl : public CPromptDlg
{
public:
    CNextSampleDlgNoSampTbl(const QString& sTitle, const QString& sName, int iNumber, bool bRemeasure);
};

class CWaitSampleDlg : public CPromptDlg
{
public:
    CWaitSampleDlg(const QString& sTitle, const QString& sName, int iNumber);
};

class CWaitStandardDlg : public CPromptDlg
{
public:
    CWaitStandardDlg(const QString& sTitle, const QString& sName, int iNumber);
};

/// Names a sample that is inserted into the series. The key does not answer it.
class CNewSampleDialog : public CDialog
{
public:
    explicit CNewSampleDialog(const QString& sTitle);

    QString m_strSampleName;
    QString m_strComment;
};
