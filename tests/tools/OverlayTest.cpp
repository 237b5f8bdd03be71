#include "tools/ToolWindow.h"

#include "framework/Profile.h"

#include <QDir>
#include <QTest>

namespace
{

TEST_F(Tools, DeletingFromAnOverlayAlwaysLeavesOneSpectrumAndKeepsTheName)
{
    Open(Write("run.UDS", Copies(*pTestScan("tea", TwoBands()), 3))).GetAt(1).vSetVisible(false);
    analyst.Run(Command::OverlayData, IsEnabled("Delete", false), SelectRows(0, {0, 1, 2}), Photo("overlay"),
                Press("Delete"), ExpectMessage("at least one spectrum"), SelectRows(0, {0, 2}), Press("Delete"),
                SelectRows(0, {0}), IsEnabled("Delete", false), Press("Close"));
    EXPECT_EQ(Names(Doc()), QStringList{"tea 2"});
    EXPECT_TRUE(Doc().GetAt(0).bIsVisible());
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().GetTitle(), "run.UDS");
}

TEST_F(Tools, FilesAreOverlaidPastOneThatCannotBeOpenedButNotPastARefusedOne)
{
    const auto file = [](const QString& sName) { return Write(sName + ".UDS", *pTestScan(sName, Level(1))); };
    const QStringList paths{file("a1"), Write("a2-course.UDS", *pTestScan<CUVTimeData>("course", Level(1, 0, 60))),
                            file("b1"), file("b2-gone"),
                            file("c1"), Write("c2-cut.UDS", Bytes(file("whole")).chopped(9)),
                            file("d")};
    OpenCurve("own", Level(0.5));
    // The file goes while the message about an earlier one is up.
    const SStep removeOne{.sDescription = "remove a file",
                          .act = [](QWidget&) { QFile::remove(TempPath("b2-gone.UDS")); },
                          .bForMessageBox = true};
    analyst.Run(Command::OverlayData, Press("From the files"), ChooseFiles(paths), removeOne,
                ExpectMessage("No pertinent files"), ExpectMessage("gone.UDS"), ExpectMessage("can not be used"),
                Lists(0, {"own", "a1", "b1", "c1"}), Press("Close"));
    EXPECT_TRUE(Doc().GetTitle().startsWith("Overlay"));
}

TEST_F(Tools, AWindowIsComposedFromTheOthersOfItsFamily)
{
    const CScanDoc& other = Open(Write("other.UDS", Copies(*pTestScan("x", Level(1)), 3)));
    OpenTimeCurve("course", Level(1, 0, 60));
    OpenCurve("paint", Level(1)).DataAt(0).m_run.m_bSolarPaintScan = true;
    OpenCurve("own", Level(0.5));
    analyst.Run(Command::OverlayData, Press("From the windows"), IsEnabled("Apply", false), Press("Insert >>"),
                ExpectPlainMessage("Choose a spectrum to add"), SelectRows(1, {0}), Press("<< Delete"),
                IsEnabled("OK", false), Press("<< Delete"), ExpectPlainMessage("Choose a spectrum to remove"),
                SelectRows(0, {0, 2}), Press("Insert >>"), Photo("overlay-windows"), Press("Apply"),
                Lists(0, {"x 1(other.UDS)", "x 2(other.UDS)", "x 3(other.UDS)"}),
                Lists(1, {"x 1(own.UDS)", "x 3(own.UDS)"}), SelectRows(0, {1}), Press("Insert >>"), Press("Cancel"),
                Lists(0, {"x 1", "x 3"}), Press("Close"));
    EXPECT_EQ(Names(Doc()), QStringList({"x 1", "x 3"}));
    EXPECT_EQ(other.GetSize(), 3);
}

TEST_F(Tools, ComposingStopsAtNinetyNineAndARemovalAloneMarksTheWindow)
{
    Open(Write("other.UDS", Copies(*pTestScan("x", Level(1)), 3)));
    Open(Write("full.UDS", Copies(*pTestScan("own", Level(1)), 99)));
    analyst.Run(Command::OverlayData, Press("From the windows"), SelectRows(1, {0}), Press("<< Delete"), Press("OK"),
                Press("Close"));
    EXPECT_TRUE(Doc().IsModified());

    analyst.Run(Command::OverlayData, Press("From the windows"), SelectRows(0, {0, 1, 2}), Press("Insert >>"),
                ExpectMessage("in an overlay is  99."), Press("OK"), Press("Close"));
    EXPECT_EQ(Names(Doc()).mid(97), QStringList({"own 99", "x 1"}));
}

SStep PreviewsCount(int iCount)
{
    return Inspect([=](QWidget& dialog) { EXPECT_EQ(dialog.findChildren<CGraph2DView*>().size(), iCount); });
}

SStep ReturnIn(const QString& sLabel)
{
    return Inspect([=](QWidget& dialog) {
        QWidget* pField = pFindControl(dialog, sLabel);
        pField->setFocus();
        QTest::keyClick(pField, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << sLabel.toStdString();
    });
}

TEST_F(Tools, LoadSpectrumPreviewsTheFilesOfOneKindAndOpensThoseSelected)
{
    auto pTea = pTestScan("Darjeeling", Holmium());
    pTea->m_sComment = "second infusion";
    Write("a.uds", *pTea);
    Write("B.UDS", *pTestScan("Assam", TwoBands()));
    Write("c.UDS", QByteArray("not a spectrum"));
    const QByteArray whole = Bytes(Write("whole.scan", *pTestScan("Assam", TwoBands())));
    Write("d.UDS", whole.left(whole.size() / 2));
    Write("course.UDT", *pTestScan<CUVTimeData>("Kinetics", Level(1, 0, 60)));
    QDir(TempPath({})).mkdir("folder.UDS");
    const auto filled = [] { return QApplication::activeModalWidget()->findChild<CGraph2DView*>() != nullptr; };

    analyst.Run(Command::LoadSpectrum, Lists(0, {}), ReturnIn("Folder"), Press("Browse"), ChooseFile(TempPath({})),
                Press("Close"));
    // A file that cannot be read leaves the preview before it; one that is not for this program clears it.
    analyst.Run(Command::LoadSpectrum, Until(filled), Lists(1, {"a.uds", "B.UDS", "c.UDS", "d.UDS"}),
                Shows("Sample", "Darjeeling"), Shows("Comment", "second infusion"),
                Shows("Run date/time", "09:05:03, 07/04/2023"), SelectRows(1, {1}), Photo("load-spectrum"),
                SelectRows(0, {2}), ExpectMessage("c.UDS"), Shows("File name", "a.uds"), Shows("Sample", "Darjeeling"),
                PreviewsCount(2), SelectRows(0, {3}), Shows("File name", "d.UDS"), Shows("Sample", ""),
                PreviewsCount(1), SelectRows(0, {0, 1}), Shows("File name", "d.UDS"), Press("Load"), Press("Load"),
                Press("UDT"), Lists(0, {"course.UDT"}), Shows("Sample", "Kinetics"), PreviewsCount(2), Press("Close"));
    EXPECT_EQ(WindowTitles(), QStringList({"a.uds", "B.UDS"}));
}

} // namespace
