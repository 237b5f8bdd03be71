#include "libs/quantitation/CalibFigures.h"
#include "libs/quantitation/PhotometryRun.h"
#include "libs/quantitation/ResultTable.h"
#include "libs/quantitation/StandardTable.h"
#include "libs/quantitation/Strings.h"
#include "libs/utility/NumberText.h"
#include "modes/photometry/PaneCommands.h"
#include "modes/photometry/UVPhotometryDoc.h"
#include "modes/photometry/UVUnknownListView.h"
#include "report/RunItems.h"

namespace
{
constexpr int kManualCoefficientDigits = 4;

QString sYesNo(bool bYes)
{
    return bYes ? IDS_YES : IDS_NO;
}

void vSetHeader(CDDEReport& record, const CPhotometryRun& run)
{
    const SPhotSettings& settings = run.m_settings;
    if (!settings.bUsesSampleTable())
    {
        record["SampleName"] = '\'' + settings.m_sName;
        record["Comment"] = '\'' + settings.m_sComment;
    }
    record["RunDateTime"] = '\'' + run.sShownDate();
    record["MeasurementMode"] =
        settings.m_instr.m_iMeasMode == MeasMode::XYPhotometry ? "Measure on In-plane Distribution" : "Photometry";

    // Templates compare these texts, which differ in case from the method editor's.
    static const QStringList types{"Wavelength", "Peak area", "Peak height", "Derivative", "Ratio"};
    record["QuantType"] = types.value(int(settings.m_quant.m_iQuantType));
    if (!settings.m_quant.bScans())
        record["QuantScanNumWavelengths"] = QString::number(settings.m_quant.m_wavelengths.size());
}

void vSetCalibration(CDDEReport& record, const CPhotometryRun& run)
{
    const SPhotSettings& settings = run.m_settings;
    const CMethodQuantParam& quant = settings.m_quant;
    // A run whose standards are still to be measured has neither a curve nor its kind.
    const bool bManual = run.bHasManualCalib() && quant.m_bManualCalib;
    if (run.bHasStandards() || bManual)
        record["CalibType"] = CalibTypeNames().value(int(quant.m_iCalibType));
    record["ConcUnit"] = quant.m_sConcUnit;
    record["LoLimit"] = settings.sFormatWavelength(quant.m_dLoLimit);
    record["HiLimit"] = settings.sFormatWavelength(quant.m_dHiLimit);
    if (bManual)
        record["ManualCalib"] = IDS_YES;
    else if (run.bHasStandards())
        record["ForceZero"] = sYesNo(quant.m_bForceZero);

    const CCalibCurve curve = run.Curve();
    if (curve.bIsEmpty() || quant.m_iCalibType == CalibType::Segmented)
        return;
    const CCalibSegment& polynomial = curve.Segments().front();
    for (int i = 0; i <= polynomial.m_iOrder; ++i)
    {
        const double dCoefficient = polynomial.m_adCoeff.at(i);
        record['A' + QString::number(i)] = run.bHasManualCalib()
                                               ? QString::number(dCoefficient, 'g', kManualCoefficientDigits)
                                               : sCoeffText(settings, polynomial, i);
    }
}

void vSetRatio(CDDEReport& record, const SPhotSettings& settings)
{
    const CMethodQuantParam& quant = settings.m_quant;
    record["UseBackground"] = sYesNo(quant.m_wavelengths.size() == 3);
    for (int i = 0; const double dFactor : quant.m_kFactors)
        record["KFactor" + QString::number(i++)] = QString::number(dFactor, 'g', settings.iGetYPrecision() + 1);
    record["RatioOperand"] = RatioOperandNames().value(int(quant.m_iRatioOperand));
}

void vSetListings(CDDEReport& record, const CDDEReportArray& array, const CPhotometryRun& run)
{
    // The readers of the tables of standards and samples expect a zero at the end.
    const QChar end = QChar::Null;
    if (run.bHasStandards())
        record["StandardData"] = array.sWriteListing("Std", CStandardTable(run.m_standards).sText(true) + end);
    if (const QString sFigures = GetCalibrationData(run); !sFigures.isEmpty())
        record["CalibData"] = array.sWriteListing("Cal", sFigures);

    const QString sResults = CResultTable(run.m_unknowns).sText(ResultForm::Record, true);
    record["UnknownData"] = array.sWriteListing("Smp", run.m_settings.bIsOnStage() ? sResults : sResults + end);
    if (const QString sFactors = sCorrectionText(run.m_unknowns, false); !sFactors.isEmpty())
        record["ConcCorrectionFactor"] = array.sWriteListing("Con", sFactors + end);
}
} // namespace

void CUVUnknownListView::vWriteReportData(CDDEReportArray& array)
{
    CUVPhotometryDoc& document = PhotometryDocOf(*this);
    const CPhotometryRun& run = document.Run();
    const SPhotSettings& settings = run.m_settings;
    array.vBegin(ReportMode::Photometry, document.GetPathName());
    CDDEReport& record = array.Add();
    record["FileName"] = document.GetTitle();
    vSetHeader(record, run);
    vSetRunItems(record, settings, settings.Conditions(ConditionsFor::Record));
    vSetListings(record, array, run);

    if (settings.m_iResultType == ResultType::Ratio)
        vSetRatio(record, settings);
    else if (settings.m_iResultType == ResultType::Calibration)
        vSetCalibration(record, run);
    if (CUVCalibGraphVector* pGraph = document.pGetGraph())
        record["CalibCurve"] = array.sWriteGraph("QT", pGraph->Metafile());
}
