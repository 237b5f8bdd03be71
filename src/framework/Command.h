#pragma once

#include <QIcon>
#include <QString>

#include <span>

/// Every command of the program's menus, toolbars and keys.
enum class Command
{
    Separator = 0,

    New = 57600,
    Open = 57601,
    Close = 57602,
    Save = 57603,
    SaveAs = 57604,
    PrintSetup = 57606,
    Print = 57607,
    PrintPreview = 57609,
    RecentFiles = 57616, ///< In a menu, stands for the list of recent files.
    Copy = 57634,
    Cut = 57635,
    Paste = 57637,
    ArrangeIcons = 57649,
    Cascade = 57650,
    TileHorizontally = 57651,
    TileVertically = 57652,
    About = 57664,
    Exit = 57665,
    HelpIndex = 57666,
    ContextHelp = 57669,
    Help = 57670,
    DefaultHelp = 57671,
    StandardToolbar = 59392,
    StatusBar = 59393,
    WindowList = 65280, ///< In a menu, stands for the list of open windows.

    // Application
    CloseAll = 32771,
    PlotSpectra = 32895,
    LoadSpectrum = 32957,
    FilesConversion = 32958,
    Instruments = 32797,
    Options = 32803,
    EventLog = 32805,
    GLPLog = 32929,
    ReadData = 32894,
    NextMonitorWindow = 32935,
    InstrumentToolbar = 32839,
    SpectrumToolbar = 32840,
    MeasurementToolbar = 32879,
    DataProcessToolbar = 32887,
    LargeToolbar = 32853,

    // Editing a data file
    Properties = 32772,
    EditSampleComment = 32934,
    ReflectMethod = 32964,
    Comment = 32933,
    EditStandardsConc = 32967,
    ConcCorrectionFactor = 32969,
    LoadSpectrumFromQuantData = 32891,

    // Graphs
    Trace = 32777,
    Grid = 32780,
    ResetAxes = 32781,
    Autoscale = 32909,
    RestoreScale = 32977,
    Scale = 32904,
    Overlay = 32842,
    Stack = 32843,
    Tile = 32844,
    VisibleSpectra = 32890,
    ReadCursorData = 32893,

    // Lower panes
    PeakTable = 32808,
    DataTable = 32938,
    Kinetics = 32809,
    ColorResult = 32881,
    AppliResult = 32882,
    NucleicAcidResult = 32922,
    GLPResult = 32930,

    // Processing
    Report = 32804,
    FindPeaks = 32813,
    Smooth = 32798,
    Derivative = 32799,
    Arithmetic = 32800,
    AreaCalculation = 32896,
    HalfBandwidth = 32973,
    NormalizedSpectrum = 32976,
    AveragedSpectrum = 32974,
    SummarizedSpectrum = 32975,
    HighAbsCorrection = 32986,
    NoiseCalculation = 32914,
    OverlayData = 32807,
    ResetData = 32801,
    ColorParameters = 32878,
    ThicknessCorrection = 32883,
    AppliParameters = 32880,
    SpectrumCorrect = 32884,
    NucleicAcidParameter = 32921,

    // The instrument
    Initialize = 32788,
    RecordBaseline = 32790,
    Zero = 32791,
    SampleZero = 32811,
    ReferenceZero = 32812,
    MeasureAttenuator = 32888,
    SetWavelength = 32792,
    GreenWavelength = 32959,
    RedWavelength = 32960,
    CellMove = 32971,
    LampUsage = 32845,
    LampUsageQ2600 = 32970,
    StageControl = 32982,
    InstrumentStatus = 32937,
    MonitorMeasurement = 32892,

    // Measuring
    EditMethod = 32795,
    SampleComment = 32806,
    EditSampleTable = 32796,
    EditSampleName = 32936,
    StandardData = 32885,
    LoadCurve = 32907,
    XYPosition = 32981,
    StartSeries = 32793,
    StopCommand = 32794,
    MeasureBlank = 1192,
    Remeasure = 1193,
    Interrupt = 1194,
    EndSeries = 1195,
    ReadCurrentData = 32898,

    // The monitor's graph
    ScaleYAxisUp = 32850,
    ScaleYAxisDown = 32851,
    ResetYAxes = 32908,
    AutoscaleYAxis = 32852,
    RealtimeAutoscale = 32978,
    ClearSpectrum = 32903,

    // What a station that keeps electronic records offers; here they have no function and are always disabled.
    AuditTrail = 32923,
    OperationProtect = 32924,
    ApplySignature = 32925,
    RevokeSignature = 32926,
    ExportDataFile = 32927,
    ResultDisplayToolbar = 32928,

    // Embedded objects
    CancelEditServer = 32769,
    ObjectEdit = 57872,
    ObjectOpen = 57873,
};

/// How a command presents itself.
struct SCommandInfo
{
    Command id;
    const char* pText;         ///< In a menu, with its mnemonic.
    const char* pPrompt = "";  ///< In the status bar.
    const char* pKeys = "";    ///< Its accelerators, separated by "; ". Menus show the first.
    const char* pToolTip = ""; ///< On a toolbar; the text serves when this is empty.
    const char* pIcon = "";    ///< See Icon.
};

std::span<const SCommandInfo> AllCommands();
const SCommandInfo& CommandInfo(Command id);

/// The icon data/framework/icons/<name>.svg; a null icon for an empty name.
QIcon Icon(const QString& sName);
