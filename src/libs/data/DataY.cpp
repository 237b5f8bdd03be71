#include "libs/data/DataY.h"

#include "libs/processing/FilterSteps.h"
#include "libs/processing/ResultSteps.h"
#include "libs/processing/StepText.h"

#include <algorithm>
#include <utility>

bool CDataY::bApplyStep(const std::shared_ptr<const CFilterStep>& pStep)
{
    if (bStepsFull())
        return false;
    CValuesResult y = pStep->Apply(Curve());
    if (!y)
        return false;
    vAddProcessStep(pStep);
    vStoreProcessed(std::move(*y));
    if (bIsDerivative())
        vFixYMode(true);
    return true;
}

bool CDataY::IsHighAbsCorrection() const
{
    return eGetYMode() == YMode::Absorbance && !pFindStep<CDerivativeStep>(m_savedSteps);
}

bool CDataY::bHighAbsCorrection(SHighAbsSettings settings)
{
    if (const auto* pPresent = pGetProcessStep<CHighAbsCorrectionStep>(); pPresent && pPresent->m_settings == settings)
        return true;
    if (pFindStep<CHighAbsCorrectionStep>(m_savedSteps) || pFindStep<CDerivativeStep>(m_savedSteps) ||
        (m_unprocessed && !m_unprocessed->bRepeatable))
        return false;

    const auto absorbances = ConvertY(UnprocessedY(), eGetUnprocessedYMode(), YMode::Absorbance, dConcTimesPath());
    CValuesResult y = CorrectHighAbsorbance(absorbances, settings, dGetMaxAbs());
    if (!y)
        return false;
    y = ConvertY(*y, YMode::Absorbance, eGetYMode(), dConcTimesPath());

    // The history tells the order in which the values are computed: saved steps, the correction, the others.
    // A result stays only if the values that it was measured on are still among them.
    CProcessList steps;
    CProcessList later;
    for (const CStepPtr& pStep : m_steps)
    {
        const bool bOfUnprocessed =
            std::ranges::count(m_savedSteps, pStep) > 0 || (pStep->bIsResult() && later.empty());
        (bOfUnprocessed ? steps : later).push_back(pStep);
    }
    steps.push_back(std::make_shared<CHighAbsCorrectionStep>(settings));
    for (const CStepPtr& pStep : later)
    {
        const auto* pFilter = dynamic_cast<const CFilterStep*>(pStep.get());
        if (!pFilter)
            continue;
        y = pFilter->Apply({XValues(), *y});
        if (!y)
            return false;
        steps.push_back(pStep);
    }
    // The correction may be one step more, which a full history has no room for.
    if (std::ssize(steps) > kMostSteps)
        return false;

    m_steps = std::move(steps);
    vStoreProcessed(std::move(*y));
    return true;
}

void CDataY::vResetData(bool bFixYMode)
{
    m_steps = m_savedSteps;
    vFixYMode(bFixYMode || bIsDerivative());
    if (auto unprocessed = std::exchange(m_unprocessed, std::nullopt))
    {
        ExchangeY(std::move(unprocessed->y), unprocessed->eYMode);
        m_corrections = unprocessed->corrections;
    }
}

void CDataY::vSetCorrected(CValueSpan y, YMode eYMode, QCborMap corrections)
{
    vSetProcessed(ConvertY(y, eYMode, eGetYMode(), dConcTimesPath()), nullptr);
    m_corrections = std::move(corrections);
    // No step tells of the correction, so results of the earlier values would pass for those of the new ones.
    std::erase_if(m_steps, [](const CStepPtr& pStep) { return pStep->bIsResult(); });
}

void CDataY::vSetProcessed(std::vector<double> y, CStepPtr pStep)
{
    if (pStep)
        vAddProcessStep(std::move(pStep));
    vStoreProcessed(std::move(y));
    m_unprocessed->bRepeatable = false;
    m_corrections.clear();
}

void CDataY::vStoreProcessed(std::vector<double> y)
{
    const YMode eOldMode = eGetStoredYMode();
    std::vector<double> old = ExchangeY(std::move(y), eGetYMode());
    if (!m_unprocessed)
        m_unprocessed = {std::move(old), eOldMode, m_corrections};
}

void CDataY::vCommitProcessing()
{
    m_unprocessed.reset();
    m_savedSteps = m_steps;
}

void CDataY::vOnPointsReplaced()
{
    m_unprocessed.reset();
    m_corrections.clear();
    vSetSavedSteps({});
}
