#pragma once

#include "libs/processing/Curve.h"

#include <QString>

#include <memory>

struct SStepParam
{
    QString sName;
    QString sValue; ///< as the user reads it, with its unit
};

/// The record of one thing that was done to a spectrum.
///
/// A step never changes once it is made, so lists share their steps and are copied by plain assignment.
class CSpectrumProcessStep
{
public:
    virtual ~CSpectrumProcessStep() = default;

    /// The name in files and lists.
    virtual QString GetProcName() const = 0;
    /// The heading on printed pages.
    virtual QString GetProcNameforPrint() const { return GetProcName(); }
    virtual std::vector<SStepParam> Params() const = 0;
    /// The parameters as files hold them; unless overridden, their values joined by ", ".
    virtual QString GetSaveFullParamString() const;
    /// False for settings that are kept as a step but are no part of the spectrum's history.
    virtual bool IsOutput() const { return true; }
    /// True for something measured on the values as they were then, which it left unchanged.
    virtual bool bIsResult() const { return false; }

    /// The name and the parameters as one text, such as "Mean Smoothed, 7, 2".
    QString GetSaveText() const;
};

/// A step that can compute its values again from the curve alone: a smoothing or a derivative.
class CFilterStep : public CSpectrumProcessStep
{
public:
    virtual CValuesResult Apply(SCurve curve) const = 0;
    /// What Apply costs on the curve, in units of the time that one place of a Savitzky-Golay window takes for one
    /// point: a mean smoothing of 7 points in 2 passes costs 14 for each point of the curve, a median six times that.
    /// Steps of different kinds at the same work take about the same time.
    virtual qint64 iWork(SCurve curve) const = 0;
};

using CStepPtr = std::shared_ptr<const CSpectrumProcessStep>;
using CProcessList = std::vector<CStepPtr>;

/// The first step of this class in the list, or null.
template <class TStep>
const TStep* pFindStep(const CProcessList& steps)
{
    for (const CStepPtr& pStep : steps)
        if (const auto* pFound = dynamic_cast<const TStep*>(pStep.get()))
            return pFound;
    return nullptr;
}
