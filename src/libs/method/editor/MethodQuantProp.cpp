#include "libs/method/editor/GridField.h"
#include "libs/method/editor/MethodPages.h"
#include "libs/method/editor/RangedField.h"
#include "libs/processing/FilterSteps.h"

CMethodQuantProp::CMethodQuantProp(CUVMethod& method)
    : CMethodPage("Quantitation", HelpTopic::MethodQuantitation, method)
{
    // Unused wavelengths lie just below the first, ready to be switched on.
    vMirror([this] {
        for (int i = 0; double& dWavelength : m_wavelengths.items)
            dWavelength = m_method.m_instr.Info().wavelengths.dClamp(m_quant.m_wavelengths.front() - 10 * i++);
    });
    vMirror(m_quant.m_wavelengths, m_wavelengths);

    const auto bRatio = [this] { return m_quant.m_iQuantType == QuantType::Ratio; };
    CForm& columns = Form().Columns();
    vAddReading(columns.Group({}, 1).Group("Reading"));

    CForm& right = columns.Group({}, 1).VisibleIf(IsMode(MeasMode::Photometry));
    vAddCalibration(right.Group("Calibration").VisibleIf(std::not_fn(bRatio)));
    vAddRatio(right.Group("Ratio").VisibleIf(bRatio));
    vAddResults(right.Group("Results").VisibleIf([this] { return m_quant.bHasResults(); }));
}

void CMethodQuantProp::vAddReading(CForm& form)
{
    using Quant = CMethodQuantParam;
    const auto Is = [this](QuantType iType) { return [this, iType] { return m_quant.m_iQuantType == iType; }; };
    const auto bFixed = [this] { return !m_quant.bScans(); };

    form.Choice("&Quantitation type:", m_quant.m_iQuantType, QuantTypeNames())
        .EnabledIf(IsMode(MeasMode::Photometry))
        .OnChange([this] {
            if (m_quant.m_iQuantType == QuantType::Ratio)
                m_wavelengths.iCount = std::clamp(m_wavelengths.iCount, 2, 3);
            UpdateData(false);
        });

    form.Ranged("&Number of wavelengths:", m_wavelengths.iCount, 1, Quant::kMaxWavelengths).VisibleIf(bFixed);
    for (int i = 0; i < Quant::kMaxWavelengths; ++i)
    {
        CField& field = Wavelength(form, QString("Wavelength &%1:").arg(i + 1), m_wavelengths.items[i]);
        field.VisibleIf([=, this] { return bFixed() && i < m_wavelengths.iCount; });
        if (i == 0)
            Blame(MethodField::Wavelengths, field);
    }
    if (m_method.iGetModel() == Model::Q8800)
        form.Ranged("Integration time:", m_quant.m_dIntegTime, Quant::kIntegTimes.dLow, Quant::kIntegTimes.dHigh, 1)
            .Unit("s")
            .VisibleIf(bFixed);

    const auto bDerivative = Is(QuantType::Derivative);
    CForm& peak = form.Group("Peak detection").VisibleIf([=] { return !bFixed() && !bDerivative(); });
    Blame(MethodField::PeakApex, Wavelength(peak, "Peak apex:", m_quant.m_dPeakApex));
    peak.Ranged("Sought within +/-:", m_quant.m_dPeakRange, 0.1, 100, 1).Unit("nm").Step(1);
    vAddPeakFields(peak, m_quant.m_peak, Is(QuantType::PeakArea));

    CForm& derivative = form.Group("Derivative").VisibleIf(bDerivative);
    Blame(MethodField::DerivativeWL, Wavelength(derivative, "Wavelength:", m_quant.m_dDerivWL));
    derivative.Ranged("Derivative order:", m_quant.m_iDerivOrder, 1, 4);
    derivative.Ranged("Smoothing order:", m_quant.m_iDerivSmoothOrder, 2, 4);
    Blame(MethodField::DerivativePoints,
          derivative.Ranged("Number of points:", m_quant.m_iDerivWindow, 5, SFilterLimits::kMostPoints).Step(2));

    form.Ranged("Sample &replicates:", m_quant.m_iSampleReplicates, 1, Quant::kMaxReplicates)
        .ToolTip("How often each sample of the sample table is measured")
        .VisibleIf(IsMode(MeasMode::Photometry))
        .EnabledIf([this] { return m_method.m_instr.m_bUseSampleTable; });
}

void CMethodQuantProp::vAddCalibration(CForm& form)
{
    const auto bCalibrates = [this] { return m_quant.bCalibrates(); };

    form.Choice("&Calibration type:", m_quant.m_iCalibType, CalibTypeNames());
    Blame(MethodField::Coefficients,
          form.ChoiceOf("Curve &from:", m_quant.m_bManualCalib, {{"Standards", false}, {"Coefficients", true}}))
        .VisibleIf(bCalibrates);
    form.Check("Force curve through &zero", m_quant.m_bForceZero).VisibleIf([this] {
        return m_quant.bUsesStandards();
    });
    for (int i = 0; i < std::ssize(m_quant.m_coefficients); ++i)
        CoefficientField(form, QString("A%1:").arg(i), m_quant.m_coefficients[i]).VisibleIf([=, this] {
            return bCalibrates() && m_quant.m_bManualCalib && i <= static_cast<int>(m_quant.m_iCalibType);
        });
}

void CMethodQuantProp::vAddRatio(CForm& form)
{
    const double dLargest = CMethodQuantParam::kKFactorSizes.dHigh;
    for (int i = 0; double& dFactor : m_quant.m_kFactors)
    {
        CField& field = form.Ranged(QString("K-Factor %1:").arg(i++), dFactor, -dLargest, dLargest, 4).Step(0);
        field.Check([&dFactor] { return CMethodQuantParam::sCheckKFactor(dFactor); });
        Blame(MethodField::KFactors, field);
    }
    form.Choice("&Operand:", m_quant.m_iRatioOperand, RatioOperandNames());
    form.Note([this] {
        const QString sOperand = QStringList{"+", "−", "×"}.value(static_cast<int>(m_quant.m_iRatioOperand));
        return (m_wavelengths.iCount == 3 ? "K0 (A1 − A3) / (K1 (A2 − A3)) " : "K0 A1 / (K1 A2) ") + sOperand + " K2";
    });
}

void CMethodQuantProp::vAddResults(CForm& form)
{
    using Instr = CUVInstrParameters;
    const CDoubleRange limits = CMethodQuantParam::kConcentrations;
    const auto bCalibrates = [this] { return m_quant.bCalibrates(); };
    const auto unit = [this] { return m_quant.m_sConcUnit; };

    form.Text("Conc &unit:", m_quant.m_sConcUnit, CMethodQuantParam::kMaxUnitChars).VisibleIf(bCalibrates);
    form.Ranged("Conc &digits:", m_quant.m_iConcPrecision, Instr::iGetMinConcDecimalPlace(),
                Instr::iGetMaxConcDecimalPlace())
        .VisibleIf(bCalibrates);
    Blame(MethodField::ConcLimits, form.Ranged("&Lower limit:", m_quant.m_dLoLimit, -limits.dHigh, limits.dHigh))
        .Step(0)
        .Unit(unit)
        .VisibleIf(bCalibrates);
    form.Ranged("U&pper limit:", m_quant.m_dHiLimit, -limits.dHigh, limits.dHigh)
        .Step(0)
        .Unit(unit)
        .VisibleIf(bCalibrates);

    form.Check("&Statistics", m_quant.m_bStatistics);
    const auto fewest = [this] { return m_quant.iGetMinStatistics(m_method.m_instr.m_bUseSampleTable); };
    Blame(MethodField::StatisticsNum,
          form.Ranged("Statistics nu&mber:", m_quant.m_iStatisticsNum, fewest, Instr::iGetMaxStatistics()))
        .EnabledIf([this] { return m_quant.m_bStatistics; });
}

CMethodStandardsProp::CMethodStandardsProp(CUVMethod& method)
    : CMethodPage("Standards", HelpTopic::MethodStandards, method)
{
    using Grid = CGridField<SStandardEntry>;
    CMethodQuantParam& quant = method.m_quant;

    const Grid::SColumn entered{
        {.sTitle = "Entered reading",
         .bEditable = true,
         .range = {{-1e6, 1e6}},
         .iDecimals = 4,
         .bMayBeEmpty = true,
         .dWidth = 2},
        [](const SStandardEntry& standard) { return standard.m_bManual ? sFixed(standard.m_dValue, 4) : QString(); },
        [](SStandardEntry& standard, const QString& sText) {
            standard.m_bManual = !sText.isEmpty();
            standard.m_dValue = sText.toDouble();
        }};

    Form().Ranged("Standard &replicates:", quant.m_iStandardReplicates, 1, CMethodQuantParam::kMaxReplicates);
    Grid& grid = Grid::AddTo(Form(), quant.m_standards, [&quant, entered] {
        return Grid::CColumns{
            Grid::TextColumn("Name", &SStandardEntry::m_sName, CUVSampleEntry::kMaxNameChars, 3),
            Grid::NumberColumn(QString("Conc (%1)").arg(quant.m_sConcUnit), &SStandardEntry::m_dConc,
                               CMethodQuantParam::kConcentrations, 4),
            entered,
            Grid::TextColumn("Comment", &SStandardEntry::m_sComment, CUVSampleEntry::kMaxCommentChars, 4),
        };
    });
    Blame(MethodField::Standards, grid);
    grid.vAddButtons(Form().Inline(), CMethodQuantParam::kMaxStandards,
                     [&quant] { return SStandardEntry{QString("Std %1").arg(quant.m_standards.size() + 1)}; });
    Form().Note([&quant] {
        return QString(
                   "This curve needs %1 or more concentrations. A standard with an entered reading is not measured.")
            .arg(iRequiredStandards(quant.m_iCalibType, quant.m_bForceZero));
    });
}
