#include "instrument/Prompts.h"

#include "framework/Command.h"
#include "framework/Profile.h"
#include "framework/Strings.h"
#include "framework/TextFit.h"
#include "instrument/OperationDialogs.h"
#include "instrument/Strings.h"
#include "libs/files/UVSampleTable.h"

#include <QApplication>
#include <QPushButton>

namespace
{
using enum PromptChoice;

/// Where the last prompt had its default button, on the screen.
struct SButtonPlace
{
    QPoint button;
    QPoint frameToClient; ///< From the corner of the window's frame to that of its inside.
    QRect over;           ///< The window that the prompt stood over.
};
std::optional<SButtonPlace> g_lastPlace;

QRect OwnerGeometry(const QWidget& prompt)
{
    return prompt.parentWidget() ? prompt.parentWidget()->window()->frameGeometry() : QRect();
}

QString sQuotedName(const QString& sName)
{
    return sName.isEmpty() ? QString() : ": \"" + sShortened(sName, kMostInTitle) + '"';
}

/// 3: "Tea", replicate 2
QString sDescription(int iNumber, const QString& sName, int iReplicate = -1)
{
    QString sText = QString::number(iNumber + 1) + sQuotedName(sName);
    if (iReplicate >= 0)
        sText += sFormat(", %s %d", IDS_REPLICATE, iReplicate + 1);
    return sText;
}

QString sOutOfSequence(int iNumber, bool bRemeasure)
{
    QString sText = iNumber == 0 ? IDS_BLANK.sText() : sFormat("%s %d", IDS_SAMPLE, std::abs(iNumber));
    if (iNumber < 0)
        sText.prepend(IDS_INTERRUPT.sText() + ' ');
    return bRemeasure ? sFormat("%s (%s)", sText, IDS_REMEASURE) : sText;
}

CChoices<PromptChoice> CommonChoices(const QString& sNoun, bool bSkip, bool bRepeat)
{
    CChoices<PromptChoice> choices{{sFormat("&Continue analysis with this %s?", sNoun), Continue}};
    if (bSkip)
        choices.emplace_back(sFormat("&Skip this %s?", sNoun), Skip);
    if (bRepeat)
        choices.emplace_back("&Repeat the last measurement?", Repeat);
    return choices;
}

CChoices<PromptChoice> SampleChoices(const SNextItem& sample)
{
    auto choices = CommonChoices("sample", sample.iMeasMode != MeasMode::XYPhotometry, sample.bShowRepeat);
    if (sample.bShowInsert)
        choices.emplace_back("&Insert a new sample into the sequence?", Insert);
    if (sample.bShowBlank)
        choices.emplace_back("Measure the &blank sample?", Blank);
    return choices;
}

QString sConfirmSettingOf(MeasMode iMode)
{
    switch (iMode)
    {
    case MeasMode::Photometry: return IDS_KEY_CONFIRM_QUANT;
    case MeasMode::TimeScan: return "Sample Confirmation Dialog For Time Scan";
    default: return IDS_KEY_CONFIRM_WL_SCAN;
    }
}
} // namespace

CPromptDlg::CPromptDlg(const QString& sTitle, HelpTopic topic, const QString& sMessage)
    : CDialog(sTitle, nullptr, topic)
{
    vShowIcon(MessageIcon::Question);
    Form().Note(sMessage);
}

void CPromptDlg::showEvent(QShowEvent* pEvent)
{
    CDialog::showEvent(pEvent);
    if (!g_lastPlace || g_lastPlace->over != OwnerGeometry(*this) || !pOkButton()->isVisibleTo(this))
        return;
    // The frame is as wide at the sides as at the bottom; the title bar adds to it at the top.
    const QPoint border = g_lastPlace->frameToClient;
    const QPoint corner = g_lastPlace->button - pOkButton()->mapTo(this, QPoint()) - border;
    move(CornerOnScreen({corner, size() + QSize(2 * border.x(), border.y() + border.x())}));
}

void CPromptDlg::done(int iResult)
{
    if (isVisible() && pOkButton()->isVisibleTo(this))
        g_lastPlace = {pOkButton()->mapToGlobal(QPoint()), geometry().topLeft() - frameGeometry().topLeft(),
                       OwnerGeometry(*this)};
    CDialog::done(iResult);
}

bool CPromptDlg::bAnswerByKey()
{
    if (bIsKeyLocked() || QApplication::activeModalWidget() != this)
        return false;
    m_bAnsweredByKey = true;
    accept();
    return true;
}

PromptChoice CPromptDlg::Answer() const
{
    if (result() != Accepted)
        return Cancelled;
    return m_bAnsweredByKey ? Key : m_iChoice;
}

CNextItemDlg::CNextItemDlg(const SNextItem& item, HelpTopic topic, const QString& sNoun, QString sConfirmSetting,
                           bool bOffersConfirm, const CChoices<PromptChoice>& choices)
    : CPromptDlg(item.sTitle, topic,
                 sFormat("The next %1 for analysis is %1 %2.\n\nWould you like to:", sNoun,
                         sDescription(item.iNumber, item.sName, item.iReplicate))),
      m_iCell(item.iCurrentCell), m_bConfirm(!bOffersConfirm || CProfile(IDS_KEY_DEFAULT).bGet(sConfirmSetting, true)),
      m_pChoices(&Form().RadiosOf({}, m_iChoice, choices)), m_sConfirmSetting(std::move(sConfirmSetting)),
      m_bSipperLock(item.bSipperLock)
{
    Form().Note([this] { return (m_iChoice == Continue ? IDS_SIPPER_CONTINUES : IDS_BUTTON_CONTINUES).sText(); });
    if (bOffersConfirm)
        Form().Check("Confirmation &dialog of setting a sample", m_bConfirm);

    vSetButtons("&Yes", "&No");
    if (item.bShowAutoZero)
        pAddButton("Auto &Zero", [this] { vEndWith(AutoZero); })->setIcon(Icon("zero"));
    if (item.bShowCell)
        pAddButton("C&ell...", [this] { OnCell(); })->setIcon(Icon("cell-move"));
}

void CNextItemDlg::done(int iResult)
{
    if (iResult == Accepted)
        CProfile(IDS_KEY_DEFAULT).vSet(m_sConfirmSetting, m_bConfirm);
    CPromptDlg::done(iResult);
}

void CNextItemDlg::vEndWith(PromptChoice choice)
{
    m_iChoice = choice;
    EndDialog(true);
}

void CNextItemDlg::OnCell()
{
    // Without an event loop of its own, as the gate may take the prompt away at any time.
    auto* pDialog = new CCellPositionDlg(m_iCell, this);
    pDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(pDialog, &QDialog::accepted, this, [this, pDialog] {
        m_iCell = pDialog->m_iCell;
        vEndWith(Cell);
    });
    pDialog->setModal(true);
    pDialog->show();
}

CNextSampleDlg::CNextSampleDlg(const SNextItem& sample)
    : CNextItemDlg(sample, HelpTopic::NextSample, "sample", sConfirmSettingOf(sample.iMeasMode),
                   sample.bShowConfirm && sample.nXYCoordCount <= 0, SampleChoices(sample))
{
    if (sample.bShowBlank)
        m_pChoices->pButton(static_cast<int>(SampleChoices(sample).size()) - 1)->setEnabled(sample.bEnableBlank);
}

CNextStandardDlg::CNextStandardDlg(const SNextItem& standard)
    : CNextItemDlg(standard, HelpTopic::NextStandard, "standard", IDS_KEY_CONFIRM_QUANT, standard.bShowConfirm,
                   CommonChoices("standard", true, standard.bShowRepeat))
{
}

CLastStandardDlg::CLastStandardDlg(const QString& sTitle, const QString& sName, int iNumber, bool bMeasured)
    : CPromptDlg(sTitle, HelpTopic::LastStandard,
                 sFormat(bMeasured ? "The last standard %s was measured.  Would you like to :"
                                   : IDS_LAST_STANDARD_SKIPPED.sText(),
                         sDescription(iNumber, sName)))
{
    Form().RadiosOf({}, m_iChoice, {{"&Go to measure samples", Continue}, {"&Repeat the last measurement", Repeat}});
    vSetButtons("OK", {});
}

CNextSampleDlgNoSampTbl::CNextSampleDlgNoSampTbl(const QString& sTitle, const QString& sName, int iNumber,
                                                 bool bRemeasure)
    : CPromptDlg(sTitle, HelpTopic::NextSampleWithoutTable,
                 sFormat("The next sample for analysis is %.\n\nWould you like to:",
                         sOutOfSequence(iNumber, bRemeasure) + sQuotedName(sName)))
{
    Form().Note(IDS_SIPPER_CONTINUES);
}

CWaitSampleDlg::CWaitSampleDlg(const QString& sTitle, const QString& sName, int iNumber)
    : CPromptDlg(sTitle, HelpTopic::InsertSample, sFormat("Please insert sample %.", sDescription(iNumber, sName)))
{
}

CWaitStandardDlg::CWaitStandardDlg(const QString& sTitle, const QString& sName, int iNumber)
    : CPromptDlg(sTitle, HelpTopic::InsertStandard, sFormat("Please insert standard %.", sDescription(iNumber, sName)))
{
}

CNewSampleDialog::CNewSampleDialog(const QString& sTitle) : CDialog(sTitle, nullptr, HelpTopic::NewSample)
{
    CForm& group = Form().Group("New Sample");
    group.Text("&Name:", m_strSampleName, CUVSampleEntry::kMaxNameChars);
    group.MultiLine("&Comments:", m_strComment, CUVSampleEntry::kMaxCommentChars);
}
