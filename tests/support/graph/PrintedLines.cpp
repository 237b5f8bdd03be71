#include "support/graph/PrintedLines.h"

#include "libs/graph/PageDecorations.h"
#include "support/Analyst.h"

std::vector<QStringList> PrintedLines(const std::function<void(CStrip&)>& report, const SPageMargins* pMargins)
{
    struct CPages : CPrintable
    {
        void OnPrint(QPainter& painter, CPrintInfo& info) override { print(painter, info); }
        std::function<void(QPainter&, CPrintInfo&)> print;
    } pages;
    pages.print = [&](QPainter& painter, CPrintInfo& info) {
        CStrip strip(painter, info, CLogFont());
        report(strip);
        strip.vFinish();
        if (!pMargins)
            return;
        vPrintFileNameLine(painter, info.m_rectDraw, *pMargins);
        vPrintPageHeader(painter, info, *pMargins);
    };
    UsePdfPrinter(TempPath("strip.pdf"));
    EXPECT_EQ(Print(pages, true), PrintResult::Printed);

    std::vector<QStringList> result;
    for (const QString& sPage : PdfPages(TempPath("strip.pdf")))
    {
        QStringList& lines = result.emplace_back();
        for (const QString& sLine : sPage.split('\n'))
            if (!sLine.simplified().isEmpty())
                lines << sLine.simplified();
    }
    return result;
}
