#pragma once

#include "shellext/SamplePage.h"

/// "Info": who measured each sample of a file, when, and with which instrument.
class CInfoPageDlg : public CSamplePage
{
public:
    /// Reads the file, and does not keep it open.
    explicit CInfoPageDlg(const QString& sPath);

private:
    void vShowSample(const SFileSample& sample) override;

    SFileSample m_shown;
    QString m_sModel;
    bool m_bShowAccessory = true;
};
