#include "soak/Damage.h"
#include "soak/Soak.h"

// A damaged file is refused, or it gives a window that can be shown and used.
TEST_F(Soak, DamagedFiles)
{
    vStart({.bForClient = true});
    analyst.Improvise([this](QWidget& popup) { monkey.vPlay(popup); });
    const auto corpus = Corpus();

    for (int i = 0; i < iCount; ++i)
    {
        const auto [sExtension, paths] = dice.Pick(corpus);
        const QString sSound = dice.Pick(paths);
        const QString sPath = TempPath("damaged." + sExtension);
        // Not through the safe write, which would spend the run waiting for the disk.
        QFile file(sPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(Damaged(Bytes(sSound), dice)) >= 0 && file.flush());

        vBegin(sPath + " from " + sSound);
        const bool bOpened = theApp().OpenDocumentFile(sPath);
        ++figures["files"];
        ++figures[bOpened ? "files opened" : "files refused"];
        vSettle();
        if (bOpened && dice.bOneIn(5))
        {
            for (int iLeft = 4; iLeft > 0 && MainFrame().GetActiveDocument(); --iLeft)
            {
                const Command id = monkey.PickCommand(MainFrame(), true);
                vBegin(CommandInfo(id).pText);
                figures["commands on them"] += MainFrame().bRunCommand(id);
                vSettle();
            }
        }
        vDropWindows();
    }
}
