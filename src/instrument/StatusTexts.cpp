#include "instrument/StatusTexts.h"

#include "framework/Numbers.h"
#include "libs/utility/NumberText.h"
#include "libs/utility/Strings.h"

#include <cmath>

namespace
{
using enum Model;

/// A text that holds while one of the bits is set.
struct SFault
{
    std::uint32_t iStatusBits;
    std::uint32_t iErrorBits;
    const char* pText;
    std::vector<Model> only = {}; ///< Empty for all models.
    std::vector<Model> except = {};
};

/// By rising priority.
const SFault kHardwareFaults[] = {
    {StatusBit::D2Lamp, ErrorBit::D2Lamp, "D2 Lamp!", {}, {Q2600}},
    {StatusBit::WILamp, ErrorBit::WILamp, "WI Lamp!", {}, {Q2600, Q3800}},
    {StatusBit::Signal, 0, "Signal!(sector/chopper)", {}, {Q2600}},
    {StatusBit::D2Lamp, ErrorBit::D2Lamp, "Xe Lamp!", {Q2600}},
    {StatusBit::Hardware, 0, "Hardware!"},
    {StatusBit::Hardware, 0, "Accessory Error!", {Q8800}},
    {StatusBit::Detector | StatusBit::Preamplifier, 0, "Hardware!", {QH3550AD}},
    {StatusBit::Power, 0, "Power!"},
    {0, ErrorBit::Rom, "ROM!"},
    {0, ErrorBit::Rom, "ROM(Main CPU) Error!", {Q8800}},
    {0, ErrorBit::Ram, "RAM!"},
    {0, ErrorBit::Ram, "RAM(Main CPU) Error!", {Q8800}},
    {0, ErrorBit::Slit, "Slit!"},
    {0, ErrorBit::Positioner, "Positioner!"},
    {StatusBit::AttenuatorInvalid, ErrorBit::Positioner, "Sample turret!", {Q3800}},
    {0, ErrorBit::Filter, "Filter!"},
    {0, ErrorBit::Filter, "Positioner!", {Q2600}},
    {0, 0x80000, "Sub CPU P/N error!", {Q8800}},
    {0, 0x100000, "WL control error!", {Q8800}},
    {0, 0x200000, "Sector control error!", {Q8800}},
    {0, 0x400000, "ROM(Sub CPU) Error!", {Q8800}},
    {0, 0x800000, "RAM(Sub CPU) Error!", {Q8800}},
    {0, 0x10000, "System Data!", {Q2600}},
    {0, 0x20000, "Lamp Data!", {Q2600}},
    {0, 0x40000, "Serial No.!", {Q2600}},
    {0, 0x80000, "Parameter Initialization!", {Q2600}},
    {0, 0x100000, "Wavelength Driver!", {Q2600}},
    {0, 0x200000, "Data File!", {Q2600}},
    {0, 0x400000, "Method File!", {Q2600}},
    {0, 0x800000, "Back Up RAM!", {Q2600}},
    {0, 0x1000000, "Capacitor Error!", {Q2600}},
};

const SFault kWarnings[] = {
    {0, ErrorBit::Calibration, "Calibrate!"},
    {0, ErrorBit::Chopper, "Calibrate!", {Q2600}},
    {0, ErrorBit::Eeprom, "Calibrate!", {}, {Q8800, QH3550, QH3550AD}},
    {StatusBit::AttenuatorInvalid, 0, "Attenuate!", {}, {Q3800}},
    {0, ErrorBit::Battery, "Battery!", {}, {QH3550, QH3550AD}},
    {0, ErrorBit::Battery, "Power supply!", {QH3550, QH3550AD}},
    {StatusBit::MipError, 0, "MIP Error!", {Q3800}},
    {StatusBit::VacuumError, 0, "Vacuum Error!", {Q3800}},
    {0, ErrorBit::Eeprom, "EEPROM(1)!", {Q8800}},
    {0, 0x10000, "EEPROM(2)!", {Q8800}},
    {0, 0x20000, "EEPROM(3)!", {Q8800}},
    {0, 0x40000, "EEPROM(4)!", {Q8800}},
    {0, ErrorBit::Eeprom, "EEPROM(Calibrate)!", {QH3550, QH3550AD}},
    {0, 0x40000, "EEPROM(Lamp)!", {QH3550, QH3550AD}},
    {0, 0x10000, "InGaAs Detector calibration!", {QH3550AD}},
    {0, 0x20000, "PMT Detector calibration!", {QH3550AD}},
};

QStringList TextsThatHold(std::span<const SFault> faults, Model iModel, const CInstrStatus& status)
{
    QStringList texts;
    for (const SFault& fault : faults)
    {
        const bool bApplies = (fault.only.empty() || std::ranges::count(fault.only, iModel) > 0) &&
                              std::ranges::count(fault.except, iModel) == 0;
        if (bApplies && ((status.m_iStatusBits & fault.iStatusBits) || (status.m_iErrorBits & fault.iErrorBits)))
            texts << fault.pText;
    }
    return texts;
}

QString sTemperature(Model iModel, double dCelsius)
{
    const bool bOutOfRange = dCelsius >= 99.9 || (iModel == Q8800 && dCelsius < 18);
    return bOutOfRange ? "**.*" : sFixed(dCelsius, 1);
}
} // namespace

double SReadingFormat::dDisplayed(double dRatio) const
{
    if (eDataMode == YMode::Absorbance)
        return dRatio == 0 ? dZeroAbsValue : std::log10(1 / dRatio);
    return bIsPercentMode(eDataMode) || bIsEnergyMode(eDataMode) ? dRatio * 100 : dRatio;
}

SReadingTexts ReadingTexts(Model iModel, const CInstrStatus& status, const SReadingFormat& format)
{
    const auto sUnless = [&](std::uint32_t iBits, const QString& sText) {
        return status.m_iStatusBits & iBits ? IDS_NO_VALUE.sText() : sText;
    };
    return {sUnless(StatusBit::NoReading | StatusBit::OverRange,
                    UVDATASTREX(format.dDisplayed(status.m_dRatio), format.iPhotoDecimals)),
            sUnless(StatusBit::NoWavelength, UVDATASTREX(status.m_dWavelength, kWavelengthDecimals)),
            sFixed(status.m_dSlit, format.iSlitDecimals),
            bShowsTemperature(iModel, status) ? sTemperature(iModel, status.m_dTemperature) : QString()};
}

bool bShowsTemperature(Model iModel, const CInstrStatus& status)
{
    return (status.m_dTemperature > 0 || iModel == Q8800) && (status.m_iAccessory == Accessory::ThermostattedSipper ||
                                                              status.m_iAccessory == Accessory::ThermostattedSixCell);
}

QString sHardwareMessage(Model iModel, const CInstrStatus& status)
{
    const QStringList faults = TextsThatHold(kHardwareFaults, iModel, status);
    return faults.isEmpty() ? QString() : faults.last();
}

QStringList StatusWarnings(Model iModel, const CInstrStatus& status)
{
    QStringList warnings = TextsThatHold(kWarnings, iModel, status);
    warnings.removeDuplicates();
    if (status.m_bRSReversed && bModelHas(iModel, Feature::Reversible))
        warnings << "R/S Reversed";
    return warnings;
}

bool bIsBaselineValid(const CUVInstrParameters& params, const CInstrStatus& status)
{
    return !(status.m_iStatusBits & StatusBit::BaselineInvalid) &&
           !(params.bHas(Setting::PbsZero) && (status.m_iStatusBits & StatusBit::DetectorZeroInvalid));
}

bool bAsksToStart(Model iModel, const CInstrStatus& status, bool bRemoteStart)
{
    return !bIsOneOf(iModel, {Q3800, QH3550}) &&
           (status.m_iStatusBits & (bRemoteStart ? StatusBit::Keys : StatusBit::StartKey));
}
