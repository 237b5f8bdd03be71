// The two tab-separated texts of a run.

#include "framework/Numbers.h"
#include "libs/quantitation/CalibFigures.h"
#include "libs/quantitation/PhotCheckResult.h"
#include "libs/quantitation/ResultTable.h"
#include "libs/quantitation/RunBlocks.h"
#include "libs/quantitation/StandardTable.h"
#include "libs/spectrum/ScanReport.h"
#include "modes/photometry/Strings.h"
#include "modes/photometry/UVPhotometryDoc.h"

#include <QTextStream>

namespace
{
/// An apostrophe keeps a spreadsheet from taking the value for a number, a date or a formula.
QString sProtectedRows(ConditionRowList rows, const QStringList& keys)
{
    for (SConditionRow& row : rows)
        row.sValue = (keys.contains(row.sKey) ? "'" : "") + sAsCell(row.sValue);
    return sRowsAsText(rows);
}

void vWriteRun(QTextStream& out, const CPhotometryRun& run, const QString& sFileName, ResultForm form)
{
    const SPhotSettings& settings = run.m_settings;
    const CMethodReportParam& report = settings.m_report;
    const bool bExport = form == ResultForm::Export;
    const auto vBlock = [&](bool bSelected, const auto& text) {
        if (const QString sText = bSelected ? text() : QString(); !sText.isEmpty())
            out << sText << '\n';
    };
    QStringList protectedKeys{"SampleName", "Comment", "InstSerialNumb"};
    if (bExport)
        protectedKeys << "ReportDate"
                      << "RunDateTime";

    vBlock(report.m_bReportDate || !bExport, [&] {
        return sProtectedRows({{"ReportDate", IDS_REPORT_DATE, GetCurrentDateTimeString()}}, protectedKeys);
    });
    out << sProtectedRows(RunInfoRows(run, sFileName), protectedKeys) << '\n';
    vBlock(report.m_bInstrumentBlock, [&] { return sProtectedRows(InstrumentRows(run, bExport), protectedKeys); });
    vBlock(report.m_bInstrumentBlock, [&] { return sRowsAsText(ParameterRows(run)); });
    if (const ConditionRowList rows = AccessoryRows(settings.m_instr);
        report.m_bAccessory && (!rows.empty() || settings.m_instr.m_iSamplingDevice == SamplingDevice::SixCell))
        out << sRowsAsText(rows) << '\n';

    vBlock(report.m_bStandards && run.bHasStandards(),
           [&] { return CStandardTable(run.m_standards).sText(report.m_bStandardComment); });
    vBlock(report.m_bCalibration, [&] { return GetCalibrationData(run); });
    vBlock(report.m_bSampleTable, [&] { return sCorrectionText(run.m_unknowns, true); });

    const CPhotCheckResult* pCheck = bExport ? run.m_pCheck.get() : nullptr;
    if (report.m_bResults && pCheck)
        out << pCheck->ReportTable(run.m_unknowns).sText() << '\n';
    else if (report.m_bResults)
        out << CResultTable(run.m_unknowns).sText(form, report.m_bSampleComment)
            << (bExport || !settings.bIsOnStage() ? "\n" : "");
    if (const QStringList summary = pCheck ? pCheck->Summary() : QStringList(); !summary.isEmpty())
        out << summary.join('\t') << "\n\n";
}
} // namespace

QString CUVPhotometryDoc::sGetText(ResultForm form) const
{
    QString sText;
    QTextStream out(&sText);
    vWriteRun(out, *m_pRun, sReportedName(), form);
    return sText;
}

void CUVPhotometryDoc::vSetAllReportItems()
{
    CMethodReportParam& report = m_pRun->m_settings.m_report;
    report.m_bRunDate = report.m_bInstrumentBlock = report.m_bCalibration = true;
    report.m_bStandards = report.m_bStandardComment = true;
    report.m_bResults = report.m_bSampleComment = true;
    report.m_bSampleTable = m_pRun->m_settings.bCorrectsConc();
}
