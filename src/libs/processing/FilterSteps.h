#pragma once

#include "libs/processing/ProcessOptions.h"
#include "libs/processing/ProcessStep.h"

/// What the smoothing and derivative dialogs allow, and so the most that a stored step may ask for.
struct SFilterLimits
{
    static constexpr int kMostPoints = 101;
    static constexpr int kMostGaussianPoints = 15;
    static constexpr int kMostTimes = 100;
    static constexpr int kMostGaussianTimes = 20;
    static constexpr int kMostOrder = 4; ///< of a smoothing and of a derivative
};

/// A smoothing that is applied once or several times.
class CSmoothStep : public CFilterStep
{
public:
    /// Whether it asks for no more points, passes or order than the smoothing dialog allows.
    bool bWithinLimits() const;

    std::vector<SStepParam> Params() const override;
    CValuesResult Apply(SCurve curve) const final;
    qint64 iWork(SCurve curve) const final;
    virtual SmoothFunction eGetFunction() const = 0;

    const int m_iTimes;
    const int m_iPoints;

protected:
    CSmoothStep(int iTimes, int iPoints) : m_iTimes(iTimes), m_iPoints(iPoints) {}
    virtual CValuesResult SmoothOnce(CValueSpan y) const = 0;
};

class CSGSmoothStep final : public CSmoothStep
{
public:
    CSGSmoothStep(int iTimes, int iPoints, int iOrder) : CSmoothStep(iTimes, iPoints), m_iOrder(iOrder) {}
    QString GetProcName() const override;
    std::vector<SStepParam> Params() const override;
    SmoothFunction eGetFunction() const override { return SmoothFunction::SavitzkyGolay; }

    const int m_iOrder;

private:
    CValuesResult SmoothOnce(CValueSpan y) const override;
};

class CMeanSmoothStep final : public CSmoothStep
{
public:
    CMeanSmoothStep(int iTimes, int iPoints) : CSmoothStep(iTimes, iPoints) {}
    QString GetProcName() const override;
    SmoothFunction eGetFunction() const override { return SmoothFunction::Mean; }

private:
    CValuesResult SmoothOnce(CValueSpan y) const override;
};

class CMedianSmoothStep final : public CSmoothStep
{
public:
    CMedianSmoothStep(int iTimes, int iPoints) : CSmoothStep(iTimes, iPoints) {}
    QString GetProcName() const override;
    SmoothFunction eGetFunction() const override { return SmoothFunction::Median; }

private:
    CValuesResult SmoothOnce(CValueSpan y) const override;
};

class CGaussianSmoothStep final : public CSmoothStep
{
public:
    CGaussianSmoothStep(int iTimes, int iPoints) : CSmoothStep(iTimes, iPoints) {}
    QString GetProcName() const override;
    SmoothFunction eGetFunction() const override { return SmoothFunction::Gaussian; }

private:
    CValuesResult SmoothOnce(CValueSpan y) const override;
};

/// The step of a smoothing function. Only Savitzky-Golay uses the order.
std::shared_ptr<const CSmoothStep> pMakeSmoothStep(SmoothFunction eFunction, int iTimes, int iPoints, int iOrder);

class CDerivativeStep final : public CFilterStep
{
public:
    CDerivativeStep(int iPoints, int iDerivOrder, int iSmoothOrder)
        : m_iPoints(iPoints), m_iDerivOrder(iDerivOrder), m_iSmoothOrder(iSmoothOrder)
    {
    }
    QString GetProcName() const override;
    std::vector<SStepParam> Params() const override;
    CValuesResult Apply(SCurve curve) const override;
    /// On uneven X a polynomial is fitted at each point, which costs some 330 times as much as a window's place.
    qint64 iWork(SCurve curve) const override;
    /// Whether it asks for no more points or orders than the derivative dialog allows.
    bool bWithinLimits() const;

    const int m_iPoints;
    const int m_iDerivOrder;
    const int m_iSmoothOrder;
};
