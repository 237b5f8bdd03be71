#include "libs/legacy/LegacyInput.h"

#include "framework/File.h"
#include "framework/Numbers.h"

#include <QDataStream>
#include <QHash>
#include <algorithm>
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

    std::vector<double> Numbers(const char* szKey, std::size_t nMost) override
    {
        const auto nCount = Next<quint32>();
        vRequire(nCount <= nMost);
        std::vector<double> values;
        for (quint32 i = 0; i < nCount; ++i)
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
    explicit CTextInput(QByteArray body) : m_body(std::move(body))
    {
        // The files have some twenty keys; a file with many more is no file of an instrument.
        constexpr qsizetype kMostKeys = 100;
        QString sList;
        for (qsizetype iStart = 0; iStart < m_body.size();)
        {
            qsizetype iEnd = m_body.indexOf('\n', iStart);
            if (iEnd < 0)
                iEnd = m_body.size();
            const QByteArrayView line = QByteArrayView(m_body).sliced(iStart, iEnd - iStart).trimmed();
            if (line.startsWith('[') && line.endsWith(']'))
            {
                sList = QString::fromLatin1(line.sliced(1, line.size() - 2));
                m_lists.insert(sList, {iEnd, iEnd});
            }
            else if (!sList.isEmpty())
                m_lists[sList].second = iEnd;
            else if (const qsizetype iEquals = line.indexOf('='); iEquals >= 0)
                m_values.insert(QString::fromLatin1(line.first(iEquals)),
                                QString::fromLatin1(line.sliced(iEquals + 1)));
            vRequire(m_values.size() + m_lists.size() <= kMostKeys);
            iStart = iEnd + 1;
        }
        vRequire(sList == "End");
    }

    QString Text(const char* szKey) override
    {
        vRequire(m_values.contains(szKey));
        return m_values.value(szKey);
    }

    double dNumber(const char* szKey) override { return dParse(Text(szKey)); }

    std::vector<double> Numbers(const char* szKey, std::size_t nMost) override
    {
        const auto list = m_lists.constFind(szKey);
        vRequire(list != m_lists.cend());
        const auto bIsSeparator = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '\n' || c == '\r'; };
        std::vector<double> values;
        const char* pNext = m_body.constData() + list->first;
        const char* const pEnd = m_body.constData() + list->second;
        while (true)
        {
            pNext = std::find_if_not(pNext, pEnd, bIsSeparator);
            if (pNext == pEnd)
                return values;
            const char* const pAfter = std::find_if(pNext, pEnd, bIsSeparator);
            vRequire(values.size() < nMost);
            values.push_back(dParse(QString::fromLatin1(pNext, pAfter - pNext)));
            pNext = pAfter;
        }
    }

private:
    static double dParse(const QString& sNumber)
    {
        const auto value = ParseNumber(sNumber);
        vRequire(value.has_value());
        return *value;
    }

    QByteArray m_body;
    QHash<QString, QString> m_values;
    QHash<QString, std::pair<qsizetype, qsizetype>> m_lists; ///< where in the body each list begins and ends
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
    QByteArray body = file.readAll();
    if (bIsText(line))
        return std::make_unique<CTextInput>(std::move(body));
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
