#include "instrument/OperationDialogs.h"

#include "framework/Numbers.h"
#include "framework/Strings.h"
#include "instrument/Strings.h"
#include "libs/method/UVMethod.h"

#include <QAbstractButton>

namespace
{
/// The baseline that must be recorded, where there is no choice.
std::optional<int> ImposedBaseline(const CUVMethod& method)
{
    constexpr int kSystem = 0;
    constexpr int kFirstUser = 1;
    if (!method.m_instr.bHas(Feature::UserBaselines))
        return kSystem;
    if (method.m_instr.bHas(Feature::Vacuum))
        return std::nullopt;
    if (method.m_bSolarPaintScan)
        return kFirstUser;
    const MeasMode iMode = method.iGetMeasMode();
    if (iMode == MeasMode::WavelengthScan || (iMode == MeasMode::Photometry && method.m_quant.bScans()))
        return std::nullopt;
    return kSystem;
}

QString sBlockBeam(const char* pBeam)
{
    return sFormat("Please insure that the %1 beam is completely obstructed, then press Continue to zero the %1 beam.",
                   pBeam);
}

QString sCloseMonitorTitle()
{
    return IDS_APP_TITLE.sText() + " - Close Monitor";
}
} // namespace

CBaselineDlg::CBaselineDlg(const CUVMethod& method, int iLastBaseline, QWidget* pParent)
    : CDialog("Record Baseline", pParent, HelpTopic::RecordBaseline),
      m_iBaseline(ImposedBaseline(method).value_or(iLastBaseline))
{
    const QStringList baselines = method.m_instr.Choices(Setting::Baseline).first(method.m_instr.iGetNoBaselineCode());
    Form().Choice("&Baseline:", m_iBaseline, baselines).EnabledIf([bFree = !ImposedBaseline(method)] { return bFree; });
}

CAttenuateDlg::CAttenuateDlg(QWidget* pParent) : CDialog("Measure Attenuator", pParent, HelpTopic::MeasureAttenuator)
{
    Form().Choice("&Attenuation:", m_iAttenuation, {IDS_ATTENUATION_10, IDS_ATTENUATION_100});
}

CCellPositionDlg::CCellPositionDlg(int iCell, QWidget* pParent)
    : CDialog("Cell Move", pParent, HelpTopic::CellMove), m_iCell(iCell)
{
    Form().Choice("6 &Cell", m_iCell, {"Cell A", "Cell 1", "Cell 2", "Cell 3", "Cell 4", "Cell 5"});
}

CWavelengthDlg::CWavelengthDlg(const CUVInstrParameters& params, QWidget* pParent)
    : CDialog("Set Wavelength", pParent, HelpTopic::SetWavelength), m_dWavelength(params.dGetWLStartWL())
{
    const int iDecimals = params.iGetWavelengthPrecision();
    CField& field = Form()
                        .Ranged("&Wavelength:", m_dWavelength, params.dGetMinWL(), params.dGetMaxWL(), iDecimals)
                        .Unit(IDS_NM)
                        .UnitInToolTip()
                        .WholeSteps();
    // The vacuum instrument also goes to zero order.
    if (params.bHas(Feature::Vacuum))
        field.AlsoAccepts(0);
}

CZeroReferenceDlg::CZeroReferenceDlg(QWidget* pParent) : CDialog("Zero Reference", pParent, HelpTopic::ZeroReference)
{
    vShowIcon(MessageIcon::Information);
    Form().Note(sBlockBeam("reference"));
    vSetButtons("Continue", "Cancel");
}

CZeroSampleDlg::CZeroSampleDlg(QWidget* pParent) : CDialog("Zero Sample", pParent, HelpTopic::ZeroSample)
{
    vShowIcon(MessageIcon::Information);
    Form().Note(sBlockBeam("sample"));
    vSetButtons("Continue", "Cancel");
}

CCloseInstrumentDlg::CCloseInstrumentDlg(const QString& sInstrumentName, QWidget* pParent)
    : CDialog(sCloseMonitorTitle(), pParent, HelpTopic::InstrumentBusy)
{
    vShowIcon(MessageIcon::Warning);
    Form().Note(sFormat(
        "The % is currently busy executing a command.\n\nPlease close the monitor window after the command ends.",
        sInstrumentName));
    vSetButtons({}, "OK");
}

CCloseLampsDlg::CCloseLampsDlg(Model iModel, const QString& sInstrumentName, QWidget* pParent)
    : CDialog(sCloseMonitorTitle(), pParent, HelpTopic::CloseLamps)
{
    vShowIcon(MessageIcon::Question);
    Form().Note(sFormat("The lamps for the % are currently operating.\n\nWould you like to:", sInstrumentName));

    const bool bVacuum = bModelHas(iModel, Feature::Vacuum);
    m_iChoice = bVacuum ? LampChoice::Close : LampChoice::KeepLit;
    QStringList choices{"&Close the lamps, then close the monitor window?",
                        "Close the monitor window, but &keep the lamps operating?"};
    if (bVacuum)
        choices << "&Sleep";
    Form().Radios({}, m_iChoice, choices).pButton(static_cast<int>(LampChoice::KeepLit))->setEnabled(!bVacuum);
    vSetButtons("&Yes", "&No");
}
