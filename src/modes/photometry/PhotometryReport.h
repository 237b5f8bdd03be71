#pragma once

#include "libs/device/Conditions.h"
#include "libs/graph/TextTable.h"
#include "libs/quantitation/CalibFigures.h"

class CStrip;
class CUVPhotometryDoc;
class QPainter;
struct CPrintInfo;

/// The printed report of a run. One object serves one pass through the pages, and makes its long tables only once.
class CPhotometryReport
{
public:
    explicit CPhotometryReport(CUVPhotometryDoc& document) : m_document(document) {}

    void vPrintReportPage(QPainter& painter, CPrintInfo& info);

private:
    struct STables
    {
        STextTable standards;
        STextTable corrections;
        STextTable results;
    };

    STables MakeTables(const CStrip& strip) const;
    void vPrintTop(CStrip& strip) const;
    void vPrintRunInfo(CStrip& strip) const;

    CUVPhotometryDoc& m_document;
    std::optional<STables> m_tables;
};
