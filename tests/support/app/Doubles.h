#pragma once

// The least that the modes and the monitor must be for the application to have windows of them.

#include "app/Monitor.h"
#include "app/Vantrel.h"
#include "libs/method/UVMethod.h"

/// Opens any file.
class CBlankDoc : public CDocument
{
public:
    void Serialize(CArchive&) override {}
};

class CTestMonitorDoc : public CMonitorDocBase
{
public:
    void vInitInstrument(CUVInstrument& instrument) override;
    CUVMethod* pGetMethod() override { return &m_method; }
    bool CanCloseFrame(CFrameWnd&) override { return !m_bRefusesToClose; }

    CUVMethod m_method;
    bool m_bRefusesToClose = false;
};

class CTestMonitorView : public CView, public CMonitorViewBase
{
public:
    bool bIsIdle() const override { return m_bIdle; }
    bool bCanExecute() const override { return m_bIdle; }
    MeasMode iGetMeasurementMode() const override { return Method().iGetMeasMode(); }
    void vResetGraph() override { ++m_iResets; }
    bool bApplyDataMethod(CDocument&) override { return m_bIdle; }
    bool bCloseInstrument(SamplingDevice iDevice, bool bXYManual, bool bNotify) override;
    void vSetXYStageStatusEvent(CXYStageInstrument& stage) override { m_pStage = &stage; }

    CUVMethod& Method() const { return static_cast<CTestMonitorDoc*>(GetDocument())->m_method; }

    bool m_bIdle = true;
    int m_iResets = 0;
    CXYStageInstrument* m_pStage = nullptr;
};

/// Gives every data template, the report and Read Data a CBlankDoc, and the monitor template the two above.
void vInstallDoubles(CVantrel& app);

/// A monitor window that has no instrument.
CTestMonitorDoc& OpenTestMonitor();
CTestMonitorView& ViewOf(const CMonitorDocBase& monitor);
