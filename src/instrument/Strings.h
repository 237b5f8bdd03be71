#pragma once

#include "libs/method/Strings.h"
#include "libs/quantitation/Strings.h"

// Attachment and service
inline constexpr CResourceString IDS_WRONG_PASSWORD{24, "Wrong password."};
inline constexpr CResourceString IDS_REVISION{1456, "Revision"};
inline constexpr CResourceString IDS_PORT{1458, "Port"};
inline constexpr CResourceString IDS_ASSOCIATED_WITH{1497, "Associated with"};
inline constexpr CResourceString IDS_OPERATION_ERRORS{
    1581, "Operation of the % cannot continue due to the following detected errors:"};
inline constexpr CResourceString IDS_NOT_RESPONDING{1582, "The % is not responding."};
inline constexpr CResourceString IDS_SERIAL_NUMBER_FORM{1670, "Please enter serial number as: xxxxx-xxxxx"};
inline constexpr CResourceString IDS_CONNECTION_BROKEN{
    1688, "The connection to the instrument has been broken.  Please check the communication port and make sure the "
          "instrument is turned on."};
inline constexpr CResourceString IDS_BREAK{1734, "&Break"};
inline constexpr CResourceString IDS_ASSOCIATE{1735, "&Associate"};
inline constexpr CResourceString IDS_NO_SERIAL_NUMBER{1770, "Serial Number is not specified."};
inline constexpr CResourceString IDS_SERIAL_NUMBER_CHARACTERS{1776, "Please use alphanumeric character or -."};
inline constexpr CResourceString IDS_KEY_CONNECT_COM{1789, "ConnectCOM"};
inline constexpr CResourceString IDS_ACCESSORY{1790, "Accessory"};
inline constexpr CResourceString IDS_ASK_RESET_TOLERANCES{
    3051, "Tolerance of Instrument tab is return to default. Is it all right?"};
inline constexpr CResourceString IDS_ASK_CLEAR_RESULTS{3062, "Result will be cleared.  Are you sure to execute it?"};
inline constexpr CResourceString IDS_PORT_HELD{
    61800, "The serial port %1 is held by %2, so no instrument on it can be attached. End that program, then choose "
           "Tools > Instruments."};
inline constexpr CResourceString IDS_PORT_HOLDER{61801, "the program %1 (process %2 of the user %3)"};
inline constexpr CResourceString IDS_PORT_HOLDER_ELSEWHERE{61802, "the program %1 (process %2) on the computer %3"};
inline constexpr CResourceString IDS_PORT_LOCK_LEFT{
    61803, "The serial port %1 is held by a lock that %2 (process %3) left when it ended, and that this user may not "
           "remove. Ask the user %4 or the administrator to delete %5."};
inline constexpr CResourceString IDS_PORT_LOCK_UNREADABLE{
    61804, "The serial port %1 is held by the lock file %2, which names no process. If no program uses the port, "
           "delete that file."};
inline constexpr CResourceString IDS_A_PROGRAM{61805, "a program"};

// The status bar
inline constexpr CResourceString IDS_OFF_LINE{1449, "Off-line"};
inline constexpr CResourceString IDS_TIME_DELAY{1488, "Time delay"};
inline constexpr CResourceString IDS_NM{1531, "nm"};
inline constexpr CResourceString IDS_SIPPING{1600, "Sipping"};
inline constexpr CResourceString IDS_READY{1601, "Ready"};
inline constexpr CResourceString IDS_CELL{1638, "Cell"};
inline constexpr CResourceString IDS_STANDARD{1639, "Standard"};
inline constexpr CResourceString IDS_SAMPLE{1640, "Sample"};
inline constexpr CResourceString IDS_STATUS_WINDOW_TITLE{1706, "Instruments Status(%s)"};
inline constexpr CResourceString IDS_BLANK{1730, "Blank"};
inline constexpr CResourceString IDS_ATTENUATION_10{1751, "1/10"};
inline constexpr CResourceString IDS_ATTENUATION_100{1752, "1/100"};
inline constexpr CResourceString IDS_ATTENUATION_1000{1795, "1/1000"};
inline constexpr CResourceString IDS_ATTENUATION_10000{1796, "1/10000"};
inline constexpr CResourceString IDS_MIP_LAMP{1837, "MIP Lamp"};
inline constexpr CResourceString IDS_WI_LAMP{1849, "WI Lamp"};
inline constexpr CResourceString IDS_CELL_A{3101, "A"};
inline constexpr CResourceString IDS_KEY_STATUS_WINDOW_WIDTH{4404, "MiniFrameWidth"};
inline constexpr CResourceString IDS_KEY_STATUS_WINDOW_HEIGHT{4405, "MiniFrameHeight"};

// The vacuum panel
inline constexpr CResourceString IDS_VACUUM_EVACUATE{1843, "vacuum"};
inline constexpr CResourceString IDS_VACUUM_OPEN{1845, "open"};
inline constexpr CResourceString IDS_ASK_VACUUM_OPERATION{1855, "Carry out the vacuum operation \"%s\"?"};
inline constexpr CResourceString IDS_STOP_PUMPS{1890, "stop pumps"};
inline constexpr CResourceString IDS_START_PUMPS{1891, "start pumps"};

// Prompts
inline constexpr CResourceString IDS_SIPPER_CONTINUES{1667,
                                                      "To continue analysis you may also press the sipper lever."};
inline constexpr CResourceString IDS_LAST_STANDARD_SKIPPED{1689,
                                                           "The last standard %s was skipped.   Would you like to :"};
inline constexpr CResourceString IDS_BUTTON_CONTINUES{1690, "Continue Press button"};
inline constexpr CResourceString IDS_SAMPLE_NO_HEADING{1703, "Samp.No."};
inline constexpr CResourceString IDS_SAMPLE_NAME_HEADING{1704, "Samp.Name"};
inline constexpr CResourceString IDS_INTERRUPT{1731, "Interrupt"};
inline constexpr CResourceString IDS_REMEASURE{1733, "Remeasure"};
inline constexpr CResourceString IDS_REPLICATE{1738, "replicate"};
inline constexpr CResourceString IDS_KEY_CONFIRM_WL_SCAN{4424, "Sample Confirmation Dialog For WL Scan"};
inline constexpr CResourceString IDS_KEY_CONFIRM_QUANT{4425, "Sample Confirmation Dialog For Quant Scan"};

// The sample and its file
inline constexpr CResourceString IDS_INPUT_SAMPLE_NAME{4401, "Input sample name."};
inline constexpr CResourceString IDS_SAMPLE_PATH_TOO_LONG{4402, "Sample name: %s is over %d characters."};
inline constexpr CResourceString IDS_BAD_SAMPLE_NAME{
    4403, "A sample name cannot contain any of the following characters:\n\\/:*?\"\"<>|"};

// Lamps
inline constexpr CResourceString IDS_ASK_RESET_D2{
    1662, "Are you sure you want to reset the time length of operation of the D2 lamp?"};
inline constexpr CResourceString IDS_ASK_RESET_WI{
    1663, "Are you sure you want to reset the time length of operation of the Wi lamp?"};
inline constexpr CResourceString IDS_RESET_MIP_LAMP{1838, "Reset MIP Lamp"};
inline constexpr CResourceString IDS_ASK_RESET_MIP{
    1839, "Are you sure you want to reset the time length of operation of the MIP lamp?"};
inline constexpr CResourceString IDS_LAMP_USAGE{2018, "Lamp Usage"};

// The XY stage
inline constexpr CResourceString IDS_INITIALIZING{1421, "Initializing"};
inline constexpr CResourceString IDS_ADJUSTING_ORIGIN{1422, "Adjusting origin"};
inline constexpr CResourceString IDS_MOVING_STAGE{1423, "Moving stage"};
inline constexpr CResourceString IDS_ASK_CLEAR_COORDINATES{
    4447, "Since the sample holder has been changed, is it okay to clear the coordinates?"};
inline constexpr CResourceString IDS_COORDINATE_FILES{4448, "Coordinate file (*.txt)"};
inline constexpr CResourceString IDS_COORDINATE_FILE_UNREADABLE{4450, "Coordinate file: Failed to read '%s'."};
inline constexpr CResourceString IDS_ENTER_THE_NUMBERS{4451, "Enter the numbers."};
inline constexpr CResourceString IDS_MATRIX_TOO_SHORT{
    4457, "Start point >= End point, or the minimum interval is less than 1mm"};
inline constexpr CResourceString IDS_COORDINATE_RANGE{4458, "%.1f - %.1f"};
