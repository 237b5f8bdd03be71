#pragma once

#include <QDateTime>
#include <QString>

enum class EventType
{
    Instrument = 0,
    UserNote = 1,
};

/// An entry of the event log. It is stamped when it is made, not when it is written.
struct CUVEventRecord
{
    explicit CUVEventRecord(QString sText, EventType type = EventType::Instrument);

    QString m_sText;
    EventType m_type;
    QDateTime m_time;
};

/// An entry of the GLP/GMP log: the outcome of one validation check.
struct CUVGLPRecord
{
    /// The log type of a check is its check type, except for these.
    static constexpr int kBandwidthType = 49; ///< The resolution check of model 13.
    static constexpr int kUserNoteType = 100;

    static QString GetTypeText(int iType);

    QString m_sName;
    QString m_sResult;
    QString m_sDateTime; ///< As GetCurrentDateTimeString() gives it.
    int m_iType = 0;
};
