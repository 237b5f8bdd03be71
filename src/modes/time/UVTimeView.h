#pragma once

#include "modes/scan/ScanView.h"
#include "modes/time/UVTimeDoc.h"
#include "report/DDEReport.h"

/// The graph of a time-scan window.
class CUVTimeView : public CScanView, public CReportSource
{
public:
    explicit CUVTimeView(QWidget* pParent = nullptr) : CScanView(pParent) {}

    CUVTimeDoc& Document() const { return static_cast<CUVTimeDoc&>(CScanView::Document()); }

    void vWriteReportData(CDDEReportArray& array) override;

protected:
    void vMapCommands() override;
    int iDefaultDerivativeOrder() const override { return 1; }
    bool bCanAddSpectra() const override;
    bool bIsOneRun() const override;
    QString sReadoutName(const CUVScanData& data) const override { return data.m_sName; }

private:
    void OnNoiseCalculation();
};
