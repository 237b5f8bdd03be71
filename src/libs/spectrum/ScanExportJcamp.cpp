#include "framework/LongWork.h"
#include "framework/Strings.h"
#include "libs/spectrum/ScanExport.h"
#include "libs/spectrum/TextWriter.h"

#include <QDateTime>

#include <cmath>
#include <optional>
#include <utility>

namespace
{

constexpr qsizetype kLineLength = 80;

QString sNumber(double dValue)
{
    return QString::number(dValue + 0.0, 'G', 14);
}

QString sXUnits(const CUVScanData& data)
{
    if (data.bIsTimeScan())
        return "SECONDS";
    return data.eGetXMode() == XMode::Wavenumber ? "1/CM" : data.eGetXMode() == XMode::Energy ? "EV" : "NANOMETERS";
}

/// The units of the standard's list, with the factor that brings the shown values to them: it knows transmittance and
/// reflectance only as fractions.
std::pair<QString, double> YUnits(const CUVScanData& data)
{
    if (!data.bIsDerivative())
        switch (data.eGetYMode())
        {
        case YMode::Absorbance: return {"ABSORBANCE", 1};
        case YMode::Transmittance: return {"TRANSMITTANCE", 0.01};
        case YMode::Reflectance: return {"REFLECTANCE", 0.01};
        default: break;
        }
    return {"ARBITRARY UNITS", 1};
}

/// Writes a labelled record, on several lines if need be. Nothing in the value can start a record or a comment.
void vPutRecord(CTextWriter& text, const QString& sLabel, const QString& sValue)
{
    QString sSafe = sAsCell(sValue);
    for (const char* pMark : {"##", "$$"})
        while (sSafe.contains(pMark))
            sSafe.replace(pMark, QString(pMark).insert(1, ' '));

    const QString sRecord = "##" + sLabel + '=' + sSafe;
    // A view of what is left, so that a long value is not copied again for each line.
    QStringView rest(sRecord);
    while (!rest.isEmpty())
    {
        qsizetype nLength = std::min(rest.size(), kLineLength);
        if (const qsizetype nBlank = rest.lastIndexOf(' ', nLength); nLength < rest.size() && nBlank > kLineLength / 2)
            nLength = nBlank;
        text.vPut(rest.left(nLength).toString() + '\n');
        rest = rest.mid(nLength).trimmed();
    }
}

void vPutStart(CTextWriter& text, const QString& sTitle, const QString& sDataType)
{
    vPutRecord(text, "TITLE", sTitle);
    vPutRecord(text, "JCAMP-DX", "4.24");
    vPutRecord(text, "DATA TYPE", sDataType);
}

/// A block of a compound file has its number there.
void vPutHeader(CTextWriter& text, const CUVScanData& data, std::optional<int> blockId)
{
    const auto vPutIfAny = [&](const QString& sLabel, const QString& sValue) {
        if (!sValue.isEmpty())
            vPutRecord(text, sLabel, sValue);
    };
    vPutStart(text, data.GetNameForGraph(), data.bIsTimeScan() ? "UV/VIS TIME SCAN" : "UV/VIS SPECTRUM");
    if (blockId)
        vPutRecord(text, "BLOCK_ID", QString::number(*blockId));
    vPutRecord(text, "ORIGIN", IDS_APP_TITLE);
    vPutRecord(text, "OWNER", data.m_run.m_sOperator);
    if (const auto time = QDateTime::fromString(data.m_sDateTime, "HH:mm:ss, MM/dd/yyyy"); time.isValid())
    {
        vPutRecord(text, "DATE", time.toString("yy/MM/dd"));
        vPutRecord(text, "TIME", time.toString("HH:mm:ss"));
    }
    vPutIfAny("SPECTROMETER/DATA SYSTEM", data.m_run.GetInstModelForSelectType());
    vPutIfAny("SAMPLE DESCRIPTION", data.m_sComment);

    QStringList steps;
    for (const CStepPtr& pStep : data.ProcessList())
        steps << pStep->GetSaveText();
    vPutIfAny("DATA PROCESSING", steps.join("; "));
    vPutRecord(text, "XUNITS", sXUnits(data));
    vPutRecord(text, "YUNITS", YUnits(data).first);
}

/// Lines of an X and the whole-numbered Y values that follow from there.
void vPutEvenPoints(CTextWriter& text, SCurve curve, double dYScale)
{
    for (int i = 0; i < curve.iSize();)
    {
        QString sLine = sNumber(curve.x[i]);
        for (const int iFirst = i; i < curve.iSize(); ++i)
        {
            const QString sValue = ' ' + QString::number(std::llround(curve.y[i] * dYScale));
            if (i > iFirst && sLine.size() + sValue.size() > kLineLength)
                break;
            sLine += sValue;
        }
        text.vPut(sLine);
        text.vEndLine();
    }
}

void vPutPairs(CTextWriter& text, SCurve curve)
{
    for (int i = 0; i < curve.iSize(); ++i)
    {
        text.vPut(sNumber(curve.x[i]) + ", " + sNumber(curve.y[i]));
        text.vEndLine();
    }
}

void vPutBlock(CTextWriter& text, const CUVScanData& data, std::optional<int> blockId)
{
    // Readers disagree about marks for missing values, so such points are left out.
    const double dToUnits = YUnits(data).second;
    std::vector<double> x;
    std::vector<double> y;
    for (int i = 0; i < data.iGetNumPts(); ++i)
        if (const CDoublePt point = data.GetValue(i); std::isfinite(point.y))
        {
            x.push_back(point.x);
            y.push_back(point.y * dToUnits);
        }

    const auto step = UniformStep(x);
    const CDoubleRange yRange = ValueRange(y).value_or(CDoubleRange{});
    // The whole numbers are those of the shown values, whatever the units.
    const double dYScale = std::pow(10.0, data.iGetYPrecision() + kExportSpareDecimals) / dToUnits;
    // Many readers hold the whole numbers of the compact form in 32 bits.
    const bool bCompact = step && std::max(-yRange.dLow, yRange.dHigh) * dYScale < std::numeric_limits<qint32>::max();

    vPutHeader(text, data, blockId);
    vPutRecord(text, "XFACTOR", "1");
    vPutRecord(text, "YFACTOR", sNumber(bCompact ? 1 / dYScale : 1));
    if (!x.empty())
    {
        vPutRecord(text, "FIRSTX", sNumber(x.front()));
        vPutRecord(text, "LASTX", sNumber(x.back()));
        vPutRecord(text, "FIRSTY", sNumber(y.front()));
        vPutRecord(text, "MINY", sNumber(yRange.dLow));
        vPutRecord(text, "MAXY", sNumber(yRange.dHigh));
    }
    vPutRecord(text, "NPOINTS", QString::number(x.size()));
    if (bCompact)
    {
        vPutRecord(text, "DELTAX", sNumber(*step));
        vPutRecord(text, "XYDATA", "(X++(Y..Y))");
        vPutEvenPoints(text, {x, y}, dYScale);
    }
    else
    {
        // The label meant for pairs, XYPOINTS, is unknown to readers that take pairs under this one.
        vPutRecord(text, "XYDATA", "(XY..XY)");
        vPutPairs(text, {x, y});
    }
    vPutRecord(text, "END", {});
}

} // namespace

void vWriteJCAMP(QIODevice& out, const CScanDataList& spectra, const QString& sTitle)
{
    CTextWriter text(out);
    if (spectra.size() < 2)
    {
        for (const CUVScanData* pData : spectra)
            vPutBlock(text, *pData, std::nullopt);
        return;
    }

    // Several spectra make a compound file: a link block that holds one numbered block for each.
    vPutStart(text, sTitle, "LINK");
    vPutRecord(text, "BLOCKS", QString::number(spectra.size()));
    vInTurn(spectra, [&, iBlock = 0](const CUVScanData* pData) mutable { vPutBlock(text, *pData, ++iBlock); });
    vPutRecord(text, "END", {});
}
