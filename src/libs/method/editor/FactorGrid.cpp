#include "libs/method/editor/FactorGrid.h"

#include "framework/MessageBox.h"
#include "framework/ResourceString.h"
#include "libs/method/editor/GridField.h"

namespace
{
using CGrid = CGridField<SFactor>;

constexpr int kWavelengthDecimals = 2;

constexpr double kUsualStep = 10;

struct SFill
{
    CDoubleRange range;
    double dStep;
    double dFactor;
};

void vAddFill(CForm& form, CGrid& grid, const SFactorColumn& column)
{
    // The button's handler keeps the variables alive for the fields.
    const auto pFill = std::make_shared<SFill>(SFill{column.wavelengths, kUsualStep, column.dUsual});
    const auto [dLowest, dHighest] = SFactor::kWavelengths;
    form.Ranged("Fr&om:", pFill->range.dLow, dLowest, dHighest, kWavelengthDecimals).Unit("nm").Step(10);
    form.Ranged("&To:", pFill->range.dHigh, dLowest, dHighest, kWavelengthDecimals).Unit("nm").Step(10);
    form.Ranged("Inter&val:", pFill->dStep, 0.1, 1000, 1).Unit("nm").Step(1);
    form.Ranged("Valu&e:", pFill->dFactor, column.range.dLow, column.range.dHigh, column.iDecimals).Step(0);
    form.Button("&Fill", [pFill, &grid] {
        const auto range = CDoubleRange::Ordered(pFill->range.dLow, pFill->range.dHigh);
        if (range.dSpan() / pFill->dStep >= CFactorTable::kMaxRows)
            return vWarn(sFormat("A table holds at most %d wavelengths.", CFactorTable::kMaxRows));
        grid.vReplace(CFactorTable::Flat(range, pFill->dStep, pFill->dFactor).m_rows);
    });
}
} // namespace

CField& AddFactorGrid(CForm& form, CFactorTable& table, const SFactorColumn& column)
{
    CForm& columns = form.Columns(1);
    CForm& left = columns.Group({}, 1);
    CGrid& grid = CGrid::AddTo(left, table.m_rows, [column] {
        return CGrid::CColumns{
            CGrid::NumberColumn("Wavelength (nm)", &SFactor::dWavelength, SFactor::kWavelengths, kWavelengthDecimals),
            CGrid::NumberColumn(column.sTitle, &SFactor::dFactor, column.range, column.iDecimals)};
    });
    grid.vAddButtons(left.Inline(), CFactorTable::kMaxRows, [&table, column] {
        const double dNext =
            table.m_rows.empty() ? column.wavelengths.dLow : table.m_rows.back().dWavelength + kUsualStep;
        return SFactor{SFactor::kWavelengths.dClamp(dNext), column.dUsual};
    });
    vAddFill(columns.Group("New table"), grid, column);

    return grid.Check([&table] {
        return table.bIsSound() ? QString() : "The table needs at least one row, and no wavelength twice.";
    });
}
