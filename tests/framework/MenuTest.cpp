#include "framework/Menu.h"
#include "framework/Command.h"
#include "support/Analyst.h"

#include <QToolBar>

#include <gtest/gtest.h>

TEST(Menus, BarsBuiltAgainAndAgainKeepNoFurtherPictures)
{
    // A tool bar is built anew whenever the window in front or its state changes; each of its icons paints pictures
    // into the cache that all icons share.
    const auto buildAndPaint = [](int iRounds) {
        for (int i = 0; i < iRounds; ++i)
        {
            QToolBar bar;
            for (const SCommandInfo& info : AllCommands())
                if (*info.pIcon)
                    bar.addAction(pCreateAction(info.id, &bar));
            bar.grab();
        }
    };
    buildAndPaint(2);
    const qint64 iBefore = iAllocatedBytes();
    buildAndPaint(20);
    // Two rounds' pictures alone come to more.
    EXPECT_LT(iAllocatedBytes() - iBefore, 100'000);
}
