#include "libs/device/Ports.h"

#include "libs/device/Models.h"

#include <QSerialPortInfo>

#include <algorithm>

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

std::vector<int> SerialBaudRates()
{
    std::vector<int> aRates{ModelInfo(Model::RT900).iBaudRate};
    for (const SModel& model : Spectrophotometers())
        aRates.push_back(model.iBaudRate);
    std::ranges::sort(aRates);
    const auto repeats = std::ranges::unique(aRates);
    aRates.erase(repeats.begin(), repeats.end());
    return aRates;
}
