#include "framework/Command.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <map>

namespace
{
constexpr SCommandInfo kCommands[] = {
    {Command::Separator, ""},
    {Command::New, "&New...", "Create a new document", "Ctrl+N", "New", "new"},
    {Command::Open, "&Open...", "Open an existing document", "Ctrl+O", "Open", "open"},
    {Command::Close, "&Close", "Close the active document"},
    {Command::Save, "&Save", "Save the active document", "Ctrl+S", "Save", "save"},
    {Command::SaveAs, "Save &As...", "Save the active document under a new name"},
    {Command::PrintSetup, "P&rint Setup...", "Choose the printer and its options"},
    {Command::Print, "&Print...", "Print the active document", "Ctrl+P", "Print", "print"},
    {Command::PrintPreview, "Print Pre&view", "Show the pages as they will be printed", "", "", "print-preview"},
    {Command::RecentFiles, "Recent File", "Open this document"},
    {Command::Copy, "&Copy", "Copy to the clipboard", "Ctrl+C; Ctrl+Ins", "Copy", "copy"},
    {Command::Cut, "Cu&t", "Move the selection to the clipboard", "Ctrl+X; Shift+Del", "Cut", "cut"},
    {Command::Paste, "&Paste", "Insert what the clipboard holds", "Ctrl+V; Shift+Ins", "Paste", "paste"},
    {Command::ArrangeIcons, "&Arrange Icons", "Line up the minimised windows"},
    {Command::Cascade, "&Cascade", "Arrange the windows so that they overlap"},
    {Command::TileHorizontally, "&Tile", "Arrange the windows one above the other"},
    {Command::TileVertically, "Tile &Vertically", "Arrange the windows side by side"},
    {Command::About, "&About Quorlan...", "Show the program's version", "", "About", "about"},
    {Command::Exit, "E&xit", "Quit the program"},
    {Command::HelpIndex, "&Help Topics", "Open the guide", "", "", "help"},
    {Command::ContextHelp, "&What's This?", "Open the guide at what is clicked next", "Shift+F1", "Help",
     "context-help"},
    {Command::Help, "Help", "Open the guide at the active window's topic", "F1"},
    {Command::DefaultHelp, "Help", "Open the guide"},
    {Command::StandardToolbar, "&Toolbar", "Show or hide the Standard toolbar"},
    {Command::StatusBar, "&Status Bar", "Show or hide the status bar"},
    {Command::WindowList, "", "Activate this window"},

    {Command::CloseAll, "Close Al&l", "Close all data windows"},
    {Command::PlotSpectra, "P&lot Spectra...", "Print several data files in one go"},
    {Command::LoadSpectrum, "Load Sp&ectrum...", "Browse data files with a preview", "", "Load Spectrum",
     "load-spectrum"},
    {Command::FilesConversion, "&Files Conversion...", "Convert data files into exchange formats"},
    {Command::Instruments, "&Instruments", "Attach or detach instruments", "", "Instruments", "instruments"},
    {Command::Options, "&Options...", "Change the program's options"},
    {Command::EventLog, "&Event Log", "Show the log of instrument events"},
    {Command::GLPLog, "&GLP/GMP Log", "Show the log of validation checks"},
    {Command::ReadData, "&Read Data...", "Show the window that collects readings"},
    {Command::NextMonitorWindow, "&Monitor display", "A monitoring screen is displayed on a foreground side.", "",
     "Monitor display", "monitor"},
    {Command::InstrumentToolbar, "&Instrument Toolbar", "Show or hide the Instrument toolbar"},
    {Command::SpectrumToolbar, "Spe&ctrum Toolbar", "Show or hide the Spectrum toolbar"},
    {Command::MeasurementToolbar, "&Measurement Toolbar", "Show or hide the Measurement toolbar"},
    {Command::DataProcessToolbar, "&DataProcess Toolbar", "Show or hide the DataProcess toolbar"},
    {Command::LargeToolbar, "Large Tool&bar", "Switch between normal and large buttons"},

    {Command::Properties, "Pr&operties", "Change spectrum properties", "Alt+Return; Alt+Enter", "Properties",
     "properties"},
    {Command::AuditTrail, "A&udit trail..."},
    {Command::OperationProtect, "Operation &protect..."},
    {Command::ApplySignature, "&Apply electronic signature..."},
    {Command::RevokeSignature, "Revoke &electronic signature..."},
    {Command::ExportDataFile, "&Export Data File..."},
    {Command::ResultDisplayToolbar, "Result &display Toolbar"},
    {Command::EditSampleComment, "Edit Sample/Comment",
     "An information tab is displayed and a sample name / comment is inputted.", "Ctrl+F10", "Edit Sample/Comment",
     "edit-sample"},
    {Command::ReflectMethod, "&Reflect Method", "Make the conditions of these data the monitor's method", "",
     "Reflect Method", "reflect-method"},
    {Command::Comment, "&Comment...", "Enter a comment on the check"},
    {Command::EditStandardsConc, "&Edit standards conc", "Correct the concentrations of the standards", "",
     "Standards Conc", "standards-conc"},
    {Command::ConcCorrectionFactor, "&Conc correction factor", "Edit the samples' weights, volumes and dilutions", "",
     "Conc correction factor", "conc-correction"},
    {Command::LoadSpectrumFromQuantData, "Load Spect&rum from Quant Data",
     "Open the spectrum behind the selected measurement"},

    {Command::Trace, "T&race", "Show or hide the cursor that reads the curves", "", "Trace", "trace"},
    {Command::Grid, "&Grid", "Show or hide the grid", "", "Grid", "grid"},
    {Command::ResetAxes, "Reset &Axes", "Return the axes to the scale of the measurement", "", "Reset Axes",
     "reset-axes"},
    {Command::Autoscale, "Autoscal&e", "Fit the axes to the data", "", "Auto Scale Axes", "autoscale"},
    {Command::RestoreScale, "Restore Scale", "Return to the previous scale", "", "Restore Scale", "restore-scale"},
    {Command::Scale, "S&cale", "Enter the ranges and units of the axes"},
    {Command::Overlay, "&Overlay", "Draw all curves in one graph"},
    {Command::Stack, "Stac&k", "Draw the curves one above the other"},
    {Command::Tile, "Ti&le", "Draw each curve in a graph of its own"},
    {Command::VisibleSpectra, "Visible Spectra", "Choose the curves that are shown", "", "Visible Spectra",
     "visible-spectra"},
    {Command::ReadCursorData, "Read Cursor &Data", "Add the values at the cursor to the Read Data window"},

    {Command::PeakTable, "&Peak Table", "Show or hide the peak table"},
    {Command::DataTable, "&Wavelength Data Table", "Show or hide the values at the specified wavelengths"},
    {Command::Kinetics, "&Kinetics", "Show or hide the rate calculation"},
    {Command::ColorResult, "&Color", "Show or hide the colour results"},
    {Command::AppliResult, "Appl&i Calculation", "Show or hide the applied results"},
    {Command::NucleicAcidResult, "&Nucleic Acid Calculation", "Show or hide the nucleic acid results"},
    {Command::GLPResult, "GLP/G&MP Result", "Show or hide the result of the check"},

    {Command::Report, "Re&port", "Open data report window", "", "Report", "report"},
    {Command::FindPeaks, "&Find Peaks...", "Find peaks and valleys", "", "Find Peaks", "find-peaks"},
    {Command::Smooth, "&Smooth...", "Smooth the data", "", "Smooth", "smooth"},
    {Command::Derivative, "&Derivative...", "Differentiate the data", "", "Derivative", "derivative"},
    {Command::Arithmetic, "&Arithmetic...", "Add, subtract, multiply or divide curves", "", "Arithmetic", "arithmetic"},
    {Command::AreaCalculation, "Area Calculat&ion...", "Calculate the area under the curve", "", "Area", "area"},
    {Command::HalfBandwidth, "Half &Bandwidth...", "Measure a peak's width at half its height", "", "Half Bandwidth",
     "half-bandwidth"},
    {Command::NormalizedSpectrum, "&Normalized Spectrum...", "Scale the curve to a given value at one position", "",
     "Normalized Spectrum", "normalize"},
    {Command::AveragedSpectrum, "A&veraged Spectrum...", "Calculate the mean of the visible curves", "",
     "Averaged Spectrum", "average"},
    {Command::SummarizedSpectrum, "S&ummarized Spectrum...", "Calculate the sum of the visible curves", "",
     "Summarized Spectrum", "sum"},
    {Command::HighAbsCorrection, "High Abs &Correction...", "Correct high absorbances for stray light", "",
     "High abs correction", "high-abs"},
    {Command::NoiseCalculation, "&Noise calculation...", "Calculate the noise over the range shown"},
    {Command::OverlayData, "&Overlay...", "Bring curves of other windows into this one", "", "Overlay Data",
     "overlay-data"},
    {Command::ResetData, "&Reset", "Undo all processing", "", "Reset Data", "reset-data"},
    {Command::ColorParameters, "&Color Parameters...", "Change the parameters of the colour calculation", "",
     "Color Parameters", "color"},
    {Command::ThicknessCorrection, "Corr&ection Of Thickness...", "Convert the spectrum to another thickness"},
    {Command::AppliParameters, "App&lied Measurement Parameters...",
     "Applied Measurement Parameters windows is displayed. ", "", "Applied Measurement Parameters", "applied"},
    {Command::SpectrumCorrect, "Sp&ectrum Correct...", "Execute spectrum correct", "", "Spectrum Correct"},
    {Command::NucleicAcidParameter, "&Nucleic Acid Parameter...",
     "A nucleic acid calculation parameter windows is displayed.", "", "Nucleic Acid Parameter", "nucleic-acid"},

    {Command::Initialize, "&Initialize", "Initialise the instrument", "", "Initialize", "initialize"},
    {Command::RecordBaseline, "Record &Baseline...", "Record a baseline", "", "Record Baseline", "baseline"},
    {Command::Zero, "&Zero", "Zero the instrument at the present wavelength", "", "Zero", "zero"},
    {Command::SampleZero, "Sam&ple Zero", "Zero the sample side"},
    {Command::ReferenceZero, "Re&ference Zero", "Zero the reference side"},
    {Command::MeasureAttenuator, "Measure &Attenuator...", "Measure the attenuator", "", "Measure Attenuator",
     "attenuator"},
    {Command::SetWavelength, "Set &Wavelength...", "Move to a wavelength", "", "Set Wavelength", "set-wavelength"},
    {Command::GreenWavelength, "&Green Wavelength", "Move to 547 nm, where the beam can be seen", "",
     "Set wavelength (green wavelength 547nm)", "green-wavelength"},
    {Command::RedWavelength, "&Red Wavelength", "Move to 600 nm, where the beam can be seen", "",
     "Set wavelength (red wavelength 600nm)", "red-wavelength"},
    {Command::CellMove, "&Cell Move...", "Bring a cell into the beam", "", "Cell Move", "cell-move"},
    {Command::LampUsage, "&Lamp Usage...", "Show how long the lamps have burnt"},
    {Command::LampUsageQ2600, "&Lamp Usage...", "Show how long the lamps have burnt"},
    {Command::StageControl, "&Stage Control...", "Move the XY stage"},
    {Command::InstrumentStatus, "E&xpansion Status Display", "Show the readings in large letters", "",
     "Expansion Status Display", "status-display"},
    {Command::MonitorMeasurement, "M&onitor Measurement", "Show the photometric value continuously", "",
     "Monitor Measurement", "monitor-measurement"},

    {Command::EditMethod, "Edit &Method...", "Change the measuring conditions", "", "Edit Method", "method"},
    {Command::SampleComment, "Sample/&Comment...", "Input Sample Name and Comment", "", "Sample/Comment", "sample"},
    {Command::EditSampleTable, "Edit Sample &Table...", "Edit the list of samples to measure", "", "Edit Sample Table",
     "sample-table"},
    {Command::EditSampleName, "Edit S&ample Name...", "Rename the measured samples"},
    {Command::StandardData, "Standard &Data...", "Correct the concentrations of the measured standards", "",
     "StandardData", "standard-data"},
    {Command::LoadCurve, "Load C&urve...", "Use the calibration of an earlier run", "", "Load curve", "load-curve"},
    {Command::XYPosition, "XY &Position...", "Edit the positions to measure on the XY stage", "", "XY coordinates",
     "xy-position"},
    {Command::StartSeries, "&Start Series", "Start measuring", "F4", "Start Series(F4)", "start"},
    {Command::StopCommand, "St&op Command", "Stop what the instrument is doing", "F6", "Stop Command(F6)", "stop"},
    {Command::MeasureBlank, "&Blank", "Measure a blank for the samples that follow"},
    {Command::Remeasure, "&Remeasure", "Measure the selected row again"},
    {Command::Interrupt, "&Interrupt...", "Measure a sample out of turn"},
    {Command::EndSeries, "&End", "End the series and save its results"},
    {Command::ReadCurrentData, "Read C&urrent Data", "Add the present reading to the Read Data window"},

    {Command::ScaleYAxisUp, "Scale Y Axis &Up", "Enlarge the curves vertically", "", "Scale Y Axis Up", "scale-y-up"},
    {Command::ScaleYAxisDown, "Scale Y Axis &Down", "Shrink the curves vertically", "", "Scale Y Axis Down",
     "scale-y-down"},
    {Command::ResetYAxes, "Reset &Y Axes", "Return the Y axis to the method's scale", "", "Reset Y Axes",
     "reset-y-axis"},
    {Command::AutoscaleYAxis, "&Autoscale Y Axis", "Fit the Y axis to the data", "", "Autoscale Y Axis", "autoscale-y"},
    {Command::RealtimeAutoscale, "&Realtime Autoscale", "Keep fitting the Y axis while data arrive", "",
     "Realtime Autoscale", "realtime-autoscale"},
    {Command::ClearSpectrum, "C&lear Spectrum", "Remove the measured curves from the graph"},

    {Command::CancelEditServer, "Cancel Editing", "Stop editing the graph", "Esc"},
    {Command::ObjectEdit, "&Edit", "Edit the current cell"},
    {Command::ObjectOpen, "&Open", "Open a copy of the sheet in the desktop's spreadsheet program"},
};
} // namespace

std::span<const SCommandInfo> AllCommands()
{
    return kCommands;
}

const SCommandInfo& CommandInfo(Command id)
{
    const auto* pFound = std::ranges::find(kCommands, id, &SCommandInfo::id);
    Q_ASSERT(pFound != std::end(kCommands));
    return pFound != std::end(kCommands) ? *pFound : kCommands[0];
}

namespace
{
/// The icons made so far, for as long as the application lives.
class CIcons : public QObject
{
public:
    using QObject::QObject;
    std::map<QString, QIcon> icons;
};
} // namespace

QIcon Icon(const QString& sName)
{
    if (sName.isEmpty())
        return {};
    // Each icon keeps the pictures that it has painted in a cache that all share, under its own key; one made anew for
    // each menu, tool bar or state would add its pictures again each time, until the cache had grown to its limit.
    static QPointer<CIcons> pMade;
    if (!pMade && QCoreApplication::instance())
        pMade = new CIcons(QCoreApplication::instance());
    if (!pMade)
        return QIcon(":/framework/icons/" + sName + ".svg");
    const auto [it, bNew] = pMade->icons.try_emplace(sName);
    if (bNew)
        it->second = QIcon(":/framework/icons/" + sName + ".svg");
    return it->second;
}
