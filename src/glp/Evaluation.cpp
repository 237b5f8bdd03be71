#include "glp/Evaluation.h"

#include "framework/Numbers.h"
#include "framework/ResourceString.h"
#include "glp/Figures.h"
#include "libs/method/MethodOptions.h"
#include "libs/processing/LeastSquares.h"

namespace
{
constexpr int kBaselineDecimals = 5;

GLPJudgement Judgement(double dFigure, double dLimit)
{
    // Both are decimal numbers of a few digits, which doubles hold only nearly.
    constexpr double kSlack = 1e-9;
    if (!std::isfinite(dFigure))
        return GLPJudgement::NotMeasurable;
    return std::abs(dFigure) <= dLimit + kSlack ? GLPJudgement::Ok : GLPJudgement::Ng;
}

QString sSigned(double dValue, int iDecimals)
{
    return (dRoundDecimals(dValue, iDecimals) > 0 ? "+" : "") + sFixed(dValue, iDecimals);
}

QString sPeakText(const CUVScanData& scan, CDoublePt peak)
{
    return sFormat("%1 nm, %2 %3", scan.sFormatX(peak.x), scan.sFormatY(peak.y), scan.GetYUnits());
}

/// The highest and lowest as they are printed, so that the figure taken from them is that of the printed ones.
std::optional<CDoubleRange> Rounded(std::optional<CDoubleRange> spread, int iDecimals)
{
    return spread ? std::optional(
                        CDoubleRange{dRoundDecimals(spread->dLow, iDecimals), dRoundDecimals(spread->dHigh, iDecimals)})
                  : std::nullopt;
}

QString sSpreadText(std::optional<CDoubleRange> spread, int iDecimals)
{
    return spread ? sFormat("Max. %1, Min. %2", sFixed(spread->dHigh, iDecimals), sFixed(spread->dLow, iDecimals))
                  : QString();
}

/// One for each scan; none at all if a scan has no peak.
std::vector<CDoublePt> Peaks(const CScanDataList& scans, double dTarget, PeakChoice choice)
{
    std::vector<CDoublePt> peaks;
    for (const CUVScanData* pScan : scans)
    {
        const auto apex = ChoosePeak(pScan->Curve(), pScan->PeakList(), dTarget, choice);
        if (!apex)
            return {};
        peaks.push_back(pScan->GetValue(*apex));
    }
    return peaks;
}

std::vector<double> Positions(const std::vector<CDoublePt>& peaks)
{
    std::vector<double> positions(peaks.size());
    std::ranges::transform(peaks, positions.begin(), &CDoublePt::x);
    return positions;
}

std::vector<double> Column(const CReadingRows& rows, std::size_t iColumn)
{
    std::vector<double> values;
    for (const auto& row : rows)
        if (iColumn < row.size())
            values.push_back(row[iColumn]);
    return values;
}

std::optional<double> HalfSpan(std::optional<CDoubleRange> range)
{
    return range ? std::optional(range->dSpan() / 2) : std::nullopt;
}

/// The stretches after the first point of a falling curve.
std::vector<CValueSpan> StretchesBelow(SCurve curve, double dStep)
{
    return curve.iSize() < 2 ? std::vector<CValueSpan>()
                             : Stretches(curve.Slice(1, curve.iSize() - 1), curve.x[0], -dStep);
}

std::vector<CValueSpan> StretchesOfBlock(SCurve scan, const SGLPFlatnessBlock& block, Model iModel)
{
    const SCurve curve = scan.Slice(iNearestIndex(scan.x, block.m_dStart), iNearestIndex(scan.x, block.m_dEnd));
    const double dSpan = dRoundDecimals(XRange(curve.x).dSpan(), 2);
    const double dStep = dSpan >= 300 ? 50 : 5;
    if (iModel != Model::QH3550AD)
        return StretchesBelow(curve, dStep);

    // Here the stretches share their ends, and a shorter one covers the rest of the block.
    std::vector<CValueSpan> stretches;
    for (int i = 0; i * dStep < dSpan; ++i)
        stretches.push_back(Within(curve, curve.x[0] - i * dStep, curve.x[0] - (i + 1) * dStep).y);
    return stretches;
}
} // namespace

CGLPEvaluation::CGLPEvaluation(GLPType iType, const CUVMethod& method)
    : m_iType(iType), m_instr(method.m_instr), m_param(method.m_glp), m_iModel(method.iGetModel()),
      m_sName(GetGLPTypeText(iType, m_iModel))
{
}

CGLPResult CGLPEvaluation::Result(std::vector<SGLPItem> items, std::vector<SGLPDataSet> sets) const
{
    CGLPResult result{.m_iType = m_iType, .m_sName = m_sName, .m_iSignalLevel = m_instr.m_iPMTVoltage};
    for (const SGLPItem& item : items)
        result.m_iJudgement = Collected(result.m_iJudgement, item.m_iJudgement);
    for (const SGLPDataSet& set : sets)
        result.m_iJudgement = Collected(result.m_iJudgement, set.iJudgement());
    result.m_items = std::move(items);
    result.m_sets = std::move(sets);

    const GLPKind iKind = GLPCheck(m_iType).iKind;
    if (iKind == GLPKind::PhotAccuracy || iKind == GLPKind::PhotReproducibility || iKind == GLPKind::JPPhotAccuracy)
    {
        const SGLPPhotStandard& standard = m_param.Standard(m_iType);
        result.m_sUnit = sYModeName(standard.m_iDataMode);
        for (const double dWavelength : standard.Wavelengths())
            result.m_wavelengths << sFixed(dWavelength, m_instr.iGetWavelengthPrecision());
    }
    return result;
}

CGLPEvaluation::SLimit CGLPEvaluation::Limit() const
{
    return {m_param.dGetLimit(m_iType), *m_param.LimitFormat(m_iType, m_iModel)};
}

SGLPItem CGLPEvaluation::Judged(const QString& sName, std::optional<double> figure, int iDecimals, Mark mark,
                                const SLimit& limit, const QString& sDetail) const
{
    const double dLimit = dRoundDecimals(limit.dValue, limit.format.iDecimals);
    const QString sScope = sFormat(
        "%1%2 %3", limit.format.bSymmetric ? "+/-" : "<= ", sFixed(dLimit, limit.format.iDecimals), limit.format.sUnit);
    if (!figure || !std::isfinite(*figure))
        return {sName, {}, {}, sScope, GLPJudgement::NotMeasurable};
    const QString sData = mark == Mark::Sign ? sSigned(*figure, iDecimals)
                                             : (mark == Mark::PlusMinus ? "+/-" : "") + sFixed(*figure, iDecimals);
    // An upper limit does not bound a figure from below.
    const double dShown = dRoundDecimals(*figure, iDecimals);
    return {sName, sData, sDetail, sScope, Judgement(limit.format.bSymmetric ? dShown : std::max(dShown, 0.0), dLimit)};
}

CGLPResult CGLPEvaluation::Single(std::optional<double> figure, int iDecimals, Mark mark, const QString& sDetail) const
{
    return Result({Judged(m_sName, figure, iDecimals, mark, Limit(), sDetail)});
}

SGLPItem CGLPEvaluation::HalfSpread(const QString& sName, std::optional<CDoubleRange> spread, const SLimit& limit) const
{
    spread = Rounded(spread, kBaselineDecimals);
    return Judged(sName, HalfSpan(spread), kBaselineDecimals, Mark::PlusMinus, limit,
                  sSpreadText(spread, kBaselineDecimals));
}

CGLPResult CGLPEvaluation::WLAccuracy(const CUVScanData& scan) const
{
    const double dTarget = m_param.dGetWavelength(m_iType);
    const auto peaks = Peaks({&scan}, dTarget, PeakChoice::Tallest);
    if (peaks.empty())
        return Single({}, 0, Mark::None);
    return Single(peaks.front().x - dTarget, scan.iGetXPrecision(), Mark::Sign, sPeakText(scan, peaks.front()));
}

CGLPResult CGLPEvaluation::WLReproducibility(const CScanDataList& scans) const
{
    const auto positions = Positions(Peaks(scans, m_param.dGetWavelength(m_iType), PeakChoice::Tallest));
    QStringList texts;
    for (const double dPosition : positions)
        texts << scans.front()->sFormatX(dPosition);
    return Single(HalfSpan(ValueRange(positions)), 3, Mark::None, texts.join(", ") + " nm");
}

std::optional<int> CGLPEvaluation::ResolutionApex(const CUVScanData& scan) const
{
    return ChoosePeak(scan.Curve(), scan.PeakList(), m_param.dGetWavelength(m_iType),
                      bNarrowsSlit(m_iModel) ? PeakChoice::Nearest : PeakChoice::Tallest);
}

std::optional<CDoublePt> CGLPEvaluation::ResolutionPeak(const CUVScanData& scan) const
{
    const auto apex = ResolutionApex(scan);
    return apex ? std::optional(scan.GetValue(*apex)) : std::nullopt;
}

CGLPResult CGLPEvaluation::Resolution(const CUVScanData& scan) const
{
    using enum Model;
    const auto apex = ResolutionApex(scan);
    if (!apex)
        return Single({}, 0, Mark::None);

    const CDoublePt peak = scan.GetValue(*apex);
    const double dBase = m_iModel == QH3550AD
                             ? scan.GetYRangeFromData().dLow
                             : scan.GetPointFromX(m_instr.bHas(Feature::Photomultiplier) ? 657 : 660).y;
    double dHalfHeight = (peak.y + dBase) / 2;
    if (bNarrowsSlit(m_iModel))
        dHalfHeight = dRoundDigits(dHalfHeight, scan.iGetXPrecision());
    const EdgeRule rule = bIsOneOf(m_iModel, {Q9100, Q8800, QH3550AD}) ? EdgeRule::Interpolated
                          : m_iModel == Q6400                          ? EdgeRule::Inner
                                                                       : EdgeRule::FirstBelow;
    auto width = WidthAtHeight(scan.Curve(), *apex, dHalfHeight, rule);

    // With these offsets nearly every width is rounded up.
    if (width)
        *width += m_iModel == Q9100 ? 0.04 : m_iModel == Q8800 ? 0.00004 : 0;
    const int iDecimals = m_iModel == Q8800      ? 4
                          : m_iModel == QH3550AD ? Limit().format.iDecimals + 1
                                                 : scan.iGetXPrecision();
    return Single(width, iDecimals, Mark::None, sPeakText(scan, peak));
}

CGLPResult CGLPEvaluation::StrayLight(double dShutter, double dSolution, bool bAttenuated) const
{
    const double dLevel = dSolution - dShutter;
    return Single(m_iModel == Model::QH3550AD ? dLevel : std::abs(dLevel), Limit().format.iDecimals + 1, Mark::None,
                  bAttenuated ? "Reference attenuated" : "");
}

CGLPResult CGLPEvaluation::Flatness(const CUVScanData& scan) const
{
    if (!bHasFlatnessBlocks(m_iModel))
    {
        const auto spread = m_iModel == Model::Q8800 ? Spread(StretchesBelow(scan.Curve(), 20), dMean)
                                                     : Spread(StretchesBelow(scan.Curve(), 5), dMidValue);
        return Result({HalfSpread(m_sName, scan.ProcessList().empty() ? std::nullopt : spread, Limit())});
    }
    std::vector<SGLPItem> items;
    for (const SGLPFlatnessBlock& block : m_param.FlatnessBlocks(m_iType, m_instr))
        items.push_back(HalfSpread(sFormat("%s %.1f-%.1fnm", m_sName, block.m_dStart, block.m_dEnd),
                                   Spread(StretchesOfBlock(scan.Curve(), block, m_iModel), dMidValue),
                                   {block.m_dLimit, {"Abs", 4}}));
    return Result(std::move(items));
}

CGLPResult CGLPEvaluation::Stability(const CUVScanData& scan) const
{
    const int iSeconds = iStabilityStretch(m_instr);
    const auto spread =
        Rounded(iSeconds > 0 ? Spread(Stretches(scan.Curve(), 0, iSeconds), dMean) : ValueRange(scan.YValues()),
                kBaselineDecimals);
    return Single(spread ? std::optional(spread->dSpan()) : std::nullopt, kBaselineDecimals, Mark::None,
                  sSpreadText(spread, kBaselineDecimals));
}

CGLPResult CGLPEvaluation::Noise(const CUVScanData& scan) const
{
    const QString sName =
        sFormat("%1 %2nm", m_sName, sFixed(m_param.dGetWavelength(m_iType), m_instr.iGetWavelengthPrecision()));
    SLimit limit = Limit();
    if (!bHasRmsNoise(m_instr))
        return Result({HalfSpread(sName, ValueRange(scan.YValues()), limit)});
    limit.format.bSymmetric = false;
    const auto noise = scan.NoiseCalculation(scan.GetXValueRange());
    return Result(
        {Judged(sName, noise ? noise->dRms : kNoValue, limit.format.iDecimals + 1, Mark::None, limit, "RMS")});
}

CGLPResult CGLPEvaluation::JPWavelength(const CScanDataList& scans, int iFilterItem) const
{
    const bool bFilter = m_iType == GLPType::JPFilter;
    const double dTarget = m_param.dGetWavelength(m_iType, iFilterItem);
    const int iDecimals = scans.front()->iGetXPrecision();
    const QString sName = bFilter ? sFormat("%1 %2 %3nm", m_sName, m_param.m_filterItems.at(iFilterItem).m_sName,
                                            sFixed(dTarget, iDecimals))
                                  : m_sName;

    const auto peaks = Peaks(scans, dTarget, bFilter ? PeakChoice::Nearest : PeakChoice::Tallest);
    std::vector<SGLPItem> items{peaks.empty() ? Judged(sName, {}, 0, Mark::None, Limit())
                                              : Judged(sName, peaks.front().x - dTarget, iDecimals, Mark::Sign, Limit(),
                                                       sPeakText(*scans.front(), peaks.front()))};
    const double dAverage = dMean(Positions(peaks));
    for (std::size_t i = 0; i < peaks.size(); ++i)
        items.push_back(Judged(sFormat("Repeatability %1 (mean %2 nm)", i + 1, sFixed(dAverage, iDecimals + 1)),
                               peaks[i].x - dAverage, iDecimals + 1, Mark::Sign,
                               {m_param.m_dJPRepeatability, Limit().format}, sPeakText(*scans[i], peaks[i])));
    CGLPResult result = Result(std::move(items));
    result.m_sName = sName;
    return result;
}

SGLPReading CGLPEvaluation::Compared(double dValue, double dRated, double dDifference, double dTolerance) const
{
    // The values and their tolerances are stated with the same decimals. The deviation is rounded to the tolerance's
    // decimals and then compared with it, as the pharmacopoeias have it, and shown as it was compared.
    const int iDecimals = m_param.Standard(m_iType).iDecimals();
    const double dLimit = dRoundDecimals(dTolerance, iDecimals);
    const QString sScope = "+/-" + sFixed(dLimit, iDecimals);
    if (!std::isfinite(dDifference))
        return {{}, sFixed(dRated, iDecimals), {}, sScope, GLPJudgement::NotMeasurable};
    const double dShown = dRoundDecimals(dDifference, iDecimals);
    return {sFixed(dValue, iDecimals), sFixed(dRated, iDecimals),
            dShown == 0 ? sFixed(0, iDecimals) : sSigned(dShown, iDecimals), sScope, Judgement(dShown, dLimit)};
}

SGLPDataSet CGLPEvaluation::AgainstCertificate(const std::vector<double>& values, int iFilter) const
{
    const SGLPPhotStandard& standard = m_param.Standard(m_iType);
    SGLPDataSet set{standard.m_filterNames.at(iFilter)};
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        const double dRated = standard.m_points.at(i).m_values.at(iFilter);
        set.m_readings.push_back(
            Compared(values[i], dRated, values[i] - dRated, standard.m_points[i].m_tolerances[iFilter]));
    }
    return set;
}

CGLPResult CGLPEvaluation::PhotAccuracy(const CReadingRows& rows) const
{
    std::vector<SGLPDataSet> sets;
    for (int i = 0; i < std::ssize(rows); ++i)
        sets.push_back(AgainstCertificate(rows[i], i));
    return Result({}, std::move(sets));
}

CGLPResult CGLPEvaluation::PhotReproducibility(const CReadingRows& rows) const
{
    const SLimit limit = Limit();
    const CDataDisplayOptions display;
    const int iShown = m_instr.m_iDataMode == YMode::Absorbance ? display.m_iAbsDigits : display.m_iPercentDigits;
    const int iDecimals = bIsOneOf(m_iModel, {Model::Q8800, Model::QH3550AD})
                              ? limit.format.iDecimals + 1
                              : std::max(iShown, limit.format.iDecimals);
    const std::vector<double> values = Column(rows, 0);
    SGLPDataSet set{m_param.Standard(m_iType).m_filterNames.front()};
    for (const double dValue : values)
        set.m_readings.push_back({sFixed(dValue, iDecimals)});
    const auto figure = bAllFinite(values) ? HalfSpan(ValueRange(values)) : std::nullopt;
    return Result({Judged(m_sName, figure, iDecimals, Mark::PlusMinus, limit)}, {set});
}

CGLPResult CGLPEvaluation::JPPhotAccuracy(const CReadingRows& rows) const
{
    constexpr double kDoubledAbove = 0.5;
    const SGLPPhotStandard& standard = m_param.m_jpStandard;
    std::vector<SGLPDataSet> sets;
    if (!rows.empty())
        sets.push_back(AgainstCertificate(rows.front(), 0));
    for (const auto& row : rows)
    {
        SGLPDataSet& set = sets.emplace_back(SGLPDataSet{sFormat("Repeatability %d", sets.size())});
        for (std::size_t i = 0; i < row.size(); ++i)
        {
            const double dAverage = dMean(Column(rows, i));
            const int iTimes = standard.m_points.at(i).m_values.front() > kDoubledAbove ? 2 : 1;
            set.m_readings.push_back(
                Compared(row[i], dAverage, dAverage - row[i], iTimes * m_param.m_dJPPhotRepeatability));
            set.m_readings.back().m_sRated = sFixed(dAverage, standard.iDecimals() + 1);
        }
    }
    return Result({}, std::move(sets));
}
