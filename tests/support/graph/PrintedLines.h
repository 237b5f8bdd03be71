#pragma once

#include "libs/graph/Strip.h"

#include <functional>

struct SPageMargins;

/// The pages of a report printed on a strip, each as its lines with single blanks between the words. With margins,
/// the pages also have the file-name line and the page header.
std::vector<QStringList> PrintedLines(const std::function<void(CStrip&)>& report,
                                      const SPageMargins* pMargins = nullptr);
