#include "libs/method/SpecifySpec.h"

#include "framework/Numbers.h"
#include "framework/Profile.h"
#include "libs/method/Strings.h"

namespace
{
const QString kSection = "Options/Wavelengths";
}

std::vector<double> SSpecifiedValues::Used() const
{
    std::vector<double> values;
    for (const SSpecListEntry& entry : m_entries)
        if (entry.bUsed)
            values.push_back(entry.dValue);
    return values;
}

void SSpecifiedValues::vConvert(XMode from, XMode to)
{
    if (from == to)
        return;
    // Two decimals of an electronvolt are some nanometres, which would be lost on the way back.
    for (SSpecListEntry& entry : m_entries)
        entry.dValue = dRoundDecimals(dCalcX(dCalcX(entry.dValue, from), to), to == XMode::Wavelength ? 2 : 9);
}

void SSpecifiedValues::vFields(CFields& f)
{
    for (int i = 1; SSpecListEntry & entry : m_entries)
    {
        f(QString("Used%1").arg(i), entry.bUsed);
        f(QString("Value%1").arg(i++), entry.dValue);
    }
}

QString sSpecListFault(SpecListCheck iCheck)
{
    switch (iCheck)
    {
    case SpecListCheck::OutOfRange: return IDS_SPECIFIED_OUT_OF_RANGE;
    case SpecListCheck::Duplicated: return IDS_SPECIFIED_DUPLICATED;
    case SpecListCheck::NotEntered: return IDS_SPECIFIED_NOT_ENTERED;
    default: return {};
    }
}

CSpecifySpec::CSpecifySpec()
{
    CProfile(kSection).vLoad(*this);
}

void CSpecifySpec::vSave()
{
    CProfile(kSection).vSave(*this);
}

void CSpecifySpec::vXAxisModeChange(XMode iXMode, bool bConvert)
{
    if (bConvert)
        vConvert(m_iXMode, iXMode);
    m_iXMode = iXMode;
}

void CSpecifySpec::vFields(CFields& f)
{
    SSpecifiedValues::vFields(f);
    f("XMode", m_iXMode, XMode::Wavelength, XMode::Energy);
}
