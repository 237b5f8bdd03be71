#pragma once

#include "app/DocTypes.h"
#include "libs/legacy/LegacyFile.h"

#include <QStringList>

/// One kind of older instrument's file that a mode reads.
struct SOlderFormat
{
    LegacyLine line;
    LegacyKind kind;
    QStringList extensions; ///< With none, the content alone decides. The line's own comes first.
};

/// What sets the files of one scan mode apart from those of the others.
struct SScanMode
{
    DataType type;            ///< Chooses the native extension and the filters of Save As.
    QString sFileType;        ///< In the header of the files that the mode writes.
    QString sUnprocessedKind; ///< Their data kind while no spectrum has been processed.
    QString sClipboardFormat; ///< Windows that share it can exchange their spectra.
    bool (*pIsNativeFile)(QIODevice&);
    /// Tried in this order, after the native format. An extension of the Q-6900 line excludes all other formats.
    std::vector<SOlderFormat> olderFormats;
    bool bJapaneseStepNames = false; ///< Steps recorded under their Japanese names are understood.
    bool bLimitEndsWithStop = true;  ///< The message about a full window, when a native file is refused.
};

/// The MIME type of a mode's native data on the clipboard.
inline QString sClipboardMimeType(const QString& sFormatName)
{
    return "application/x-orvane-" + sFormatName.toLower();
}
