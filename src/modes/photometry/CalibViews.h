#pragma once

#include "libs/quantitation/Calibration.h"
#include "modes/photometry/CalibPane.h"

/// The kind of curve through the standards, and its coefficients or segments.
class CUVCalibListView : public CCalibPane
{
public:
    CUVCalibListView();

protected:
    void vCheckChange() override;
    void vShowResults() override;

private:
    std::optional<CCalibCurve> m_curve;
    QString m_sFormula;
};

/// The typed-in coefficients of a run without standards.
class CUVManualCalibView : public CCalibPane
{
public:
    CUVManualCalibView();
};

/// The K factors of a ratio.
class CUVRatioCalibView : public CCalibPane
{
public:
    CUVRatioCalibView();

protected:
    void vShowResults() override;

private:
    bool m_bSubtractsBackground = false;
};
