#pragma once

// The steps that saving a data document of any mode has in common.

#include "app/DocTypes.h"

/// The name and the extension of the files of a kind of data.
SFileFilter NativeFilter(DataType type);

/// The Save As dialog, which starts in the folder where data were last saved.
std::optional<SFileChoice> AskDataFile(std::vector<SFileFilter> filters, const QString& sProposal);

/// Tells the user of a path that has no extension or leaves no room for one.
bool bCheckPathLength(const QString& sPath);
