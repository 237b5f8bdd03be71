#pragma once

#include "modes/appli/CalcDoc.h"

/// A change of a spectrum's values that can be undone. Apply takes a curve over nm, and fails without a result.
template <class T>
concept Correction = Record<T> && requires(const T& correction, SCurve curve)
{
    {
        correction.m_bOn
        } -> std::convertible_to<bool>;
    {
        correction.Apply(curve, true)
        } -> std::same_as<CValuesResult>;
};

/// A calculation document whose parameters have a member m_correction, which is on only once it has been applied.
///
/// Each spectrum remembers the correction that it holds and the Y mode it was made in. So the right one is undone
/// even in an overlay of differently corrected files, and after a change of the mode.
template <Record TParam>
class CCorrectingDoc : public CCalcDoc<TParam>
{
public:
    using CCorrection = decltype(TParam::m_correction);
    static_assert(Correction<CCorrection>);

    /// Undoes the correction of every spectrum and applies this one, unless it is off. False, with nothing changed,
    /// when that fails for any of them.
    bool bSetCorrection(const CCorrection& correction)
    {
        CCorrection& present = this->m_param.m_correction;
        if (correction != present && (correction.m_bOn || present.m_bOn))
        {
            std::vector<std::unique_ptr<CUVScanData>> corrected;
            for (const CUVScanData* pData : this->AllData())
                if (!bRecorrect(*corrected.emplace_back(pData->pClone()), correction))
                    return false;
            for (int i = 0; const auto& pData : corrected)
                static_cast<CDataY&>(this->DataAt(i++)) = *pData;
            this->vClearSelPeaks();
            this->vResetYAxis();
        }
        present = correction;
        return true;
    }

    /// Takes all the parameters. False when the correction failed, which then stays as it was.
    bool bSetCalcParam(TParam param)
    {
        const CCorrection wanted = std::exchange(param.m_correction, this->m_param.m_correction);
        this->m_param = std::move(param);
        return bSetCorrection(wanted);
    }

    /// The correction that one spectrum holds, if any.
    std::optional<CCorrection> CorrectionOf(const CUVScanData& data) const
    {
        const auto held = SoundRecord<SHeld>(data.Corrections(), this->m_sKey);
        return held ? std::optional(held->correction) : std::nullopt;
    }

    void vTakeCalcParam(const CUVMethod& method) override
    {
        CCalcDoc<TParam>::vTakeCalcParam(method);
        const CCorrection wanted = this->m_param.m_correction;
        this->m_param.m_correction.m_bOn = false;
        m_read = this->m_param.m_correction;
        if (!bSetCorrection(wanted))
            OnRunNotCorrected();
    }

    bool bCanReset() const override
    {
        return CCalcDoc<TParam>::bCanReset() || std::ranges::any_of(this->AllData(), &CUVScanData::bHasProcYData);
    }
    void vResetAllSpectra() override
    {
        CCalcDoc<TParam>::vResetAllSpectra();
        CCorrection& correction = this->m_param.m_correction;
        correction = m_read;
        correction.m_bOn = false;
        for (const CUVScanData* pData : this->AllData())
            correction = CorrectionOf(*pData).value_or(correction);
    }

protected:
    using CCalcDoc<TParam>::CCalcDoc;

    /// Whether the correction can be applied to the values as they are shown.
    virtual bool bSuitsCorrection(const CUVScanData& /*data*/) const { return true; }
    /// The correction that the method of a run asks for has failed.
    virtual void OnRunNotCorrected() {}

    bool bStoresProcessedValues() const override { return this->m_param.m_correction.m_bOn || this->bSaveProcData(); }

    void vPrepareScan(CUVScanData& data, const CUVProcScanFile& file) override
    {
        CCalcDoc<TParam>::vPrepareScan(data, file);

        // Such a file holds the values from before all processing.
        CCorrection& correction = this->m_param.m_correction;
        const bool bReplayed = file.m_header.m_sDataKind == DataKind::Processed && this->StoredParam(file);
        if (bReplayed && correction.m_bOn)
            correction.m_bOn = bRecorrect(data, correction);
        if (this->GetSize() == 0)
            m_read = correction;
    }

private:
    struct SHeld
    {
        void vFields(CFields& f)
        {
            f("YMode", eYMode, YMode::Transmittance, YMode::LogAbsorptivity);
            f("Correction", correction);
        }

        YMode eYMode = YMode::Transmittance;
        CCorrection correction;
    };

    bool bRecorrect(CUVScanData& data, const CCorrection& correction) const
    {
        const auto bApply = [&](const SHeld& held, bool bUndo) {
            if (data.bIsDerivative() || !bCanConvertY(data.eGetYMode(), held.eYMode))
                return false;
            const CValuesResult y = held.correction.Apply({data.StoredCurve().x, data.YValuesIn(held.eYMode)}, bUndo);
            if (!y)
                return false;
            QCborMap corrections = data.Corrections();
            corrections.remove(this->m_sKey);
            if (!bUndo)
                corrections.insert(this->m_sKey, ToCbor(held));
            data.vSetCorrected(*y, held.eYMode, std::move(corrections));
            return true;
        };

        if (const auto held = SoundRecord<SHeld>(data.Corrections(), this->m_sKey); held && !bApply(*held, true))
            return false;
        return !correction.m_bOn || (bSuitsCorrection(data) && bApply({data.eGetYMode(), correction}, false));
    }

    CCorrection m_read; ///< The settings that Reset goes back to, if it leaves no spectrum corrected.
};
