#pragma once

#include "framework/Dialog.h"

class CBatchFileList;

/// Plot Spectra: prints the reports of many scan files without opening their windows. Each file leaves the list when
/// it has been dealt with, and the dialog ends with OK when the list is empty.
class CAllPrintDlg : public CDialog
{
public:
    explicit CAllPrintDlg(QWidget* pParent = nullptr);

protected:
    /// The Print button.
    void OnOK() override;

private:
    enum class Outcome
    {
        DealtWith,
        NotForPrinter,
        Aborted,
    };

    void OnSelectFile();
    static Outcome PrintFile(const QString& sPath);

    CBatchFileList* m_pList;
};
