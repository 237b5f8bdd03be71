#pragma once

#include <span>

/// The help topic of a dialog or a property page: its number, by which a `<!-- help: -->` line of the guide gives a
/// heading to it. A new topic goes into AllHelpTopics() too, so that the guide is tested for it.
enum class HelpTopic
{
    None = 0,
    About = 20001,
    AppliCalculation = 20301,
    AppliCorrection = 20304,
    AppliJudgement = 20305,
    AppliSummation = 20303,
    AppliThickness = 20302,
    AppliWhitePlate = 20306,
    AveragedSpectrum = 20058,
    CellMove = 20056,
    CloseLamps = 20004,
    ColorCalculation = 20130,
    ColorOptions = 20005,
    ColorThickness = 20131,
    ColorWhitePlate = 20132,
    CommentInput = 234,
    ConfirmPassword = 235,
    ConnectedInstruments = 20010,
    CoordinateMatrix = 20063,
    CreateFolder = 20109,
    DataFileType = 350,
    DerivativeParameters = 20006,
    DisplayOptions = 20007,
    EditSampleName = 20049,
    EditStandardsConc = 20034,
    FileNew = 20008,
    FilesConversion = 20052,
    FontOptions = 106,
    GLPMeasurement = 232,
    GotoSample = 20042,
    HighAbsCorrection = 20065,
    InsertSample = 20026,
    InsertStandard = 20027,
    InstrumentBusy = 20003,
    InstrumentName = 20038,
    IntegrationTime = 20055,
    InterruptSample = 20036,
    KeptRuns = 205,
    LampUsage = 199,
    LastStandard = 203,
    LoadSpectrum = 20053,
    MeasureAttenuator = 20040,
    MethodAccessory = 20106,
    MethodGLP = 20120,
    MethodGLPConditions = 20122,
    MethodGLPStandards = 20121,
    MethodGeneral = 20101,
    MethodInstrument = 20102,
    MethodMonitor = 20107,
    MethodNearInfrared = 20103,
    MethodProcessing = 20108,
    MethodQuantitation = 20104,
    MethodReport = 2010,
    MethodStandards = 20105,
    NewSample = 188,
    NextSample = 20014,
    NextSampleWithoutTable = 20039,
    NextStandard = 20028,
    NoiseResult = 213,
    NormalizedSpectrum = 20059,
    NucleicAcid = 20140,
    Overlay = 189,
    OverlayToWindow = 230,
    PeakFinding = 20016,
    PhotometryProperties = 20150,
    PlotSpectra = 20041,
    ProcessingOptions = 20018,
    ProteinAndMolarity = 20141,
    RecordBaseline = 20020,
    ReportOptions = 20054,
    SampleComment = 20030,
    SampleTable = 2012,
    SaveFiles = 204,
    SaveStandard = 20051,
    SelectWindow = 20090,
    SerialNumber = 20021,
    SetWavelength = 20022,
    SmoothingParameters = 20023,
    SpecifiedWavelengths = 237,
    SpectralArithmetic = 20025,
    StageControl = 20062,
    StandardLine = 7547,
    StartupOptions = 20029,
    SummarizedSpectrum = 20060,
    ValidationInfo = 20048,
    XYCoordinates = 20064,
    ZeroReference = 186,
    ZeroSample = 187,
};

/// Every named topic.
std::span<const HelpTopic> AllHelpTopics();

class QWidget;
/// Gives a part of a window, such as a panel beside its view, a topic of its own: F1 opens that while the focus is
/// inside it.
void vSetHelpTopic(QWidget& part, HelpTopic topic);
/// The topic of the innermost part that holds pFocus and has one, else None.
HelpTopic HelpTopicAt(const QWidget* pFocus);

enum class Command;
/// The topic of a dialog or page without a number of its own: that of the command that opens it.
constexpr HelpTopic TopicOf(Command id)
{
    return static_cast<HelpTopic>(static_cast<int>(id));
}
