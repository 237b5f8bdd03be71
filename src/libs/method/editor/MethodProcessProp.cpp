#include "libs/method/editor/MethodPages.h"

CMethodProcessProp::CMethodProcessProp(CUVMethod& method, bool bPeakArea)
    : CMethodPage("Processing", HelpTopic::MethodProcessing, method)
{
    CMethodProcessParam& process = method.m_process;
    vMirror(process.m_steps, m_steps);

    CForm& steps = Form().Group("Applied to every scan, in this order");
    Blame(MethodField::Steps, steps.Inline().Ranged("&Number of steps:", m_steps.iCount, 0, process.kMaxSteps));
    for (int i = 0; i < process.kMaxSteps; ++i)
        vAddStep(steps.Inline().VisibleIf([this, i] { return i < m_steps.iCount; }), i);

    CForm& columns = Form().Columns();
    vAddPeakFields(columns.Group("Peak detection", 1), process.m_peak, [bPeakArea] { return bPeakArea; });

    const int iLongest = int(method.m_instr.Limits(Setting::ScanTime).range.dHigh);
    CForm& kinetics = columns.Group("Kinetics", 1).VisibleIf(IsMode(MeasMode::TimeScan));
    Blame(MethodField::Kinetics, kinetics.Ranged("&Start time:", process.m_iKineticStart, 0, iLongest)).Unit("s");
    kinetics.Ranged("&End time:", process.m_iKineticEnd, 1, iLongest).Unit("s");
    kinetics.Ranged("&K factor:", process.m_dKFactor, -1e6, 1e6).Step(0);
    // The range is kept in seconds from the start, so a longer scan leaves it where it was.
    const CUVInstrParameters& instr = method.m_instr;
    kinetics.Note([&process, &instr] {
        const int iEnd = std::min(process.m_iKineticEnd, instr.m_iScanTime);
        // In 64 bits: a method file may hold any start.
        const bool bFarInside =
            process.m_iKineticStart < iEnd && 2 * (qint64(iEnd) - process.m_iKineticStart) <= qint64(instr.m_iScanTime);
        return bFarInside ? QString("The slopes cover %1 to %2 s of the %3 s scan.")
                                .arg(process.m_iKineticStart)
                                .arg(iEnd)
                                .arg(instr.m_iScanTime)
                          : QString();
    });
}

void CMethodProcessProp::vAddStep(CForm& form, int iStep)
{
    using Kind = SMethodStep::Kind;
    SMethodStep& step = m_steps.items[iStep];
    const auto bDerivative = [&step] { return step.m_iKind == Kind::Derivative; };
    const auto fewest = [&step] { return step.iGetMinPoints(); };
    const auto most = [&step] { return step.iGetMaxPoints(); };

    form.Choice(QString("Step &%1:").arg(iStep + 1), step.m_iKind,
                {"Savitsky-Golay", "Mean", "Median", "Gaussian", "Derivative"})
        .OnChange([=, this, &step] {
            step.m_iPoints = std::clamp(step.m_iPoints, fewest(), most());
            step.m_iTimes = std::min(step.m_iTimes, step.iGetMaxTimes());
            UpdateData(false);
        });
    form.Ranged("Points:", step.m_iPoints, fewest, most).Step(2);
    form.Ranged("Smoothing order:", step.m_iSmoothOrder, 2, 4).EnabledIf([=, &step] {
        return bDerivative() || step.m_iKind == Kind::SavitzkyGolay;
    });
    form.Ranged("Times:", step.m_iTimes, 1, [&step] { return step.iGetMaxTimes(); })
        .VisibleIf(std::not_fn(bDerivative));
    form.Ranged("Derivative order:", step.m_iDerivOrder, 1, 4).VisibleIf(bDerivative);
}
