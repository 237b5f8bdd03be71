#include "instrument/ServiceDialogs.h"

#include "app/Monitor.h"
#include "app/Vantrel.h"
#include "instrument/Request.h"
#include "instrument/Strings.h"
#include "libs/device/UVInstrument.h"
#include "libs/utility/Service.h"
#include "libs/utility/Version.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace
{
const QString kSerialNumberTemplate = "00000-00000";

class CEditNoPaste : public QLineEdit
{
public:
    CEditNoPaste()
    {
        setContextMenuPolicy(Qt::NoContextMenu);
        setAcceptDrops(false);
    }

protected:
    void keyPressEvent(QKeyEvent* pEvent) override
    {
        // The second is X11's key for the selection.
        if (!pEvent->matches(QKeySequence::Paste) && pEvent->key() != Qt::Key_Insert)
            QLineEdit::keyPressEvent(pEvent);
    }

    void mouseReleaseEvent(QMouseEvent* pEvent) override
    {
        if (pEvent->button() != Qt::MiddleButton)
            QLineEdit::mouseReleaseEvent(pEvent);
    }
};

bool bKeepsItsOwn(const CUVInstrument& instrument)
{
    return bModelHas(instrument.iGetInstrAttached(), Feature::OwnSerialNumber);
}

bool bAuthorised(const CUVInstrument& instrument)
{
    return !bKeepsItsOwn(instrument) || CAttestationDlg().DoModal();
}

bool bTellInstrument(CUVInstrument& instrument, int iInstType, const QString& sSerialNumber)
{
    return !bKeepsItsOwn(instrument) || bRequestAndWait(instrument, [&](CEvent& done) {
        return instrument.iRequestSrialNUmber(done, iInstType, sSerialNumber);
    });
}

bool bConfirmed(const QString& sQuestion)
{
    return ShowMessage(sQuestion, MessageIcon::Warning, Buttons::YesNo) == Answer::Yes;
}
} // namespace

void vEditSerialNumber(CUVInstrument& instrument)
{
    if (!bAuthorised(instrument))
        return;
    CSerialNumberDlg dialog(sDisplayTitle(instrument), instrument.iGetInstrAttached(), instrument.GetSerialNumber());
    if (dialog.DoModal() && bTellInstrument(instrument, instrument.bGetInstType(), dialog.m_sSerialNumber))
        instrument.SetSerialNumber(dialog.m_sSerialNumber);
}

void vEditInstrumentName(CUVInstrument& instrument)
{
    if (!bAuthorised(instrument))
        return;
    CInstTypeDlg dialog(instrument.iGetInstrAttached(), instrument.bGetInstType());
    if (!dialog.DoModal() || !bConfirmed(IDS_ASK_RESET_TOLERANCES))
        return;
    CMonitorDocBase* pMonitor = theApp().pFindMonitor(&instrument);
    if (pMonitor && pMonitor->pGetMonitorView()->bIsGLPMode() && !bConfirmed(IDS_ASK_CLEAR_RESULTS))
        return;
    if (!bTellInstrument(instrument, dialog.m_iInstType, instrument.GetSerialNumber()))
        return;

    instrument.SetInstType(dialog.m_iInstType);
    if (pMonitor)
        pMonitor->OnInstTypeChanged();
}

bool bHasVariants(const CUVInstrument& instrument)
{
    constexpr int kFirstAdvancedRevision = 3;
    const Model iModel = instrument.iGetInstrAttached();
    return !ModelInfo(iModel).aTypeNames.isEmpty() &&
           (iModel != Model::QH3550 || instrument.iGetInstrRomRevision() >= kFirstAdvancedRevision);
}

CAttestationDlg::CAttestationDlg(QWidget* pParent)
    : CDialog("Confirm Password", pParent, HelpTopic::ConfirmPassword), m_pPassword(new CEditNoPaste)
{
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pPassword->setMaxLength(20);
    Form().Add("&Password:", m_pPassword);
}

void CAttestationDlg::OnOK()
{
    const bool bRight = bIsServicePassword(m_pPassword->text());
    m_pPassword->clear();
    if (bRight)
        return EndDialog(true);
    vWarn(IDS_WRONG_PASSWORD);
    m_pPassword->setFocus();
}

CSerialNumberDlg::CSerialNumberDlg(const QString& sTitle, Model iModel, const QString& sSerialNumber, QWidget* pParent)
    : CDialog(IDS_SERIAL_NUMBER, pParent, HelpTopic::SerialNumber),
      m_sSerialNumber(sSerialNumber.isEmpty() ? kSerialNumberTemplate : sSerialNumber)
{
    const auto iMaxLength = static_cast<int>(kSerialNumberTemplate.size());
    m_objection = [this, iModel, iMaxLength]() -> QString {
        if (m_sSerialNumber.isEmpty())
            return IDS_NO_SERIAL_NUMBER;
        if (m_sSerialNumber.size() <= iMaxLength &&
            std::ranges::all_of(m_sSerialNumber, [](QChar c) { return c == '-' || c.isLetterOrNumber(); }))
            return {};
        return iModel == Model::Q8800 ? IDS_SERIAL_NUMBER_CHARACTERS : IDS_SERIAL_NUMBER_FORM;
    };
    Form().Note(sTitle);
    // A longer number on record is shown whole, so that it is corrected rather than cut.
    m_pField =
        &Form()
             .Text("&Serial Number:", m_sSerialNumber, std::max(iMaxLength, static_cast<int>(sSerialNumber.size())))
             .Check(m_objection);
}

void CSerialNumberDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (const QString sObjection = m_objection(); !sObjection.isEmpty())
        QTimer::singleShot(0, this, [this, sObjection] { m_pField->vRefuse(sObjection); });
}

CInstTypeDlg::CInstTypeDlg(Model iModel, int iInstType, QWidget* pParent)
    : CDialog("Instrument Name", pParent, HelpTopic::InstrumentName), m_iInstType(iInstType)
{
    // Outside Japan the variants sold there only are not offered; the others carry the same names.
    const int iFirst = bIsJapMode() ? 0 : ModelInfo(iModel).iJapanOnlyTypes;
    if (m_iInstType < iFirst)
        m_iInstType += iFirst;

    CChoices<int> variants;
    const QStringList& names = ModelInfo(iModel).aTypeNames;
    for (int iType = iFirst; iType < names.size(); ++iType)
        variants.emplace_back(names[iType], iType);
    Form().ChoiceOf("&Instrument:", m_iInstType, variants);
}
