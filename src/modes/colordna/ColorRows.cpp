#include "modes/colordna/ColorRows.h"

#include "libs/processing/Strings.h"
#include "modes/appli/Strings.h"
#include "modes/colordna/Strings.h"

namespace
{
struct SValue
{
    QString sLabel;
    QString sText;
    QString sUnit{};
};

struct SRow
{
    enum class Kind
    {
        Coordinates, ///< Each label runs on into its number.
        Standard,    ///< The same, under a caption.
        Chromaticity,
        Index,
        Notation,
    };

    Kind eKind;
    std::vector<SValue> values;
};
using enum SRow::Kind;

SValue Coordinate(const QString& sLabel, double dValue)
{
    return {sLabel, UVCOLORSTR3_4(dValue)};
}

std::vector<SValue> Tristimulus(const STristimulus& xyz)
{
    return {Coordinate(IDS_COLOR_X, xyz.X), Coordinate(IDS_COLOR_Y, xyz.Y), Coordinate(IDS_COLOR_Z, xyz.Z)};
}

std::vector<SRow> ValueRows(const cresult_rec& c)
{
    const auto C = Coordinate;
    return {
        {Coordinates, Tristimulus(c.xyz)},
        {Coordinates, {C(IDS_COLOR_L_STAR, c.dLStar), C(IDS_COLOR_A_STAR, c.dAStar), C(IDS_COLOR_B_STAR, c.dBStar)}},
        {Coordinates, {C(IDS_HUNTER_L, c.dHunterL), C(IDS_HUNTER_A, c.dHunterA), C(IDS_HUNTER_B, c.dHunterB)}},
        {Coordinates, {C(IDS_COLOR_U_STAR, c.dUStar), C(IDS_COLOR_V_STAR, c.dVStar)}},
        {Chromaticity, {C("x", c.x), C("y", c.y)}}};
}

std::vector<SRow> DifferenceRows(const STristimulus& standard, const colordiffresult_rec& d)
{
    const auto C = Coordinate;
    return {{Standard, Tristimulus(standard)},
            {Coordinates,
             {C(IDS_DIFF_E_STAR_AB, d.dEStarAB), C(IDS_DIFF_E_STAR_UV, d.dEStarUV), C(IDS_DIFF_E_HUNTER, d.dEHunter)}},
            {Coordinates, {C(IDS_DIFF_L_STAR, d.dLStar), C(IDS_DIFF_A_STAR, d.dAStar), C(IDS_DIFF_B_STAR, d.dBStar)}},
            {Coordinates,
             {C(IDS_DIFF_HUNTER_L, d.dHunterL), C(IDS_DIFF_HUNTER_A, d.dHunterA), C(IDS_DIFF_HUNTER_B, d.dHunterB)}},
            {Coordinates, {C(IDS_DIFF_U_STAR, d.dUStar), C(IDS_DIFF_V_STAR, d.dVStar)}}};
}

std::vector<SRow> Catalogue(const CUVColorData& color, const CUVColorCalcParam& param, bool bWithDifference,
                            ResultUse eUse)
{
    const SViewing viewing = param.m_viewing;
    const colorresult_rec& results = color.Results();

    std::vector<SRow> rows = param.m_bColorValues ? ValueRows(results.blocks[viewing]) : std::vector<SRow>();
    if (param.m_bDominantWL)
        rows.push_back({Index,
                        {{IDS_DOMINANT_WAVELENGTH, color.sDominantWL(viewing), "nm"},
                         {IDS_EXCITATION_PURITY, UVCOLORRESSTR(results.blocks[viewing].dPurity, 2), "%"}}});
    if (param.m_bHVC && param.bCanShowHVC())
        rows.push_back({Notation, {{IDS_HVC, color.CalcHVC(param.m_iHVCOption)}}});
    if (param.m_bYellowIndex)
    {
        // It is always for illuminant C, but must not stand on the screen as a result of one that is not defined.
        const bool bWithheld = eUse == ResultUse::Screen && !results.blocks[viewing].xyz.bIsKnown();
        rows.push_back(
            {Index, {{IDS_YELLOW_INDEX, UVCOLORRESSTR(bWithheld ? kNotComputed : results.dYellowIndex, 1)}}});
    }
    if (const auto [W, TW] = results.Whiteness(viewing.iObserver); param.m_bWhiteness && param.bCanShowWhiteness())
        rows.push_back({Index, {{IDS_WHITENESS, UVCOLORRESSTR(W, 0)}, {IDS_TINT, UVCOLORRESSTR(TW, 1)}}});
    if (bWithDifference)
        std::ranges::move(DifferenceRows(param.m_standard.m_values[viewing], color.Difference(viewing)),
                          std::back_inserter(rows));
    return rows;
}

std::vector<SResultCell> ValueCells(const SRow& row, ResultUse eUse)
{
    if (row.eKind == Chromaticity)
    {
        const QString &x = row.values[0].sText, &y = row.values[1].sText;
        if (eUse == ResultUse::Page)
            return {IDS_CHROMATICITY.sText() + QString("(%1,%2)").arg(x, y)};
        return {IDS_CHROMATICITY, QString("(%1, %2) ").arg(x, y)};
    }

    const bool bSpaced = row.eKind == Notation || (row.eKind == Index && eUse != ResultUse::Page);
    std::vector<SResultCell> cells;
    for (const SValue& value : row.values)
        cells.emplace_back(QString(value.sLabel + (bSpaced ? " " : "") + value.sText), value.sUnit);
    return cells;
}
} // namespace

CResultRows ColorRows(const CUVColorData& color, const CUVColorCalcParam& param, ResultUse eUse)
{
    CResultRows rows(eUse);
    for (const SRow& row : Catalogue(color, param, param.m_bColorDifference, eUse))
    {
        std::vector<SResultCell> cells = ValueCells(row, eUse);
        if (eUse != ResultUse::Text)
            cells.emplace(cells.begin(), row.eKind == Standard ? IDS_COLOR_STANDARD.sText() : " ");
        else if (row.eKind != Index && row.eKind != Notation)
            cells.emplace_back(QString()); // These lines end in a tab.
        rows.vAdd(cells);
        if (row.eKind == Chromaticity && eUse == ResultUse::Page)
            rows.m_table.spans[int(rows.m_table.rows.size()) - 1] = {.iColumn = 1, .iColumns = 2};
    }
    rows.m_table.leftColumns = eUse == ResultUse::Page ? std::vector{0} : std::vector{0, 1, 2, 3};

    if (color.GetStatus() != CUVColorData::Status::Good)
        rows.m_warnings << (color.GetStatus() == CUVColorData::Status::WrongDataMode ? IDS_COLOR_DATA_MODE
                                                                                     : IDS_COLOR_RANGE);
    return rows;
}

STextTable ColorReportTable(const CUVColorData& color, const CUVColorCalcParam& param, bool bWithDifference)
{
    STextTable table{.leftColumns = {0, 2, 4}};
    for (const SRow& row : Catalogue(color, param, bWithDifference, ResultUse::Page))
    {
        QStringList& cells = table.rows.emplace_back();
        for (const SValue& value : row.values)
        {
            QString sName = QString(value.sLabel).remove('=').trimmed();
            if (row.eKind == Standard)
                sName.prepend(IDS_COLOR_STANDARD.sText() + ' ');
            if (!value.sUnit.isEmpty())
                sName += " (" + value.sUnit + ')';
            cells << sName << value.sText;
        }
    }
    return table;
}
