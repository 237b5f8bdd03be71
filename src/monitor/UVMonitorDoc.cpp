#include "monitor/UVMonitorDoc.h"

#include "app/StartupOptionsProp.h"
#include "app/Vantrel.h"
#include "framework/MessageBox.h"
#include "framework/Profile.h"
#include "libs/device/UVInstrument.h"
#include "monitor/Strings.h"
#include "monitor/UVMonitorView.h"

#include <QDir>

namespace
{
const QString kSampleTableSection = "/Sample Table";
} // namespace

CUVMonitorDoc::~CUVMonitorDoc()
{
    vKeepSettings();
}

void CUVMonitorDoc::vKeepSettings() const
{
    if (!pGetInstrument())
        return;
    if (CStartupOptions().m_iStartMethod != StartMethod::Fixed)
        m_method.vWriteToRegistry(sSettingsSection());
    CProfile(sSettingsSection() + kSampleTableSection).vSave(m_sampleTable);
}

void CUVMonitorDoc::vInitInstrument(CUVInstrument& instrument)
{
    CMonitorDocBase::vInitInstrument(instrument);
    vLoadStartupMethod();
    m_method.vFitToInstrument(instrument.DefaultParameters());
    CProfile(sSettingsSection() + kSampleTableSection).vLoad(m_sampleTable);
    vNewPhotometryRun();

    connect(&instrument, &CUVInstrument::ReadingsArrived, this, [this] { m_graph.vFetch(); });
    connect(&instrument, &CUVInstrument::StatusChanged, this, &CUVMonitorDoc::vLogNewErrors);
    connect(&instrument, &CInstrLink::CommunicationChanged, this,
            [this](bool bOnline) { vLogEvent(bOnline ? "Communication restored." : "Communication lost."); });
    vLogNewErrors(instrument.Status());
}

bool CUVMonitorDoc::SaveModified()
{
    auto* pView = pFindView<CUVMonitorView>();
    return !pView || pView->bSettleMeasurements();
}

void CUVMonitorDoc::OnInstTypeChanged()
{
    CMonitorDocBase::OnInstTypeChanged();
    m_method.m_glp.vResetLimits(m_method.m_instr);
    m_glpResults.clear();
    UpdateAllViews();
}

CRunConditions CUVMonitorDoc::RunConditions() const
{
    const CUVInstrument& instrument = *pGetInstrument();
    const CInstrStatus status = instrument.Status();
    CRunConditions run = Method().RunConditions();
    run.m_sSerialNumber = instrument.GetSerialNumber();
    run.m_sROMVersion = instrument.GetInstrRomVersion();
    run.m_instr.m_dInstrumentPressure = status.m_dInstrumentPressure;
    run.m_instr.m_dSamplePressure = status.m_dSamplePressure;
    return run;
}

QString CUVMonitorDoc::sSettingsSection() const
{
    const CUVInstrument& instrument = *pGetInstrument();
    return sSafeFileName(instrument.GetComPorNumber()) + '/' + ModelInfo(instrument.iGetInstrAttached()).sSettingsKey;
}

void CUVMonitorDoc::vNewPhotometryRun(std::optional<CPhotParamsObj> curve)
{
    auto pRun = std::make_unique<CPhotometryRun>(m_method, RunConditions(), m_sampleTable);
    if (curve)
    {
        CPhotParamsObj record = pRun->ToRecord();
        record.m_standards = std::move(curve->m_standards);
        record.m_iCalibDirection = curve->m_iCalibDirection;
        pRun = std::make_unique<CPhotometryRun>(std::move(record));
    }
    // The old run outlives the update, in which the lists let go of it.
    m_pPhotometry.swap(pRun);
    m_bUnsavedPhotometry = false;
    // A file that kept the old run stays, and is noted for the next start; the new run takes one of its own.
    m_sPhotometryFile.clear();
    vShowPhotometry();
}

void CUVMonitorDoc::vShowPhotometry()
{
    m_pPhotometry->vRecalculate();
    m_calibGraph.vShowRun(*m_pPhotometry, true);
    m_calibGraph.vRescaleAxes();
    UpdateAllViews();
}

QString CUVMonitorDoc::sMakeUniqueFileName(const QString& sName, const QString& sFolder, const QStringList& endings,
                                           bool bAllowSeqNum)
{
    constexpr int kLastNumber = 999;
    const QStringList present = QDir(sFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::NoSort);
    const auto bIsFree = [&](const QString& sCandidate) {
        return std::ranges::none_of(endings, [&](const QString& sEnding) {
            // A folder may take files without letting itself be listed.
            return present.contains(sCandidate + sEnding, Qt::CaseInsensitive) ||
                   QFileInfo::exists(sJoinPath(sFolder, sCandidate + sEnding));
        });
    };

    // Taken in the step that finds it free: another station filing into the folder passes it over.
    const auto bTaken = [&](const QString& sCandidate) {
        try
        {
            return bIsFree(sCandidate) && bReserveName(sJoinPath(sFolder, sCandidate + endings.front()));
        }
        catch (const CFileException&)
        {
            // The write that follows says why the folder takes no file.
            return true;
        }
    };
    QString sCandidate = sName;
    bool bHeld = bTaken(sCandidate);
    for (int i = 1; bAllowSeqNum && i <= kLastNumber && !bHeld; ++i)
        bHeld = bTaken(sCandidate = sFormat("%s_%03d", sName, i));
    const QString sStamped = sName + CClock::LocalTime().toString("_yyyyMMdd_HHmmss");
    for (int i = 1; !bHeld; ++i)
        bHeld = bTaken(sCandidate = i == 1 ? sStamped : sFormat("%s_%d", sStamped, i));
    return sJoinPath(sFolder, sCandidate);
}

void CUVMonitorDoc::vLogEvent(const QString& sText) const
{
    theApp().vRecordErrorLog(CUVEventRecord(sDisplayTitle(*pGetInstrument()) + ": " + sText.simplified()));
}

void CUVMonitorDoc::vLoadStartupMethod()
{
    const Model iModel = pGetInstrument()->iGetInstrAttached();
    m_method = CUVMethod(iModel, pGetInstrument()->bGetInstType());
    CStartupOptions options;
    if (QString& sFile = options.m_methodFiles[iModel]; options.m_iStartMethod == StartMethod::File && !sFile.isEmpty())
    {
        if (CUVMethod loaded; loaded.bLoadMethodFile(sFile) && loaded.iGetModel() == iModel)
        {
            m_method = std::move(loaded);
            m_method.bSampleNameReadFromRegistry(sSettingsSection());
            return;
        }
        // Once is enough: the next start takes the latest method without a word, until another file is chosen.
        sFile.clear();
        options.vSave();
        vWarn(IDS_NO_STARTUP_METHOD);
    }
    m_method.bReadFromRegistry(options.m_iStartMethod == StartMethod::Fixed
                                   ? CStartupOptions::sFixedMethodSection(iModel)
                                   : sSettingsSection());
}

void CUVMonitorDoc::vLogNewErrors(const CInstrStatus& status)
{
    if (const std::uint32_t iNew = status.m_iErrorBits & ~std::exchange(m_iLoggedErrors, status.m_iErrorBits))
        vLogEvent(sStatusToText(m_method.iGetModel(), iNew));
}
