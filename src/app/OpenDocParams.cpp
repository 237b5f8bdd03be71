#include "app/OpenDocParams.h"

COpenDocParams::~COpenDocParams()
{
    if (m_pDoneEvent)
        m_pDoneEvent->SetEvent();
}
