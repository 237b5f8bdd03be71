#pragma once

#include "framework/Fields.h"

#include <QVariant>

/// One section of the user's settings. "/" in its name makes a sub-section. Usable from any thread.
class CProfile
{
public:
    explicit CProfile(QString sSection) : m_sSection(std::move(sSection)) {}

    int iGet(const QString& sName, int iDefault = 0) const;
    bool bGet(const QString& sName, bool bDefault = false) const { return iGet(sName, bDefault) != 0; }
    double dGet(const QString& sName, double dDefault = 0) const;
    QString sGet(const QString& sName, const QString& sDefault = {}) const;
    QByteArray GetBytes(const QString& sName) const;
    QStringList GetList(const QString& sName) const;
    bool bContains(const QString& sName) const;

    /// A bool is stored as 1 or 0.
    void vSet(const QString& sName, const QVariant& value) const;
    /// An empty name removes the whole section.
    void vRemove(const QString& sName) const;

    /// Each field becomes a value of this section under its name.
    void vSave(const Record auto& record) const { vSaveMap(ToCbor(record).toMap()); }

    /// Fields that are missing, of a wrong type or out of range keep their values.
    void vLoad(Record auto& record) const
    {
        CFields fields(CFields::Mode::LoadWhatFits, LoadMap(ToCbor(record).toMap()));
        record.vFields(fields);
    }

    /// A record with its defaults, overlaid with what is stored.
    template <Record T>
    T Load() const
    {
        T record{};
        vLoad(record);
        return record;
    }

private:
    QVariant Get(const QString& sName) const;
    void vSaveMap(const QCborMap& map) const;
    QCborMap LoadMap(const QCborMap& model) const;

    QString m_sSection;
};
