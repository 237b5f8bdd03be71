#pragma once

#include "framework/ResourceString.h"

inline constexpr CResourceString IDS_MAKER{1460, "Orvane"};
inline constexpr CResourceString IDS_RANGE{1580, "Range"};
inline constexpr CResourceString IDS_SETTINGS{1657, "Settings"};
inline constexpr CResourceString IDS_KEY_DEFAULT{23, "Default"};
inline constexpr CResourceString IDS_APP_TITLE{57344, "Quorlan"};
inline constexpr CResourceString IDS_IDLE_MESSAGE{57345, "For Help, press F1"};

inline constexpr CResourceString IDS_OPEN_FILE{61440, "Open"};
inline constexpr CResourceString IDS_SAVE_FILE{61441, "Save As"};
inline constexpr CResourceString IDS_ALL_FILES{61442, "All Files (*.*)"};
inline constexpr CResourceString IDS_UNTITLED{61443, "Untitled"};
inline constexpr CResourceString IDS_SAVE_FILE_COPY{61444, "Save Copy As"};

inline constexpr CResourceString IDS_MORE_WINDOWS{61745, "&More Windows..."};
inline constexpr CResourceString IDS_MORE_WINDOWS_PROMPT{61746, "Choose among all open windows"};
inline constexpr CResourceString IDS_SELECT_WINDOW{61747, "Select Window"};

inline constexpr CResourceString IDS_FAILED_TO_OPEN_DOC{61697, "Failed to open document."};
inline constexpr CResourceString IDS_FAILED_TO_SAVE_DOC{61698, "Failed to save document."};
inline constexpr CResourceString IDS_ASK_TO_SAVE{61699, "Save changes to %1?"};
inline constexpr CResourceString IDS_FAILED_TO_START_PRINT{61702, "Could not start print job."};
inline constexpr CResourceString IDS_ENTER_INTEGER_RANGE{61714, "Please enter an integer between %1 and %2"};
inline constexpr CResourceString IDS_ENTER_NUMBER_RANGE{61715, "Please enter a number between %1 and %2"};
inline constexpr CResourceString IDS_ENTER_SHORTER_TEXT{61716, "Please enter no more than %1 characters."};
inline constexpr CResourceString IDS_INVALID_FORMAT{61728, "Unexpected file format."};
inline constexpr CResourceString IDS_CLIENT_OBJECT_LIMIT{
    61740, "A client can hold at most %1 objects. Release some of them first."};
inline constexpr CResourceString IDS_CLIENT_POINT_LIMIT{
    61741, "A client can hold at most %1 points of data in its objects. Release some of them first."};
inline constexpr CResourceString IDS_READING_FILE{61793, "Reading %1..."};
inline constexpr CResourceString IDS_ALL_CLIENTS_POINT_LIMIT{
    61791, "The clients together can hold at most %1 points of data in their objects. Release some of them first."};
inline constexpr CResourceString IDS_PEER_CONNECTION_LIMIT{
    61792,
    "A program can hold objects over at most %1 connections at a time. Release those of another connection first."};
inline constexpr CResourceString IDS_FILE_NOT_FOUND{
    61729, "%1\nCannot find this file.\nVerify that the correct path and file name are given."};
inline constexpr CResourceString IDS_FILE_UNREADABLE{61731, "Unable to read from %1.\n%2"};
inline constexpr CResourceString IDS_FILE_UNWRITABLE{61732, "Unable to write to %1.\n%2"};
inline constexpr CResourceString IDS_FILE_HELD{61733,
                                               "Unable to write to %1.\nIt is open in another window or program."};
inline constexpr CResourceString IDS_FOLDER_UNWRITABLE{61735, "The folder %1 cannot be written."};
inline constexpr CResourceString IDS_NO_PRINTER{61734,
                                                "No printer is set up. Choose a printer or a PDF file in Print Setup."};
