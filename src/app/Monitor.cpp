#include "app/Monitor.h"

#include "app/Strings.h"
#include "app/Vantrel.h"
#include "libs/device/UVInstrument.h"
#include "libs/method/UVMethod.h"

CMonitorDocBase::~CMonitorDocBase()
{
    theApp().vRemoveMonitorFrame(*this);
    if (m_pInstrument)
        theApp().vDetachInstrument(*m_pInstrument);
}

void CMonitorDocBase::vInitInstrument(CUVInstrument& instrument)
{
    m_pInstrument = &instrument;
    SetTitle(sDisplayTitle(instrument));
}

void CMonitorDocBase::OnInstTypeChanged()
{
    SetTitle(sDisplayTitle(*m_pInstrument));
    pGetMethod()->m_instr.m_iInstType = m_pInstrument->bGetInstType();
}

bool CMonitorDocBase::bIsInstrumentInitialized() const
{
    return m_pInstrument && m_pInstrument->bIsInitialized();
}

CMDIChildWnd* CMonitorDocBase::pGetMonitorFrame() const
{
    return dynamic_cast<CMDIChildWnd*>(pGetFrame());
}

QString sOnPort(const QString& sName, const QString& sPort)
{
    return sFormat("%s %s %s", sName, IDS_ON, sPort);
}

QString sDisplayTitle(const CUVInstrument& instrument)
{
    return sOnPort(instrument.GetInstNameForSelectType(), instrument.GetComPorNumber());
}
