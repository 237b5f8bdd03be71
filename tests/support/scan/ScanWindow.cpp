#include "support/scan/ScanWindow.h"

#include "libs/processing/StepText.h"
#include "modes/scan/Install.h"
#include "report/Install.h"
#include "support/PrivateBus.h"
#include "support/app/Doubles.h"
#include "support/legacy/OlderFiles.h"
#include "tools/Install.h"

#include <QDropEvent>
#include <QScopedValueRollback>

namespace
{
void vInstallMonitorDouble(CVantrel& app)
{
    app.vRegisterTemplate<CTestMonitorDoc, CMDIChildWnd, CTestMonitorView>(TemplateId::Monitor, {});
}

std::vector<CInstaller> WithBasics(std::vector<CInstaller> modes)
{
    modes.insert(modes.begin(), {vInstallMonitorDouble, vInstallReport, vInstallTools, vInstallScan});
    return modes;
}
} // namespace

CScanWindowTest::CScanWindowTest(std::vector<CInstaller> modes) : CRunningApp(WithBasics(std::move(modes))) {}

QString CScanWindowTest::Write(const QString& sName, const QByteArray& bytes)
{
    vWriteFile(TempPath(sName), bytes);
    return TempPath(sName);
}

QString CScanWindowTest::Write(const QString& sName, const CUVProcScanFile& file)
{
    vWriteFile(TempPath(sName), [&](QIODevice& out) { EXPECT_TRUE(file.bWrite(out)); });
    return TempPath(sName);
}

CUVProcScanFile CScanWindowTest::Copies(const CUVScanData& data, int iCount)
{
    CUVProcScanFile file = MakeRunFile(CScanDataList(iCount, &data));
    for (int i = 0; i < iCount; ++i)
        file.m_scans[i].m_data.m_sName += ' ' + QString::number(i + 1);
    return file;
}

CUVProcScanFile CScanWindowTest::ToProcess(const CScanDataList& scans, const QStringList& stepTexts)
{
    CUVProcScanFile file = MakeRunFile(scans);
    file.m_header.m_sDataKind = DataKind::Processed;
    for (SStoredScan& scan : file.m_scans)
        scan.m_display->m_stepTexts = stepTexts;
    return file;
}

QByteArray CScanWindowTest::Older(LegacyLine line, LegacyKind kind, YMode eMode)
{
    return OlderFile(line, kind, {.header{.iDataMode = static_cast<int>(eMode)}});
}

void CScanWindowTest::vOpenIdleMonitor()
{
    OpenTestMonitor();
}

CScanDoc& CScanWindowTest::Open(const QString& sPath)
{
    auto* pDocument = dynamic_cast<CScanDoc*>(analyst.Open(sPath));
    if (!pDocument)
        throw CException("No scan window for " + sPath);
    return *pDocument;
}

void CScanWindowTest::vExpectEveryChangeKept(const QString& sName, const CUVScanData& data,
                                             const std::vector<SChange>& changes)
{
    for (const auto& [pName, change, kept] : changes)
        for (const Closing closing : kEveryClosing)
        {
            SCOPED_TRACE(testing::Message() << pName << ", closing " << int(closing));
            const QString sPath = Write(sName, data);
            Open(sPath);
            change();
            vClose(closing, ExpectMessage("Save changes to " + sName + "?", "Yes"));
            EXPECT_TRUE(WindowTitles().isEmpty());
            EXPECT_TRUE(kept(Open(sPath).DataAt(0)));
            analyst.Run(Command::Close);
        }
}

CScanFrame& CScanWindowTest::Frame() const
{
    return dynamic_cast<CScanFrame&>(*MainFrame().GetActiveFrame());
}

CScanDoc& CScanWindowTest::Doc() const
{
    return dynamic_cast<CScanDoc&>(*MainFrame().GetActiveDocument());
}

QStringList CScanWindowTest::Names(const CScanDoc& document)
{
    QStringList names;
    for (const CUVScanData* pData : document.AllData())
        names << pData->m_sName;
    return names;
}

QStringList CScanWindowTest::StepTexts(const CUVScanData& data)
{
    return StoreSteps(data.ProcessList()).texts;
}

bool CScanWindowTest::bDrop(const QMimeData& data) const
{
    QDragEnterEvent enter({50, 50}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&View(), &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop({50, 50}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&View(), &drop);
    return drop.isAccepted();
}

QStringList CScanWindowTest::ReportPages(const QString& sName)
{
    UsePdfPrinter(TempPath(sName + ".pdf"));
    View().vReportWithoutPreview();
    return PdfPages(TempPath(sName + ".pdf"));
}

CServedItems CScanWindowTest::FetchRecord()
{
    const CPrivateBus bus;
    CMethodReportParam& report = Doc().DataAt(0).ReportParam();
    const QScopedValueRollback toTemplate(report.m_bReportTemplate, true);
    report.m_sReportTemplate = sIdleMacro();
    analyst.Run(Command::Report);
    return FetchReport().records.value(0);
}
