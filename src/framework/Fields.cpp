#include "framework/Fields.h"

#include <QtEndian>

QByteArray PackDoubles(std::span<const double> values)
{
    QByteArray bytes(static_cast<qsizetype>(values.size_bytes()), Qt::Uninitialized);
    if (!values.empty())
        qToLittleEndian<quint64>(values.data(), std::ssize(values), bytes.data());
    return bytes;
}

std::vector<double> UnpackDoubles(QByteArrayView bytes)
{
    if (bytes.size() % sizeof(double) != 0)
        throw CArchiveException();
    std::vector<double> values(bytes.size() / sizeof(double));
    if (!values.empty())
        qFromLittleEndian<quint64>(bytes.data(), std::ssize(values), values.data());
    return values;
}
