#pragma once

#include "libs/spectrum/UVScanData.h"

/// The rate of a time course. A result that cannot be computed is kNoValue.
struct CUVKineticData
{
    double dStartTime = 0; ///< in seconds
    double dEndTime = 0;
    double dKFactor = 1;
    double dSlope = kNoValue;     ///< per minute
    double dIntercept = kNoValue; ///< of the fitted line, at time 0
    double dActivity = kNoValue;
    double dR = kNoValue;
    double dR2 = kNoValue;
};

/// A time course at one wavelength.
class CUVTimeData : public CUVScanData
{
public:
    CUVTimeData() : CUVScanData(XQuantity::Time) {}

    std::unique_ptr<CUVScanData> pClone() const override { return std::make_unique<CUVTimeData>(*this); }

    /// True for one of the curves of a scan that visited the cells of a positioner in turn.
    bool bIsMultiCell() const { return InstParam().bIsMultiCellTimeScan(); }

protected:
    /// With the cell of such a curve.
    QString sGraphName() const override;

public:
    /// A range whose end is not after its start stands for the whole curve.
    void vSetKinetics(double dStartTime, double dEndTime, double dKFactor);
    /// The rate of the present values, over the part of the range that the curve covers.
    CUVKineticData KineticData() const;
    /// A slope or activity with one significant digit more than the data have decimals, trailing zeros kept.
    QString sFormatKinetic(double dValue) const;
    /// R and R2, which never show as 1 for less than a perfect line.
    QString sFormatCorrelation(double dValue) const;

    void vInitEvaluation(const CDispParamObj& display) override;
    void vStoreEvaluation(CDispParamObj& display) const override;

protected:
    void vAddResults(CScanReport& report) const override;

private:
    CDoubleRange m_kineticRange;
    double m_dKFactor = 1;
};
