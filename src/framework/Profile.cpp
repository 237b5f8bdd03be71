#include "framework/Profile.h"

#include "framework/Strings.h"

#include <QSettings>

namespace
{
struct SSection : QSettings
{
    explicit SSection(const QString& sSection) : QSettings(IDS_MAKER.sText(), IDS_APP_TITLE.sText())
    {
        beginGroup(sSection);
    }
};

// Numbers and texts are stored so that they can be read in the settings file; anything else as CBOR.
void vWrite(QSettings& settings, const QCborMap& map)
{
    for (const auto& [key, value] : map)
    {
        const QString sName = key.toString();
        if (value.isBool())
            settings.setValue(sName, value.toBool() ? 1 : 0);
        else if (value.isInteger() || value.isDouble() || value.isString())
            settings.setValue(sName, value.toVariant());
        else
            settings.setValue(sName, QCborValue(value).toCbor());
    }
}

/// The settings file keeps no types: the model, what the field holds now, says which one a text stands for.
QCborValue Interpret(const QVariant& stored, const QCborValue& model)
{
    if (stored.typeId() == QMetaType::QByteArray)
        return QCborValue::fromCbor(stored.toByteArray());
    const QString sText = stored.toString();
    if (model.isString())
        return sText;
    bool bOk = false;
    if (const qint64 iValue = sText.toLongLong(&bOk); bOk)
        return model.isBool() ? QCborValue(iValue != 0) : QCborValue(iValue);
    const double dValue = sText.toDouble(&bOk);
    return bOk ? QCborValue(dValue) : QCborValue(sText);
}

QCborMap Read(const QSettings& settings, const QCborMap& model)
{
    QCborMap map;
    for (const QString& sName : settings.allKeys())
        map.insert(sName, Interpret(settings.value(sName), model.value(sName)));
    return map;
}
} // namespace

int CProfile::iGet(const QString& sName, int iDefault) const
{
    bool bOk = false;
    const int iValue = Get(sName).toInt(&bOk);
    return bOk ? iValue : iDefault;
}

double CProfile::dGet(const QString& sName, double dDefault) const
{
    bool bOk = false;
    const double dValue = Get(sName).toDouble(&bOk);
    return bOk && std::isfinite(dValue) ? dValue : dDefault;
}

QString CProfile::sGet(const QString& sName, const QString& sDefault) const
{
    const QVariant value = Get(sName);
    return value.isValid() ? value.toString() : sDefault;
}

QByteArray CProfile::GetBytes(const QString& sName) const
{
    return Get(sName).toByteArray();
}

QStringList CProfile::GetList(const QString& sName) const
{
    return Get(sName).toStringList();
}

bool CProfile::bContains(const QString& sName) const
{
    return SSection(m_sSection).contains(sName);
}

void CProfile::vSet(const QString& sName, const QVariant& value) const
{
    SSection(m_sSection).setValue(sName, value.typeId() == QMetaType::Bool ? QVariant(value.toInt()) : value);
}

void CProfile::vRemove(const QString& sName) const
{
    SSection(m_sSection).remove(sName);
}

QVariant CProfile::Get(const QString& sName) const
{
    return SSection(m_sSection).value(sName);
}

void CProfile::vSaveMap(const QCborMap& map) const
{
    SSection section(m_sSection);
    vWrite(section, map);
}

QCborMap CProfile::LoadMap(const QCborMap& model) const
{
    SSection section(m_sSection);
    return Read(section, model);
}
