#pragma once

// Requests that a dialog makes of an instrument, and what the user is told when any request fails.

#include "framework/MessageBox.h"
#include "libs/device/Status.h"

#include <QObject>

#include <functional>

class CEvent;
class CUVInstrument;

/// That the instrument is not responding, or else the errors that the status holds. For any thread.
QString sRequestError(const CUVInstrument& instrument, RequestStatus iStatus);
/// Not responding is told in a plain box; the errors of an operation come with the warning.
MessageIcon RequestErrorIcon(RequestStatus iStatus);
void vReportRequestError(const CUVInstrument& instrument, RequestStatus iStatus);

/// Makes a request on the user-interface thread and waits for its end. False, with the report, unless it was done.
bool bRequestAndWait(CUVInstrument& instrument, const std::function<RequestStatus(CEvent&)>& request);

/// While it lives the wait cursor shows, and clicks, keys and close boxes are ignored; the windows still paint.
class CInputBlock : private QObject
{
public:
    CInputBlock();

private:
    bool eventFilter(QObject* pReceiver, QEvent* pEvent) override;

    CWaitCursor m_cursor;
};
