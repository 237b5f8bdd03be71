#pragma once

#include <QList>
#include <QMap>
#include <QString>

class CReportSource;

/// The items of one record that are not empty, by name.
using CServedItems = QMap<QString, QString>;

struct SFetchedReport
{
    QString sType;
    QList<CServedItems> records;
};

/// Puts a macro document that does nothing into the macro folder, and returns its name.
QString sIdleMacro();

/// The items of the first record that a view fills, without the link.
CServedItems FirstRecordOf(CReportSource& view);

/// Checks the named items; an empty text stands for one that must not be set.
void vExpectItems(const CServedItems& record, const CServedItems& expected);

/// Plays the data system, on a CPrivateBus: waits for the pending report, fetches all of it and lets it end.
SFetchedReport FetchReport();
