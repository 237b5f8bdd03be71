#include "app/Guide.h"

#include "framework/File.h"
#include "framework/WinApp.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace
{
const QString kIndexPage = "index.md";

int iContextOf(const QString& sNumber)
{
    const int iNumber = sNumber.toInt(nullptr, 0);
    if (sNumber.startsWith("0x"))
        return iNumber;
    return iNumber + (iNumber < CGuide::kFirstCommand ? kHelpBaseResource : kHelpBaseCommand);
}

/// "Sample Zero, Reference Zero" is linked to as "sample-zero-reference-zero".
QString sAnchorOf(const QString& sTitle)
{
    static const QRegularExpression kPunctuation(R"([^\w\- ])");
    return sTitle.toLower().remove(kPunctuation).replace(' ', '-');
}
} // namespace

CGuide::CGuide(const QString& sFolder)
{
    const auto sRead = [&](const QString& sPage) { return QString::fromUtf8(ReadFile(sJoinPath(sFolder, sPage))); };
    const QString sIndex = '(' + kIndexPage + sRead(kIndexPage);
    QStringList pages = QDir(sFolder).entryList({"*.md"}, QDir::Files, QDir::Name);
    // As unsigned, "not found" sorts last.
    std::ranges::stable_sort(pages, {}, [&](const QString& sPage) { return size_t(sIndex.indexOf('(' + sPage)); });
    for (const QString& sPage : pages)
        vAddPage(sPage, sRead(sPage));
}

void CGuide::vAddPage(const QString& sPage, const QString& sText)
{
    static const QRegularExpression kContexts(R"(^<!--\s*help:(.*)-->\s*$)");
    static const QRegularExpression kHeading(R"(^(#{1,6}) +(.+)$)");

    std::vector<int> contexts;
    int iHeadings = 0;
    bool bInCode = false;
    for (const QString& sLine : sText.split('\n'))
    {
        bInCode ^= sLine.startsWith("```");
        if (const auto marker = kContexts.match(sLine); marker.hasMatch())
        {
            std::ranges::transform(marker.captured(1).split(' ', Qt::SkipEmptyParts), std::back_inserter(contexts),
                                   iContextOf);
            continue;
        }
        if (const auto heading = kHeading.match(sLine); heading.hasMatch() && !bInCode)
            m_topics.push_back({sPage, heading.captured(2), static_cast<int>(heading.capturedLength(1)), iHeadings++,
                                std::exchange(contexts, {})});
        m_pages[sPage] += sLine + '\n';
    }
}

const SHelpTopic* CGuide::pFindTopic(int iContext) const
{
    const auto found = std::ranges::find_if(
        m_topics, [=](const SHelpTopic& topic) { return std::ranges::count(topic.contexts, iContext) > 0; });
    return found == m_topics.end() ? nullptr : &*found;
}

const SHelpTopic* CGuide::pFindLink(const QString& sLink, const QString& sFromPage) const
{
    const QString sPage = sLink.startsWith('#') ? sFromPage : sLink.section('#', 0, 0);
    const QString sAnchor = sLink.section('#', 1);
    const auto found = std::ranges::find_if(m_topics, [&](const SHelpTopic& topic) {
        return topic.sPage == sPage && (sAnchor.isEmpty() || sAnchorOf(topic.sTitle) == sAnchor);
    });
    return found == m_topics.end() ? nullptr : &*found;
}

const CGuide& Guide()
{
    static const CGuide guide(":/guide");
    return guide;
}
