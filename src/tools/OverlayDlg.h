#pragma once

#include "framework/Dialog.h"

class CUVSpectrumVector;
class QListWidget;

/// Lists the spectra of a window, and lets the user delete some or add those of files and of other windows. Every
/// change is made on the document at once.
class COverlayDlg : public CDialog
{
public:
    explicit COverlayDlg(CUVSpectrumVector& spectra, QWidget* pParent = nullptr);

    /// Whether spectra came in, and whether the window's own were removed or reordered.
    bool bIsAdded() const { return m_bAdded; }
    bool bIsChanged() const { return m_bChanged; }

private:
    void vRefillList();
    void OnDelete();
    void OnFromFiles();
    void OnFromWindows();
    void vAppendFile(const QString& sPath);

    CUVSpectrumVector& m_spectra;
    QListWidget* m_pList;
    bool m_bAdded = false;
    bool m_bChanged = false;
};
