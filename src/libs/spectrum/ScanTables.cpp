#include "libs/spectrum/ScanTables.h"

#include "framework/Profile.h"
#include "libs/device/Conditions.h"
#include "libs/spectrum/Strings.h"
#include "libs/spectrum/UVTimeData.h"
#include "libs/utility/NumberText.h"

namespace
{

const char* const kPeakTableSection = "Processing/PeakTable";

QString sHeading(const QString& sName, const QString& sUnit)
{
    return sName + " (" + sUnit + ')';
}

STextTable Fields(std::vector<QStringList> rows)
{
    return {.rows = std::move(rows), .leftColumns = {0, 1}};
}

void vAppend(STextTable& table, const ConditionRowList& rows)
{
    for (const SConditionRow& row : rows)
        table.rows.push_back(row.bIsHeading() ? QStringList{row.sLabel} : QStringList{row.sLabel, row.sValue});
}

void vAppend(STextTable& table, const CSpectrumProcessStep& step)
{
    table.rows.push_back({step.GetProcName()});
    for (const SStepParam& param : step.Params())
        table.rows.push_back({param.sName, param.sValue});
}

/// The same X in another mode.
double dConvertX(double dX, XMode eFrom, XMode eTo)
{
    return eFrom == eTo ? dX : dCalcX(dCalcX(dX, eFrom), eTo);
}

XMode eListMode(const CUVScanData& data)
{
    return data.bIsTimeScan() ? data.eGetXMode() : data.ReportParam().m_iXMode;
}

/// The X values that the report parameters list, in the data's mode.
std::vector<double> ListedX(const CUVScanData& data)
{
    std::vector<double> x;
    for (const double dX : data.StoredCurve().x)
        x.push_back(dCalcX(dX, eListMode(data)));
    std::vector<double> listed = data.ReportParam().ListedValues(x, data.bIsTimeScan());
    for (double& dX : listed)
        dX = dConvertX(dX, eListMode(data), data.eGetXMode());
    return listed;
}

} // namespace

CPeakTableOptions::CPeakTableOptions()
{
    CProfile(kPeakTableSection).vLoad(*this);
}

void CPeakTableOptions::vSave()
{
    CProfile(kPeakTableSection).vSave(*this);
}

void CPeakTableOptions::vFields(CFields& f)
{
    f("PeakArea", m_bPeakArea);
}

STextTable PeakTable(const CUVScanData& data, bool bWithArea)
{
    constexpr int kAreaColumn = 5;
    const QString sX = data.GetXUnits();
    const QString sY = data.GetYUnits();
    const auto sXAt = [&](int iPoint) { return data.sFormatX(data.GetValue(iPoint).x); };
    const auto Columns = [&](QStringList cells) {
        if (!bWithArea)
            cells.removeAt(kAreaColumn);
        return cells;
    };

    STextTable table;
    table.headings =
        Columns({"Peak No.", sHeading("Start", sX), sHeading("Apex", sX), sHeading("End", sX), sHeading("Height", sY),
                 sHeading("Area", data.GetYXUnits()), sHeading("Valley", sX), sHeading("Valley", sY)});
    for (const CPeak& peak : data.PeakList())
        table.rows.push_back(Columns({QString::number(table.rows.size() + 1), sXAt(peak.iStart), sXAt(peak.iApex),
                                      sXAt(peak.iEnd), data.sFormatY(peak.dHeight), data.sFormatY(peak.dArea),
                                      sXAt(peak.iValley), data.sFormatY(data.GetValue(peak.iValley).y)}));
    return table;
}

STextTable KineticsTable(const CScanDataList& curves)
{
    constexpr int kFactorDigits = 7;
    const QString sSlopeUnit = (curves.empty() ? QString("Abs") : curves.front()->GetYUnits()) + "/min";
    const bool bNamed = curves.size() > 1;

    STextTable table;
    table.headings = {"Start (s)", "End (s)", "K factor", sHeading("Slope", sSlopeUnit), "Activity", "R", "R2"};
    if (bNamed)
    {
        table.headings.prepend("Sample");
        table.leftColumns = {0};
    }
    for (const CUVScanData* pCurve : curves)
    {
        const auto& curve = dynamic_cast<const CUVTimeData&>(*pCurve);
        const CUVKineticData rate = curve.KineticData();
        QStringList& row = table.rows.emplace_back();
        if (bNamed)
            row << curve.GetNameForGraph();
        row << curve.sFormatX(rate.dStartTime) << curve.sFormatX(rate.dEndTime)
            << UVDATASTREX2(rate.dKFactor, kFactorDigits);
        row << curve.sFormatKinetic(rate.dSlope) << curve.sFormatKinetic(rate.dActivity)
            << curve.sFormatCorrelation(rate.dR) << curve.sFormatCorrelation(rate.dR2);
    }
    return table;
}

STextTable DataListTable(const CUVScanData& data, bool bAllPoints)
{
    STextTable table{.headings = {data.GetXUnits(), data.GetYUnits()}};
    const int iXDecimals = data.iGetXPrecision();
    const int iYDecimals = data.iGetYPrecision();
    const auto vList = [&](CDoublePt point) {
        table.rows.push_back({UVDATASTREX(point.x, iXDecimals), UVDATASTREX(point.y, iYDecimals)});
    };

    if (bAllPoints || data.ReportParam().m_iDataListing == DataListing::AllPoints)
        for (int i = 0; i < data.iGetNumPts(); ++i)
            vList(data.GetValue(i));
    else
        for (const double dX : ListedX(data))
            vList({dX, data.dGetDataByXValue(dX)});
    return table;
}

QStringList SpecifyDataListing(const CUVScanData& data)
{
    const CMethodReportParam& report = data.ReportParam();
    QStringList texts;
    for (const auto& [bUsed, dX] : (data.bIsTimeScan() ? report.m_times : report.m_wavelengths).m_entries)
    {
        const auto value = ValueAt(data.Curve(), dConvertX(dX, eListMode(data), data.eGetXMode()));
        texts << (bUsed && value ? data.sFormatY(*value) : QString());
    }
    return texts;
}

STextTable SampleFields(const CUVScanData& data, bool bWithRunDate)
{
    STextTable table = Fields({{"Sample", data.GetNameForGraph()}, {"File name", data.m_sFileName}});
    if (bWithRunDate)
        table.rows.push_back({"Run Date", data.m_sDateTime});
    if (data.InstParam().m_iSamplingDevice == SamplingDevice::AutoSampler)
        table.rows.push_back({"Vial", CRT900Parameters::sVialsText({data.m_iVial})});
    table.rows.push_back({"Operator", data.m_run.m_sOperator});
    table.rows.push_back({"Comment", data.m_sComment});
    if (bIsAbsorptivityMode(data.eGetYMode()))
        table.rows.push_back({"Concentration", UVDATASTR(data.dGetConc())});
    return table;
}

STextTable InstrumentFields(const CUVScanData& data)
{
    const CRunConditions& run = data.m_run;
    STextTable table = Fields({{"Model", run.GetInstModelForSelectType()},
                               {"Serial Number", run.m_sSerialNumber},
                               {"ROM Version", run.m_sROMVersion}});
    if (const QString sOption = run.m_instr.sOptionText(run.m_sAccessory); !sOption.isEmpty())
        table.rows.push_back({"Option", sOption});
    return table;
}

STextTable ConditionFields(const CUVScanData& data, const QString& sMeasurementType)
{
    const QString sType = !sMeasurementType.isEmpty() ? sMeasurementType
                          : data.bIsTimeScan()        ? IDS_TIME_SCAN.sText()
                                                      : IDS_WAVELENGTH_SCAN.sText();
    STextTable table = Fields({{"Measurement Type", sType}});
    vAppend(table, ConditionRows(data.InstParam()));
    return table;
}

STextTable FieldsOf(const ConditionRowList& rows)
{
    STextTable table = Fields({});
    vAppend(table, rows);
    return table;
}

STextTable AccessoryFields(const CUVScanData& data)
{
    return FieldsOf(AccessoryRows(data.InstParam()));
}

bool bReportsProcessing(const CUVScanData& data)
{
    return data.ReportParam().m_bProcessing || (data.m_glpResult && !data.ProcessList().empty());
}

STextTable ProcessFields(const CUVScanData& data)
{
    STextTable table = Fields({});
    for (const CStepPtr& pStep : data.ProcessList())
        if (pStep->IsOutput())
            vAppend(table, *pStep);
    vAppend(table, CIntegrationStep(data.PeakSettings()));
    return table;
}
