#include "app/KeptRuns.h"

#include "framework/File.h"
#include "framework/MessageBox.h"
#include "framework/Strings.h"
#include "framework/TextFit.h"
#include "libs/files/UVPhotFile.h"
#include "libs/files/UVProcScanFile.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <ranges>

namespace
{
constexpr qsizetype kMostInColumn = 60;

enum Column
{
    SampleColumn,
    ModeColumn,
    TimeColumn,
    StateColumn,
    FileColumn,
};

std::optional<TemplateId> ScanModeOf(const CUVProcScanFile& file)
{
    const QString& sType = file.m_header.m_sFileType;
    if (sType == FileType::Wavelength)
        return CalcTemplateOf(file.m_scans.front().m_modeRecords).value_or(TemplateId::Wave);
    if (sType == FileType::TimeScan)
        return TemplateId::Time;
    if (sType == FileType::GLPWavelength)
        return TemplateId::GLPWave;
    if (sType == FileType::GLPTimeScan)
        return TemplateId::GLPTime;
    return std::nullopt;
}

void vReadScans(QFile& device, SKeptRun& run)
{
    const CUVProcScanFile file(device);
    if (!file.bIsGood() || file.m_scans.empty())
        return;
    QStringList names;
    for (const SStoredScan& scan : file.m_scans)
    {
        if (!names.contains(scan.m_data.m_sName))
            names << scan.m_data.m_sName;
        run.bCut |= !scan.m_data.m_bComplete || !scan.m_data.m_bRunComplete;
    }
    run.sSample = names.join(", ");
    run.sTime = file.m_scans.front().m_data.m_sDateTime;
    run.mode = ScanModeOf(file);
}

void vReadPhotometry(QFile& device, SKeptRun& run)
{
    const CUVPhotFile file(device);
    if (!file.bIsGood())
        return;
    run.sSample = file.m_params.m_sName;
    run.sTime = file.m_params.m_sDateTime;
    run.bCut |= !file.m_params.m_bComplete;
    run.mode =
        file.m_header.m_sFileType == FileType::GLPPhotometry ? TemplateId::GLPPhotometry : TemplateId::Photometry;
}
} // namespace

SKeptRun KeptRunOf(const QString& sPath, bool bWasMeasured)
{
    SKeptRun run{.sPath = sPath, .bWasMeasured = bWasMeasured, .bCut = bWasMeasured};
    QFile device(sPath);
    if (device.open(QIODevice::ReadOnly))
    {
        if (CUVFile::bIsPhotometryFile(device))
            vReadPhotometry(device, run);
        else if (CUVFile::bIsWavelengthFile(device) || CUVFile::bIsTimeScanFile(device))
            vReadScans(device, run);
    }
    if (run.sTime.isEmpty())
        run.sTime = QLocale().toString(QFileInfo(sPath).lastModified(), QLocale::ShortFormat);
    // A run of unnamed samples is named after its file, as its window is.
    if (run.sSample.isEmpty())
        run.sSample = sBaseName(sPath);
    return run;
}

QString sModeName(std::optional<TemplateId> mode)
{
    switch (mode.value_or(TemplateId::TakeData))
    {
    case TemplateId::Wave: return "Wavelength scan";
    case TemplateId::Time: return "Time scan";
    case TemplateId::Photometry: return "Photometry";
    case TemplateId::Color: return "Colour";
    case TemplateId::Appli: return "Applied";
    case TemplateId::DNA: return "DNA";
    case TemplateId::GLPWave:
    case TemplateId::GLPTime:
    case TemplateId::GLPPhotometry: return "Validation";
    default: return "Unreadable";
    }
}

CKeptRunsDlg::CKeptRunsDlg(std::vector<SKeptRun> runs, std::function<bool(const SKeptRun&)> open, QWidget* pParent)
    : CDialog(IDS_APP_TITLE.sText() + ": Kept Runs", pParent, HelpTopic::KeptRuns), m_runs(std::move(runs)),
      m_open(std::move(open)), m_pList(new QTreeWidget)
{
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QDialog::finished, this, &QWidget::close);

    Form().Note("The program ended before these runs were saved. Each is kept on the disk as it was. Tick those to "
                "go on with and open them, or open them all; the others stay kept, and are offered again at the next "
                "start.");
    m_pList->setHeaderLabels({"Sample", "Mode", "Measured", "State", "File"});
    m_pList->setRootIsDecorated(false);
    m_pList->setAccessibleName("Kept runs");
    for (const SKeptRun& run : m_runs)
    {
        auto* pItem = new QTreeWidgetItem(m_pList);
        pItem->setText(SampleColumn, sShortened(run.sSample, kMostInColumn));
        pItem->setText(ModeColumn, sModeName(run.mode));
        pItem->setText(TimeColumn, sShortened(run.sTime, kMostInColumn));
        pItem->setText(StateColumn, run.bWasMeasured ? "Cut: was being measured"
                                    : run.bCut       ? "Cut: stopped before its end"
                                                     : "Finished");
        pItem->setText(FileColumn, sShortened(sFileName(run.sPath), kMostInColumn));
        pItem->setFlags(pItem->flags() | Qt::ItemIsUserCheckable);
        pItem->setCheckState(SampleColumn, Qt::Unchecked);
    }
    // Wide enough to show every column whole, as far as the screen allows; the texts are cut already.
    int iWidth = 2 * m_pList->frameWidth() + m_pList->verticalScrollBar()->sizeHint().width();
    for (int i = 0; i < m_pList->columnCount(); ++i)
    {
        m_pList->resizeColumnToContents(i);
        iWidth += m_pList->columnWidth(i);
    }
    const QScreen* pScreen = pParent ? pParent->screen() : QGuiApplication::primaryScreen();
    m_pList->setMinimumWidth(std::min(iWidth, pScreen->availableGeometry().width() * 4 / 5));
    Form().Add(m_pList, 1);
    vSetButtons("Open", "Keep for the Next Start");
    pAddButton("Open All", [this] { vOpenAll(); });
    pOkButton()->setEnabled(false);
    connect(m_pList, &QTreeWidget::itemChanged, this, [this] {
        bool bAny = false;
        for (int i = 0; i < std::ssize(m_runs); ++i)
            bAny |= bIsChosen(i);
        pOkButton()->setEnabled(bAny);
    });
}

void CKeptRunsDlg::vChoose(int iRun, bool bChosen)
{
    m_pList->topLevelItem(iRun)->setCheckState(SampleColumn, bChosen ? Qt::Checked : Qt::Unchecked);
}

bool CKeptRunsDlg::bIsChosen(int iRun) const
{
    return m_pList->topLevelItem(iRun)->checkState(SampleColumn) == Qt::Checked;
}

void CKeptRunsDlg::vOpenAll()
{
    vOpen([](int) { return true; });
}

void CKeptRunsDlg::vOpenChosen()
{
    vOpen([this](int iRun) { return bIsChosen(iRun); });
}

void CKeptRunsDlg::OnOK()
{
    vOpenChosen();
}

void CKeptRunsDlg::OnCancel()
{
    EndDialog(false);
}

void CKeptRunsDlg::vOpen(const std::function<bool(int)>& bChosen)
{
    // A run that opens leaves the list; one that does not stays, with its note, and its window has said why. So do
    // those that a Cancel leaves unread.
    std::vector<int> chosen;
    QStringList paths;
    for (int i = 0; i < std::ssize(m_runs); ++i)
        if (bChosen(i))
        {
            chosen.push_back(i);
            paths << m_runs[i].sPath;
        }
    std::vector<int> opened;
    auto itNext = chosen.begin();
    bForEachFile(paths, [&](const QString&) {
        const int i = *itNext++;
        if (m_open(m_runs[i]))
            opened.push_back(i);
        return true;
    });
    for (const int i : opened | std::views::reverse)
    {
        m_runs.erase(m_runs.begin() + i);
        delete m_pList->takeTopLevelItem(i);
    }
    if (m_runs.empty())
        EndDialog(true);
}
