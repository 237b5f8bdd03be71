#include "libs/method/editor/MethodPages.h"

CMethodAccessoryProp::CMethodAccessoryProp(CUVMethod& method, bool bAttached)
    : CSettingsPage("Accessory", HelpTopic::MethodAccessory, method), m_bAttached(bAttached)
{
    const auto devices = [this] {
        CChoices<SamplingDevice> choices;
        for (const SamplingDevice iDevice :
             m_bAttached ? std::vector{m_instr.m_iSamplingDevice} : m_instr.SamplingDevices())
            choices.emplace_back(iDevice == SamplingDevice::None ? "None" : sSamplingDeviceName(iDevice), iDevice);
        return choices;
    };
    Blame(Setting::SamplingDevice, Form().LiveChoice("Sampling &device:", m_instr.m_iSamplingDevice, devices))
        .EnabledIf([this] { return !m_bAttached; })
        .OnChange([this] {
            m_method.vSetSamplingDevice(m_instr.m_iSamplingDevice);
            UpdateData(false);
        });

    const auto Is = [this](SamplingDevice iDevice) {
        return [this, iDevice] { return m_instr.m_iSamplingDevice == iDevice; };
    };
    vAddSipper(Form().Group("Sipper").VisibleIf(Is(SamplingDevice::Sipper)));
    vAddAutoSampler(Form().Group("RT-900").VisibleIf(Is(SamplingDevice::AutoSampler)));
    vAddCells(Form().Group("Cell positioner").VisibleIf([this] { return m_instr.iGetCellCount() > 0; }));
    vAddStage(Form().Group("XY stage").VisibleIf(Is(SamplingDevice::XYStage)));
}

bool CMethodAccessoryProp::bApplies() const
{
    return m_instr.m_iSamplingDevice != SamplingDevice::None || (!m_bAttached && m_instr.SamplingDevices().size() > 1);
}

void CMethodAccessoryProp::vAddSipper(CForm& form)
{
    CUVSipperParameters& sipper = m_instr.m_sipper;
    const auto [dShortest, dLongest] = CUVSipperParameters::kTimes;

    form.Ranged("&Sipping time:", sipper.m_dSippingTime, dShortest, dLongest, 1).Unit("s");
    form.Ranged("&Wait time:", sipper.m_dWaitTime, dShortest, dLongest, 1).Unit("s");
    form.Ranged("&Air purge time:", sipper.m_dAirPurgeTime, dShortest, dLongest, 1).Unit("s");

    CChoices<int> temperatures{{"Not controlled", -1}};
    for (const QString& sTemperature : CUVSipperParameters::Temperatures())
        temperatures.emplace_back(sTemperature + " °C", int(temperatures.size()) - 1);
    form.ChoiceOf("&Temperature:", sipper.m_iTemperature, temperatures);
}

void CMethodAccessoryProp::vAddAutoSampler(CForm& form)
{
    using RT900 = CRT900Parameters;
    RT900& rt900 = m_instr.m_rt900;
    const auto bStandard = [&rt900] { return rt900.m_bStandardSyringe; };

    form.ChoiceOf("S&yringe:", rt900.m_bStandardSyringe, {{"Standard", true}, {"Optional", false}});
    form.Choice("Syringe &capacity:", rt900.m_iStandardCapacity, RT900::SyringeCapacities())
        .Unit("µl")
        .VisibleIf(bStandard);
    form.Choice("Syringe &capacity:", rt900.m_iOptionalCapacity, RT900::SyringeCapacities())
        .Unit("µl")
        .VisibleIf(std::not_fn(bStandard));
    form.Choice("Syringe &speed:", rt900.m_iSyringeSpeed, RT900::SyringeSpeeds());
    form.Ranged("&First vial:", rt900.m_iFirstVial, 1, RT900::kVials);
    form.Ranged(
            "&Volume:", rt900.m_dVolume, [&rt900] { return rt900.Volumes().dLow; },
            [&rt900] { return rt900.Volumes().dHigh; }, 0)
        .Unit("µl");
    form.Ranged("Cycle &time:", rt900.m_dCycleTime, RT900::kCycleTimes.dLow, RT900::kCycleTimes.dHigh, 0).Unit("min");
    form.Ranged("Number of &needle washings:", rt900.m_iNeedleWashings, 0, RT900::kMaxWashings);
    form.Ranged("Number of injection &port washings:", rt900.m_iPortWashings, 0, RT900::kMaxWashings);
}

void CMethodAccessoryProp::vAddCells(CForm& form)
{
    using Cells = CMultiCellParam;
    Cells& cells = m_instr.m_multiCell;
    const auto bSixCells = [this] { return m_instr.m_iSamplingDevice == SamplingDevice::SixCell; };
    const auto bTime = IsMode(MeasMode::TimeScan);
    const auto bEachCell = [&cells] { return cells.m_bTimeScan; };

    form.Choice("Cell &mode:", cells.m_iCellMode, Cells::CellModes());
    form.Ranged("&Number of cells:", cells.m_iCells, 1, [this] { return std::max(1, m_instr.iGetCellCount()); });
    form.Choice("Cell t&ype:", cells.m_iCellType, Cells::CellTypes()).VisibleIf(bSixCells);
    form.Ranged("&Temperature:", cells.m_dTemperature, Cells::kTemperatures.dLow, Cells::kTemperatures.dHigh, 1)
        .Unit("°C")
        .VisibleIf(bSixCells)
        .EnabledIf([this] { return m_instr.bHasTemperature(); });

    form.Check("&One curve for each cell", cells.m_bTimeScan).VisibleIf(bTime);
    form.Ranged("D&well time:", cells.m_dDwellTime, Cells::kDwellTimes.dLow, Cells::kDwellTimes.dHigh, 1)
        .Unit("s")
        .VisibleIf(bTime)
        .EnabledIf(bEachCell);
    form.Choice("Auto &zero in each cycle:", cells.m_iZeroMode, Cells::ZeroModes())
        .VisibleIf(bTime)
        .EnabledIf(bEachCell);
}

void CMethodAccessoryProp::vAddStage(CForm& form)
{
    CXYStageParam& stage = m_method.m_xyStage;
    form.Value("Sample holder:", [&stage] { return CXYStageParam::GetSamplefolder(stage.m_iSampleHolder).sName; });
    form.Value("Measuring points:", [&stage] { return QString::number(stage.m_coords.size()); });
    form.Note("The holder and the points are chosen with XY Position in the monitor window.");
}
