#pragma once

#include "framework/Strings.h"
#include "libs/spectrum/Strings.h"
#include "libs/utility/Strings.h"

inline constexpr CResourceString IDS_STD_NO_NAME{627, "Std.No./Name"};
inline constexpr CResourceString IDS_REP{628, "Rep."};
inline constexpr CResourceString IDS_PEAK_AREA_COLUMN{629, "Peak Area"};
inline constexpr CResourceString IDS_PEAK_HEIGHT_COLUMN{630, "Peak Height"};
inline constexpr CResourceString IDS_DERIVATIVE_COLUMN{631, "Derivative"};
inline constexpr CResourceString IDS_CORR{633, "corr"};
inline constexpr CResourceString IDS_CONC{634, "Conc"};
inline constexpr CResourceString IDS_DIFF{635, "diff"};
inline constexpr CResourceString IDS_RD{636, "RD"};
inline constexpr CResourceString IDS_T_STATISTIC{637, "t"};
inline constexpr CResourceString IDS_SAMP_NO_NAME{638, "Samp.No./Name"};
inline constexpr CResourceString IDS_AVG_CONC{639, "Avg Conc"};
inline constexpr CResourceString IDS_RATIO_COLUMN{640, "Ratio"};
inline constexpr CResourceString IDS_AVG_RATIO{641, "Avg Ratio"};
inline constexpr CResourceString IDS_CONC_CORRECTION_FACTOR{648, "Conc correction factor"};
inline constexpr CResourceString IDS_WEIGHT{649, "Weight"};
inline constexpr CResourceString IDS_SOLVENT{650, "Solvent"};
inline constexpr CResourceString IDS_DILUTION{651, "Dilution magnification"};
inline constexpr CResourceString IDS_CORRECTION_FACTOR{652, "Correction factor"};
inline constexpr CResourceString IDS_NOT_ENOUGH_STANDARDS{655, "There are not enough standards."};
inline constexpr CResourceString IDS_MIN_CONC{657, "Min Conc"};
inline constexpr CResourceString IDS_MAX_CONC{658, "Max Conc"};
inline constexpr CResourceString IDS_UPPER_CONC_LIMIT{659, "Upper Concentration Limit"};
inline constexpr CResourceString IDS_LOWER_CONC_LIMIT{660, "Lower Concentration Limit"};
inline constexpr CResourceString IDS_STANDARD_CALIBRATION{1461, "Standard Calibration"};
inline constexpr CResourceString IDS_SEGMENT_NO{1473, "Seg #"};
inline constexpr CResourceString IDS_SEGMENT_START{1474, "Start"};
inline constexpr CResourceString IDS_SEGMENT_END{1475, "End"};
inline constexpr CResourceString IDS_FORCE_ZERO{1493, "Force curve through zero"};
inline constexpr CResourceString IDS_PHOTOMETRY_PROPERTIES{1496, "Photometry Properties"};
inline constexpr CResourceString IDS_SUBTRACT_BACKGROUND{1500, "Subtract background"};
inline constexpr CResourceString IDS_NO{1501, "No"};
inline constexpr CResourceString IDS_YES{1502, "Yes"};
inline constexpr CResourceString IDS_OPERAND{1503, "Operand"};
inline constexpr CResourceString IDS_CALIBRATION_TYPE{1507, "Calibration type"};
inline constexpr CResourceString IDS_COEFFICIENT{1511, "A"};
inline constexpr CResourceString IDS_K_FACTOR{1512, "K-Factor"};
inline constexpr CResourceString IDS_MANUAL_CALIBRATION{1594, "Manual calibration"};
inline constexpr CResourceString IDS_R{1646, "R"};
inline constexpr CResourceString IDS_R2{1647, "R2"};
inline constexpr CResourceString IDS_LOW{1651, "LOW"};
inline constexpr CResourceString IDS_HIGH{1652, "HIGH"};
inline constexpr CResourceString IDS_MANUAL_CALIBRATION_TITLE{1665, "Manual Calibration"};
inline constexpr CResourceString IDS_ABS_OF_CONC{1668, "Abs = f(Conc)"};
inline constexpr CResourceString IDS_CONC_OF_ABS{1669, "Conc = f(Abs)"};
inline constexpr CResourceString IDS_BLK{1705, "BLK"};
inline constexpr CResourceString IDS_STD_NO{1720, "Std.No."};
inline constexpr CResourceString IDS_CONC_COLUMN{1722, "  Conc  "};
inline constexpr CResourceString IDS_COMMENT{1741, "Comment"};
inline constexpr CResourceString IDS_OD_OF_CONC{1807, "O.D. = f(Conc)"};
inline constexpr CResourceString IDS_CONC_OF_OD{1808, "Conc = f(O.D.)"};
inline constexpr CResourceString IDS_X_COORDINATE{4445, "X coordinate"};
inline constexpr CResourceString IDS_Y_COORDINATE{4446, "Y coordinate"};
inline constexpr CResourceString IDS_STAGE_AVERAGE{4452, "Average"};
inline constexpr CResourceString IDS_STAGE_MAX{4453, "Max"};
inline constexpr CResourceString IDS_STAGE_MIN{4454, "Min"};
inline constexpr CResourceString IDS_STAGE_RANGE{4455, "Range"};
inline constexpr CResourceString IDS_STAGE_THREE_SIGMA{4456, "3 sigma"};

// The run information
inline constexpr CResourceString IDS_FILE_NAME{365, "File Name"};
inline constexpr CResourceString IDS_REPORT_DATE{1469, "Report Date"};
inline constexpr CResourceString IDS_RUN_DATE{1513, "Run Date"};
inline constexpr CResourceString IDS_OPERATOR{1514, "Operator"};
inline constexpr CResourceString IDS_INSTRUMENT{1515, "Instrument"};
inline constexpr CResourceString IDS_MODEL{1516, "Model"};
inline constexpr CResourceString IDS_SERIAL_NUMBER{1517, "Serial Number"};
inline constexpr CResourceString IDS_ROM_VERSION{1518, "ROM Version"};
inline constexpr CResourceString IDS_INSTRUMENT_PARAMETERS{1519, "Instrument Parameters"};
inline constexpr CResourceString IDS_SAMPLE_LABEL{1740, "Sample"};
inline constexpr CResourceString IDS_OPTION{2057, "Option"};
