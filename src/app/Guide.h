#pragma once

#include <QMap>
#include <QString>

#include <vector>

/// A heading of the guide.
struct SHelpTopic
{
    QString sPage; ///< "options.md"
    QString sTitle;
    int iLevel = 1;
    int iOrdinal = 0; ///< Among the headings of its page, from 0.
    std::vector<int> contexts;
};

/// The user's guide: the Markdown pages of a folder, index.md first and then in the order in which that links to them.
///
/// A line such as `<!-- help: 20010 32797 0x500ED -->` gives the next heading its help contexts. A number below 32768
/// is that of a dialog, a page or a kind of window, a larger one that of a command; a hexadecimal one is a context.
class CGuide
{
public:
    static constexpr int kFirstCommand = 32768;

    explicit CGuide(const QString& sFolder);

    const std::vector<SHelpTopic>& Topics() const { return m_topics; }
    const SHelpTopic* pFindTopic(int iContext) const;
    /// The topic that a link on a page leads to: "options.md#fonts", "options.md" or "#fonts".
    const SHelpTopic* pFindLink(const QString& sLink, const QString& sFromPage) const;
    /// Without the lines that give contexts.
    QString sMarkdown(const QString& sPage) const { return m_pages.value(sPage); }

private:
    void vAddPage(const QString& sPage, const QString& sText);

    QMap<QString, QString> m_pages;
    std::vector<SHelpTopic> m_topics;
};

/// The guide that is compiled in.
const CGuide& Guide();
