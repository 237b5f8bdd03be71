#pragma once

#include "libs/data/Data2D.h"
#include "libs/processing/HighAbsorbance.h"

#include <QCborMap>

/// A data set whose Y values can be processed, and that keeps the values from before for a reset.
///
/// Processing works on the values as they are shown. An operation that fails changes nothing.
class CDataY : public CData2D
{
public:
    using CData2D::CData2D;

    /// Smooths or differentiates, and records the step. A derivative fixes the Y mode.
    bool bApplyStep(const std::shared_ptr<const CFilterStep>& pStep);

    /// Corrects the unprocessed values, in place of an earlier correction, and repeats the smoothings and
    /// derivatives on the result. Fails for energies, after processing that cannot be repeated, and for values
    /// that were saved as a derivative or with another correction.
    bool bHighAbsCorrection(SHighAbsSettings settings);
    /// True when the correction is offered: for absorbances that were not saved as a derivative.
    bool IsHighAbsCorrection() const;

    /// Goes back to the values and steps that were read or measured. The Y mode is fixed afterwards as asked, and
    /// always for a derivative.
    void vResetData(bool bFixYMode = false);

    /// True when the values differ from those that a reset restores.
    bool bHasProcYData() const { return m_unprocessed.has_value(); }
    /// The stored Y values from before the processing, and their mode.
    CValueSpan UnprocessedY() const { return m_unprocessed ? CValueSpan(m_unprocessed->y) : StoredCurve().y; }
    YMode eGetUnprocessedYMode() const { return m_unprocessed ? m_unprocessed->eYMode : eGetStoredYMode(); }

    /// The corrections of the calculation modes that the values hold and that can be undone, each under its mode's
    /// key; or those that the values from before the processing held.
    const QCborMap& Corrections(bool bProcessed = true) const
    {
        return m_unprocessed && !bProcessed ? m_unprocessed->corrections : m_corrections;
    }
    /// Replaces the values by others, given in any mode, that hold these corrections.
    void vSetCorrected(CValueSpan y, YMode eYMode, QCborMap corrections);

protected:
    /// Replaces the values by processed ones in the current mode, and records the step if there is one. No
    /// correction can be taken out of them any more.
    void vSetProcessed(std::vector<double> y, CStepPtr pStep);
    /// Makes the present values and steps the ones that a reset goes back to.
    void vCommitProcessing();
    void vOnPointsReplaced() override;

    QCborMap m_corrections;

private:
    struct SUnprocessed
    {
        std::vector<double> y;
        YMode eYMode;
        QCborMap corrections;
        bool bRepeatable = true; ///< the steps alone lead from these values to the present ones
    };

    void vStoreProcessed(std::vector<double> y);

    std::optional<SUnprocessed> m_unprocessed;
};
