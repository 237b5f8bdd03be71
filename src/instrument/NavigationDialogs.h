#pragma once

// The dialogs with which the analyst steers a photometry run.

#include "framework/Dialog.h"

class CTable;
class CUVPhotometryData;

/// A series starts although the standards have been measured: measure them again, or go on with the samples? It ends
/// without OK when the series is not to start.
class CGotoSampleDlg : public CDialog
{
public:
    explicit CGotoSampleDlg(const QString& sTitle, QWidget* pParent = nullptr);

    bool m_bGoToSamples = false;
};

/// Asks for the number of an interrupt sample.
class CPhotoIntSampDlg : public CDialog
{
public:
    explicit CPhotoIntSampDlg(QWidget* pParent = nullptr);

    int m_nMin = 1;
    int m_nMax = 3000;
    int m_iSampleNo = 0;
};

/// Renames the first 200 samples of a run. It ends with OK if OK or Apply has written the names into the data.
class CEditSampNameDlg : public CDialog
{
public:
    /// onApplied runs each time the names have been written.
    CEditSampNameDlg(CUVPhotometryData& data, std::function<void()> onApplied, QWidget* pParent = nullptr);

protected:
    void OnOK() override;
    void OnCancel() override;

private:
    bool bApply();

    CUVPhotometryData& m_data;
    std::function<void()> m_onApplied;
    CTable* m_pNames;
    bool m_bApplied = false;
};
