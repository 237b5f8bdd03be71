#pragma once

// The settings of the accessories that bring samples into the beam.

#include "libs/utility/DoubleRange.h"

#include <QStringList>

#include <vector>

class CFields;

enum class SamplingDevice
{
    None = 0,
    Sipper = 1,
    AutoSampler = 2,
    SixCell = 3,
    TwelveCell = 4,
    XYStage = 5,
};

/// "Sipper", "RT-900", "6 Cell", "12 Cell" or "XY stage"; empty for none.
QString sSamplingDeviceName(SamplingDevice iDevice);

/// The sipper draws the sample into a flow cell, lets it settle, and clears the tube with air afterwards.
struct CUVSipperParameters
{
    static constexpr CDoubleRange kTimes{0, 120}; ///< In seconds, with one decimal.

    double m_dSippingTime = 2;
    double m_dWaitTime = 1;
    double m_dAirPurgeTime = 0;
    int m_iTemperature = -1; ///< An index into Temperatures(); negative without temperature control.

    static QStringList Temperatures(); ///< In degrees Celsius.
    static QString GetTemperatureTxt(int iIndex) { return Temperatures().value(iIndex); }

    bool bIsValid() const;

    void vFields(CFields& f);
    bool operator==(const CUVSipperParameters&) const = default;
};

/// The RT-900 autosampler feeds the flow cell from a rack of vials.
struct CRT900Parameters
{
    static constexpr int kVials = 200;
    static constexpr int kMaxWashings = 10;
    static constexpr CDoubleRange kCycleTimes{0, 999}; ///< In minutes.

    bool m_bStandardSyringe = true; ///< Which of the two capacities below applies.
    int m_iStandardCapacity = 2;    ///< An index into SyringeCapacities().
    int m_iOptionalCapacity = 1;
    int m_iSyringeSpeed = 1; ///< An index into SyringeSpeeds().
    int m_iFirstVial = 1;
    double m_dVolume = 1000; ///< In microlitres; at most the syringe's capacity.
    double m_dCycleTime = 0;
    int m_iNeedleWashings = 1;
    int m_iPortWashings = 1;

    static QStringList SyringeCapacities(); ///< In microlitres.
    static QStringList SyringeSpeeds();
    static QString GetSyringeCapacityTxt(int iIndex) { return SyringeCapacities().value(iIndex); }
    static QString GetSyringeSpeedTxt(int iIndex) { return SyringeSpeeds().value(iIndex); }
    /// The vials that a sample was drawn from, as a reading lists them ("7", or "7, 9" when it was drawn again from
    /// another); "None" when it was put in by hand, or was measured before the vials were kept.
    static QString sVialsText(const std::vector<int>& vials);

    int iGetCapacityIndex() const { return m_bStandardSyringe ? m_iStandardCapacity : m_iOptionalCapacity; }
    CDoubleRange Volumes() const;
    bool bIsValid() const;

    void vFields(CFields& f);
    bool operator==(const CRT900Parameters&) const = default;
};

/// The 6- and 12-cell positioners.
struct CMultiCellParam
{
    enum class CellMode
    {
        Manual = 0, ///< The analyst chooses the cell.
        Auto = 1,   ///< The cells are measured in turn.
    };
    enum class ZeroMode
    {
        Off = 0,
        EachCycle = 1, ///< A time scan takes its zero from the first cell in every cycle.
    };
    enum class CellType
    {
        Standard = 0,
        Thermostatted = 1,
    };

    static constexpr CDoubleRange kTemperatures{20, 60}; ///< In degrees Celsius.
    static constexpr CDoubleRange kDwellTimes{0.5, 60};  ///< In seconds.

    CellMode m_iCellMode = CellMode::Auto;
    ZeroMode m_iZeroMode = ZeroMode::Off;
    CellType m_iCellType = CellType::Standard;
    int m_iCells = 6;           ///< How many cells are in use, from the first.
    bool m_bTimeScan = false;   ///< A time scan visits every cell in each cycle and gives one curve per cell.
    double m_dDwellTime = 1;    ///< How long such a scan stays on a cell.
    double m_dTemperature = 25; ///< Of a thermostatted holder.

    static QStringList CellModes();
    static QStringList ZeroModes();
    static QStringList CellTypes();
    QString GetCellMode() const { return CellModes().value(static_cast<int>(m_iCellMode)); }
    QString GetZeroMode() const { return ZeroModes().value(static_cast<int>(m_iZeroMode)); }

    void vFields(CFields& f);
    bool operator==(const CMultiCellParam&) const = default;
};
