#include "report/RptDataItem.h"

#include <QHash>

namespace
{
struct SItemList : std::vector<CRptDataItem>
{
    /// Gives the blank-separated names consecutive identifiers.
    void vAdd(int iFirstId, const QString& sNames)
    {
        for (const QString& sName : sNames.split(' '))
        {
            const bool bGraph = sName.endsWith("Graph") || sName == "CalibCurve";
            push_back({sName, iFirstId++, bGraph ? RptItemKind::Graph : RptItemKind::Text});
        }
    }

    void vAddNumbered(int iFirstId, const QString& sStem, int iCount)
    {
        for (int i = 0; i < iCount; ++i)
            push_back({sStem + QString::number(i + 1), iFirstId + i});
    }

    void vAddColorBlocks(int iFirstId, int iFirstIlluminant, int iLastIlluminant)
    {
        constexpr int kIlluminantD = 3;
        for (int iIlluminant = iFirstIlluminant; iIlluminant <= iLastIlluminant; ++iIlluminant)
        {
            QStringList quantities = ColorItemQuantities();
            if (iIlluminant == kIlluminantD)
                quantities << "WindexW"
                           << "WindexTW";
            for (const int iObserver : {0, 1})
            {
                for (const QString& sQuantity : quantities)
                    push_back({sColorItemPrefix(iIlluminant, iObserver) + sQuantity, iFirstId++});
            }
        }
    }
};

std::vector<CRptDataItem> MakeDictionary()
{
    SItemList items;
    // The report and the run
    items.vAdd(1000, "ReportMode BookName SpectrumNum ReportDate SampleName FileName RunDateTime Operator Comment "
                     "InstModel InstSerialNumb InstROMVersion OptionName PathFileName");
    // Measuring conditions
    items.vAdd(1014,
               "MeasurementMode DataMode SlitMode SlitValue PMTVoltage SwitchingMode SwitchWavelength BaselineMode "
               "Attenuate ZeroCorrect NirSlitMode NirSlitValue Pbs NirCorrect DTChangeWave NirLampMode PathLength "
               "PMTVoltageS PMTVoltageR VacuumInstrumentCompartment VacuumSampleCompartment Delay D2Lamp WILamp "
               "PathCorrect RSReverse AutoZeroBeforeEachRun SippingTime WaitTime AirPurgeTime Temperature");
    items.vAdd(1045, "StartWavelength EndWavelength ScanSpeed WaveScanSmoothing NirScanSpeed WaveScanSamplingIntervals "
                     "WaveScanSamplingMode Replicates CycleTime WavelengthOfAutoZeroBeforeEachRun "
                     "SpeedChangeWavelength UVScanSpeed DataInterval MultiScan MultiScanList");
    items.vAdd(1060, "MeasurementTime Wavelength TimeScanSamplingIntervals TimeScanSmoothing CellCycleTime DwellTime "
                     "AutoZeroMeasurementEachCycle");
    // Quantitation
    items.vAdd(1067, "QuantType CalibType ManualCalib QuantScanNumWavelengths ForceZero ConcUnit ConcDecimalPlace "
                     "LoLimit HiLimit IntegrationTime ConcCorrectionFactor");
    items.vAdd(1078,
               "PeakApex PeakRange IntegMethod Threshold Sensitivity DerivOrder DerivSmoothOrder DerivWindow "
               "FixedWaveLength UseBackground KFactor0 KFactor1 KFactor2 RatioOperand A0 A1 A2 A3 NumWavelengths");
    items.vAddNumbered(1097, "Wavelength", 6);
    // Wavelength scans
    items.vAdd(1103, "ProcessList WaveScanGraph WaveScanDataList WaveScanSmoothStepBody WaveScanSmoothStepColumns "
                     "WaveScanSmoothStepColHeadings WaveScanPeakList");
    items.vAddNumbered(1110, "SpecVal_", 12);
    items.vAdd(1122, "WaveScanDataListOverWrite WaveScanAllDataList");
    // Time scans
    items.vAdd(1124, "TimeScanGraph TimeScanDataList TimeScanSmoothStepBody TimeScanSmoothStepColumns "
                     "TimeScanSmoothStepColHeadings TimeScanPeakList");
    items.vAdd(1148, "TimeScanKineticsMinTime TimeScanKineticsMaxTime TimeScanKineticsKFactor TimeScanKineticsSlope "
                     "TimeScanKineticsActivity TimeScanKineticsR TimeScanKineticsR2");
    items.vAddNumbered(1130, "TimeVal_", 12);
    items.vAdd(1142, "TimeScanDataListOverWrite TimeScanAllDataList");
    // Photometry results
    items.vAdd(1144, "CalibCurve CalibData StandardData UnknownData");
    // Colour and applied results
    items.vAddColorBlocks(1155, 0, 3);
    items.vAdd(1391, "ColorHVCColor ColorHVCNColor ColorYindex ColorDataList ColorWPLTFact");
    items.vAddColorBlocks(1412, 4, 7);
    items.vAdd(1396, "ThickMes ThickCalc ThickFact AppliDaylight AppliIangle AppliRefrective AppliThkThreshold "
                     "AppliThkStdThickness AppliThickness AppliDiffThickness AppliPeakList AppliSummation AppliFactor "
                     "AppliSola AppliSolafactor AppliCorrectFactor");
    items.vAdd(1644, "ColorNameA ColorNameB ColorNameC ColorNameD ColorNameU1 ColorNameU2 ColorNameU3 ColorNameU4");
    // Nucleic acids
    items.vAdd(1652,
               "DnaCalcMode DnaBackground DnaConcFactor DnaUpperLimit DnaLowerLimit DnaExpectedRatio DnaPConcK0 "
               "DnaPConcK1 DnaPConcK2 DnaMConcK0 DnaMConcK1 DnaMConcK2 DnaMConcK3 DnaConcUnit DnaCalcWL1 DnaCalcWL2 "
               "DnaSequenceA DnaSequenceC DnaSequenceG DnaSequenceT DnaSequence DnaE1 DnaE2 DnaE3 DnaFcp DnaCalcWL "
               "DnaConcUnitLDNA DnaConc DnaPConc DnaMConc DnaPure DnaCalcFlag DnaCalcRatio DnaData230 DnaDataWL1 "
               "DnaDataWL2 DnaDataBackground DnaCalcOConc DnaCalcLConc DnaCalcAfcp DnaDataWL");
    return items;
}
} // namespace

const std::vector<CRptDataItem>& theRptDataItems()
{
    static const std::vector<CRptDataItem> items = MakeDictionary();
    return items;
}

const CRptDataItem* pFindRptDataItem(const QString& sName)
{
    static const auto index = [] {
        QHash<QString, const CRptDataItem*> byName;
        for (const CRptDataItem& item : theRptDataItems())
            byName.insert(item.m_sName.toCaseFolded(), &item);
        return byName;
    }();
    return index.value(sName.toCaseFolded());
}

QString sColorItemPrefix(int iIlluminant, int iObserver)
{
    static const QStringList illuminants{"A", "B", "C", "D", "U1_", "U2_", "U3_", "U4_"};
    return "Color" + illuminants.at(iIlluminant) + (iObserver == 0 ? "2" : "10");
}

const QStringList& ColorItemQuantities()
{
    static const QStringList quantities = QString("X Y Z Ls as bs L a b us vs sx sy stdX stdY stdZ "
                                                  "dEsab dEuv dEab dLs das dbs dL da db dus dvs DomiWave StmFn")
                                              .split(' ');
    return quantities;
}
