#include "framework/File.h"
#include "libs/method/MethodFileDialogs.h"
#include "libs/method/UVCreateFolderDlg.h"
#include "libs/method/editor/MethodPages.h"
#include "libs/utility/Folders.h"

CMethodMonitorProp::CMethodMonitorProp(CUVMethod& method) : CMethodPage("Monitor", HelpTopic::MethodMonitor, method)
{
    constexpr double kLargestValue = 10000;
    CMethodMonitorParam& monitor = method.m_monitor;
    const auto bScan = [this] { return !m_method.bIsPhotometry(); };
    const auto unit = [this] { return m_method.m_instr.GetDataModesTxt(); };

    CForm& columns = Form().Columns();
    CForm& graph = columns.Group("Graph during the run", 1);
    graph.Ranged("Y ma&ximum:", monitor.m_yRange.dHigh, -kLargestValue, kLargestValue, 3).Unit(unit).Step(0.1);
    Blame(MethodField::YRange, graph.Ranged("Y mi&nimum:", monitor.m_yRange.dLow, -kLargestValue, kLargestValue, 3))
        .Unit(unit)
        .Step(0.1);
    graph.Check("&Keep the curves of earlier runs", monitor.m_bOverlay).VisibleIf(bScan);

    CForm& after = columns.Group("After each run", 1);
    after.Check("&Open a data window", monitor.m_bDataWindow);
    after.Check("M&inimise it", monitor.m_bMinimize).EnabledIf([&monitor] { return monitor.m_bDataWindow; });
    after.Check("Add the curves to the a&ccumulation window", monitor.m_bAccumulate).VisibleIf(bScan);
    after.Check("Make the &report", monitor.m_bAutoReport);

    vAddSaving(Form().Group("Automatic saving"));
}

void CMethodMonitorProp::vAddSaving(CForm& form)
{
    CUVSampleEntry& sample = m_method.m_sample;
    vMirror(
        [this, &sample] {
            m_sFolder = sFolderOf(sample.m_sFilePath);
            m_sFileName = sFileName(sample.m_sFilePath);
            if (m_sFolder.isEmpty())
                m_sFolder = sFolder(Folder::Data);
        },
        [this, &sample] {
            if (sample.m_bAutoFile)
                sample.m_sFilePath = m_sFolder + '/' + m_sFileName;
        });
    const auto vUseFolder = [this](const QString& sChosen) {
        m_sFolder = sChosen;
        UpdateData(false);
        emit Form().changed();
    };

    form.Check("&Auto File", sample.m_bAutoFile);
    CForm& details = form.Group().EnabledIf([&sample] { return sample.m_bAutoFile; });

    CForm& folder = details.Inline("&Destination:");
    Blame(MethodField::FilePath, folder.Text({}, m_sFolder));
    folder.Button("Select &Folder...", [=, this] {
        if (QString sChosen = m_sFolder; bBrowseFolder(this, sChosen) && bIsSavePathCheck(sChosen))
            vUseFolder(sChosen);
    });
    folder.Button("Create Fo&lder...", [=, this] {
        if (CUVCreateFolderDlg dialog(m_sFolder, this); dialog.DoModal())
            vUseFolder(dialog.sGetFolder());
    });
    details.Check("&Sample name is applied", sample.m_bNameAsFile).ToolTip("Each file is named after its sample");
    details.Text("File nam&e:", m_sFileName, 200).EnabledIf([&sample] { return !sample.m_bNameAsFile; }).Check([this] {
        return sCheckFileName(m_sFileName);
    });

    CForm& exports = details.Inline("Also write:");
    exports.Check("&Meta file", sample.m_bAutoMeta);
    exports.Check("&Text file", sample.m_bAutoText);
    exports.Check("&JCAMP-DX file", sample.m_bAutoJcamp).VisibleIf([this] { return !m_method.bIsPhotometry(); });
}
