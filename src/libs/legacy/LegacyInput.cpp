#include "libs/legacy/LegacyInput.h"

#include "framework/File.h"
#include "framework/Numbers.h"

#include <QDataStream>
#include <QHash>
#include <QRegularExpression>
#include <cmath>

namespace
{

/// Numbers are 64-bit reals. A text is Latin-1 after a 16-bit length; a list begins with a 32-bit count.
class CBinaryInput final : public CLegacyInput
{
public:
    CBinaryInput(const QByteArray& body, QDataStream::ByteOrder order) : m_stream(body)
    {
        m_stream.setByteOrder(order);
    }

    QString Text(const char*) override
    {
        const int iLength = Next<quint16>();
        const QByteArray bytes = m_stream.device()->read(iLength);
        vRequire(bytes.size() == iLength);
        return QString::fromLatin1(bytes);
    }

    double dNumber(const char*) override
    {
        const auto dValue = Next<double>();
        vRequire(std::isfinite(dValue));
        return dValue;
    }

    std::vector<double> Numbers(const char* szKey) override
    {
        std::vector<double> values;
        for (auto iLeft = Next<quint32>(); iLeft > 0; --iLeft)
            values.push_back(dNumber(szKey));
        return values;
    }

private:
    template <class T>
    T Next()
    {
        T value{};
        m_stream >> value;
        vRequire(m_stream.status() == QDataStream::Ok);
        return value;
    }

    QDataStream m_stream;
};

/// Lines "Key=value", and lists of numbers under "[Key]". "[End]" closes the file, so that a cut is noticed.
class CTextInput final : public CLegacyInput
{
public:
    explicit CTextInput(const QByteArray& body)
    {
        QString sList;
        for (const QByteArray& bytes : body.split('\n'))
        {
            const QString sLine = QString::fromLatin1(bytes).trimmed();
            if (sLine.startsWith('[') && sLine.endsWith(']'))
            {
                sList = sLine.mid(1, sLine.size() - 2);
                m_values.insert(sList, {});
            }
            else if (!sList.isEmpty())
                m_values[sList] += sLine + ' ';
            else if (sLine.contains('='))
                m_values.insert(sLine.section('=', 0, 0), sLine.section('=', 1));
        }
        vRequire(sList == "End");
    }

    QString Text(const char* szKey) override
    {
        vRequire(m_values.contains(szKey));
        return m_values.value(szKey);
    }

    double dNumber(const char* szKey) override { return dParse(Text(szKey)); }

    std::vector<double> Numbers(const char* szKey) override
    {
        static const QRegularExpression separators("[ \t,]+");
        std::vector<double> values;
        for (const QString& sNumber : Text(szKey).split(separators, Qt::SkipEmptyParts))
            values.push_back(dParse(sNumber));
        return values;
    }

private:
    static double dParse(const QString& sNumber)
    {
        const auto value = ParseNumber(sNumber);
        vRequire(value.has_value());
        return *value;
    }

    QHash<QString, QString> m_values;
};

} // namespace

QByteArray CLegacyInput::Signature(LegacyLine line, LegacyKind kind)
{
    constexpr std::array kLines{"Q4700\x1A", "Q6900\x1A", "Q-8500", "Q-9100"};
    constexpr std::array kKinds{" WAVELENGTH SCAN", " TIME SCAN", " QUANTITATION", " COLOR", " APPLIED"};

    const QByteArray start = kLines.at(static_cast<int>(line));
    return bIsText(line) ? start + kKinds.at(static_cast<int>(kind) - 1) : start + static_cast<char>(kind);
}

std::unique_ptr<CLegacyInput> CLegacyInput::pOpen(QIODevice& file, LegacyLine line, LegacyKind kind)
{
    vRequire(CLegacyFile::bIs(file, line, kind) && file.seek(Signature(line, kind).size()));
    const QByteArray body = file.readAll();
    if (bIsText(line))
        return std::make_unique<CTextInput>(body);
    return std::make_unique<CBinaryInput>(body, line == LegacyLine::Q4700 ? QDataStream::LittleEndian
                                                                          : QDataStream::BigEndian);
}

int CLegacyInput::iWhole(double dValue, int iLow, int iHigh)
{
    vRequire(iLow <= dValue && dValue <= iHigh && dValue == std::trunc(dValue));
    return static_cast<int>(dValue);
}

void CLegacyInput::vRequire(bool bCondition)
{
    if (!bCondition)
        throw CArchiveException();
}
