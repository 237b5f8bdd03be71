#include "tools/DataListing.h"

#include "framework/Numbers.h"
#include "libs/method/SpecifySpec.h"
#include "tools/Strings.h"
#include "tools/ToolSupport.h"

STextTable SpecifiedValuesTable(const CUVSpectrumVector& spectra, CSpecifySpec wavelengths)
{
    constexpr size_t kMostRows = 10;
    if (spectra.GetSize() == 0)
        return {};
    const CUVScanData& first = spectra.DataAt(0);
    wavelengths.vXAxisModeChange(first.eGetXMode(), true);

    STextTable table{.headings = {IDS_SAMPLE_NAME_COLUMN}, .leftColumns = {0}};
    for (const double dX : wavelengths.Used())
        table.headings << first.sFormatX(dX) + first.GetXUnits() + '(' + first.GetYUnits() + ')';

    for (const CUVScanData* pData : spectra.VisibleData())
    {
        if (table.rows.size() == kMostRows)
            break;
        QStringList& row = table.rows.emplace_back(QStringList{pData->GetNameForGraph()});
        for (const double dListed : wavelengths.Used())
        {
            // An end of the spectrum may be reached through rounding only, and is then not passed.
            const double dX = dRoundDecimals(dListed, first.iGetXPrecision());
            const bool bCovered = pData->iGetNumPts() > 0 && RoundedXRange(*pData).bContains(dX);
            row << (bCovered ? first.sFormatY(pData->dGetDataByXValue(pData->GetXValueRange().dClamp(dX))) : QString());
        }
    }
    return table;
}
