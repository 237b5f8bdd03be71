#include "libs/method/MethodOptions.h"

#include "framework/Profile.h"

namespace
{
const QString kDisplaySection = "Options/DataDisplay";
const QString kReportSection = "Options/Report";
const QString kMethodSection = "Options/Method";
} // namespace

CDataDisplayOptions::CDataDisplayOptions()
{
    CProfile(kDisplaySection).vLoad(*this);
}

void CDataDisplayOptions::vSave()
{
    CProfile(kDisplaySection).vSave(*this);
}

void CDataDisplayOptions::vFields(CFields& f)
{
    f("AbsDigits", m_iAbsDigits, 3, 7);
    f("PercentDigits", m_iPercentDigits, 1, 9);
    f("TimeLayout", m_iTimeLayout, TimeLayout::GraphOnly, TimeLayout::PeakTable);
    f("WaveLayout", m_iWaveLayout, WaveLayout::GraphOnly, WaveLayout::DataTable);
    f("AbsUnit", m_iAbsUnit, AbsUnit::Abs, AbsUnit::OpticalDensity);
    f("MaxAbs", m_iMaxAbs, 3, 10);
}

QString CDataDisplayOptions::GetAbsUnit(AbsUnit iUnit)
{
    return iUnit == AbsUnit::OpticalDensity ? "O.D." : "Abs";
}

CReportOptions::CReportOptions()
{
    CProfile(kReportSection).vLoad(*this);
}

void CReportOptions::vSave()
{
    CProfile(kReportSection).vSave(*this);
}

void CReportOptions::vFields(CFields& f)
{
    f("ListDirection", m_iListDirection, ListDirection::Vertical, ListDirection::Horizontal);
    f("PageNumbers", m_bPageNumbers);
}

CMethodOption::CMethodOption()
{
    CProfile(kMethodSection).vLoad(*this);
}

void CMethodOption::vSave()
{
    CProfile(kMethodSection).vSave(*this);
}

void CMethodOption::vFields(CFields& f)
{
    f("IntegrationTime", m_dIntegrationTime, 0.5, 10);
}
