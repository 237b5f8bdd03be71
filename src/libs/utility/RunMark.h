#pragma once

#include <QString>

/// A name as titles, reports, exports and pages give it: marked when its data are not complete. A name that has the
/// mark already keeps one.
QString sMarkedIfIncomplete(const QString& sName, bool bComplete);
