#include "app/Vantrel.h"

#include "app/HelpViewer.h"
#include "framework/MDIFrameWnd.h"
#include "framework/Profile.h"
#include "framework/Strings.h"

#include <QApplication>

namespace
{
const QString kHelpModeSetting = "Help Mode";

// The topics of pages that are shown inside another sheet than their own.
constexpr int kHelpBaseGuest = 0x50000;
constexpr int kHelpBaseSecondGuest = 0x60000;

constexpr int Resource(int iID)
{
    return kHelpBaseResource + iID;
}

constexpr int ContextOf(Command id)
{
    return kHelpBaseCommand + static_cast<int>(id);
}

std::optional<int> Redirected(int iContext, HelpMode mode, bool bXenonModel)
{
    // A dialog or page without a number of its own goes by that of the command that opens it.
    if (iContext >= Resource(CGuide::kFirstCommand) && iContext <= Resource(0xFFFF))
        return iContext - kHelpBaseResource + kHelpBaseCommand;

    const int iAsGuest = iContext - kHelpBaseResource + kHelpBaseGuest;
    const bool bInMethodEditor = mode < HelpMode::None;
    switch (iContext)
    {
    case kHelpBaseCommand + 32972: return kHelpBaseCommand + 32963;
    case ContextOf(Command::RecentFiles) + 1:
    case ContextOf(Command::RecentFiles) + 2:
    case ContextOf(Command::RecentFiles) + 3: return ContextOf(Command::RecentFiles);
    case 0x1EF1F: return 1029;
    case Resource(145): return Resource(2012);
    case Resource(146): return Resource(2004);
    case Resource(199): return ContextOf(bXenonModel ? Command::LampUsageQ2600 : Command::LampUsage);
    case Resource(237): return mode == HelpMode::Options ? iAsGuest : iContext;
    case Resource(1762): return Resource(2017);
    case Resource(2005): return mode == HelpMode{2} ? iAsGuest : iContext;
    case Resource(2009): return mode == HelpMode::None ? iAsGuest : iContext;
    case Resource(2012):
        if (mode == HelpMode::ConcCorrection)
            return kHelpBaseSecondGuest + 2012;
        return bInMethodEditor ? iAsGuest : iContext;
    case Resource(302):
    case Resource(2010):
    case Resource(2014):
        if (bInMethodEditor)
            return Resource(2010);
        if (mode == HelpMode::None)
            return iContext == Resource(2010) ? iAsGuest : iContext;
        return mode == HelpMode::DNAParameters ? std::optional(kHelpBaseGuest + 6106) : std::nullopt;
    case Resource(7547):
    case Resource(7548): return mode == HelpMode::Options ? iContext : iAsGuest;
    default: return iContext;
    }
}
} // namespace

CHelpModeScope::CHelpModeScope(HelpMode mode)
{
    CProfile(IDS_SETTINGS).vSet(kHelpModeSetting, static_cast<int>(mode));
}

CHelpModeScope::~CHelpModeScope()
{
    CProfile(IDS_SETTINGS).vSet(kHelpModeSetting, static_cast<int>(HelpMode::None));
}

std::optional<int> CVantrel::RouteHelpContext(int iContext) const
{
    const HelpMode mode{CProfile(IDS_SETTINGS).iGet(kHelpModeSetting, static_cast<int>(HelpMode::None))};
    const std::optional<int> routed = Redirected(iContext, mode, bCurrentModelHas(Feature::XenonLamp));
    return routed && Guide().pFindTopic(*routed) ? routed : std::nullopt;
}

void CVantrel::WinHelp(int iContext)
{
    const std::optional<int> routed = iContext == 0 ? iContext : RouteHelpContext(iContext);
    if (!routed)
        return;

    // A modal dialog blocks every window but its own.
    QWidget* pOwner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : GetMainWnd();
    if (m_pHelpViewer && m_pHelpViewer->parentWidget() != pOwner)
        delete m_pHelpViewer;
    if (!m_pHelpViewer)
        m_pHelpViewer = new CHelpViewer(pOwner);
    m_pHelpViewer->vShowTopic(*routed == 0 ? Guide().Topics().front() : *Guide().pFindTopic(*routed));
}
