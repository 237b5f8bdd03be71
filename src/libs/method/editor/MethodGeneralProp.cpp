#include "libs/method/UVMethodPropSheet.h"
#include "libs/method/editor/MethodPages.h"

CMethodGeneralProp::CMethodGeneralProp(CUVMethod& method, CUVMethodPropSheet& sheet)
    : CMethodPage("General", HelpTopic::MethodGeneral, method)
{
    const SMethodEditing& editing = sheet.Editing();
    const SModel& model = method.m_instr.Info();

    CForm& what = Form().Group("Measurement");
    if (editing.bAttached || model.aTypeNames.isEmpty())
        what.Value("Photometer name:", GetInstModelForSelectType(model.iModel, method.m_instr.m_iInstType));
    else
    {
        // Types that are sold under one name differ in their number.
        QStringList names = model.aTypeNames;
        for (int i = 0; i < names.size(); ++i)
            if (model.aTypeNames.count(model.aTypeNames[i]) > 1)
                names[i] += QString(" (type %1)").arg(i);
        what.Choice("&Photometer name:", method.m_instr.m_iInstType, names);
    }
    Blame(MethodField::MeasurementType,
          what.LiveChoice("Measurement &type:", m_type,
                          [this, bAttached = editing.bAttached] { return Types(bAttached); }))
        .OnChange([this] { OnTypeChosen(); });
    what.Text("&Operator:", method.m_sOperator, 40);
    what.Text("Accessory &note:", method.m_sAccessory, 255)
        .ToolTip("Printed with every result, for instance the kind of cell or holder");
    vMirror([this] { m_type = m_method.MeasurementType().value_or(SMeasurementType()); });

    CForm& sample = Form().Group("Sample");
    const auto bOneSample = [this] { return !m_method.m_instr.m_bUseSampleTable; };
    sample.Check("&Use sample table", method.m_instr.m_bUseSampleTable).EnabledIf([this] {
        return !m_method.bNeedsSampleTable();
    });
    sample.Text("Sample n&ame:", method.m_sample.m_sName, CUVSampleEntry::kMaxNameChars).EnabledIf(bOneSample);
    sample.MultiLine("&Comment:", method.m_sample.m_sComment, CUVSampleEntry::kMaxCommentChars).EnabledIf(bOneSample);

    CForm& file = Form().Group("Method file").Inline();
    file.Button("&Load...", [&sheet] { sheet.OnLoad(); });
    if (editing.bEmbedded)
        file.Note("Takes over all settings of another method of this model.");
    else
    {
        file.Button("&Save As...", [&sheet] { sheet.OnSaveAs(); });
        file.Note([this] { return m_method.m_sFileName; });
    }
}

CChoices<SMeasurementType> CMethodGeneralProp::Types(bool bAttached) const
{
    // An attached instrument has its stage or has not, and photometry is of the one kind or the other.
    const bool bStage = m_method.m_instr.m_iSamplingDevice == SamplingDevice::XYStage;
    const MeasMode iImpossible = bStage ? MeasMode::Photometry : MeasMode::XYPhotometry;

    CChoices<SMeasurementType> choices;
    for (const SMeasurementType& type : MeasurementTypes(m_method.iGetModel()))
        if (!bAttached || type.iMeasMode != iImpossible)
            choices.emplace_back(type.sName, type);
    return choices;
}

void CMethodGeneralProp::OnTypeChosen()
{
    const bool bWasTime = m_method.iGetMeasMode() == MeasMode::TimeScan;
    m_method.vSetMeasurementType(m_type);

    // The range of the report's data list has changed its unit.
    const CUVInstrParameters& instr = m_method.m_instr;
    const bool bTime = m_method.iGetMeasMode() == MeasMode::TimeScan;
    if (bTime != bWasTime)
    {
        m_method.m_report.vSetListRange(bTime ? CDoubleRange{0, double(instr.m_iScanTime)}
                                              : CDoubleRange::Ordered(instr.m_dEndWL, instr.m_dStartWL));
    }
    const YMode iOldMode = instr.m_iDataMode;
    m_method.vSetUsualScan();
    if (instr.m_iDataMode != iOldMode)
        vSuitPeakThreshold();
    UpdateData(false);
}
