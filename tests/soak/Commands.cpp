#include "libs/device/Models.h"
#include "soak/Soak.h"

#include <QClipboard>
#include <QPixmapCache>

#include <iostream>

extern "C" [[gnu::weak]] void __sanitizer_print_memory_profile(std::size_t iPercent, std::size_t iMostStacks);

namespace
{
class SoakCommands : public Soak
{
protected:
    struct SLevel
    {
        qint64 iBytes;
        qint64 iWidgets;
    };

    SBenchSetup AnyBench()
    {
        using enum Accessory;
        return {.iModel = Spectrophotometers()[iSeed % Spectrophotometers().size()].iModel,
                .iAccessory = dice.Pick({None, None, Sipper, SixCell}),
                .bAutoSampler = dice.bOneIn(5),
                .bXYStage = dice.bOneIn(3)};
    }

    void vTroubleBench()
    {
        switch (dice.iBelow(16))
        {
        case 0: bench->vPullCable(); break;
        case 1: bench->vRestart(); break;
        case 2:
        case 3: bench->vPressStartKey(); break;
        case 4:
        case 5: CClock::vAdvance(std::chrono::minutes(1)); break;
        default: bench->vPlugIn();
        }
    }

    /// Chance would seldom find its way through the method editor to another mode, and then start it.
    void vChangeMode()
    {
        if (!theApp().pGetCurrentMonitor() || View().bIsJobRunning() ||
            !View().CommandState(Command::SampleComment).bEnabled)
            return;
        CUVMethod method = *Doc().pGetMethod();
        method.vSetMeasurementType(dice.Pick(MeasurementTypes(method.iGetModel())));
        method.m_quant.m_iCalibType = dice.Pick({CalibType::None, CalibType::First});
        method.m_quant.m_standards = {{.m_dConc = 1}, {.m_dConc = 2}};
        for (bool* pSwitch : {&method.m_monitor.m_bDataWindow, &method.m_monitor.m_bAccumulate,
                              &method.m_monitor.m_bAutoReport, &method.m_monitor.m_bMinimize})
            *pSwitch = dice.bOneIn(2);
        View().vSetMethod(std::move(method));
        analyst.WaitUntil([this] { return !View().bIsJobRunning(); });
        View().GetParentFrame()->ActivateFrame();
        View().bRunCommand(Command::StartSeries);
    }

    /// What a user does between commands: turns to other windows, uses their controls, and troubles the bench.
    void vWander()
    {
        const std::vector<CMDIChildWnd*> frames = MainFrame().ChildFrames();
        const int iChoice = dice.iBelow(100);
        vBegin(sFormat("wandering %d", iChoice));
        if (iChoice < 10 || frames.empty())
        {
            const QString sPath = TempPath(sFileName(dice.Pick(dice.Pick(m_corpus).second)));
            theApp().OpenDocumentFile(sPath);
        }
        else if (iChoice < 18)
            dice.Pick(frames)->ActivateFrame();
        else if (iChoice < 22 && theApp().pGetCurrentMonitor())
            View().GetParentFrame()->ActivateFrame();
        else if (iChoice < 22)
            theApp().vConnectInstruments();
        else if (iChoice < 23)
            (dice.Pick(frames)->*dice.Pick({&QWidget::showMinimized, &QWidget::showMaximized}))();
        else if (iChoice < 24)
            dice.Pick(frames)->close();
        else if (iChoice < 28)
            vChangeMode();
        else if (iChoice < 40)
            vTroubleBench();
        else if (CMDIChildWnd* pActive = MainFrame().GetActiveFrame(); pActive && iChoice < 80)
        {
            monkey.vPoke(*pActive);
            if (MainFrame().GetActiveFrame() == pActive && dice.bOneIn(2))
                pActive->vEndPreview();
        }
    }

    /// The main window takes no input while a worker's prompt or a menu is up.
    void vAwaitTurn()
    {
        vSettle();
        analyst.WaitUntil([] { return !QApplication::activeModalWidget() && !QApplication::activePopupWidget(); });
    }

    void vGiveCommands(int iCommands)
    {
        while (iCommands > 0)
        {
            vAwaitTurn();
            vWander();
            vAwaitTurn();
            const Command id = monkey.PickCommand(MainFrame(), !dice.bOneIn(4));
            const CDocument* pDocument = MainFrame().GetActiveDocument();
            const QString sKind = pDocument ? QString::number(pDocument->GetDocTemplate()->Type().iID) : "none";
            vBegin(sFormat("%s in a window of template %s", CommandInfo(id).pText, sKind));
            // The link's thread may just have disabled it.
            if (!MainFrame().bRunCommand(id))
                continue;
            --iCommands;
            ++figures["commands"];
            ++figures["commands in windows of template " + sKind];
        }
    }

    /// Closes all, the monitor too, and measures what is left.
    SLevel CloseAll()
    {
        vBegin("closing all");
        bench->vPlugIn();
        analyst.WaitUntil(
            [this] {
                if (QApplication::activeModalWidget())
                    return false;
                if (theApp().pGetCurrentMonitor() && !View().bRunCommand(Command::StopCommand))
                    View().bRunCommand(Command::EndSeries);
                if (CMDIChildWnd* pActive = MainFrame().GetActiveFrame())
                    pActive->vEndPreview();
                MainFrame().bRunCommand(Command::CloseAll);
                if (!MainFrame().ChildFrames().empty())
                    MainFrame().ChildFrames().back()->close();
                return MainFrame().ChildFrames().empty() && !theApp().bHasPendingRun();
            },
            100);
        // The guide's window is kept once it has been shown, so it belongs to every level.
        theApp().WinHelp(0);
        for (QWidget* pWindow : QApplication::topLevelWidgets())
            if (pWindow != &MainFrame() && pWindow->isVisible())
                pWindow->close();
        QApplication::clipboard()->clear();
        QPixmapCache::clear();
        vAwaitTurn();
        vSettle();
        return {qint64(iAllocatedBytes()), QApplication::allWidgets().size()};
    }

    const std::map<QString, QStringList> m_corpus = Corpus();
};
} // namespace

TEST_F(SoakCommands, LeaveNothingBehind)
{
    // Qt keeps glyphs, icons and the like once it has used them.
    constexpr qint64 kCacheBytes = 4 << 20;
    constexpr int kRounds = 4;

    for (const auto& [sExtension, paths] : m_corpus)
        for (const QString& sPath : paths)
            QFile::copy(sPath, monkey.m_files.emplace_back(TempPath(sFileName(sPath))));
    analyst.Improvise([this](QWidget& popup) {
        if (dice.bOneIn(8))
            vTroubleBench();
        monkey.vPlay(popup);
    });
    bench.emplace(AnyBench());
    vStart();

    std::vector<SLevel> levels;
    for (int i = 0; i < kRounds; ++i)
    {
        vGiveCommands(iCount / kRounds);
        levels.push_back(CloseAll());
        std::cout << "level: " << levels.back().iBytes << " bytes, " << levels.back().iWidgets << " widgets\n";
    }
    figures["KiB kept after the first round"] = (levels.back().iBytes - levels.front().iBytes) / 1024;
    figures["widgets kept after the first round"] = levels.back().iWidgets - levels.front().iWidgets;
    EXPECT_LE(levels.back().iBytes, levels.front().iBytes + kCacheBytes);
    EXPECT_LE(levels.back().iWidgets, levels.front().iWidgets);
    if (HasFailure() && __sanitizer_print_memory_profile)
        __sanitizer_print_memory_profile(95, 10);
}
