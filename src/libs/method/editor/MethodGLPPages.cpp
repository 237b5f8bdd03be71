#include "libs/method/editor/MethodGLPPages.h"

#include "framework/ResourceString.h"
#include "libs/method/editor/GridField.h"
#include "libs/utility/Folders.h"

#include <QLineEdit>

namespace
{
constexpr double kLargestLimit = 100;

/// The checks that the instrument offers, each with its tick and its limit.
class CCheckListField : public CField
{
public:
    explicit CCheckListField(CUVMethod& method) : CField(new CTable), m_method(method)
    {
        QObject::connect(&Table(), &CTable::CellEdited, [this](int iRow, int iColumn) {
            // Limits differ in their decimals, and the one that is kept is the one that results will show.
            const GLPType iType = m_types.at(iRow);
            if (const auto format = m_method.m_glp.LimitFormat(iType, m_method.iGetModel()))
                m_method.m_glp.m_limits[static_cast<int>(iType)] =
                    dRoundDecimals(Table().GetCellText(iRow, iColumn).toDouble(), format->iDecimals);
            const QSignalBlocker notTheUser(Table());
            Table().vSetCellText(iRow, iColumn, sLimit(iType));
            vEdited();
        });
        QObject::connect(&Table(), &CTable::itemChanged, [this](const QTableWidgetItem* pItem) {
            if (pItem->column() != 0)
                return;
            m_method.m_glp.m_autoChecks[static_cast<int>(m_types.at(pItem->row()))] =
                pItem->checkState() == Qt::Checked;
            vEdited();
        });
    }

    void vLoad() override
    {
        const QSignalBlocker notTheUser(Table());
        Table().vSetColumns(
            {{.sTitle = "Automatic check", .dWidth = 5},
             {.sTitle = "Limit", .bEditable = true, .range = {{0, kLargestLimit}}, .iDecimals = 5, .dWidth = 1.3},
             {.sTitle = "Unit"}});
        m_types.clear();
        for (const SGLPCheck& check : GLPChecks())
        {
            if (!bIsValidGlpType(check.iType, m_method.m_instr))
                continue;
            m_types.push_back(check.iType);
            const auto format = m_method.m_glp.LimitFormat(check.iType, m_method.iGetModel());
            const int iRow = Table().iInsertRow(-1, {GetGLPTypeText(check.iType, m_method.iGetModel()),
                                                     sLimit(check.iType), format ? format->sUnit : QString()});
            QTableWidgetItem& name = *Table().item(iRow, 0);
            name.setFlags(name.flags() | Qt::ItemIsUserCheckable);
            name.setCheckState(m_method.m_glp.bIsAutoCheck(check.iType) ? Qt::Checked : Qt::Unchecked);
            if (!format)
                Table().item(iRow, 1)->setFlags(Qt::NoItemFlags);
        }
    }

private:
    CTable& Table() const { return *pWidget<CTable>(); }

    QString sLimit(GLPType iType) const
    {
        const auto format = m_method.m_glp.LimitFormat(iType, m_method.iGetModel());
        return format ? sFixed(m_method.m_glp.dGetLimit(iType), format->iDecimals) : QString();
    }

    CUVMethod& m_method;
    std::vector<GLPType> m_types;
};

template <class Row>
void vAddRowButtons(CForm& form, CGridField<Row>& grid, std::vector<Row>& rows, int iMost, bool bMnemonics)
{
    CForm& buttons = form.Inline();
    buttons
        .Button(bMnemonics ? "&Add" : "Add Row",
                [&] { grid.vInsert(int(rows.size()), {rows.empty() ? Row() : rows.back()}); })
        .EnabledIf([&rows, iMost] { return std::ssize(rows) < iMost; });
    buttons
        .Button(bMnemonics ? "&Remove Last" : "Remove Last Row",
                [&] {
                    rows.pop_back();
                    grid.vInsert(0, {});
                })
        .EnabledIf([&rows] { return rows.size() > 1; });
}
} // namespace

std::function<bool()> CGLPPage::Offers(GLPType iType) const
{
    return [this, iType] { return bIsValidGlpType(iType, m_method.m_instr); };
}

CMethodGLPProp::CMethodGLPProp(CUVMethod& method) : CGLPPage("GLP/GMP", HelpTopic::MethodGLP, method)
{
    Form().Add({}, std::make_unique<CCheckListField>(method), 1);

    CForm& output = Form().Group("Results");
    CForm& folder = output.Inline("&Folder:");
    Blame(MethodField::GLPFolder, folder.Text({}, m_param.m_sFolder))
        .pWidget<QLineEdit>()
        ->setPlaceholderText("GLP in the data folder");
    folder.Button("&Select Folder...", [this] {
        if (QString sChosen = m_param.sGetGLPFolder(); bBrowseFolder(this, sChosen) && bIsSavePathCheck(sChosen))
        {
            m_param.m_sFolder = sChosen;
            UpdateData(false);
            SetModified();
        }
    });
    output.Text("Report &title:", m_param.m_sTitle, 80);
    output.Check("&Print each result at once", m_param.m_bAutoReport);
}

CMethodGLPStandardsProp::CMethodGLPStandardsProp(CUVMethod& method)
    : CGLPPage("GLP/GMP Standards", HelpTopic::MethodGLPStandards, method)
{
    vMirror([this] { m_shown = m_param.m_standards[m_iShown = m_param.m_iStandard]; },
            [this] { m_param.m_standards[m_iShown] = m_shown; });

    CForm& standard = Form().Group("Photometric accuracy and reproducibility", 3);
    CForm& what = standard.Inline("&Standard:");
    what.LiveChoice({}, m_param.m_iStandard,
                    [this] {
                        return CChoices<int>{{m_param.m_standards[0].m_sName, 0}, {m_param.m_standards[1].m_sName, 1}};
                    })
        .OnChange([this] { vReload(); });
    what.Choice("Certified &in:", m_shown.m_iDataMode, {"%T", "Abs"});
    what.Ranged("&Number of filters:", m_shown.m_iFilters, 1, SGLPCertifiedPoint::kMaxFilters);
    what.Check("Read from s&pectra", m_param.m_bScanPhotometric);
    CForm& names = standard.Inline("&Filters:");
    for (int i = 0; i < SGLPCertifiedPoint::kMaxFilters; ++i)
        names.Text({}, m_shown.m_filterNames[i], CUVSampleEntry::kMaxNameChars).EnabledIf([this, i] {
            return i < m_shown.m_iFilters;
        });
    Blame(MethodField::GLPStandard, Certificate(standard, m_shown, true));

    CForm& jp = Form().Group("Photometric accuracy JP", 2).VisibleIf(Offers(GLPType::JPPhotAccuracy));
    CForm& filter = jp.Inline("Fi&lter:");
    filter.Text({}, m_param.m_jpStandard.m_filterNames.front(), CUVSampleEntry::kMaxNameChars);
    filter.Ranged("R&epeatability:", m_param.m_dJPPhotRepeatability, 0, 1, 3)
        .Unit("Abs")
        .Step(0.001)
        .ToolTip("Twice as much is allowed above 0.5 Abs");
    Blame(MethodField::GLPStandardJP, Certificate(jp, m_param.m_jpStandard, false));
}

CField& CMethodGLPStandardsProp::Certificate(CForm& form, SGLPPhotStandard& standard, bool bMnemonics)
{
    using Point = SGLPCertifiedPoint;
    using Grid = CGridField<Point>;
    Grid& grid = Grid::AddTo(form, standard.m_points, [this, &standard] {
        Grid::CColumns columns{
            Grid::NumberColumn("Wavelength (nm)", &Point::m_dWavelength, m_method.m_instr.Info().wavelengths, 1)};
        const int iDecimals = standard.iDecimals();
        for (int i = 0; i < standard.m_iFilters; ++i)
            for (const auto& [pCaption, pValues] :
                 {std::pair("%s %d", &Point::m_values), {"+/- %s %d", &Point::m_tolerances}})
                columns.push_back({{.sTitle = sFormat(pCaption, sYModeName(standard.m_iDataMode), i + 1),
                                    .bEditable = true,
                                    .range = {{0, kLargestLimit}},
                                    .iDecimals = iDecimals,
                                    .dWidth = 1.3},
                                   [=, p = pValues](const Point& row) { return sFixed((row.*p)[i], iDecimals); },
                                   [=, p = pValues](Point& row, const QString& s) { (row.*p)[i] = s.toDouble(); }});
        return columns;
    });
    // Two tables share the page, so each asks for a few rows only and takes what room there is.
    grid.pWidget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    grid.pWidget()->setMinimumHeight(7 * fontMetrics().height());
    vAddRowButtons(form, grid, standard.m_points, SGLPPhotStandard::kMaxWavelengths, bMnemonics);
    return grid;
}

CMethodGLPConditionsProp::CMethodGLPConditionsProp(CUVMethod& method)
    : CGLPPage("GLP/GMP Conditions", HelpTopic::MethodGLPConditions, method)
{
    const CUVInstrParameters& instr = method.m_instr;
    CForm& columns = Form().Columns(1);
    CForm& left = columns.Group({}, 1);
    CForm& wavelengths = left.Group("Wavelengths");
    Wavelength(wavelengths, "&Baseline stability:", m_param.m_dStabilityWL);
    Wavelength(wavelengths, "&Noise level:", m_param.m_dNoiseWL);
    Wavelength(wavelengths, "Noise level (N&IR):", m_param.m_dNoiseNirWL).VisibleIf(Offers(GLPType::NoiseNir));

    if (instr.bHas(Feature::Photomultiplier))
    {
        CForm& level = left.Group("Keep the signal level found last");
        level.Check("For a single s&can of a line", m_param.m_bFixedConditions);
        level.Check("For re&peated scans of a line", m_param.m_bFixedRepeatConditions);
    }

    if (bIsValidJP(instr.m_iModel))
    {
        using Grid = CGridField<SGLPFilterItem>;
        CForm& jp = columns.Group("Wavelength accuracy JP", 1);
        jp.Ranged("R&epeatability:", m_param.m_dJPRepeatability, 0, 10, instr.iGetWavelengthPrecision())
            .Unit("nm")
            .Step(0.1);
        Grid& grid = Grid::AddTo(jp, m_param.m_filterItems, [&instr] {
            return Grid::CColumns{Grid::TextColumn("Filter", &SGLPFilterItem::m_sName, 40, 3),
                                  Grid::NumberColumn("Band (nm)", &SGLPFilterItem::m_dWavelength,
                                                     instr.Info().wavelengths, instr.iGetWavelengthPrecision())};
        });
        Blame(MethodField::GLPFilterItems, grid);
        vAddRowButtons(jp, grid, m_param.m_filterItems, SGLPFilterItem::kMaxItems, true);
    }

    if (!bHasFlatnessBlocks(instr.m_iModel))
        return;
    CForm& blocks = Form().Group("Baseline flatness");
    for (int i = 0; SGLPFlatnessBlock & block : m_param.m_blocks)
    {
        const auto bEnabled = [&block] { return block.m_bEnabled; };
        CForm& row = blocks.Inline();
        CField& enabled = row.Check(sFormat("Block &%d", ++i), block.m_bEnabled);
        if (i == 1)
            Blame(MethodField::GLPBlocks, enabled);
        Wavelength(row, "from", block.m_dStart).EnabledIf(bEnabled);
        Wavelength(row, "down to", block.m_dEnd).EnabledIf(bEnabled);
        row.Ranged("within +/-", block.m_dLimit, 0, 10, 4).Unit("Abs").Step(0.001).EnabledIf(bEnabled);
    }
}
