#include "libs/data/Data2D.h"

#include "libs/processing/FilterSteps.h"
#include "libs/processing/StepText.h"
#include "libs/utility/NumberText.h"
#include "libs/utility/RunMark.h"

#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>
#include <typeinfo>

namespace
{

constexpr CDoubleRange kEmptyRange{0, 1};

/// The last revision that any data set took.
std::atomic<std::uint64_t> g_uLastRevision = 0;

template <class TValue>
bool bHolds(const std::vector<TValue>& values, TValue value)
{
    return std::ranges::find(values, value) != values.end();
}

} // namespace

void CData2D::vSetPoints(std::vector<double> x, std::vector<double> y, YMode eYMode)
{
    y.resize(x.size(), kNoValue);
    m_storedX = std::move(x);
    m_storedY = std::move(y);
    m_eStoredYMode = m_eYMode = eYMode;
    vOnPointsReplaced();
    vRefresh();
}

void CData2D::vInitEmpty(int iCapacity)
{
    m_storedX.clear();
    m_storedY.clear();
    m_storedX.reserve(iCapacity);
    m_storedY.reserve(iCapacity);
    vOnPointsReplaced();
    vRefresh();
}

void CData2D::vAppend(double dX, double dY)
{
    m_storedX.push_back(dX);
    m_storedY.push_back(dY);
    if (m_eXMode != XMode::Wavelength)
        m_shownX.push_back(dCalcX(dX, m_eXMode));
    if (m_eYMode != m_eStoredYMode)
        m_shownY.push_back(dConvertY(dY, m_eStoredYMode, m_eYMode, dConcTimesPath()));
}

std::vector<double> CData2D::ExchangeY(std::vector<double> y, YMode eYMode)
{
    std::swap(m_storedY, y);
    m_eStoredYMode = eYMode;
    vRefresh();
    return y;
}

void CData2D::vRefresh()
{
    m_shownX.clear();
    if (m_eXMode != XMode::Wavelength)
        for (const double dX : m_storedX)
            m_shownX.push_back(dCalcX(dX, m_eXMode));
    m_shownY = m_eYMode == m_eStoredYMode ? std::vector<double>{} : YValuesIn(m_eYMode);
    m_uRevision = ++g_uLastRevision;
}

std::vector<double> CData2D::YValuesIn(YMode eMode) const
{
    return ConvertY(m_storedY, m_eStoredYMode, eMode, dConcTimesPath());
}

CDoublePt CData2D::GetPointFromX(double dX) const
{
    return iGetNumPts() > 0 ? GetValue(iGetIndexFromX(dX)) : CDoublePt{kNoValue, kNoValue};
}

double CData2D::dGetDataByXValue(double dX) const
{
    return ValueAt(Curve(), dX).value_or(kNoValue);
}

std::optional<double> CData2D::CalcData(int iFirst, int iLast) const
{
    if (iLast < 0)
        iLast = iGetLastPt();
    if (iFirst < 0 || iFirst > iLast || iLast > iGetLastPt())
        return std::nullopt;
    const CValueSpan y = Curve().Slice(iFirst, iLast).y;
    const double dMean = std::accumulate(y.begin(), y.end(), 0.0) / static_cast<double>(y.size());
    return std::isfinite(dMean) ? std::optional(dMean) : std::nullopt;
}

CDoubleRange CData2D::GetXValueRange() const
{
    if (m_storedX.empty())
        return m_scale ? GetXScale() : kEmptyRange;
    return m_eXQuantity == XQuantity::Other ? ValueRange(XValues()).value_or(kEmptyRange) : XRange(XValues());
}

CDoubleRange CData2D::GetYRangeFromData() const
{
    return ValueRange(YValues()).value_or(bHasYScale() ? m_scale->y : kEmptyRange);
}

void CData2D::vSetScale(CDoubleRange x, CDoubleRange y)
{
    m_scale = {CDoubleRange::Ordered(x.dLow, x.dHigh), CDoubleRange::Ordered(y.dLow, y.dHigh), m_eStoredYMode};
}

CDoubleRange CData2D::GetXScale() const
{
    if (!m_scale)
        return GetXValueRange();
    return CDoubleRange::Ordered(dCalcX(m_scale->x.dLow, m_eXMode), dCalcX(m_scale->x.dHigh, m_eXMode));
}

bool CData2D::bHasYScale() const
{
    return m_scale && m_scale->eYMode == m_eYMode && m_scale->y.dSpan() > 0 && !bIsDerivative();
}

CDoubleRange CData2D::GetYScale() const
{
    return bHasYScale() ? m_scale->y : GetYRangeFromData();
}

double CData2D::dGetXInc() const
{
    return iGetNumPts() < 2 ? 0 : std::abs(XValues()[1] - XValues()[0]);
}

double CData2D::dGetIncMin(XMode eMode, int iDecimals) const
{
    const double dScale = std::pow(10.0, iDecimals);
    if (iGetNumPts() < 2)
        return 1 / dScale;
    double dSmallest = std::numeric_limits<double>::max();
    for (int i = 1; i < iGetNumPts(); ++i)
        dSmallest = std::min(dSmallest, std::abs(dCalcX(m_storedX[i], eMode) - dCalcX(m_storedX[i - 1], eMode)));
    // A distance that is a whole number of units must not be rounded up for its rounding error.
    return std::max(std::ceil(dSmallest * dScale - 1e-6), 1.0) / dScale;
}

std::vector<XMode> CData2D::OfferedXModes() const
{
    if (m_bXModeFixed || m_eXQuantity != XQuantity::Wavelength)
        return {m_eXMode};
    return {XMode::Wavelength, XMode::Wavenumber, XMode::Energy};
}

std::vector<YMode> CData2D::OfferedYModes() const
{
    if (m_bYModeFixed || bIsEnergyMode(m_eStoredYMode) || bIsDerivative())
        return {m_eYMode};
    std::vector modes{YMode::Transmittance, YMode::Absorbance, YMode::Reflectance};
    if (m_dConc > 0)
        modes.insert(modes.end(), {YMode::Absorptivity, YMode::LogAbsorptivity});
    return modes;
}

bool CData2D::bSetXMode(XMode eMode)
{
    if (eMode == m_eXMode)
        return true;
    if (!bHolds(OfferedXModes(), eMode))
        return false;
    m_eXMode = eMode;
    vRefresh();
    return true;
}

bool CData2D::bSetYMode(YMode eMode)
{
    if (eMode == m_eYMode)
        return true;
    // Data that are still to be measured have nothing to convert.
    const bool bToBeMeasured =
        m_storedY.empty() && !m_bYModeFixed && eMode >= YMode::Transmittance && eMode <= YMode::Reflectance;
    if (!bToBeMeasured && !bHolds(OfferedYModes(), eMode))
        return false;

    m_eYMode = eMode;
    if (bToBeMeasured)
        m_eStoredYMode = eMode;
    vRefresh();
    return true;
}

bool CData2D::bCanSetConc() const
{
    return m_dConc == 0 || !bIsAbsorptivityMode(m_eStoredYMode);
}

void CData2D::vSetConc(double dConc)
{
    if (!bCanSetConc())
        return;
    m_dConc = std::isfinite(dConc) ? std::max(dConc, 0.0) : 0;
    if (!bIsAbsorptivityMode(m_eYMode))
        return;
    if (m_dConc == 0 && !bIsAbsorptivityMode(m_eStoredYMode))
        m_eYMode = YMode::Absorbance;
    vRefresh();
}

QString CData2D::GetXModeUnits(XMode eMode) const
{
    if (m_eXQuantity != XQuantity::Wavelength)
        return m_eXQuantity == XQuantity::Time ? "s" : "";
    return eMode == XMode::Wavenumber ? "cm-1" : eMode == XMode::Energy ? "eV" : "nm";
}

QString sDerivativeUnit(const QString& sYUnit, const QString& sXUnit, int iOrder)
{
    if (iOrder < 1)
        return sYUnit;
    if (iOrder == 1)
        return sYUnit + '/' + sXUnit;
    static const QString kSuperscripts = QString::fromUtf8("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString sPower;
    for (const QChar digit : QString::number(iOrder))
        sPower += kSuperscripts.at(digit.digitValue());
    // "cm-1" is raised as a whole.
    const bool bCompound = sXUnit.contains(QRegularExpression("[^A-Za-z]"));
    return sYUnit + '/' + (bCompound ? '(' + sXUnit + ')' : sXUnit) + sPower;
}

QString CData2D::GetYUnits() const
{
    return sDerivativeUnit(GetYModeUnits(m_eYMode), GetXUnits(), iGetDerivativeOrder());
}

QString CData2D::GetYXUnits() const
{
    // An area takes one X unit back from a derivative: the second derivative's area is in Abs/nm.
    const int iOrder = iGetDerivativeOrder();
    if (iOrder >= 1)
        return sDerivativeUnit(GetYModeUnits(m_eYMode), GetXUnits(), iOrder - 1);
    return GetYUnits() + '*' + GetXUnits();
}

int CData2D::iGetXPrecision() const
{
    // At 800 nm, 1 nm is 0.002 eV.
    constexpr int kMoreDecimalsOfEnergy = 3;
    return m_iXDecimals + (m_eXMode == XMode::Energy ? kMoreDecimalsOfEnergy : 0);
}

int CData2D::iGetYPrecision() const
{
    const bool bPercent = bIsPercentMode(m_eYMode) || bIsEnergyMode(m_eYMode);
    const int iDecimals = bPercent ? m_display.iPercentDecimals : m_display.iAbsDecimals;
    const auto* pDerivative = pGetProcessStep<CDerivativeStep>();
    return pDerivative ? iDecimals + 1 + std::clamp(pDerivative->m_iDerivOrder, 1, 4) : iDecimals;
}

QString CData2D::sFormatX(double dX) const
{
    return UVDATASTREX(dX, iGetXPrecision());
}

QString CData2D::sFormatY(double dY) const
{
    return UVDATASTREX(dY, iGetYPrecision());
}

void CData2D::vSetSavedSteps(CProcessList steps)
{
    m_steps = steps;
    m_savedSteps = std::move(steps);
}

bool CData2D::bStepsFull() const
{
    return std::ssize(m_steps) >= kMostSteps;
}

CProcessList::const_iterator CData2D::StepOfClass(const CSpectrumProcessStep& step) const
{
    return std::ranges::find_if(m_steps, [&](const CStepPtr& pOther) {
        const CSpectrumProcessStep& other = *pOther;
        return typeid(other) == typeid(step);
    });
}

bool CData2D::bCanReplaceProcessStep(const CSpectrumProcessStep& step) const
{
    return !bStepsFull() || StepOfClass(step) != m_steps.end();
}

bool CData2D::bReplaceProcessStep(CStepPtr pStep)
{
    if (!bCanReplaceProcessStep(*pStep))
        return false;
    if (const auto old = StepOfClass(*pStep); old != m_steps.end())
        m_steps.erase(old);
    m_steps.push_back(std::move(pStep));
    return true;
}

bool CData2D::bIsDerivative() const
{
    return pGetProcessStep<CDerivativeStep>() != nullptr;
}

int CData2D::iGetDerivativeOrder() const
{
    int iOrder = 0;
    for (const CStepPtr& pStep : m_steps)
        if (const auto* pDerivative = dynamic_cast<const CDerivativeStep*>(pStep.get()))
            iOrder += pDerivative->m_iDerivOrder;
    return iOrder;
}

QString CData2D::GetNameForGraph() const
{
    return sMarkedIfIncomplete(sGraphName(), bIsComplete());
}

QString CData2D::sGraphName() const
{
    if (m_bAverageRep)
        return m_sName + " (average)";
    return m_iRepIndex > 0 ? m_sName + " (" + QString::number(m_iRepIndex) + ')' : m_sName;
}
