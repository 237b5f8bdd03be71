#include "support/app/Doubles.h"

#include "app/DataFrame.h"
#include "app/Menus.h"
#include "libs/device/UVInstrument.h"

namespace
{
struct CBlankFrame : CDataFrame
{
    CBlankFrame() : CDataFrame(DataType::Wavelength) {}
};
} // namespace

void CTestMonitorDoc::vInitInstrument(CUVInstrument& instrument)
{
    CMonitorDocBase::vInitInstrument(instrument);
    m_method = CUVMethod(instrument.iGetInstrAttached(), instrument.bGetInstType());
    m_method.vSetSamplingDevice(instrument.iGetSamplingDevice());
}

bool CTestMonitorView::bCloseInstrument(SamplingDevice iDevice, bool bXYManual, bool)
{
    if (!m_bIdle)
        return false;
    Method().vSetSamplingDevice(iDevice);
    Method().m_bXYStageManual = bXYManual;
    return true;
}

void vInstallDoubles(CVantrel& app)
{
    using enum TemplateId;
    for (const TemplateId id : {Wave, Time, Photometry, Color, Appli, DNA, GLPWave, GLPTime, GLPPhotometry, GLPReport,
                                GLPHardInit, Report, TakeData})
        app.vRegisterTemplate<CBlankDoc, CBlankFrame, CView>(id, MenuBar({}));
    app.vRegisterTemplate<CTestMonitorDoc, CMDIChildWnd, CTestMonitorView>(Monitor,
                                                                           MenuBar({.toolbars = Toolbars::Monitor}));
}

CTestMonitorDoc& OpenTestMonitor()
{
    auto& monitor = dynamic_cast<CTestMonitorDoc&>(*theApp().pGetMonitorTemplate()->OpenDocumentFile({}));
    theApp().vAddMonitorFrame(monitor);
    return monitor;
}

CTestMonitorView& ViewOf(const CMonitorDocBase& monitor)
{
    return *monitor.pFindView<CTestMonitorView>();
}
