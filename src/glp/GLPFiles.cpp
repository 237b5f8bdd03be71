#include "glp/GLPFiles.h"

#include "framework/Fields.h"

namespace
{
const QString kResultKey = "GLPResult";
} // namespace

QCborMap ResultRecords(const CGLPResult& result)
{
    return {{kResultKey, ToCbor(result)}};
}

std::optional<CGLPResult> StoredResult(const QCborMap& records)
{
    std::optional<CGLPResult> result;
    if (records.contains(kResultKey))
        vFromCbor(records.value(kResultKey), result);
    return result;
}

void CGLPResultDataObj::vFields(CFields& f)
{
    f("Title", m_sTitle);
    f("Operator", m_sOperator);
    f("ModelName", m_sModelName);
    f("InstType", m_iInstType);
    f("MeasurementSystem", m_iMeasurementSystem);
    f("TestDate", m_sTestDate);
    f("RomVersion", m_sRomVersion);
    f("SerialNumber", m_sSerialNumber);
    f("Accessory", m_sAccessory);
    f("FileName", m_sFileName);

    std::vector<CGLPResult> results;
    for (const auto& [iType, result] : m_results)
        results.push_back(result);
    f("Results", results);
    if (f.bIsLoading())
        for (const CGLPResult& result : results)
            m_results[result.m_iType] = result;
}
