#include "libs/device/Ports.h"

#include <QSerialPortInfo>

QStringList SerialPortNames()
{
    QStringList aNames;
    if (qEnvironmentVariableIsSet("VANTREL_SERIAL_PORTS"))
        aNames = qEnvironmentVariable("VANTREL_SERIAL_PORTS").split(':', Qt::SkipEmptyParts);
    else
    {
        for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
            aNames += port.portName();
    }
    aNames.sort();
    aNames.removeDuplicates();
    return aNames;
}
