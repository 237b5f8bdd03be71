#pragma once

#include "shellext/FileSamples.h"
#include "shellext/ModuleLock.h"

#include <QWidget>

class CForm;

/// A page that shows one sample of a file at a time, below a list to choose it from.
class CSamplePage : public QWidget
{
protected:
    CSamplePage(const QString& sTitle, std::vector<SFileSample> samples);

    CForm& Form() const { return *m_pForm; }
    /// Shows the first sample, if there is one. A subclass calls this when it has made its fields.
    void vInitPage();
    virtual void vShowSample(const SFileSample& sample) = 0;

private:
    CModuleLock m_lock;
    std::vector<SFileSample> m_samples;
    CForm* m_pForm;
};
