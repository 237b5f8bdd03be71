// The names under which the plain records are stored.

#include "framework/Fields.h"
#include "framework/Strings.h"
#include "libs/files/DispParamObj.h"
#include "libs/files/MasterDirObj.h"
#include "libs/files/ScanDataObj.h"
#include "libs/utility/Version.h"

CMasterDirObj::CMasterDirObj(QString sFileType, QString sDataKind)
    : m_sFileType(std::move(sFileType)), m_sDataKind(std::move(sDataKind)), m_sApplication(IDS_APP_TITLE),
      m_sVersion(sGetCurrentVersion())
{
}

void CMasterDirObj::vFields(CFields& f)
{
    f("FileType", m_sFileType);
    f("DataKind", m_sDataKind);
    f("Application", m_sApplication);
    f("Version", m_sVersion);
}

void CInstrParamsObj::vFields(CFields& f)
{
    f("ModelCode", m_iModelCode);
    f("InstType", m_iInstType);
    f("MeasurementSystem", m_iMeasurementSystem);
    f("Name", m_sInstrumentName);
    f("SolarPaintScan", m_bSolarPaintScan);
    f("Settings", m_settings);
}

void SRunHeader::vFields(CFields& f)
{
    f("Operator", m_sOperator);
    f("SerialNumber", m_sSerialNumber);
    f("ROMVersion", m_sROMVersion);
    f("Accessory", m_sAccessory);
    f("MethodFile", m_sMethodFile);
}

void CRunObj::vFields(CFields& f)
{
    SRunHeader::vFields(f);
    f("Instrument", m_instrument);
    f("Report", m_report);
}

void CScanDataObj::vFields(CFields& f)
{
    f("Name", m_sName);
    f("Comment", m_sComment);
    f("DateTime", m_sDateTime);
    f("FileName", m_sFileName);
    f("Run", m_run);
    f("RepIndex", m_iRepIndex);
    f("AverageRep", m_bAverageRep);
    f("Cell", m_iCell);
    f("Vial", m_iVial);
    f("Complete", m_bComplete);
    f("RunComplete", m_bRunComplete);
    f("YMode", m_iYMode);
    f("FirstX", m_dFirstX);
    f("StepX", m_dStepX);
    f("Corrections", m_corrections);
}

void CDispParamObj::vFields(CFields& f)
{
    f("Font", m_font);
    f("XLow", m_xRange.dLow);
    f("XHigh", m_xRange.dHigh);
    f("YLow", m_yRange.dLow);
    f("YHigh", m_yRange.dHigh);
    f("Layout", m_iLayout);
    f("LabelType", m_iLabelType);
    f("AnnotationMode", m_iAnnotationMode);
    f("XMode", m_iXMode);
    f("YMode", m_iYMode);
    f("XLabelInc", m_dXLabelInc);
    f("YLabelInc", m_dYLabelInc);
    f("XUnits", m_sXUnits);
    f("YUnits", m_sYUnits);
    f("Steps", m_stepTexts);
    f("CalcStepName", m_sCalcStepName);
    f("CalcStepParams", m_calcStepParams);
    f("IntegMethod", m_iIntegMethod);
    f("Sensitivity", m_iSensitivity);
    f("Threshold", m_dThreshold);
    f("Conc", m_dConc);
    f("KineticStart", m_dKineticStart);
    f("KineticEnd", m_dKineticEnd);
    f("KFactor", m_dKFactor);
}
