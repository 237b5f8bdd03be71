#pragma once

// The runs that an earlier start of the program kept on the disk, and that it ended before a window had saved.

#include "app/DocTypes.h"
#include "framework/Dialog.h"

class QTreeWidget;

/// A kept run as the offer lists it.
struct SKeptRun
{
    QString sPath;
    /// It was still being measured when the program ended; otherwise a window held it, finished.
    bool bWasMeasured = false;
    QString sSample;
    /// The kind of window that it comes back in; none for a file that cannot be read as a run.
    std::optional<TemplateId> mode;
    QString sTime;
    /// Stopped before its end, or still being measured.
    bool bCut = false;
};

/// What the file holds, as far as the offer shows it.
SKeptRun KeptRunOf(const QString& sPath, bool bWasMeasured);
/// "Wavelength scan", "DNA", and so on; "Unreadable" for none.
QString sModeName(std::optional<TemplateId> mode);

/// Lists the kept runs and opens those that the analyst chooses; the others stay kept, and are offered at the next
/// start. It is no modal window: the station goes on measuring for the bus while it waits.
class CKeptRunsDlg : public CDialog
{
public:
    /// open brings one run back, and answers whether it did; a run that does not come back stays in the list.
    CKeptRunsDlg(std::vector<SKeptRun> runs, std::function<bool(const SKeptRun&)> open, QWidget* pParent = nullptr);

    const std::vector<SKeptRun>& Runs() const { return m_runs; }
    /// Ticks or clears the run in the list.
    void vChoose(int iRun, bool bChosen);
    void vOpenAll();
    void vOpenChosen();

protected:
    /// Open: the chosen runs.
    void OnOK() override;
    /// Keep for the next start: the runs that are left.
    void OnCancel() override;

private:
    void vOpen(const std::function<bool(int)>& bChosen);
    bool bIsChosen(int iRun) const;

    std::vector<SKeptRun> m_runs;
    std::function<bool(const SKeptRun&)> m_open;
    QTreeWidget* m_pList;
};
