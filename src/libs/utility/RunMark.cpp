#include "libs/utility/RunMark.h"

#include "libs/utility/Strings.h"

QString sMarkedIfIncomplete(const QString& sName, bool bComplete)
{
    const QString sMarked = IDS_INCOMPLETE.Format(sName);
    return bComplete || sName.endsWith(sMarked.mid(sName.size())) ? sName : sMarked;
}
