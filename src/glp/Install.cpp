#include "glp/Install.h"

#include "app/Vantrel.h"
#include "glp/GLPFrames.h"
#include "glp/GLPMeasurementBar.h"
#include "glp/UVGLPReportView.h"
#include "glp/UVGLPView.h"
#include "modes/photometry/UVUnknownListView.h"
#include "modes/scan/ScanSrvrItem.h"
#include "modes/time/UVTimeView.h"
#include "modes/wave/UVWaveView.h"
#include "monitor/UVMonitorView.h"

void vInstallGLP(CVantrel& app)
{
    using enum Command;
    app.vRegisterTemplate<CUVGLPWaveDoc, CUVGLPWaveFrame, CUVWaveView>(
        TemplateId::GLPWave, ScanMenuBar({.panes = {PeakTable, GLPResult}}), CScanSrvrItem::pCreate);
    app.vRegisterTemplate<CUVGLPTimeDoc, CUVGLPTimeFrame, CUVTimeView>(
        TemplateId::GLPTime, ScanMenuBar({.panes = {Kinetics, PeakTable, GLPResult}}), CScanSrvrItem::pCreate);
    app.vRegisterTemplate<CUVGLPPhotometryDoc, CUVGLPPhotometryFrame, CUVUnknownListView>(
        TemplateId::GLPPhotometry,
        MenuBar({.edit = {Copy, Separator, ReflectMethod, Separator, Properties}, .own = {{"&Data", {Report}}}}));
    app.vRegisterTemplate<CUVGLPReportDoc, CUVGLPReportFrame, CUVGLPReportView>(
        TemplateId::GLPReport, MenuBar({.bSaves = false, .edit = {Properties}, .own = {{"&Data", {Report}}}}));
    app.vRegisterTemplate<CUVGLPHardInitDoc, CUVGLPHardInitFrame, CUVGLPHardInitView>(
        TemplateId::GLPHardInit,
        MenuBar({.bSaves = false, .edit = {Copy, Separator, Properties}, .own = {{"&Data", {Report}}}}));

    app.m_hooks.makeCheckPanel = [](CMonitorViewBase& view) {
        return new CGLPMeasurementBar(static_cast<CUVMonitorView&>(view));
    };
}
