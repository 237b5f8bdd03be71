#include "libs/method/MethodReportProp.h"

#include "libs/method/Strings.h"
#include "libs/method/UVMethod.h"

namespace
{

constexpr HelpTopic kPageID = HelpTopic::MethodReport;

/// Twelve values, bound to whichever list the measurement mode uses.
class CSpecifiedField : public CField
{
public:
    struct SBinding
    {
        SSpecifiedValues& values;
        QString sTitle;
        CDoubleRange range;
        bool bTimes;
    };

    explicit CSpecifiedField(std::function<SBinding()> binding) : CField(new CSpecList), m_binding(std::move(binding))
    {
        QObject::connect(&List(), &CTable::CellEdited, [this] {
            std::ranges::copy(List().WaveData(), m_binding().values.m_entries.begin());
            vEdited();
        });
    }

    void vLoad() override
    {
        const SBinding binding = m_binding();
        const QSignalBlocker notTheUser(List());
        List().vSetItemTitle(binding.sTitle);
        List().vSetWaveData(binding.values.m_entries, binding.range, 2);
    }

private:
    CSpecList& List() const { return *pWidget<CSpecList>(); }

    QString sStore() override
    {
        const QString sFault = sSpecListFault(List().iSpecListCheck());
        return m_binding().bTimes ? QString(sFault).replace("wavelength", "time") : sFault;
    }

    std::function<SBinding()> m_binding;
};

void vAddCaption(CForm& form, const QString& sPlace, SReportCaption& caption)
{
    CForm& row = form.Inline(sPlace + ':');
    row.Check("Name", caption.m_bShow).ToolTip("Prints the file's name, or your own text");
    row.Check("Own text", caption.m_bCustom).EnabledIf([&caption] { return caption.m_bShow; });
    row.Text({}, caption.m_sText, 80).EnabledIf([&caption] { return caption.m_bShow && caption.m_bCustom; });
}

} // namespace

CMethodReportProp::CMethodReportProp(const CMethodReportParam& report, const CUVInstrParameters& instr,
                                     std::function<void(const CMethodReportParam&)> apply, bool bGLP,
                                     OptionMode iOptionMode)
    : CEditorPage("Report", kPageID), m_ownReport(report), m_ownInstr(instr), m_iOwnOptionMode(iOptionMode),
      m_apply(std::move(apply))
{
    vBuild(bGLP);
}

CMethodReportProp::CMethodReportProp(CUVMethod& method)
    : CEditorPage("Report", kPageID), m_iOptionMode(method.m_iOptionMode), m_report(method.m_report),
      m_instr(method.m_instr)
{
    vBuild(false);
}

bool CMethodReportProp::OnApply()
{
    if (!m_apply)
        return true;
    if (const CMethodCheck fault = m_report.Check(bIsScan()))
    {
        pGetSheet()->SetActivePage(*this);
        vRefuse(*fault);
        return false;
    }
    m_apply(m_report);
    return true;
}

void CMethodReportProp::vBuild(bool bGLP)
{
    vAddOutput(Form().Group("Output"), bGLP);
    CForm& columns = Form().Columns(1);
    vAddItems(columns.Group("Items", 1), bGLP);
    vAddDataList(columns.Group("Data list", 1).VisibleIf([this, bGLP] { return bIsScan() && !bGLP; }));
    vReload(); // So that the fields of other modes ask for no room.
}

void CMethodReportProp::vAddOutput(CForm& form, bool bGLP)
{
    const auto bPrinted = [this] { return m_iOutput == Output::Printer; };
    if (!bGLP)
    {
        vMirror([this] {
            m_iOutput = m_report.m_bReportTemplate ? Output::Template
                        : m_report.m_bExcelReport  ? Output::Sheet
                                                   : Output::Printer;
        });
        CForm& target = form.Inline("&Send to:");
        target.Choice({}, m_iOutput, {"Printer", "Report sheet", "Report template"}).OnChange([this] {
            m_report.m_bExcelReport = m_iOutput == Output::Sheet;
            m_report.m_bReportTemplate = m_iOutput == Output::Template;
        });
        Blame(MethodField::ReportTemplate, target.Text("&Template:", m_report.m_sReportTemplate, 255))
            .ToolTip("The name by which the data system knows the template")
            .EnabledIf([this] { return m_report.m_bReportTemplate; });
    }

    CForm& page = form.Inline("Page:").EnabledIf(bPrinted);
    page.ChoiceOf({}, m_report.m_bLandscape, {{"Portrait", false}, {"Landscape", true}}).VisibleIf([this] {
        return bIsScan();
    });
    page.Button("&Font...", [this] {
        if (!m_report.m_lfPrintFont.bEdit(this, true))
            return;
        Form().vRefresh();
        SetModified();
    });
    page.Note([this] {
        return QString("%1, %2 pt").arg(m_report.m_lfPrintFont.m_sFaceName).arg(m_report.m_lfPrintFont.m_dPointSize);
    });
    vAddCaption(form, "Header", m_report.m_header);
    vAddCaption(form, "Footer", m_report.m_footer);
}

void CMethodReportProp::vAddItems(CForm& form, bool bGLP)
{
    form.Check("Report &date", m_report.m_bReportDate);
    form.Check("&Graph", m_report.m_bGraph);
    form.Check("R&un date", m_report.m_bRunDate);
    form.Check("&Instrument and parameters", m_report.m_bInstrumentBlock);
    form.Check("Accessor&y", m_report.m_bAccessory);
    if (bGLP)
        return;

    CForm& scan = form.Group().VisibleIf([this] { return bIsScan(); });
    scan.Check("&Processing steps", m_report.m_bProcessing);
    scan.Check("P&eak table", m_report.m_bPeakTable);
    scan.Check("&Kinetics", m_report.m_bKinetics).VisibleIf([this] { return bIsTime(); });
    scan.Check("&Wavelength data table", m_report.m_bDataTable).VisibleIf([this] { return !bIsTime(); });

    CForm& calculation = form.Group().VisibleIf(
        [this] { return m_iOptionMode != OptionMode::None && m_iOptionMode != OptionMode::GLP; });
    calculation.Check("Calculation &results", m_report.m_bCalcResults);
    calculation.Check("Calculation &conditions", m_report.m_bCalcConditions);
    calculation.Check("Color difference", m_report.m_bColorDifference).VisibleIf([this] {
        return m_iOptionMode == OptionMode::Color;
    });

    CForm& photometry = form.Group().VisibleIf([this] { return !bIsScan(); });
    photometry.Check("Sta&ndards", m_report.m_bStandards);
    photometry.Check("Comments of the standards", m_report.m_bStandardComment).EnabledIf([this] {
        return m_report.m_bStandards;
    });
    photometry.Check("&Calibration", m_report.m_bCalibration);
    photometry.Check("C&onc correction factors", m_report.m_bSampleTable).EnabledIf([this] {
        return m_instr.m_bUseSampleTable;
    });
    photometry.Check("&Results", m_report.m_bResults);
    photometry.Check("Comments of the samples", m_report.m_bSampleComment).EnabledIf([this] {
        return m_report.m_bResults;
    });
}

void CMethodReportProp::vAddDataList(CForm& form)
{
    using Report = CMethodReportParam;
    const auto bOn = [this] { return m_report.m_bDataList; };
    const auto Is = [this](DataListing iListing) {
        return [this, iListing] { return m_report.m_bDataList && m_report.m_iDataListing == iListing; };
    };
    const auto unit = [this] { return sXUnit(); };

    form.Check("Data &list", m_report.m_bDataList);
    form.Choice("P&oints:", m_report.m_iDataListing, {"All", "At an interval", "Specified"}).EnabledIf(bOn);

    const auto bInterval = Is(DataListing::Interval);
    Blame(MethodField::ListRange, form.Ranged("F&rom:", m_report.m_listRange.dLow, 0, Report::kMaxListX))
        .Unit(unit)
        .VisibleIf(bInterval);
    form.Ranged("To:", m_report.m_listRange.dHigh, 0, Report::kMaxListX).Unit(unit).VisibleIf(bInterval);
    form.Ranged("I&nterval:", m_report.m_dListInterval, Report::kMinListInterval, Report::kMaxListX)
        .Unit(unit)
        .VisibleIf(bInterval);

    const auto binding = [this]() -> CSpecifiedField::SBinding {
        if (bIsTime())
            return {m_report.m_times, "Time (s)", m_instr.Limits(Setting::ScanTime).range.Union({0, 0}), true};
        const auto range = CDoubleRange::Ordered(dCalcX(m_instr.dGetMinWL(), m_report.m_iXMode),
                                                 dCalcX(m_instr.dGetMaxWL(), m_report.m_iXMode));
        return {m_report.m_wavelengths, QString("Wavelength (%1)").arg(sXUnit()), range, false};
    };
    form.Add({}, std::make_unique<CSpecifiedField>(binding), 100).VisibleIf(Is(DataListing::Specified));
    form.Add(new QWidget, 1);
}

QString CMethodReportProp::sXUnit() const
{
    return bIsTime() ? "s" : QStringList{"nm", "cm-1", "eV"}.value(static_cast<int>(m_report.m_iXMode));
}
