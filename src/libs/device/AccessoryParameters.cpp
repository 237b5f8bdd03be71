#include "libs/device/AccessoryParameters.h"

#include "framework/Fields.h"

QString sSamplingDeviceName(SamplingDevice iDevice)
{
    return QStringList{"", "Sipper", "RT-900", "6 Cell", "12 Cell", "XY stage"}.value(static_cast<int>(iDevice));
}

QStringList CUVSipperParameters::Temperatures()
{
    return {"20", "25", "30", "37", "40"};
}

bool CUVSipperParameters::bIsValid() const
{
    return kTimes.bContains(m_dSippingTime) && kTimes.bContains(m_dWaitTime) && kTimes.bContains(m_dAirPurgeTime) &&
           m_iTemperature < Temperatures().size();
}

void CUVSipperParameters::vFields(CFields& f)
{
    f("SippingTime", m_dSippingTime);
    f("WaitTime", m_dWaitTime);
    f("AirPurgeTime", m_dAirPurgeTime);
    f("Temperature", m_iTemperature);
}

QStringList CRT900Parameters::SyringeCapacities()
{
    return {"100", "500", "2500", "5000"};
}

QStringList CRT900Parameters::SyringeSpeeds()
{
    return {"Slow", "Medium", "Fast"};
}

QString CRT900Parameters::sVialsText(const std::vector<int>& vials)
{
    QStringList texts;
    for (const int iVial : vials)
        if (const QString sVial = QString::number(iVial); iVial > 0 && !texts.contains(sVial))
            texts << sVial;
    return texts.isEmpty() ? QString("None") : texts.join(", ");
}

CDoubleRange CRT900Parameters::Volumes() const
{
    return {1, GetSyringeCapacityTxt(iGetCapacityIndex()).toDouble()};
}

bool CRT900Parameters::bIsValid() const
{
    const CDoubleRange washings{0, kMaxWashings};
    return Volumes().bContains(m_dVolume) && !GetSyringeSpeedTxt(m_iSyringeSpeed).isEmpty() &&
           CDoubleRange{1, kVials}.bContains(m_iFirstVial) && kCycleTimes.bContains(m_dCycleTime) &&
           washings.bContains(m_iNeedleWashings) && washings.bContains(m_iPortWashings);
}

void CRT900Parameters::vFields(CFields& f)
{
    f("StandardSyringe", m_bStandardSyringe);
    f("StandardCapacity", m_iStandardCapacity);
    f("OptionalCapacity", m_iOptionalCapacity);
    f("SyringeSpeed", m_iSyringeSpeed);
    f("FirstVial", m_iFirstVial);
    f("Volume", m_dVolume);
    f("CycleTime", m_dCycleTime);
    f("NeedleWashings", m_iNeedleWashings);
    f("PortWashings", m_iPortWashings);
}

QStringList CMultiCellParam::CellModes()
{
    return {"Manual", "Auto"};
}

QStringList CMultiCellParam::ZeroModes()
{
    return {"Off", "On"};
}

QStringList CMultiCellParam::CellTypes()
{
    return {"Standard", "Thermostatted"};
}

void CMultiCellParam::vFields(CFields& f)
{
    f("CellMode", m_iCellMode, CellMode::Manual, CellMode::Auto);
    f("ZeroMode", m_iZeroMode, ZeroMode::Off, ZeroMode::EachCycle);
    f("CellType", m_iCellType, CellType::Standard, CellType::Thermostatted);
    f("Cells", m_iCells, 1, 12);
    f("TimeScan", m_bTimeScan);
    f("DwellTime", m_dDwellTime);
    f("Temperature", m_dTemperature);
}
