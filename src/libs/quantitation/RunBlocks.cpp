#include "libs/quantitation/RunBlocks.h"

#include "libs/data/Data2D.h"

#include "libs/quantitation/PhotCheckResult.h"
#include "libs/quantitation/PhotometryRun.h"
#include "libs/quantitation/Strings.h"
#include "libs/utility/RunMark.h"

ConditionRowList RunInfoRows(const CPhotometryRun& run, const QString& sFileName)
{
    const SPhotSettings& settings = run.m_settings;
    ConditionRowList rows;
    if (!settings.bUsesSampleTable())
        rows.push_back({"SampleName", IDS_SAMPLE_LABEL, settings.m_sName});
    rows.push_back({"FileName", IDS_FILE_NAME, sMarkedIfIncomplete(sFileName, settings.m_bComplete)});
    if (settings.m_report.m_bRunDate)
        rows.push_back({"RunDateTime", IDS_RUN_DATE, run.sShownDate()});
    rows.push_back({"Operator", IDS_OPERATOR, settings.m_sOperator});
    if (!settings.bUsesSampleTable())
        rows.push_back({"Comment", IDS_COMMENT, settings.m_sComment});
    return rows;
}

QStringList HiddenRunInfoLabels(const CPhotometryRun& run)
{
    if (!run.m_settings.bUsesSampleTable())
        return {};
    return {IDS_SAMPLE_LABEL, IDS_COMMENT};
}

ConditionRowList InstrumentRows(const CPhotometryRun& run, bool bWithCellMode)
{
    const SPhotSettings& settings = run.m_settings;
    ConditionRowList rows{{{}, IDS_INSTRUMENT},
                          {"InstModel", IDS_MODEL, settings.GetInstModelForSelectType()},
                          {"InstSerialNumb", IDS_SERIAL_NUMBER, settings.m_sSerialNumber},
                          {"InstROMVersion", IDS_ROM_VERSION, settings.m_sROMVersion}};

    QString sOption = settings.m_instr.sOptionText(settings.m_sAccessory);
    if (run.m_pCheck || !bWithCellMode)
    {
        const QString sDevice = run.m_pCheck ? run.m_pCheck->sGetOptionName() : settings.m_instr.GetOptionName();
        sOption = (sDevice + ' ' + settings.m_sAccessory).trimmed();
    }
    if (!sOption.isEmpty())
        rows.push_back({"OptionName", IDS_OPTION, sOption});
    return rows;
}

ConditionRowList ParameterRows(const CPhotometryRun& run)
{
    ConditionRowList rows = run.m_settings.Conditions();
    rows.insert(rows.begin(), {{}, IDS_INSTRUMENT_PARAMETERS});
    return rows;
}
