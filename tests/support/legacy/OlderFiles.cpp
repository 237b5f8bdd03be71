#include "support/legacy/OlderFiles.h"

#include <QDataStream>
#include <QLocale>

namespace
{

class CWriter
{
public:
    CWriter(LegacyLine line, LegacyKind kind, const SOlderHeader& header, char cSeparator)
        : m_bText(line == LegacyLine::Q86X || line == LegacyLine::Q91), m_cSeparator(cSeparator)
    {
        m_binary.setByteOrder(line == LegacyLine::Q4700 ? QDataStream::LittleEndian : QDataStream::BigEndian);
        if (m_bText)
        {
            vRaw(line == LegacyLine::Q86X ? "Q-8500 " : "Q-9100 ");
            vRaw(kind == LegacyKind::Wavelength ? "WAVELENGTH SCAN\r\n"
                 : kind == LegacyKind::Time     ? "TIME SCAN\r\n"
                                                : "QUANTITATION\r\n");
        }
        else
            vRaw(QByteArray(line == LegacyLine::Q4700 ? "Q4700" : "Q6900") + '\x1A' + char(kind));

        vText("Name", header.sName);
        vText("Comment", header.sComment);
        vText("Date", header.sDateTime);
        if (m_bText)
        {
            vText("Serial", header.sSerialNumber);
            vText("ROM", header.sROMVersion);
        }
        vNumber("DataMode", header.iDataMode);
        vNumber("Slit", header.dSlitWidth);
    }

    void vText(const QByteArray& key, const QString& sValue)
    {
        if (m_bText)
            return vRaw(key + '=' + sValue.toLatin1() + "\r\n");
        m_binary << quint16(sValue.size());
        vRaw(sValue.toLatin1());
    }

    void vNumber(const QByteArray& key, double dValue)
    {
        if (m_bText)
            vText(key, Written(dValue));
        else
            m_binary << dValue;
    }

    void vList(const QByteArray& key, const std::vector<double>& values)
    {
        if (m_bText)
        {
            m_lists += '[' + key + "]\r\n";
            for (size_t i = 0; i < values.size(); ++i)
                m_lists +=
                    Written(values[i]) + (i % 2 || i + 1 == values.size() ? "\r\n" : QByteArray(1, m_cSeparator));
            return;
        }
        m_binary << quint32(values.size());
        for (const double dValue : values)
            m_binary << dValue;
    }

    QByteArray Bytes() const { return m_bText ? m_bytes + m_lists + "[End]" : m_bytes; }

private:
    static QByteArray Written(double dValue) { return QByteArray::number(dValue, 'g', QLocale::FloatingPointShortest); }
    void vRaw(const QByteArray& bytes) { m_binary.writeRawData(bytes.data(), int(bytes.size())); }

    bool m_bText;
    char m_cSeparator;
    QByteArray m_bytes;
    QByteArray m_lists;
    QDataStream m_binary{&m_bytes, QIODevice::WriteOnly};
};

} // namespace

QByteArray OlderFile(LegacyLine line, LegacyKind kind, const SOlderScan& scan, char cSeparator)
{
    CWriter writer(line, kind, scan.header, cSeparator);
    writer.vNumber(kind == LegacyKind::Time ? "Wavelength" : "Speed", scan.dSpeedOrWavelength);
    writer.vList("Data", scan.pairs);
    return writer.Bytes();
}

QByteArray OlderFile(LegacyLine line, const SOlderQuant& quant)
{
    CWriter writer(line, LegacyKind::Quantitation, quant.header, ',');
    writer.vNumber("Replicates", quant.iReplicates);
    writer.vNumber("Statistics", quant.iStatistics);
    writer.vNumber("ConcDigits", quant.iConcDigits);
    writer.vText("ConcUnit", quant.sConcUnit);
    writer.vList("Wavelengths", quant.wavelengths);
    writer.vList("Concentrations", quant.concentrations);
    writer.vList("Standards", quant.standards);
    writer.vList("SampleNumbers", quant.sampleNumbers);
    writer.vList("Samples", quant.samples);
    if (line == LegacyLine::Q86X)
    {
        writer.vNumber("CalibType", quant.iCalibType);
        writer.vNumber("CalibOrder", quant.iCalibOrder);
        writer.vList("Readings", quant.readings);
        writer.vList("Coefficients", quant.coefficients);
    }
    return writer.Bytes();
}
