#pragma once

#include <QStringList>

#include <functional>

/// Takes the first word off a text, with the blank or punctuation mark that ends it. Joined in order, the words give
/// the text back.
QString sCutFirstWord(QString& sText);

/// The lines of a text, each of as many words as fit. A word that is too long for a line of its own is cut between
/// characters, and line feeds are kept.
QStringList WrapText(const QString& sText, const std::function<bool(const QString& sLine)>& bFits);
