#include "framework/HelpTopic.h"

#include <QVariant>
#include <QWidget>

#include <array>

std::span<const HelpTopic> AllHelpTopics()
{
    static constexpr std::array kTopics{
        HelpTopic::About,
        HelpTopic::AppliCalculation,
        HelpTopic::AppliCorrection,
        HelpTopic::AppliJudgement,
        HelpTopic::AppliSummation,
        HelpTopic::AppliThickness,
        HelpTopic::AppliWhitePlate,
        HelpTopic::AveragedSpectrum,
        HelpTopic::CellMove,
        HelpTopic::CloseLamps,
        HelpTopic::ColorCalculation,
        HelpTopic::ColorOptions,
        HelpTopic::ColorThickness,
        HelpTopic::ColorWhitePlate,
        HelpTopic::CommentInput,
        HelpTopic::ConfirmPassword,
        HelpTopic::ConnectedInstruments,
        HelpTopic::CoordinateMatrix,
        HelpTopic::CreateFolder,
        HelpTopic::DataFileType,
        HelpTopic::DerivativeParameters,
        HelpTopic::DisplayOptions,
        HelpTopic::EditSampleName,
        HelpTopic::EditStandardsConc,
        HelpTopic::FileNew,
        HelpTopic::FilesConversion,
        HelpTopic::FontOptions,
        HelpTopic::GLPMeasurement,
        HelpTopic::GotoSample,
        HelpTopic::HighAbsCorrection,
        HelpTopic::InsertSample,
        HelpTopic::InsertStandard,
        HelpTopic::InstrumentBusy,
        HelpTopic::InstrumentName,
        HelpTopic::IntegrationTime,
        HelpTopic::InterruptSample,
        HelpTopic::KeptRuns,
        HelpTopic::LampUsage,
        HelpTopic::LastStandard,
        HelpTopic::LoadSpectrum,
        HelpTopic::MeasureAttenuator,
        HelpTopic::MethodAccessory,
        HelpTopic::MethodGLP,
        HelpTopic::MethodGLPConditions,
        HelpTopic::MethodGLPStandards,
        HelpTopic::MethodGeneral,
        HelpTopic::MethodInstrument,
        HelpTopic::MethodMonitor,
        HelpTopic::MethodNearInfrared,
        HelpTopic::MethodProcessing,
        HelpTopic::MethodQuantitation,
        HelpTopic::MethodReport,
        HelpTopic::MethodStandards,
        HelpTopic::NewSample,
        HelpTopic::NextSample,
        HelpTopic::NextSampleWithoutTable,
        HelpTopic::NextStandard,
        HelpTopic::NoiseResult,
        HelpTopic::NormalizedSpectrum,
        HelpTopic::NucleicAcid,
        HelpTopic::Overlay,
        HelpTopic::OverlayToWindow,
        HelpTopic::PeakFinding,
        HelpTopic::PhotometryProperties,
        HelpTopic::PlotSpectra,
        HelpTopic::ProcessingOptions,
        HelpTopic::ProteinAndMolarity,
        HelpTopic::RecordBaseline,
        HelpTopic::ReportOptions,
        HelpTopic::SampleComment,
        HelpTopic::SampleTable,
        HelpTopic::SaveFiles,
        HelpTopic::SaveStandard,
        HelpTopic::SelectWindow,
        HelpTopic::SerialNumber,
        HelpTopic::SetWavelength,
        HelpTopic::SmoothingParameters,
        HelpTopic::SpecifiedWavelengths,
        HelpTopic::SpectralArithmetic,
        HelpTopic::StageControl,
        HelpTopic::StandardLine,
        HelpTopic::StartupOptions,
        HelpTopic::SummarizedSpectrum,
        HelpTopic::ValidationInfo,
        HelpTopic::XYCoordinates,
        HelpTopic::ZeroReference,
        HelpTopic::ZeroSample,
    };
    return kTopics;
}

namespace
{
constexpr const char* kTopicProperty = "helpTopic";
}

void vSetHelpTopic(QWidget& part, HelpTopic topic)
{
    part.setProperty(kTopicProperty, static_cast<int>(topic));
}

HelpTopic HelpTopicAt(const QWidget* pFocus)
{
    for (const QWidget* pPart = pFocus; pPart; pPart = pPart->parentWidget())
        if (const QVariant topic = pPart->property(kTopicProperty); topic.isValid())
            return static_cast<HelpTopic>(topic.toInt());
    return HelpTopic::None;
}
