#pragma once

#include "shellext/SamplePage.h"

class QTreeWidget;

/// "Scan": the parameters with which each sample of a file was measured.
class CScanPageDlg : public CSamplePage
{
public:
    /// Reads the file, and does not keep it open.
    explicit CScanPageDlg(const QString& sPath);

private:
    void vShowSample(const SFileSample& sample) override;

    QTreeWidget* m_pList;
};
