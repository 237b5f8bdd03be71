#include "libs/utility/LogViewers.h"
#include "framework/TextFit.h"

#include "framework/Command.h"
#include "framework/MessageBox.h"
#include "framework/Numbers.h"
#include "libs/utility/Strings.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

CLogPropertyPage::CLogPropertyPage(const QString& sTitle, int iID, const QStringList& headings, CLogDatabase& log)
    : CPropertyPage(sTitle, iID), m_log(log), m_pModel(new QStandardItemModel(this)), m_pTable(new QTableView)
{
    m_pModel->setHorizontalHeaderLabels(headings);
    m_pTable->setModel(m_pModel);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setTabKeyNavigation(false);
    m_pTable->setAlternatingRowColors(true);
    m_pTable->setShowGrid(false);
    // A long text ends in an ellipsis within the last column, and its tooltip shows it whole.
    m_pTable->setWordWrap(false);
    m_pTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_pTable->verticalHeader()->hide();
    m_pTable->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pTable->horizontalHeader()->setHighlightSections(false);
    m_pTable->horizontalHeader()->setStretchLastSection(true);

    vSetTableSize(120 * fontMetrics().averageCharWidth());
    Form().Add(m_pTable, 1);
    Form().Note([this] { return m_sSummary; });
}

void CLogPropertyPage::vSetTableSize(int iWidth)
{
    const QSize room = screen() ? screen()->availableGeometry().size() * 0.8 : QSize(iWidth, iWidth);
    m_pTable->setMinimumSize(std::min(iWidth, room.width()), std::min(fontMetrics().height() * 22, room.height() / 2));
}

void CLogPropertyPage::OnSetActive()
{
    m_pModel->setRowCount(0);
    const bool bOpen = m_log.bInit();
    const QList<QStringList> entries = Entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    {
        QList<QStandardItem*> cells;
        for (const QString& sText : *it)
            cells << new QStandardItem(sText.simplified());
        cells.back()->setToolTip("<p style='white-space: pre-wrap'>" +
                                 sShortened(it->back(), kMostInTip).toHtmlEscaped() + "</p>");
        m_pModel->appendRow(cells);
    }
    int iFirstColumns = 0;
    for (int i = 0; i < m_pModel->columnCount() - 1; ++i)
    {
        m_pTable->resizeColumnToContents(i);
        m_pTable->setColumnWidth(i, m_pTable->columnWidth(i) + fontMetrics().height());
        iFirstColumns += m_pTable->columnWidth(i);
    }
    // The last column keeps room for the beginning of its texts, so that no scroll bar is needed, as far as the
    // screen allows.
    vSetTableSize(std::max(m_pTable->minimumWidth(), iFirstColumns + 30 * fontMetrics().averageCharWidth() +
                                                         m_pTable->verticalScrollBar()->sizeHint().width() +
                                                         2 * m_pTable->frameWidth()));

    m_sSummary = bOpen ? sFormat("Entries: %d", entries.size()) : "The log cannot be opened.";
    CPropertyPage::OnSetActive();
}

CEventsPropertyPage::CEventsPropertyPage(CUVEventDatabase& log)
    : CLogPropertyPage("Events", int(Command::EventLog), {"Time", "Type", "Event"}, log), m_events(log)
{
}

QList<QStringList> CEventsPropertyPage::Entries()
{
    QList<QStringList> entries;
    for (const CUVEventRecord& record : m_events.Records())
    {
        entries.push_back({sDateTimeText(record.m_time),
                           record.m_type == EventType::UserNote ? "User Note" : "Instrument", record.m_sText});
    }
    return entries;
}

CGLPPropertyPage::CGLPPropertyPage(CUVGLPDatabase& log)
    : CLogPropertyPage("Checks", int(Command::GLPLog), {"Time", "Type", "Name", "Result"}, log), m_checks(log)
{
}

QList<QStringList> CGLPPropertyPage::Entries()
{
    QList<QStringList> entries;
    for (const CUVGLPRecord& record : m_checks.Records())
        entries.push_back(
            {record.m_sDateTime, CUVGLPRecord::GetTypeText(record.m_iType), record.m_sName, record.m_sResult});
    return entries;
}

CAddUserNotesPropertyPage::CAddUserNotesPropertyPage(CLogDatabase& log)
    : CPropertyPage("Add User Notes", int(Command::EventLog)), m_log(log)
{
    Form().MultiLine("&Note:", m_sNote);
    Form().Note("A note is stamped with the time, and cannot be changed or removed afterwards.");
    Form()
        .Button("&Add to Log",
                [this] {
                    if (OnApply())
                        pGetSheet()->SetActivePage(*pGetSheet()->Pages().front());
                })
        .EnabledIf([this] { return !m_sNote.trimmed().isEmpty(); });
}

bool CAddUserNotesPropertyPage::OnApply()
{
    if (!m_sNote.trimmed().isEmpty() && !m_log.bAddUserNote(m_sNote.trimmed()))
    {
        vWarn("The note could not be added to the log.");
        return false;
    }
    m_sNote.clear();
    return UpdateData(false);
}

CEventsPropertySheet::CEventsPropertySheet() : CPropertySheet(IDS_EVENT_LOG)
{
    AddPage<CEventsPropertyPage>(m_log);
    AddPage<CAddUserNotesPropertyPage>(m_log);
}

CGLPPropertySheet::CGLPPropertySheet() : CPropertySheet(IDS_GLP_LOG)
{
    AddPage<CGLPPropertyPage>(m_log);
    AddPage<CAddUserNotesPropertyPage>(m_log);
}
