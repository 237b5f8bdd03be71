#pragma once

#include "libs/method/Strings.h"

// Start-up and version
inline constexpr CResourceString IDS_VERSION{1457, "Version"};
inline constexpr CResourceString IDS_BUILD{1459, "Build"};
inline constexpr CResourceString IDS_FIRST_NOTICE{1939, "Control and data station for UV-visible spectrophotometers"};
inline constexpr CResourceString IDS_PROGRAM_NO{1942, "Program No. : "};
inline constexpr CResourceString IDS_SECOND_NOTICE{1957, "Copyright © Orvane. All rights reserved."};

// Toolbars
inline constexpr CResourceString IDS_STANDARD_BAR{1632, "Standard"};
inline constexpr CResourceString IDS_SPECTRUM_BAR{1633, "Spectrum"};
inline constexpr CResourceString IDS_INSTRUMENT_BAR{1634, "Instrument"};
inline constexpr CResourceString IDS_MEASUREMENT_BAR{1709, "MeasurementToolBar"};
inline constexpr CResourceString IDS_DATA_PROCESS_BAR{1710, "DataProcessToolBar"};

// Names of settings
inline constexpr CResourceString IDS_KEY_TOOLBARS{1635, "Toolbars"};
inline constexpr CResourceString IDS_KEY_START_METHOD{1660, "StartMethod"};
inline constexpr CResourceString IDS_KEY_LAST_FILE_TYPE{1661, "LastFileType"};
inline constexpr CResourceString IDS_KEY_MEASUREMENT_BAR{1711, "MeasurementToolBar"};
inline constexpr CResourceString IDS_KEY_DATA_PROCESS_BAR{1712, "ProcToolBar"};
inline constexpr CResourceString IDS_KEY_STANDARD_BAR{1713, "StandardToolBar"};
inline constexpr CResourceString IDS_KEY_INSTRUMENT_BAR{1714, "InstrToolBar"};
inline constexpr CResourceString IDS_KEY_SPECTRUM_BAR{1715, "SpectrumToolBar"};
inline constexpr CResourceString IDS_KEY_LARGE_TOOLBAR{1716, "ToolBarLarge"};
inline constexpr CResourceString IDS_KEY_START_RT900{1787, "StartRT900"};

// Opening and printing
inline constexpr CResourceString IDS_PLOT_ABORTED{654, "Plot Spectra was aborted by the error."};
inline constexpr CResourceString IDS_FILE_NOT_USABLE{2020, "The selected file:%s can not be used in this program."};
inline constexpr CResourceString IDS_WINDOW_LIMIT{3070, "The maximum number of windows which can be displayed is 220.\n"
                                                        "Please perform again after closing a window on display."};
inline constexpr CResourceString IDS_UNEXPECTED_FILE_FORMAT{32858, "Unexpected file format"};
inline constexpr CResourceString IDS_FILES_NOT_PRINTED{
    57350, "The files left in the Print file list could not print out.\n"
           "Please print again, select print report in Property/Report tab."};
inline constexpr CResourceString IDS_TOO_MANY_PRINT_FILES{
    57351, "The maximum is 100 files can be printed out at once.Print out the top 100 files."};

// Files Conversion
inline constexpr CResourceString IDS_CONVERTED_NAME_TOO_LONG{
    611, "File: %s is over 255 characters. Please appoint a destination folder again so that full path name after the "
         "conversion does not exceed 255 characters."};
inline constexpr CResourceString IDS_TOO_MANY_FILES_TO_CONVERT{
    620, "The maximum is 100 files can be printed out at once.Print out the top 100 files."};
inline constexpr CResourceString IDS_NO_FILE_TO_CONVERT{621, "File is not chosen."};
inline constexpr CResourceString IDS_NO_DESTINATION{622, "Destination folder is not specified."};
inline constexpr CResourceString IDS_NO_CONVERSION_METHOD{623, "Conversion method is not chosen."};
inline constexpr CResourceString IDS_CONVERSION_COMPLETED{624, "File conversion was completed."};
inline constexpr CResourceString IDS_CONVERSION_ABORTED{625, "File conversion was aborted by the error."};
inline constexpr CResourceString IDS_CONVERSION_INCOMPLETE{61762, "Not every file was converted. These were skipped:"};
inline constexpr CResourceString IDS_KIND_NOT_CONVERTED{61763, "files of this kind are not converted."};
inline constexpr CResourceString IDS_NO_CHOSEN_FORM{61764, "its data have none of the chosen forms."};
inline constexpr CResourceString IDS_ASK_CONVERT{
    626, "File conversion is performed.\n"
         "It is overwritten when the same file name in the destination folder exists. Continue?"};

// Commands
inline constexpr CResourceString IDS_ON{1467, "on"};
inline constexpr CResourceString IDS_ASK_REFLECT_METHOD{
    612, "Does an analysis condition of Measurement data:%s set setting?"};
inline constexpr CResourceString IDS_NEW_METHOD_TITLE{1569, "UVMethod"};
inline constexpr CResourceString IDS_NEW_SAMPLE_TABLE_TITLE{1654, "SampleTable"};
inline constexpr CResourceString IDS_SAVE_NEW_METHOD{2022, "Would you like to save the new method now?"};
inline constexpr CResourceString IDS_SAVE_NEW_SAMPLE_TABLE{2024, "Would you like to save the new sample table now?"};
inline constexpr CResourceString IDS_BAD_CONSTANTS_FILE{362, "Invalid ASCII CIE File.( Color or Applied )"};
inline constexpr CResourceString IDS_BAD_GLP_METHODS{3052, "Invalid GLP/GMP Method Files."};
inline constexpr CResourceString IDS_BAD_SOLAR_PAINT_METHODS{
    3079, "Failed to reading the method files(Solar radiation reflectance (Paint))."};
inline constexpr CResourceString IDS_READ_DATA{1834, "Read Data"};

// File New
inline constexpr CResourceString IDS_SAMPLE_TABLE{1550, "Sample Table"};

// Options
inline constexpr CResourceString IDS_OPTIONS{1468, "Options"};
inline constexpr CResourceString IDS_OPTIONS_NEED_NEW_MONITOR{
    1666, "Changes to the \"Options\" properties take effect on a new monitor view only.\n"
          "If you want to see the changes you just made, please close the current monitor window and open a new one."};
inline constexpr CResourceString IDS_COLOR_ORDER{1484, "Order"};
inline constexpr CResourceString IDS_COLOR{1485, "Color"};
inline constexpr CResourceString IDS_BOTTOM{1486, "bottom"};
inline constexpr CResourceString IDS_LINE_STYLE{1732, "Style"};
inline constexpr CResourceString IDS_OPEN_AS_WAVELENGTH{348, "Wavelength scan"};
inline constexpr CResourceString IDS_OPEN_AS_COLOR{349, "Color Calculation"};
inline constexpr CResourceString IDS_OPEN_AS_APPLIED{350, "Applied Measurement"};
inline constexpr CResourceString IDS_OPEN_AS_DNA{400, "Nucleic Acid Measurement"};
inline constexpr CResourceString IDS_NO_STARTUP_FILE{1769, "Method file is not specified."};
