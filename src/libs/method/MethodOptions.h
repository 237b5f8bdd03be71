#pragma once

// Saved options. Each reads the saved values when it is made, and writes them with vSave.

#include <QString>

class CFields;

struct CDataDisplayOptions
{
    enum class TimeLayout
    {
        GraphOnly = 0,
        Kinetics = 1,
        PeakTable = 2,
    };
    enum class WaveLayout
    {
        GraphOnly = 0,
        PeakTable = 1,
        DataTable = 2,
    };
    enum class AbsUnit
    {
        Abs = 0,
        OpticalDensity = 1,
    };

    CDataDisplayOptions();
    void vSave();
    void vFields(CFields& f);

    /// "Abs" or "O.D.".
    static QString GetAbsUnit(AbsUnit iUnit);
    QString GetAbsUnit() const { return GetAbsUnit(m_iAbsUnit); }

    int m_iAbsDigits = 3;     ///< 3 to 7
    int m_iPercentDigits = 1; ///< 1 to 9
    TimeLayout m_iTimeLayout = TimeLayout::Kinetics;
    WaveLayout m_iWaveLayout = WaveLayout::PeakTable;
    AbsUnit m_iAbsUnit = AbsUnit::Abs;
    int m_iMaxAbs = 10; ///< 3 to 10
};

struct CReportOptions
{
    enum class ListDirection
    {
        Vertical = 0,
        Horizontal = 1,
    };

    CReportOptions();
    void vSave();
    void vFields(CFields& f);

    ListDirection m_iListDirection = ListDirection::Vertical;
    bool m_bPageNumbers = true;
};

struct CMethodOption
{
    CMethodOption();
    void vSave();
    void vFields(CFields& f);

    double m_dIntegrationTime = 1; ///< Of Read Current Data: 0.5 to 10 seconds.
};
