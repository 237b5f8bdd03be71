#pragma once

#include "libs/utility/SpecList.h"
#include "libs/utility/XMode.h"

#include <array>
#include <vector>

class CFields;

/// Twelve X values, each of which can be put in use.
struct SSpecifiedValues
{
    static constexpr int kCount = 12;

    /// In the order of the entries.
    std::vector<double> Used() const;
    /// Re-expresses wavelengths; there and back gives the same nanometres.
    void vConvert(XMode from, XMode to);

    void vFields(CFields& f);
    bool operator==(const SSpecifiedValues&) const = default;

    std::array<SSpecListEntry, kCount> m_entries{};
};

/// What to tell the user of a list's check; empty for a good list.
QString sSpecListFault(SpecListCheck iCheck);

/// The wavelengths of the data table. A new object holds the saved ones.
class CSpecifySpec : public SSpecifiedValues
{
public:
    CSpecifySpec();
    void vSave();

    XMode iGetXAxisMode() const { return m_iXMode; }
    /// Says which unit the values are in from now on; without bConvert they are taken to be in it already.
    void vXAxisModeChange(XMode iXMode, bool bConvert);

    void vFields(CFields& f);

private:
    XMode m_iXMode = XMode::Wavelength;
};
