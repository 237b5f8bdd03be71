#include "ColorDNAWindow.h"
#include "tools/ToolWindow.h"

#include <QApplication>

namespace
{
using ColorTools = CColorDNAWindow<CUVColorDoc>;

TEST_F(ColorTools, AColourSpectrumGoesThroughTheToolsOfTheWavelengthFamily)
{
    const auto pGlass = pTestScan("glass", Level(80, 780, 380), YMode::Transmittance);
    Open(Write("glass.UDC", *pGlass));
    analyst.Run(Command::Save);
    analyst.Run(Command::Arithmetic, Fill("Factor", "0.5"), Press("Calculate"), Press("Save As"),
                ChooseFile(TempPath("half.UDS")), ExpectMessage("is not correct"), Press("Save As"),
                ChooseFile(TempPath("half.UDC")), Press("Cancel"));

    const auto bPreviewed = [] { return QApplication::activeModalWidget()->findChild<CGraph2DView*>() != nullptr; };
    analyst.Run(Command::LoadSpectrum, Press("Browse"), ChooseFile(TempPath({})), Press("UDC"), Until(bPreviewed),
                Lists(0, {"glass.UDC", "half.UDC"}), SelectRows(0, {1}), Press("Load"), Press("Close"));
    EXPECT_EQ(Doc().GetTitle(), "half.UDC");
    EXPECT_DOUBLE_EQ(dFirstValue(), 40);

    const CScanDoc& plain = Open(Write("plain.UDS", *pGlass));
    analyst.Run(Command::OverlayData, Press("From the windows"), SelectRows(0, {0, 1}), Press("Insert >>"), Press("OK"),
                Press("Close"));
    ASSERT_EQ(plain.GetSize(), 3);
    EXPECT_DOUBLE_EQ(plain.DataAt(1).GetValue(0).y + plain.DataAt(2).GetValue(0).y, 120);
}
} // namespace
