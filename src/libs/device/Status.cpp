#include "libs/device/Status.h"

#include "framework/Fields.h"

namespace
{

struct SStatusText
{
    RequestStatus iBits;
    const char* pText;
    std::vector<Model> aModels; ///< Empty for all. A model's own row comes before the general one.
};

const std::vector<SStatusText>& StatusTexts()
{
    using enum Model;
    static const std::vector<SStatusText> aTexts{
        {Reason::NotResponding, "The instrument is not responding."},
        {Reason::Busy, "The instrument is busy with another command."},
        {Reason::NotInitialized, "The instrument has not been initialized."},
        {Reason::BadParameter, "A parameter is outside the instrument's range."},
        {Reason::NotSupported, "The instrument lacks the function or the accessory that this needs."},
        {Reason::LampOff, "A lamp that is needed is not lit."},
        {Reason::NoLight, "Too little light reaches the detector."},
        {Reason::Hardware, "The instrument reports a hardware fault."},
        {Reason::NoVacuum, "The state of the vacuum does not allow this."},
        {Reason::Interlock, "A cover of the instrument is open."},
        {Reason::Restarted, "The instrument was restarted during the command."},
        {Reason::ImpossibleReading, "The instrument sent values that cannot be readings: not numbers, infinite or far "
                                    "out of any range. It may need a service."},
        {ErrorBit::D2Lamp, "The Xe lamp does not flash.", {Q2600}},
        {ErrorBit::D2Lamp, "The D2 lamp does not light."},
        {ErrorBit::WILamp, "The MIP lamp does not light.", {Q3800}},
        {ErrorBit::WILamp, "The WI lamp does not light."},
        {ErrorBit::WavelengthDrive, "The wavelength drive has failed."},
        {ErrorBit::Calibration, "The wavelength needs calibrating."},
        {ErrorBit::Rom, "ROM error."},
        {ErrorBit::Ram, "RAM error."},
        {ErrorBit::Chopper, "The wavelength needs calibrating.", {Q2600}},
        {ErrorBit::Chopper, "The sector or chopper has failed."},
        {ErrorBit::Slit, "The slit drive has failed."},
        {ErrorBit::LampChange, "The lamp change mirror has failed."},
        {ErrorBit::Battery, "The power supply has failed.", {QH3550, QH3550AD}},
        {ErrorBit::Battery, "The backup battery is low."},
        {ErrorBit::Eeprom, "EEPROM (1) error.", {Q8800}},
        {ErrorBit::Eeprom, "The calibration data are damaged."},
        {ErrorBit::Positioner, "The sample turret has failed.", {Q3800}},
        {ErrorBit::Positioner, "The cell positioner has failed."},
        {ErrorBit::Filter, "The cell positioner has failed.", {Q2600}},
        {ErrorBit::Filter, "The filter drive has failed."},
        {ErrorBit::WavelengthCheck, "The wavelength check has failed."},
        {0x10000, "EEPROM (2) error.", {Q8800}},
        {0x20000, "EEPROM (3) error.", {Q8800}},
        {0x40000, "EEPROM (4) error.", {Q8800}},
        {0x80000, "The sub CPU has the wrong program.", {Q8800}},
        {0x100000, "Wavelength control error.", {Q8800}},
        {0x200000, "Sector control error.", {Q8800}},
        {0x400000, "ROM error of the sub CPU.", {Q8800}},
        {0x800000, "RAM error of the sub CPU.", {Q8800}},
        {0x40000, "The lamp data are damaged.", {QH3550, QH3550AD}},
        {0x10000, "The calibration of the InGaAs detector has failed.", {QH3550AD}},
        {0x20000, "The calibration of the photomultiplier has failed.", {QH3550AD}},
        {0x10000, "The system data are damaged.", {Q2600}},
        {0x20000, "The lamp data are damaged.", {Q2600}},
        {0x40000, "The serial number is damaged.", {Q2600}},
        {0x80000, "The parameters were reset.", {Q2600}},
        {0x100000, "The wavelength drive has failed.", {Q2600}},
        {0x200000, "A data file in the instrument is damaged.", {Q2600}},
        {0x400000, "A method file in the instrument is damaged.", {Q2600}},
        {0x800000, "Backup RAM error.", {Q2600}},
        {0x1000000, "The lamp's capacitor has failed.", {Q2600}},
    };
    return aTexts;
}

} // namespace

QString sStatusToText(Model iModel, RequestStatus iStatus)
{
    QStringList aLines;
    for (const SStatusText& text : StatusTexts())
    {
        if ((iStatus & text.iBits) != 0 && (text.aModels.empty() || std::ranges::count(text.aModels, iModel) > 0))
        {
            aLines += text.pText;
            iStatus &= ~text.iBits;
        }
    }
    if (iStatus != 0)
        aLines += QString("Error %1.").arg(iStatus, 0, 16);
    aLines.removeDuplicates();
    return aLines.join('\n');
}

SamplingDevice iSamplingDeviceOf(Accessory iAccessory)
{
    switch (iAccessory)
    {
    case Accessory::Sipper:
    case Accessory::ThermostattedSipper: return SamplingDevice::Sipper;
    case Accessory::SixCell:
    case Accessory::ThermostattedSixCell: return SamplingDevice::SixCell;
    case Accessory::TwelveCell: return SamplingDevice::TwelveCell;
    case Accessory::None: break;
    }
    return SamplingDevice::None;
}

void CInstrStatus::vFields(CFields& f)
{
    f("State", m_iState, InstrState::Idle, InstrState::Sampling);
    f("S", m_iStatusBits);
    f("E", m_iErrorBits);
    f("Init", m_bInitialized);
    f("Att", m_iAttenuator);
    f("Xe", m_bXeLampLit);
    f("D2", m_bD2LampLit);
    f("WI", m_bWILampLit);
    f("RS", m_bRSReversed);
    f("Valid", m_bReadingValid);
    f("WL", m_dWavelength);
    f("Slit", m_dSlit);
    f("Cell", m_iCell);
    f("Temp", m_dTemperature);
    f("Phase", m_iSamplingPhase);
    f("Acc", m_iAccessory);
    f("Ratio", m_dRatio);
    f("No", m_iSampleNumber);
    f("P1", m_dInstrumentPressure);
    f("P2", m_dSamplePressure);
    f("Vac", m_iVacuumState);
    f("AgeD2", m_iD2Age);
    f("AgeWI", m_iWIAge);
    f("Flashes", m_iXeFlashes);
}

void CDeviceStatus::vFields(CFields& f)
{
    f("Init", m_bInitialized);
    f("X", m_iX);
    f("Y", m_iY);
}
