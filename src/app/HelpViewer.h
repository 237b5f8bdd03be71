#pragma once

#include "app/Guide.h"

#include <QDialog>

class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

/// The window of the guide: its contents on the left, a page on the right.
class CHelpViewer : public QDialog
{
public:
    explicit CHelpViewer(QWidget* pParent);

    /// Shows the window at one of the topics of Guide().
    void vShowTopic(const SHelpTopic& topic);
    const SHelpTopic* pGetTopic() const { return m_pTopic; }

private:
    void vListTopics();
    void vLoadPage(const QString& sPage);

    QTreeWidget* m_pContents;
    QTextBrowser* m_pBrowser;
    std::vector<QTreeWidgetItem*> m_items; ///< One for each topic.
    std::vector<int> m_headingBlocks;      ///< Of the page that is shown.
    const SHelpTopic* m_pTopic = nullptr;
};
