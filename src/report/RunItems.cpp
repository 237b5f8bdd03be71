#include "report/RunItems.h"

#include "libs/method/RunConditions.h"
#include "report/DDEReport.h"

void vSetRunItems(CDDEReport& record, const CRunConditions& run, const ConditionRowList& conditions)
{
    record["Operator"] = run.m_sOperator;
    record["InstModel"] = run.GetInstModelForSelectType();
    record["InstSerialNumb"] = '\'' + run.m_sSerialNumber;
    record["InstROMVersion"] = run.m_sROMVersion;

    const bool bOwnWordsFirst = run.m_instr.GetOptionName().isEmpty() && !run.m_sAccessory.isEmpty();
    record["OptionName"] = (bOwnWordsFirst ? "'" : "") + run.m_instr.sOptionText(run.m_sAccessory);

    for (const ConditionRowList& rows : {conditions, AccessoryRows(run.m_instr, ConditionsFor::Record)})
    {
        for (const SConditionRow& row : rows)
            record[row.sKey] = row.sValue;
    }
}
