#include "instrument/Coordinates.h"

#include "framework/Form.h"
#include "framework/Numbers.h"
#include "instrument/Strings.h"

namespace
{
std::vector<double> AxisValues(const SMatrixAxis& axis)
{
    // Rounded first, as 16.4 - 6.4 falls just short of 10.
    const int iStep = static_cast<int>(dRoundDigits(axis.dEnd - axis.dStart, kCoordinateDecimals)) / (axis.iCount - 1);
    std::vector<double> values;
    for (int i = 0; i < axis.iCount; ++i)
        values.push_back(dRoundDigits(axis.dStart + i * iStep, kCoordinateDecimals));
    return values;
}

std::optional<double> ParseCoordinate(const QString& sText, const CDoubleRange& range)
{
    const std::optional<double> number = ParseNumber(sText);
    if (!number || sText.back().isSpace())
        return std::nullopt;
    const double dValue = dRoundDigits(*number, kCoordinateDecimals);
    return range.bContains(dValue) ? std::optional(dValue) : std::nullopt;
}
} // namespace

std::vector<CDoublePt> MatrixPoints(const SMatrixAxis& x, const SMatrixAxis& y)
{
    std::vector<CDoublePt> points;
    for (const double dX : AxisValues(x))
        for (const double dY : AxisValues(y))
            points.push_back({dX, dY});
    return points;
}

QByteArray CoordinateFileBytes(std::span<const CDoublePt> points)
{
    QString sText;
    for (const CDoublePt& point : points)
        sText += sFixed(point.x, kCoordinateDecimals) + '\t' + sFixed(point.y, kCoordinateDecimals) + "\r\n";
    return sText.toUtf8();
}

std::optional<std::vector<CDoublePt>> ParseCoordinateFile(const QByteArray& bytes, const SSamplefolder& holder)
{
    std::vector<CDoublePt> points;
    for (const QString& sLine : QString::fromUtf8(bytes).replace("\r\n", "\n").split('\n', Qt::SkipEmptyParts))
    {
        const std::optional<double> x = ParseCoordinate(sLine.section('\t', 0, 0), holder.rangeX);
        const std::optional<double> y = ParseCoordinate(sLine.section('\t', 1, 1), holder.rangeY);
        if (!x || !y || std::ssize(points) == CXYStageParam::kMaxPoints)
            return std::nullopt;
        points.push_back({*x, *y});
    }
    return points;
}

CField& AddHolderFields(CForm& form, int& iHolder)
{
    QStringList names;
    for (int i = 0; i < CXYStageParam::iGetSamplefolderNum(); ++i)
        names << CXYStageParam::GetSamplefolder(i).sName;
    CField& list = form.Choice("Sample &Holder:", iHolder, names);

    const auto RangeText = [&iHolder](CDoubleRange (*pRangeOf)(int)) {
        return [&iHolder, pRangeOf] {
            return IDS_COORDINATE_RANGE.Format(pRangeOf(iHolder).dLow, pRangeOf(iHolder).dHigh);
        };
    };
    CForm& size = form.Group("Sample Size");
    size.Value("X coordinate input range:", RangeText(CXYStageParam::GetSampleRangeX));
    size.Value("Y coordinate input range:", RangeText(CXYStageParam::GetSampleRangeY));
    return list;
}
