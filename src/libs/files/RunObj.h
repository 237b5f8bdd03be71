#pragma once

#include <QCborMap>
#include <QString>

class CFields;

/// The instrument block of a method or data file. What a reader needs in order to decide whether it can use the
/// file has a field of its own; the settings are the instrument library's record.
struct CInstrParamsObj
{
    void vFields(CFields& f);
    bool operator==(const CInstrParamsObj&) const = default;

    int m_iModelCode = 0;
    int m_iInstType = 0;
    int m_iMeasurementSystem = -1;
    QString m_sInstrumentName;
    bool m_bSolarPaintScan = false;
    QCborMap m_settings;
};

/// Who measured, and with which instrument.
struct SRunHeader
{
    void vFields(CFields& f);
    bool operator==(const SRunHeader&) const = default;

    QString m_sOperator;
    QString m_sSerialNumber;
    QString m_sROMVersion;
    QString m_sAccessory; ///< The analyst's own words.
    QString m_sMethodFile;
};

/// The conditions of a run as scan and photometry files store them. CRunConditions is its working form.
struct CRunObj : SRunHeader
{
    void vFields(CFields& f);
    bool operator==(const CRunObj&) const = default;

    CInstrParamsObj m_instrument;
    QCborMap m_report; ///< The method library's report parameters.
};
