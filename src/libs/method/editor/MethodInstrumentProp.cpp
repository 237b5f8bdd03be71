#include "libs/method/editor/MethodPages.h"

CMethodInstrumentProp::CMethodInstrumentProp(CUVMethod& method)
    : CSettingsPage("Instrument", HelpTopic::MethodInstrument, method)
{
    CForm& columns = Form().Columns();
    CForm& left = columns.Group({}, 1);
    CForm& right = columns.Group({}, 1);

    vAddMeasurement(left.Group("Measurement"));
    vAddRuns(left.Group("Runs"));
    vAddOptics(right.Group("Optics"));
    if (m_instr.bHas(Setting::LampChange))
        vAddLamps(right.Group("Lamps"));
    if (m_instr.bHas(Setting::PathLength))
        vAddCell(right.Group("Cell"));

    vMirror([this] { m_instr.vCalculateNumberOfSamples(); }, [this] { vShowIntervals(); });
}

void CMethodInstrumentProp::vAddMeasurement(CForm& form)
{
    const auto bScans = [this] { return m_method.bScansWavelengths(); };
    const auto bTime = IsMode(MeasMode::TimeScan);
    const auto bCurve = [=] { return bScans() || bTime(); };
    const auto bEntered = [this] { return !m_instr.m_bAutoInterval; };

    List(form, Setting::DataMode, m_instr.m_iDataMode).OnChange([this] {
        m_method.m_monitor.m_yRange = CMethodMonitorParam::DefaultYRange(m_instr.m_iDataMode);
        vSuitPeakThreshold();
    });
    Number(form, Setting::StartWL, m_instr.m_dStartWL, "nm").VisibleIf(bScans);
    Number(form, Setting::EndWL, m_instr.m_dEndWL, "nm").VisibleIf(bScans);
    List(form, Setting::ScanSpeed, m_instr.m_iScanSpeed).Unit("nm/min").VisibleIf(bScans);
    Number(form, Setting::TimeWL, m_instr.m_dTimeWL, "nm").VisibleIf(bTime);
    Number(form, Setting::ScanTime, m_instr.m_iScanTime, "s").VisibleIf(bTime);

    form.Check("Automatic sampling interval", m_instr.m_bAutoInterval).VisibleIf(bCurve);
    Number(form, Setting::SampleInt, m_instr.m_dSampleInt, "nm").VisibleIf(bScans).EnabledIf(bEntered);
    Number(form, Setting::TimeInterval, m_instr.m_dTimeInterval, "s").VisibleIf(bTime).EnabledIf(bEntered);
    form.Value("Number of points:", [this] { return QString::number(m_method.ScanParameters().iGetNumberOfSamples()); })
        .VisibleIf(bCurve);

    if (m_instr.bHas(Setting::DataInterval))
        List(form, Setting::DataInterval, m_instr.m_iDataInterval).VisibleIf(bScans);
    if (m_instr.bHas(Setting::SamplingMode))
        List(form, Setting::SamplingMode, m_instr.m_iSamplingMode).VisibleIf(bScans);
    if (m_instr.bHas(Setting::ExtendRange))
        Switch(form, Setting::ExtendRange, m_instr.m_bExtendRange).VisibleIf([=, this] {
            return bScans() && m_method.bIsPhotometry();
        });
    if (m_instr.bHas(Setting::UVSpeedChange))
    {
        const auto bOn = [this] { return m_instr.m_bUVSpeedChange; };
        Switch(form, Setting::UVSpeedChange, m_instr.m_bUVSpeedChange).VisibleIf(bScans);
        Number(form, Setting::SpeedChangeWL, m_instr.m_dSpeedChangeWL, "nm").VisibleIf(bScans).EnabledIf(bOn);
        List(form, Setting::UVScanSpeed, m_instr.m_iUVScanSpeed).Unit("nm/min").VisibleIf(bScans).EnabledIf(bOn);
    }
}

void CMethodInstrumentProp::vAddRuns(CForm& form)
{
    const auto bWave = IsMode(MeasMode::WavelengthScan);

    Number(form, Setting::Delay, m_instr.m_iDelay, "s");
    Number(form, Setting::Replicates, m_instr.m_iReplicates, {}).VisibleIf(bWave);
    Number(form, Setting::CycleTime, m_instr.m_dCycleTime, "min").VisibleIf(bWave).EnabledIf([this] {
        return m_instr.m_iReplicates > 1;
    });
    Switch(form, Setting::AutoZero, m_instr.m_bZeroInst);
    Blame(Setting::ZeroWL, Wavelength(form, "Auto Zero Wavelength:", m_instr.m_dZeroWL))
        .VisibleIf([this] { return m_instr.bValidParam(OptionalParam::AutoZeroWL); })
        .EnabledIf([this] { return m_instr.m_bZeroInst; });
    if (m_instr.bHas(Feature::Vacuum))
        form.Check("The sample turret numbers the samples", m_instr.m_bInstrumentNumbering);
}

void CMethodInstrumentProp::vAddOptics(CForm& form)
{
    if (m_instr.bHas(Setting::MeasurementSystem))
        List(form, Setting::MeasurementSystem, m_instr.m_iMeasurementSystem);

    const bool bHasAutoSlit = m_instr.bHas(Setting::AutoSlit);
    if (bHasAutoSlit)
        form.ChoiceOf(sLabel(Setting::AutoSlit), m_instr.m_bAutoSlit, {{"Fixed", false}, {"Auto change", true}});
    if (m_instr.bHas(Setting::Slit))
        List(form, Setting::Slit, m_instr.m_iSlit).Unit("nm");
    else
        Number(form, Setting::SlitWidth, m_instr.m_dSlitWidth, "nm").EnabledIf([=, this] {
            return m_instr.Info().slitWidths.dSpan() > 0 && !(bHasAutoSlit && m_instr.m_bAutoSlit);
        });

    if (m_instr.bHas(Setting::PMTVoltage))
    {
        const bool bHasTwo = m_instr.bHas(Setting::SeparatePMT);
        const auto bFixed = [this] { return !m_instr.m_bAutoPMT; };
        const auto bTwo = [=, this] { return bHasTwo && m_instr.m_bSeparatePMT; };

        form.ChoiceOf("PMT Mode:", m_instr.m_bAutoPMT, {{"Auto", true}, {"Fixed", false}});
        if (bHasTwo)
        {
            const CDoubleRange volts = m_instr.Limits(Setting::PMTVoltage).range;
            Switch(form, Setting::SeparatePMT, m_instr.m_bSeparatePMT).EnabledIf(bFixed);
            for (const auto& [szLabel, pVoltage] : {std::pair{"PMT Voltage (S):", &m_instr.m_iPMTVoltageS},
                                                    std::pair{"PMT Voltage (R):", &m_instr.m_iPMTVoltageR}})
                form.Ranged(szLabel, *pVoltage, int(volts.dLow), int(volts.dHigh))
                    .Unit("V")
                    .VisibleIf(bTwo)
                    .EnabledIf(bFixed);
        }
        Number(form, Setting::PMTVoltage, m_instr.m_iPMTVoltage, "V").VisibleIf(std::not_fn(bTwo)).EnabledIf(bFixed);
    }

    const auto bScans = [this] { return m_method.bScansWavelengths(); };
    const auto baselines = [this] {
        CChoices<int> choices;
        for (int i = 0, iNone = m_instr.iGetNoBaselineCode(); i <= iNone; ++i)
            if (i == 0 || i == iNone || m_instr.bHas(Feature::UserBaselines))
                choices.emplace_back(m_instr.GetBaselineCorrectionTxt(i), i);
        return choices;
    };
    Blame(Setting::Baseline, form.LiveChoice(sLabel(Setting::Baseline), m_instr.m_iBaseline, baselines))
        .VisibleIf([=, this] { return bScans() || !m_instr.bHas(Feature::OwnZero); });
    if (m_instr.bHas(Setting::Smoothing))
        List(form, Setting::Smoothing, m_instr.m_iSmoothing).VisibleIf([=, this] {
            return bScans() || !m_method.bIsPhotometry();
        });
    if (m_instr.bHas(Setting::Attenuator))
        List(form, Setting::Attenuator, m_instr.m_iAttenuator);
    if (m_instr.bHas(Setting::RSReverse))
        Switch(form, Setting::RSReverse, m_instr.m_bRSReverse);
}

void CMethodInstrumentProp::vAddLamps(CForm& form)
{
    const auto bChanges = [this] { return m_instr.m_iLampChange == CUVInstrParameters::kAutoLampChange; };

    List(form, Setting::LampChange, m_instr.m_iLampChange);
    Number(form, Setting::LampChangeWL, m_instr.m_dLampChangeWL, "nm").EnabledIf(bChanges);
    if (m_instr.bHas(Setting::LampChangeEndWL))
        Number(form, Setting::LampChangeEndWL, m_instr.m_dLampChangeEndWL, "nm").EnabledIf(bChanges);

    CForm& lit = form.Inline("Lit:");
    Switch(lit, Setting::D2Lamp, m_instr.m_bD2Lamp);
    Blame(Setting::WILamp, lit.Check(m_instr.bHas(Feature::Vacuum) ? "MIP Lamp" : "WI Lamp", m_instr.m_bWILamp));
}

void CMethodInstrumentProp::vAddCell(CForm& form)
{
    Number(form, Setting::PathLength, m_instr.m_dPathLength, "mm");
    CForm& use = form.Inline();
    use.Check("Correct to 10 mm", m_instr.m_bPathCorrect)
        .ToolTip("Absorbances are given as for a 10 mm cell")
        .EnabledIf([this] { return m_instr.m_iDataMode == YMode::Absorbance; });
    use.Check("Show in reports", m_instr.m_bShowPathLength);
}

void CMethodInstrumentProp::vShowIntervals()
{
    const CUVInstrParameters before = m_instr;
    m_instr.vCalculateNumberOfSamples();
    if (m_instr == before)
        return;
    FieldOf(Setting::SampleInt).vLoad();
    FieldOf(Setting::TimeInterval).vLoad();
}

CMethodNirProp::CMethodNirProp(CUVMethod& method)
    : CSettingsPage("Near Infrared", HelpTopic::MethodNearInfrared, method)
{
    const auto bScans = [this] { return m_method.bScansWavelengths(); };

    CForm& form = Form().Group("Detector");
    Number(form, Setting::DetectorChangeWL, m_instr.m_dDetectorChangeWL, "nm");
    List(form, Setting::NirCorrect, m_instr.m_iNirCorrect);
    if (m_instr.bHas(Setting::NirScanSpeed))
        List(form, Setting::NirScanSpeed, m_instr.m_iNirScanSpeed).Unit("nm/min").VisibleIf(bScans);
    form.ChoiceOf("NIR Slit Mode:", m_instr.m_bAutoNirSlit, {{"Auto change", true}, {"Fixed", false}});
    Number(form, Setting::NirSlitWidth, m_instr.m_dNirSlitWidth, "nm").EnabledIf([this] {
        return !m_instr.m_bAutoNirSlit;
    });
    List(form, Setting::PbsGain, m_instr.m_iPbsGain);
    if (m_instr.bHas(Setting::NirLampMode))
        List(form, Setting::NirLampMode, m_instr.m_iNirLampMode);
    if (m_instr.Info().iPbsZeroRevision)
        List(form, Setting::PbsZero, m_instr.m_iPbsZero).VisibleIf([=, this] {
            return bScans() && m_instr.bHas(Setting::PbsZero);
        });

    if (m_instr.bHas(Setting::MultiScan))
        vAddMultiScan(Form().Group("Speed and attenuator by range").VisibleIf(bScans));
}

void CMethodNirProp::vAddMultiScan(CForm& form)
{
    // Unused segments are spread over the scan, ready to be switched on.
    vMirror([this] {
        const double dStep = (m_instr.m_dStartWL - m_instr.m_dEndWL) / kMaxSegments;
        for (int i = 0; i < kMaxSegments; ++i)
            m_segments.items[i] = {std::round(m_instr.m_dStartWL - i * dStep), m_instr.m_iScanSpeed, 0};
    });
    vMirror(m_instr.m_aMultiScan, m_segments);

    CForm& head = form.Inline();
    Switch(head, Setting::MultiScan, m_instr.m_bMultiScan);
    const auto bOn = [this] { return m_instr.m_bMultiScan; };
    head.Ranged("Segments:", m_segments.iCount, 0, kMaxSegments).EnabledIf(bOn);
    for (int i = 0; SScanSegment & segment : m_segments.items)
    {
        CForm& row = form.Inline().VisibleIf([this, i] { return i < m_segments.iCount; }).EnabledIf(bOn);
        Wavelength(row, QString("Segment %1 from:").arg(++i), segment.dFromWL);
        List(row, "Speed:", Setting::ScanSpeed, segment.iScanSpeed).Unit("nm/min");
        List(row, "Attenuator:", Setting::Attenuator, segment.iAttenuator);
    }
}
