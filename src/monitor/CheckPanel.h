#pragma once

#include <QWidget>

/// What the validation folder puts at the right edge of a monitor. It shows while the method is in GLP/GMP mode.
class CCheckPanel : public QWidget
{
public:
    /// The method, the results or what the monitor can do may have changed.
    virtual void vRefresh() = 0;
    /// Why Start Series cannot run the automatic sequence; empty if it can.
    virtual QString sCheckSequence() const = 0;
    /// Start Series was given in GLP/GMP mode.
    virtual void vStartSequence() = 0;
};

/// A second base of the view of a validation result that has no scan or sample list to make its report.
class CDirectReporter
{
public:
    virtual ~CDirectReporter() = default;
    virtual void vReportWithoutPreview() = 0;
};
