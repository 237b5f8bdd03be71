#include "libs/processing/FilterSteps.h"

#include "libs/processing/Smoothing.h"
#include "libs/processing/Strings.h"

namespace
{

SStepParam PointsParam(int iPoints)
{
    return {"Number of points", QString::number(iPoints)};
}

SStepParam OrderParam(int iOrder)
{
    return {"Smoothing order", QString::number(iOrder)};
}

} // namespace

std::vector<SStepParam> CSmoothStep::Params() const
{
    return {PointsParam(m_iPoints), {"Number of times", QString::number(m_iTimes)}};
}

CValuesResult CSmoothStep::Apply(SCurve curve) const
{
    if (m_iTimes < 1 || !bWithinLimits())
        return std::nullopt;
    CValuesResult y = SmoothOnce(curve.y);
    for (int i = 1; y && i < m_iTimes; ++i)
        y = SmoothOnce(*y);
    return y;
}

qint64 CSmoothStep::iWork(SCurve curve) const
{
    // Measured on the widest windows: a mean, a Gaussian and a Savitzky-Golay window cost about the same for each
    // place, while a median keeps its window sorted as it slides, some six times as much.
    constexpr qint64 kMedianPlace = 6;
    const qint64 iPlace = eGetFunction() == SmoothFunction::Median ? kMedianPlace : 1;
    return std::ssize(curve.y) * std::max(m_iTimes, 0) * std::max(m_iPoints, 0) * iPlace;
}

bool CSmoothStep::bWithinLimits() const
{
    const bool bGaussian = eGetFunction() == SmoothFunction::Gaussian;
    const auto* pSavitzkyGolay = dynamic_cast<const CSGSmoothStep*>(this);
    return m_iTimes <= (bGaussian ? SFilterLimits::kMostGaussianTimes : SFilterLimits::kMostTimes) &&
           m_iPoints <= (bGaussian ? SFilterLimits::kMostGaussianPoints : SFilterLimits::kMostPoints) &&
           (!pSavitzkyGolay || pSavitzkyGolay->m_iOrder <= SFilterLimits::kMostOrder);
}

QString CSGSmoothStep::GetProcName() const
{
    return IDS_SG_SMOOTHED;
}

std::vector<SStepParam> CSGSmoothStep::Params() const
{
    std::vector<SStepParam> params = CSmoothStep::Params();
    params.insert(params.begin(), OrderParam(m_iOrder));
    return params;
}

CValuesResult CSGSmoothStep::SmoothOnce(CValueSpan y) const
{
    return SavitzkyGolay(y, m_iPoints, m_iOrder);
}

QString CMeanSmoothStep::GetProcName() const
{
    return IDS_MEAN_SMOOTHED;
}

CValuesResult CMeanSmoothStep::SmoothOnce(CValueSpan y) const
{
    return MovingMean(y, m_iPoints);
}

QString CMedianSmoothStep::GetProcName() const
{
    return IDS_MEDIAN_SMOOTHED;
}

CValuesResult CMedianSmoothStep::SmoothOnce(CValueSpan y) const
{
    return MovingMedian(y, m_iPoints);
}

QString CGaussianSmoothStep::GetProcName() const
{
    return kGaussianStepName;
}

CValuesResult CGaussianSmoothStep::SmoothOnce(CValueSpan y) const
{
    return GaussianSmooth(y, m_iPoints);
}

std::shared_ptr<const CSmoothStep> pMakeSmoothStep(SmoothFunction eFunction, int iTimes, int iPoints, int iOrder)
{
    switch (eFunction)
    {
    case SmoothFunction::Mean: return std::make_shared<CMeanSmoothStep>(iTimes, iPoints);
    case SmoothFunction::Median: return std::make_shared<CMedianSmoothStep>(iTimes, iPoints);
    case SmoothFunction::Gaussian: return std::make_shared<CGaussianSmoothStep>(iTimes, iPoints);
    case SmoothFunction::SavitzkyGolay: break;
    }
    return std::make_shared<CSGSmoothStep>(iTimes, iPoints, iOrder);
}

QString CDerivativeStep::GetProcName() const
{
    return IDS_DERIVATIVE;
}

std::vector<SStepParam> CDerivativeStep::Params() const
{
    return {{"Derivative order", QString::number(m_iDerivOrder)}, OrderParam(m_iSmoothOrder), PointsParam(m_iPoints)};
}

bool CDerivativeStep::bWithinLimits() const
{
    return m_iPoints <= SFilterLimits::kMostPoints && m_iDerivOrder <= SFilterLimits::kMostOrder &&
           m_iSmoothOrder <= SFilterLimits::kMostOrder;
}

qint64 CDerivativeStep::iWork(SCurve curve) const
{
    // Measured: on uneven X each place of the window costs some 330 places of a smoothing, as a polynomial is fitted
    // at each point, and the fit itself about two places more.
    constexpr qint64 kFitCost = 330;
    constexpr qint64 kFitSetUp = 2;
    const qint64 iPoints = std::max(m_iPoints, 0);
    const qint64 iPerPoint = UniformStep(curve.x) ? iPoints : kFitCost * (iPoints + kFitSetUp);
    return std::ssize(curve.y) * iPerPoint;
}

CValuesResult CDerivativeStep::Apply(SCurve curve) const
{
    return Derivative(curve, m_iPoints, m_iSmoothOrder, m_iDerivOrder);
}
