#include "instrument/Request.h"

#include "app/Monitor.h"
#include "instrument/Strings.h"
#include "libs/device/UVInstrument.h"

#include <QCoreApplication>
#include <QEvent>

QString sRequestError(const CUVInstrument& instrument, RequestStatus iStatus)
{
    if (iStatus & Reason::NotResponding)
        return IDS_NOT_RESPONDING.Format(sDisplayTitle(instrument));
    return IDS_OPERATION_ERRORS.Format(sDisplayTitle(instrument)) + '\n' +
           sStatusToText(instrument.iGetInstrAttached(), iStatus);
}

MessageIcon RequestErrorIcon(RequestStatus iStatus)
{
    return iStatus & Reason::NotResponding ? MessageIcon::None : MessageIcon::Warning;
}

void vReportRequestError(const CUVInstrument& instrument, RequestStatus iStatus)
{
    ShowMessage(sRequestError(instrument, iStatus), RequestErrorIcon(iStatus));
}

bool bRequestAndWait(CUVInstrument& instrument, const std::function<RequestStatus(CEvent&)>& request)
{
    const SOutcome outcome = [&] {
        const CInputBlock block;
        return instrument.Await(request);
    }();
    if (!outcome.bSucceeded())
        vReportRequestError(instrument, outcome.iStatus);
    return outcome.bSucceeded();
}

CInputBlock::CInputBlock()
{
    qApp->installEventFilter(this);
}

bool CInputBlock::eventFilter(QObject*, QEvent* pEvent)
{
    const bool bBlocked = pEvent->spontaneous() && (pEvent->isInputEvent() || pEvent->type() == QEvent::Close);
    if (bBlocked)
        pEvent->setAccepted(pEvent->type() != QEvent::Close);
    return bBlocked;
}
