#pragma once

#include "framework/View.h"

#include <QPointer>
#include <memory>

struct SReportThreadParam
{
    QString sDDEDocument;  ///< The data system's macro document: a path, or a name in the macro folder.
    QPointer<CView> pView; ///< It, or a result pane of its document, is a CReportSource.
    /// A member of the view's document, which is set for as long as the report runs; may be null.
    bool* pbReportRunning = nullptr;
};

/// Offers a report to the data system, and returns at once. The report takes the lock that it shares with the data
/// system, opens the macro document, and ends when it has been fetched or the data system stays silent too long.
/// One that is started while another runs is dropped: it ends before this returns. For the user-interface thread.
void vStartDDEReport(SReportThreadParam report);

bool bIsDDEReportRunning();

/// Closes the view's window when the report that is running for it has ended, however it ends.
/// @return false, and does nothing, if no report is running for the view.
bool bCloseAfterReport(const CView& view);

/// The link is up for as long as the result is kept.
std::shared_ptr<void> pOpenReportLink();
