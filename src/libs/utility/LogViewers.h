#pragma once

#include "framework/PropertySheet.h"
#include "libs/utility/LogDatabase.h"

class QStandardItemModel;
class QTableView;

/// The entries of a log, the latest first. It reads them whenever it comes to the front.
class CLogPropertyPage : public CPropertyPage
{
protected:
    CLogPropertyPage(const QString& sTitle, int iID, const QStringList& headings, CLogDatabase& log);

    /// Oldest first.
    virtual QList<QStringList> Entries() = 0;
    void OnSetActive() override;

private:
    /// As wide as that, and some lines high, as far as the screen allows.
    void vSetTableSize(int iWidth);

    CLogDatabase& m_log;
    QStandardItemModel* m_pModel;
    QTableView* m_pTable;
    QString m_sSummary;
};

class CEventsPropertyPage : public CLogPropertyPage
{
public:
    explicit CEventsPropertyPage(CUVEventDatabase& log);

private:
    QList<QStringList> Entries() override;

    CUVEventDatabase& m_events;
};

class CGLPPropertyPage : public CLogPropertyPage
{
public:
    explicit CGLPPropertyPage(CUVGLPDatabase& log);

private:
    QList<QStringList> Entries() override;

    CUVGLPDatabase& m_checks;
};

/// Adds a remark to a log, with its own button or with the sheet's OK.
class CAddUserNotesPropertyPage : public CPropertyPage
{
public:
    explicit CAddUserNotesPropertyPage(CLogDatabase& log);

private:
    bool OnApply() override;

    CLogDatabase& m_log;
    QString m_sNote;
};

/// The viewer of a log, complete with its pages: CEventsPropertySheet().DoModal().
class CEventsPropertySheet : public CPropertySheet
{
public:
    CEventsPropertySheet();

private:
    CUVEventDatabase m_log;
};

class CGLPPropertySheet : public CPropertySheet
{
public:
    CGLPPropertySheet();

private:
    CUVGLPDatabase m_log;
};
