#pragma once

// The pages of the method editor. Each is bound to the editor's working copy of the method.

#include "libs/method/UVMethod.h"
#include "libs/method/editor/EditorPage.h"

class CUVMethodPropSheet;

class CMethodPage : public CEditorPage
{
protected:
    CMethodPage(const QString& sTitle, HelpTopic topic, CUVMethod& method)
        : CEditorPage(sTitle, topic), m_method(method)
    {
    }

    /// A wavelength within the model's range.
    CField& Wavelength(CForm& form, const QString& sLabel, double& dValue);
    /// The settings of the peak search. The rule says whether an area is wanted.
    static void vAddPeakFields(CForm& form, SPeakSettings& peak, std::function<bool()> wantsArea);

    /// After the data mode has changed: a peak threshold that is still the usual one becomes that of the new unit.
    void vSuitPeakThreshold();

    std::function<bool()> IsMode(MeasMode iMode) const;

    CUVMethod& m_method;
};

/// A page of instrument settings, whose captions, choices and limits come from the model table.
class CSettingsPage : public CMethodPage
{
protected:
    using CMethodPage::CMethodPage;

    /// The setting's caption, with a mnemonic that the page has not used yet.
    QString sCaption(Setting iSetting);
    QString sLabel(Setting iSetting) { return sCaption(iSetting) + ':'; }
    /// The choices of a setting, for a variable that need not be the setting's own.
    template <class T>
    CField& List(CForm& form, const QString& sText, Setting iSetting, T& value)
    {
        return form.LiveChoice(sText, value, [this, iSetting] {
            CChoices<T> choices;
            for (const QString& sChoice : m_instr.Choices(iSetting))
                choices.emplace_back(sChoice, static_cast<T>(choices.size()));
            return choices;
        });
    }
    template <class T>
    CField& List(CForm& form, Setting iSetting, T& value)
    {
        return Blame(iSetting, List(form, sLabel(iSetting), iSetting, value));
    }
    CField& Number(CForm& form, Setting iSetting, double& dValue, const QString& sUnit);
    CField& Number(CForm& form, Setting iSetting, int& iValue, const QString& sUnit);
    CField& Switch(CForm& form, Setting iSetting, bool& bValue);

    CUVInstrParameters& m_instr = m_method.m_instr;

private:
    QString m_sMnemonics;
};

class CMethodGeneralProp : public CMethodPage
{
public:
    CMethodGeneralProp(CUVMethod& method, CUVMethodPropSheet& sheet);

private:
    CChoices<SMeasurementType> Types(bool bAttached) const;
    void OnTypeChosen();

    SMeasurementType m_type;
};

class CMethodInstrumentProp : public CSettingsPage
{
public:
    explicit CMethodInstrumentProp(CUVMethod& method);

private:
    void vAddMeasurement(CForm& form);
    void vAddRuns(CForm& form);
    void vAddOptics(CForm& form);
    void vAddLamps(CForm& form);
    void vAddCell(CForm& form);
    void vShowIntervals();
};

/// The second detector of the models that have one, and the multi-scan.
class CMethodNirProp : public CSettingsPage
{
public:
    explicit CMethodNirProp(CUVMethod& method);

private:
    static constexpr int kMaxSegments = 6;

    void vAddMultiScan(CForm& form);

    SListBuffer<SScanSegment, kMaxSegments> m_segments;
};

class CMethodQuantProp : public CMethodPage
{
public:
    explicit CMethodQuantProp(CUVMethod& method);
    bool bApplies() const override { return m_method.bIsPhotometry(); }

private:
    void vAddReading(CForm& form);
    void vAddCalibration(CForm& form);
    void vAddRatio(CForm& form);
    void vAddResults(CForm& form);

    CMethodQuantParam& m_quant = m_method.m_quant;
    SListBuffer<double, CMethodQuantParam::kMaxWavelengths> m_wavelengths;
};

class CMethodStandardsProp : public CMethodPage
{
public:
    explicit CMethodStandardsProp(CUVMethod& method);
    bool bApplies() const override { return m_method.bIsPhotometry() && m_method.m_quant.bUsesStandards(); }
};

class CMethodAccessoryProp : public CSettingsPage
{
public:
    /// The sampling device of an attached instrument is what it is.
    CMethodAccessoryProp(CUVMethod& method, bool bAttached);
    bool bApplies() const override;

private:
    void vAddSipper(CForm& form);
    void vAddAutoSampler(CForm& form);
    void vAddCells(CForm& form);
    void vAddStage(CForm& form);

    bool m_bAttached;
};

class CMethodMonitorProp : public CMethodPage
{
public:
    explicit CMethodMonitorProp(CUVMethod& method);

private:
    void vAddSaving(CForm& form);

    QString m_sFolder;
    QString m_sFileName;
};

class CMethodProcessProp : public CMethodPage
{
public:
    CMethodProcessProp(CUVMethod& method, bool bPeakArea);
    bool bApplies() const override { return !m_method.bIsPhotometry(); }

private:
    void vAddStep(CForm& form, int iStep);

    SListBuffer<SMethodStep, CMethodProcessParam::kMaxSteps> m_steps;
};
