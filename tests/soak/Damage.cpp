#include "soak/Damage.h"

#include "libs/files/Container.h"
#include "support/files/NativeBytes.h"

#include <QCborArray>
#include <QRegularExpression>

#include <cfloat>
#include <climits>

namespace
{
double dNastyReal(double dOld, CDice& dice)
{
    return dice.Pick<double>({0, -1, 1, 1e-9, 1e9, 1e18, -1e18, 1e300, DBL_MAX, -DBL_MAX, DBL_TRUE_MIN, INFINITY, NAN,
                              -dOld, dOld * 1000, dOld / 1000, dOld + 1});
}

qint64 iNastyNumber(qint64 iOld, CDice& dice)
{
    if (dice.bOneIn(2))
        return dice.iBelow(16) - 1;
    return dice.Pick<qint64>({iOld / 2, iOld ^ 1, 99, 255, 5000, 1'000'000, INT_MAX, INT_MIN, LLONG_MAX});
}

void vDamageReals(std::vector<double>& values, CDice& dice)
{
    if (values.empty())
        return values.assign(1 + dice.iBelow(3), dNastyReal(1, dice));
    double& dOne = values[dice.Pick<int>({0, dice.iBelow(values.size()), int(values.size()) - 1})];
    const double dNasty = dNastyReal(dOne, dice);
    switch (dice.iBelow(8))
    {
    case 0: values.resize(dice.Pick<int>({0, 1, 2, int(values.size()) + 1})); break;
    case 1: std::ranges::fill(values, dNasty); break;
    case 2: std::ranges::reverse(values); break;
    case 3: std::ranges::transform(values, values.begin(), [=](double dValue) { return dValue * dNasty; }); break;
    default: dOne = dNasty;
    }
}

/// Its numbers, switches and texts, counting an empty list or map as one.
int iLeaves(const QCborValue& value)
{
    int iCount = 0;
    for (const QCborValue& item : value.toArray())
        iCount += iLeaves(item);
    for (const auto& [key, item] : value.toMap())
        iCount += iLeaves(item);
    return std::max(iCount, 1);
}

QCborValue DamagedLeaf(const QCborValue& leaf, CDice& dice)
{
    if (leaf.isInteger())
        return iNastyNumber(leaf.toInteger(), dice);
    if (leaf.isDouble())
        return dNastyReal(leaf.toDouble(), dice);
    if (leaf.isBool())
        return !leaf.toBool();
    if (leaf.isByteArray())
    {
        const QByteArray bytes = leaf.toByteArray();
        std::vector<double> values(bytes.size() / sizeof(double));
        std::copy_n(bytes.data(), values.size() * sizeof(double), reinterpret_cast<char*>(values.data()));
        vDamageReals(values, dice);
        return QByteArray(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(double));
    }
    if (leaf.isString() && dice.bOneIn(2))
        return QString::fromUtf8(Damaged(leaf.toString().toUtf8() + ' ', dice).trimmed());
    if (leaf.isString())
        return dice.Pick<QString>({"", "%s%n%1", "<b>&\t\n", QString(5000, 'W'), QString("line\n").repeated(300)});
    return QCborArray{QCborMap()};
}

/// Damages the leaf with this index or, now and then, the list or map that holds it.
QCborValue DamagedAt(const QCborValue& value, int iLeaf, CDice& dice)
{
    QCborArray list = value.toArray();
    for (qsizetype i = 0; i < list.size(); iLeaf -= iLeaves(list.at(i++)))
    {
        if (iLeaf >= iLeaves(list.at(i)))
            continue;
        if (!dice.bOneIn(10))
            list[i] = DamagedAt(list.at(i), iLeaf, dice);
        else if (dice.bOneIn(2))
            list.removeAt(i);
        else
            list.append(list.at(i));
        return list;
    }
    QCborMap map = value.toMap();
    for (const QCborValue& key : map.keys())
    {
        if (const int iInside = iLeaves(map.value(key)); iLeaf >= iInside)
        {
            iLeaf -= iInside;
            continue;
        }
        if (dice.bOneIn(40))
            map.remove(key);
        else
            map[key] = DamagedAt(map.value(key), iLeaf, dice);
        return map;
    }
    return DamagedLeaf(value, dice);
}

QByteArray DamagedContents(Container::SContents contents, CDice& dice)
{
    for (int iEdits = dice.Pick({1, 1, 2, 3, 6}); iEdits > 0; --iEdits)
    {
        QCborMap& section = dice.bOneIn(30) ? contents.head.header : contents.fields;
        if (!contents.blocks.empty() && dice.bOneIn(5))
            vDamageReals(contents.blocks[dice.iBelow(contents.blocks.size())], dice);
        else
            section = DamagedAt(section, dice.iBelow(iLeaves(section)), dice).toMap();
    }
    // Arrays that belong together may all be short.
    if (const std::size_t iFew = dice.iBelow(4); dice.bOneIn(20))
        for (std::vector<double>& values : contents.blocks)
            values.resize(std::min(values.size(), iFew));

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    Container::bWrite(file, contents.head, contents.fields,
                      std::vector<std::span<const double>>(contents.blocks.begin(), contents.blocks.end()));
    return file.data();
}

QByteArray WithNastyNumber(QByteArray text, CDice& dice)
{
    static const QRegularExpression kNumber(R"(-?\d+(\.\d+)?)");
    const auto found = kNumber.match(QString::fromLatin1(text), dice.iBelow(text.size()));
    if (!found.hasMatch())
        return text;
    const double dOld = found.captured().toDouble();
    return text.replace(found.capturedStart(), found.capturedLength(),
                        dice.bOneIn(2) ? QByteArray::number(dNastyReal(dOld, dice))
                                       : QByteArray::number(iNastyNumber(qint64(std::min(dOld, 1e9)), dice)));
}
} // namespace

QByteArray Damaged(const QByteArray& sound, CDice& dice)
{
    if (dice.bOneIn(30))
        return sound.left(dice.iBelow(sound.size()));
    if (const auto contents = Container::Read(*CMemoryFile(sound)))
        return dice.bOneIn(4) ? Resealed(Mutated(sound, dice)) : DamagedContents(*contents, dice);
    // Mutated takes away up to three bytes.
    const bool bIsText = !sound.contains('\0');
    return sound.size() <= 3 || (bIsText && dice.bOneIn(2)) ? WithNastyNumber(sound, dice) : Mutated(sound, dice);
}
