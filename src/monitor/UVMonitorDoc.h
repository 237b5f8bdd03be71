#pragma once

#include "app/Monitor.h"
#include "libs/device/Status.h"
#include "libs/method/UVMethod.h"
#include "libs/method/validation/GLPResult.h"
#include "libs/quantitation/CalibGraphVector.h"
#include "libs/quantitation/PhotometryRun.h"
#include "monitor/MonitorGraph.h"

#include <map>

/// What one spectrophotometer is set up to measure, and what it is measuring. The method and the sample table change
/// only on the user-interface thread and while no job runs, so a job may read them; the graphs and the photometry run
/// belong to that thread alone.
class CUVMonitorDoc : public CMonitorDocBase
{
public:
    /// Keeps the method for the next start.
    ~CUVMonitorDoc() override;

    void vInitInstrument(CUVInstrument& instrument) override;
    void OnInstTypeChanged() override;
    /// Holds up the end of a desktop session while something is being measured or is unsaved.
    bool SaveModified() override;

    CUVMethod* pGetMethod() override { return &m_method; }
    /// Stores the method and the sample table for the next start, as they are now. Called whenever they change, so
    /// that a crash does not lose them; a fixed start-up method is never overwritten.
    void vKeepSettings() const;
    /// What is measured with: the analyst's method, unless the running job has brought its own.
    const CUVMethod& Method() const { return m_jobMethod ? *m_jobMethod : m_method; }
    CUVSampleTable* pGetSampleTable() { return &m_sampleTable; }
    /// The method's conditions with the identity and the present state of the instrument.
    CRunConditions RunConditions() const;
    /// The settings section of this instrument on this port.
    QString sSettingsSection() const;

    CMonitorGraph& Graph() { return m_graph; }
    CUVCalibGraphVector& CalibGraph() { return m_calibGraph; }

    /// Never null once the instrument is bound.
    CPhotometryRun& PhotometryRun() { return *m_pPhotometry; }
    /// Starts an unmeasured run of the method, with the standards of an earlier one if that is given.
    void vNewPhotometryRun(std::optional<CPhotParamsObj> curve = {});
    /// Recalculates the run and shows it.
    void vShowPhotometry();
    /// The run holds something that no file does.
    bool m_bUnsavedPhotometry = false;
    /// Where the open series keeps its run while it is measured; empty until its first measurement.
    QString m_sPhotometryFile;

    /// How many samples without a name of their own the scans of this session have measured; each takes a number of
    /// its own. For the job that is running.
    int m_iUnnamedSamples = 0;

    /// See CMonitorJob::bUseMethod.
    std::optional<CUVMethod> m_jobMethod;
    /// The latest outcome of each validation check.
    std::map<GLPType, CGLPResult> m_glpResults;

    /// The path, without extension, of an automatic file. No file has it, with any of the endings; a name that is taken
    /// gets a number or the date and time. The name with the first ending is taken (bReserveName) in the same step, so
    /// that another station filing into the folder cannot choose it too; vReleaseName gives it up. For the job that is
    /// running.
    QString sMakeUniqueFileName(const QString& sName, const QString& sFolder, const QStringList& endings,
                                bool bAllowSeqNum);

    /// Writes into the event log, under the instrument's name. For any thread.
    void vLogEvent(const QString& sText) const;

private:
    void vLoadStartupMethod();
    void vLogNewErrors(const CInstrStatus& status);

    CUVMethod m_method;
    CUVSampleTable m_sampleTable;
    CMonitorGraph m_graph;
    CUVCalibGraphVector m_calibGraph;
    std::unique_ptr<CPhotometryRun> m_pPhotometry;
    std::uint32_t m_iLoggedErrors = 0;
};
