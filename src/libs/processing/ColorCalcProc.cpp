#include "libs/processing/ColorCalcProc.h"

#include "framework/File.h"
#include "framework/Numbers.h"
#include "libs/processing/Strings.h"

#include <algorithm>
#include <cmath>

namespace
{
using SObserver = colorval_rec::SObserver;

STristimulus Weigh(const CColorSpectrum& percent, const CColorSpectrum& power, const SObserver& observer)
{
    STristimulus sum{0, 0, 0};
    double dNorm = 0;
    for (int i = 0; i < kColorPoints; ++i)
    {
        sum.X += percent[i] * power[i] * observer.x[i];
        sum.Y += percent[i] * power[i] * observer.y[i];
        sum.Z += percent[i] * power[i] * observer.z[i];
        dNorm += power[i] * observer.y[i];
    }
    return {sum.X / dNorm, sum.Y / dNorm, sum.Z / dNorm};
}

CColorSpectrum AllTheLight()
{
    CColorSpectrum percent;
    percent.fill(100);
    return percent;
}

// The constants file.

using CRows = std::vector<QStringList>;

CRows TableRows(const QByteArray& text)
{
    CRows rows;
    for (const QString& sLine : QString::fromUtf8(text).split('\n'))
        if (const QString sRow = sLine.trimmed(); !sRow.isEmpty() && !sRow.startsWith('#'))
            rows.push_back(sRow.split('\t'));
    return rows;
}

/// The numbers under a heading; nothing unless all of them are numbers and none is negative.
std::optional<CColorSpectrum> Column(const CRows& rows, int iColumn)
{
    CColorSpectrum values;
    for (int i = 0; i < kColorPoints; ++i)
    {
        const auto value = ParseNumber(rows[i + 1][iColumn]);
        if (!value || *value < 0)
            return std::nullopt;
        values[i] = *value;
    }
    return values;
}

bool bIsBlankColumn(const CRows& rows, int iColumn)
{
    return std::all_of(rows.begin() + 1, rows.end(), [&](const auto& row) { return row[iColumn].trimmed() == "-"; });
}

bool bHasTheWavelengths(const CRows& rows)
{
    for (int i = 0; i < kColorPoints; ++i)
        if (ParseNumber(rows[i + 1].first()) != dColorWavelength(i))
            return false;
    return true;
}

/// Every formula divides by the white's three values.
bool bGivesAWhite(const CColorSpectrum& power, const SObserver& observer)
{
    const STristimulus white = Weigh(AllTheLight(), power, observer);
    return white.bIsKnown() && white.X > 0 && white.Z > 0;
}

std::optional<colorval_rec> ParseConstants(const QByteArray& text)
{
    constexpr qsizetype kColumns = 1 + 3 * kObservers.size() + kIlluminants.size();
    const CRows rows = TableRows(text);
    if (rows.size() != 1 + kColorPoints ||
        std::ranges::any_of(rows, [](const QStringList& row) { return row.size() != kColumns; }) ||
        !bHasTheWavelengths(rows))
        return std::nullopt;

    colorval_rec constants;
    int iColumn = 1;
    for (SObserver& observer : constants.observers)
        for (CColorSpectrum* pFunction : {&observer.x, &observer.y, &observer.z})
        {
            const auto values = Column(rows, iColumn++);
            if (!values)
                return std::nullopt;
            *pFunction = *values;
        }
    for (auto& [sName, power] : constants.illuminants)
    {
        sName = rows.front()[iColumn].trimmed();
        power = Column(rows, iColumn);
        const auto bSees = [&power](const SObserver& observer) { return bGivesAWhite(*power, observer); };
        if (sName.isEmpty() ||
            !(power ? std::ranges::all_of(constants.observers, bSees) : bIsBlankColumn(rows, iColumn)))
            return std::nullopt;
        ++iColumn;
    }
    return constants;
}

// The dominant wavelength.

/// Beyond 700 nm the spectrum locus stands still, and that of the 10 degree observer even turns back.
constexpr int kRedEnd = int((700 - kColorFirstWL) / kColorStep);

CDoublePt Locus(const SObserver& observer, int iPoint)
{
    const double dSum = observer.x[iPoint] + observer.y[iPoint] + observer.z[iPoint];
    return {observer.x[iPoint] / dSum, observer.y[iPoint] / dSum};
}

/// Where the line from the white through the colour meets a straight piece of the diagram's border.
struct SMeeting
{
    double dDistance; ///< From the white, in distances of the colour; negative on the opposite side.
    double dAlong;    ///< From 0 at the start of the piece to 1 at its end.
};

std::optional<SMeeting> Meet(CDoublePt white, CDoublePt color, CDoublePt from, CDoublePt to)
{
    const auto dCross = [](CDoublePt a, CDoublePt b) { return a.x * b.y - a.y * b.x; };
    const CDoublePt ray{color.x - white.x, color.y - white.y};
    const CDoublePt piece{to.x - from.x, to.y - from.y};
    const CDoublePt offset{from.x - white.x, from.y - white.y};
    const double dAlong = dCross(offset, ray) / dCross(ray, piece);
    constexpr double kSlack = 1e-9;
    if (!(dAlong >= -kSlack && dAlong <= 1 + kSlack))
        return std::nullopt;
    return SMeeting{dCross(offset, piece) / dCross(ray, piece), dAlong};
}

void vCalcMWL(cresult_rec& values, const cresult_rec& whiteValues, const SObserver& observer)
{
    if (!bIsComputed(values.x))
        return;
    const CDoublePt color{values.x, values.y};
    const CDoublePt white{whiteValues.x, whiteValues.y};
    if (std::hypot(color.x - white.x, color.y - white.y) < 1e-9)
    {
        values.dPurity = 0;
        return;
    }

    double dComplementary = kNotComputed;
    for (int i = 0; i < kRedEnd; ++i)
        if (const auto meeting = Meet(white, color, Locus(observer, i), Locus(observer, i + 1)))
        {
            const double dWavelength = dColorWavelength(i) + kColorStep * meeting->dAlong;
            if (meeting->dDistance > 0)
            {
                values.dDominantWL = dWavelength;
                values.dPurity = 100 / meeting->dDistance;
                return;
            }
            dComplementary = -dWavelength;
        }
    if (const auto purple = Meet(white, color, Locus(observer, 0), Locus(observer, kRedEnd)))
    {
        values.dDominantWL = dComplementary;
        values.dPurity = 100 / purple->dDistance;
    }
}
} // namespace

std::optional<CColorSpectrum> ColorSpectrum(SCurve curve)
{
    CColorSpectrum values;
    for (int i = 0; i < kColorPoints; ++i)
        values[i] = ValueAt(curve, dColorWavelength(i)).value_or(kNoValue);
    return bAllFinite(values) ? std::optional(values) : std::nullopt;
}

QString sObserverName(Observer iObserver)
{
    return iObserver == Observer::TwoDegrees ? IDS_OBSERVER_2 : IDS_OBSERVER_10;
}

QStringList ObserverNames()
{
    return {IDS_OBSERVER_2, IDS_OBSERVER_10};
}

CColorCalcProc::CColorCalcProc() : m_constants(ParseConstants(ShippedConstants()).value()) {}

QByteArray CColorCalcProc::ShippedConstants()
{
    return ReadFile(":/processing/ColorConstants.txt");
}

bool CColorCalcProc::bLoadConstants(const QByteArray& text)
{
    const auto constants = ParseConstants(text);
    if (constants)
        m_constants = *constants;
    return constants.has_value();
}

QStringList CColorCalcProc::IllumiNames() const
{
    QStringList names;
    for (const auto& illuminant : m_constants.illuminants)
        names << illuminant.sName;
    return names;
}

STristimulus CColorCalcProc::Tristimulus(const CColorSpectrum& percent, SViewing viewing) const
{
    const auto& power = Table(viewing.iIlluminant).power;
    return power ? Weigh(percent, *power, m_constants.observers[size_t(viewing.iObserver)]) : STristimulus{};
}

STristimulus CColorCalcProc::White(SViewing viewing) const
{
    return Tristimulus(AllTheLight(), viewing);
}

cresult_rec CColorCalcProc::Calculate(const CColorSpectrum& percent, SViewing viewing) const
{
    const STristimulus white = White(viewing);
    cresult_rec values = ColorValues(Tristimulus(percent, viewing), white);
    vCalcMWL(values, ColorValues(white, white), m_constants.observers[size_t(viewing.iObserver)]);
    return values;
}

colorresult_rec CColorCalcProc::Calculate(const CColorSpectrum& percent) const
{
    colorresult_rec results;
    for (const Observer iObserver : kObservers)
    {
        for (const Illuminant iIlluminant : kIlluminants)
            results.blocks[{iIlluminant, iObserver}] = Calculate(percent, {iIlluminant, iObserver});
        const SViewing daylight{Illuminant::D65, iObserver};
        const STristimulus white = White(daylight);
        results.whiteness[size_t(iObserver)] =
            Whiteness(results.blocks[daylight], ColorValues(white, white), iObserver);
    }
    results.dYellowIndex = dYellowIndex(results.blocks[{Illuminant::C, Observer::TwoDegrees}].xyz);
    return results;
}

colordiffresult_rec CColorCalcProc::ExecColorDiffCalc(const STristimulus& sample, const STristimulus& standard,
                                                      SViewing viewing) const
{
    const STristimulus white = White(viewing);
    return ColorDifference(ColorValues(sample, white), ColorValues(standard, white));
}
