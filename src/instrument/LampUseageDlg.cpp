#include "instrument/LampUseageDlg.h"

#include "instrument/Request.h"
#include "instrument/Strings.h"

#include <QLabel>

#include <cmath>

namespace
{
int iXenonPercent(int iFlashes)
{
    constexpr double kFlashesPerPercent = 8000;
    return std::min(static_cast<int>(std::ceil(iFlashes / kFlashesPerPercent)), 500);
}
} // namespace

CLampUseageDlg::CLampUseageDlg(CUVInstrument& instrument, QWidget* pParent)
    : CDialog(IDS_LAMP_USAGE, pParent, HelpTopic::LampUsage), m_instrument(instrument),
      m_model(ModelInfo(instrument.iGetInstrAttached()))
{
    vSetButtons("Close", {});
    if (m_model.bHas(Feature::XenonLamp))
    {
        Form().Value("Xe Lamp:", QString::number(iXenonPercent(instrument.vGetLampCount()))).Unit("%");
        return;
    }
    if (instrument.bHasD2Lamp())
        vAddLamp(Lamp::D2, "D2 Lamp", "Reset &D2 Lamp", IDS_ASK_RESET_D2);
    if (!m_model.bHas(Feature::Vacuum))
        vAddLamp(Lamp::WI, IDS_WI_LAMP, "Reset &WI Lamp", IDS_ASK_RESET_WI);
    else if (instrument.bHasMipLamp())
        vAddLamp(Lamp::WI, IDS_MIP_LAMP, IDS_RESET_MIP_LAMP, IDS_ASK_RESET_MIP);
}

void CLampUseageDlg::vAddLamp(Lamp lamp, const QString& sName, const QString& sButton, const QString& sQuestion)
{
    const SLamp& state = LampOf(lamp);
    CForm& row = Form().Inline(sName + ':');
    auto* pHours =
        row.Note([&state] { return state.hours ? QString::number(*state.hours) : QString(); }).pWidget<QLabel>();
    pHours->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pHours->setFixedWidth(60);
    row.setFocusProxy(pHours);
    row.Note("h");
    row.Button(sButton, [=, this] { OnReset(lamp, sQuestion); })
        .EnabledIf([&state] { return state.bCanReset; })
        .pWidget()
        ->setMinimumWidth(130);
}

void CLampUseageDlg::vSetLimits(bool bResetWI, bool bResetD2)
{
    LampOf(Lamp::WI).bCanReset = bResetWI;
    LampOf(Lamp::D2).bCanReset = bResetD2;
}

void CLampUseageDlg::vRun()
{
    if (m_model.bHas(Feature::XenonLamp) || bReadAges())
        DoModal();
}

bool CLampUseageDlg::bReadAges()
{
    if (!m_model.bHas(Feature::LampAgesInStatus))
    {
        RequestStatus iRefusal = 0;
        if (!bRequestAndWait(m_instrument,
                             [&](CEvent& done) { return iRefusal = m_instrument.iRequestLampsAgeInfo(done); }))
            return iRefusal == 0;
    }
    const int iPerHour = m_model.bHas(Feature::LampMinutes) ? 60 : 1;
    const SLampAges ages = m_instrument.vGetLampAges();
    for (const auto& [lamp, iAge] : {std::pair(Lamp::D2, ages.iD2), std::pair(Lamp::WI, ages.iWI)})
        LampOf(lamp).hours = m_model.bHas(Feature::Vacuum) && !LampOf(lamp).bCanReset ? 0 : iAge / iPerHour;
    return true;
}

void CLampUseageDlg::OnReset(Lamp lamp, const QString& sQuestion)
{
    if (Ask(sQuestion) != Answer::Yes ||
        !bRequestAndWait(m_instrument, [&](CEvent& done) { return m_instrument.iRequestResetLampsAge(done, lamp); }))
        return;
    if (m_model.bHas(Feature::Vacuum))
        LampOf(lamp) = {0, false};
    else
        bReadAges();
    Form().vRefresh();
}
