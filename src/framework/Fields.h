#pragma once

#include "framework/File.h"

#include <QCborArray>
#include <QCborMap>
#include <QColor>
#include <QDateTime>

#include <array>
#include <cmath>
#include <optional>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

class CFields;

/// A record lists its fields once, and that list serves files, settings and comparison:
///     void vFields(CFields& f)
///     {
///         f("Points", iPoints, 5, 101);
///         f("Mode", mode, Mode::Fast, Mode::Slow);
///         f("Wavelengths", wavelengths);
///     }
/// A field is a number, bool, enum, QString, QByteArray, QColor, QDateTime, QCborValue, another record, or an optional,
/// array or vector of these. vFields must change nothing unless f.bIsLoading().
template <class T>
concept Record = requires(T& record, CFields& fields)
{
    record.vFields(fields);
};

template <class T>
QCborValue ToCbor(const T& value);

/// Fields that are absent keep their values, and unknown ones are skipped. Throws CArchiveException for a wrong type
/// or a value out of range; the record may then be partly loaded.
template <class T>
void vFromCbor(const QCborValue& cbor, T& value);

/// Visits the fields of a record, to store them in a map or load them from one.
class CFields
{
public:
    enum class Mode
    {
        Store,
        Load,
        LoadWhatFits ///< For settings: a bad field keeps its value.
    };

    explicit CFields(Mode mode, QCborMap map = {}) : m_mode(mode), m_map(std::move(map)) {}

    bool bIsLoading() const { return m_mode != Mode::Store; }
    const QCborMap& Map() const { return m_map; }

    template <class T>
    void operator()(const QString& sName, T& value)
    {
        vVisit(sName, value, [](const T&) { return true; });
    }

    /// Loading refuses a value outside the range. Give one to whatever is used as an index or a count.
    template <class T>
    void operator()(const QString& sName, T& value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest)
    {
        vVisit(sName, value, [&](const T& loaded) { return lowest <= loaded && loaded <= highest; });
    }

    /// Loading refuses a value that the test refuses.
    template <class T>
    void operator()(const QString& sName, T& value, bool (*bAccepts)(T))
    {
        vVisit(sName, value, [&](const T& loaded) { return bAccepts(loaded); });
    }

    /// Loading refuses a list of any other length.
    template <class T>
    void vList(const QString& sName, std::vector<T>& list, int iFewest, int iMost)
    {
        vVisit(sName, list, [&](const auto& loaded) { return iFewest <= ssize(loaded) && ssize(loaded) <= iMost; });
    }

private:
    template <class T>
    void vVisit(const QString& sName, T& value, auto accepts)
    {
        if (m_mode == Mode::Store)
        {
            m_map.insert(sName, ToCbor(value));
            return;
        }
        const QCborValue stored = m_map.value(sName);
        if (stored.isUndefined())
            return;
        try
        {
            T loaded = value;
            vFromCbor(stored, loaded);
            if (!accepts(loaded))
                throw CArchiveException();
            value = std::move(loaded);
        }
        catch (const CArchiveException&)
        {
            if (m_mode == Mode::Load)
                throw;
        }
    }

    Mode m_mode;
    QCborMap m_map;
};

/// Doubles as little-endian bytes, bit for bit. Unpacking throws CArchiveException for a broken length.
QByteArray PackDoubles(std::span<const double> values);
std::vector<double> UnpackDoubles(QByteArrayView bytes);

template <class T>
QCborValue ToCbor(const T& value)
{
    if constexpr (Record<T>)
    {
        CFields fields(CFields::Mode::Store);
        const_cast<T&>(value).vFields(fields);
        return fields.Map();
    }
    else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, QString> || std::is_same_v<T, QByteArray> ||
                       std::is_same_v<T, QCborValue> || std::is_same_v<T, QCborMap>)
        return value;
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return static_cast<qint64>(value);
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<double>(value);
    else if constexpr (std::is_same_v<T, QColor>)
        return value.isValid() ? value.name(QColor::HexArgb) : QString();
    else if constexpr (std::is_same_v<T, QDateTime>)
        return value.toString(Qt::ISODateWithMs);
    else if constexpr (std::is_same_v<T, std::vector<double>>)
        return PackDoubles(value);
    else if constexpr (requires { value.has_value(); })
        return value ? ToCbor(*value) : QCborValue(nullptr);
    else
    {
        QCborArray array;
        for (const std::ranges::range_value_t<T>& element : value)
            array.append(ToCbor(element));
        return array;
    }
}

template <class T>
void vFromCbor(const QCborValue& cbor, T& value)
{
    const auto require = [](bool bCondition) {
        if (!bCondition)
            throw CArchiveException();
    };
    if constexpr (Record<T>)
    {
        require(cbor.isMap());
        CFields fields(CFields::Mode::Load, cbor.toMap());
        value.vFields(fields);
    }
    else if constexpr (std::is_same_v<T, QCborValue>)
        value = cbor;
    else if constexpr (std::is_same_v<T, QCborMap>)
    {
        require(cbor.isMap());
        value = cbor.toMap();
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        require(cbor.isBool());
        value = cbor.toBool();
    }
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
    {
        value = static_cast<T>(cbor.toInteger());
        require(cbor.isInteger() && static_cast<qint64>(value) == cbor.toInteger());
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        require(cbor.isDouble() || cbor.isInteger());
        value = static_cast<T>(cbor.toDouble());
    }
    else if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QColor>)
    {
        require(cbor.isString());
        value = T(cbor.toString());
    }
    else if constexpr (std::is_same_v<T, QDateTime>)
    {
        require(cbor.isString());
        value = QDateTime::fromString(cbor.toString(), Qt::ISODateWithMs);
    }
    else if constexpr (std::is_same_v<T, QByteArray>)
    {
        require(cbor.isByteArray());
        value = cbor.toByteArray();
    }
    else if constexpr (std::is_same_v<T, std::vector<double>>)
    {
        require(cbor.isByteArray());
        value = UnpackDoubles(cbor.toByteArray());
    }
    else if constexpr (requires { value.has_value(); })
    {
        if (cbor.isNull())
            value.reset();
        else
            vFromCbor(cbor, value.emplace());
    }
    else
    {
        require(cbor.isArray());
        const QCborArray array = cbor.toArray();
        if constexpr (requires { value.clear(); })
        {
            value.clear();
            for (const QCborValue& stored : array)
            {
                std::ranges::range_value_t<T> element{};
                vFromCbor(stored, element);
                value.push_back(std::move(element));
            }
        }
        else
        {
            require(array.size() == std::ssize(value));
            for (qsizetype i = 0; auto& element : value)
                vFromCbor(array.at(i++), element);
        }
    }
}
