#include "libs/spectrum/StdLineData.h"

#include "framework/File.h"
#include "framework/Numbers.h"
#include "libs/device/InstrParameters.h"

#include <QRegularExpression>
#include <QStringTokenizer>

#include <algorithm>

namespace
{

/// What both kinds of file hold: a heading of two words, then pairs of a wavelength and a value.
struct SPairFile
{
    QString sYName;
    std::vector<double> x;
    std::vector<double> y;
};

std::optional<SPairFile> ReadPairs(const QString& sPath)
{
    QString sText;
    try
    {
        sText = QString::fromUtf8(ReadFile(sPath));
    }
    catch (const CFileException&)
    {
        return std::nullopt;
    }

    static const QRegularExpression separator(R"([\s,;]+)");
    SPairFile file;
    for (const QStringView line : QStringTokenizer(sText, u'\n'))
    {
        const QStringList words = line.toString().section('#', 0, 0).split(separator, Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        if (words.size() != 2)
            return std::nullopt;
        if (file.sYName.isEmpty())
        {
            if (words[0].compare("nm", Qt::CaseInsensitive) != 0)
                return std::nullopt;
            file.sYName = words[1];
            continue;
        }
        const auto x = ParseNumber(words[0]);
        const auto y = ParseNumber(words[1]);
        // No instrument measures more; a longer file is refused before it costs more than the longest to read.
        if (!x || !y || *x <= 0 || file.x.size() == CUVInstrParameters::kMaxPoints)
            return std::nullopt;
        file.x.push_back(*x);
        file.y.push_back(*y);
    }
    return file.x.size() >= 2 && bRisesOrFalls(file.x) ? std::optional(file) : std::nullopt;
}

std::optional<YMode> ModeNamed(const QString& sName)
{
    for (const char* pAbsUnit : {"Abs", "O.D."})
        for (const YMode eMode :
             {YMode::Transmittance, YMode::Absorbance, YMode::SampleEnergy, YMode::ReferenceEnergy, YMode::Reflectance})
            if (sName.compare(sYModeName(eMode, pAbsUnit), Qt::CaseInsensitive) == 0)
                return eMode;
    return std::nullopt;
}

} // namespace

bool CStdLineData::bLoadStdLineFile(const QString& sPath)
{
    auto file = ReadPairs(sPath);
    const auto eMode = file ? ModeNamed(file->sYName) : std::nullopt;
    if (!eMode)
        return false;
    m_sName = sBaseName(sPath);
    vSetPoints(std::move(file->x), std::move(file->y), *eMode);
    return true;
}

bool CStdLineData::bLoadFctFile(const QString& sPath)
{
    const auto file = ReadPairs(sPath);
    if (!file || file->sYName.compare("Factor", Qt::CaseInsensitive) != 0)
        return false;

    // The product has a corner wherever either curve has one.
    const SCurve line = StoredCurve();
    std::vector<double> corners = file->x;
    corners.insert(corners.end(), line.x.begin(), line.x.end());
    std::ranges::sort(corners);
    corners.erase(std::unique(corners.begin(), corners.end(), bIsSameX), corners.end());

    std::vector<double> x;
    std::vector<double> y;
    for (const double dX : corners)
    {
        const auto value = ValueAt(line, dX);
        const auto factor = ValueAt({file->x, file->y}, dX);
        if (value && factor)
        {
            x.push_back(dX);
            y.push_back(*value * *factor);
        }
    }
    vSetPoints(std::move(x), std::move(y), eGetStoredYMode());
    return true;
}
