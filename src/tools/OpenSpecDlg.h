#pragma once

#include "framework/Dialog.h"

#include <array>

class CGraphPreview;
class QListWidget;

/// "Load Spectrum": lists the scan files of one kind in a folder, previews two of them, and opens any number
/// without closing.
class COpenSpecDlg : public CDialog
{
public:
    explicit COpenSpecDlg(QWidget* pParent = nullptr);

protected:
    void OnInitDialog() override;

private:
    /// What is said about a previewed file.
    struct SFacts
    {
        QString sFileName;
        QString sSample;
        QString sComment;
        QString sRunDate;
        QString sFileDate;
    };

    /// A list of the files with the preview of the chosen one; the dialog has two.
    struct SBrowser
    {
        QListWidget* pList = nullptr;
        CGraphPreview* pPreview = nullptr;
        SFacts facts;
    };

    void vAddKindButtons();
    void vAddBrowser(SBrowser& browser, const QString& sLoadText);
    void OnBrowse();
    void vRefresh();
    void vShowPreview(SBrowser& browser);
    void vLoadSelectedFiles(const SBrowser& browser);

    QString m_strFolder;
    int m_iFileKind = 0;
    std::array<SBrowser, 2> m_browsers;
};
