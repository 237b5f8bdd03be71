#include "support/wave/WaveWindow.h"

#include "libs/method/FileDialogPath.h"

#include <QListWidget>

#include <gmock/gmock.h>

namespace
{
using PlotSpectra = WaveWindow;

SStep ExpectListed(const QStringList& names, bool bCanPrint)
{
    return Inspect([=](QWidget& dialog) {
        QStringList listed;
        for (const QStringList& row : Table(*dialog.findChild<QListWidget*>()->model()))
            listed << row;
        EXPECT_EQ(listed, names);
        EXPECT_EQ(pFindControl(dialog, "Print")->isEnabled(), bCanPrint);
        Picture(dialog, "plot-spectra");
    });
}
} // namespace

TEST_F(PlotSpectra, FilesArePrintedInNameOrderWithoutWindows)
{
    UsePdfPrinter(TempPath("out.pdf"));
    analyst.Run(Command::PlotSpectra, ExpectListed({}, false), Press("Select File"),
                ChooseFiles({Write("b.uds", *pFlat("water", 0)), Write("a.uds", *pTea())}),
                ExpectListed({"a.uds", "b.uds"}, true), Press("Print"));

    EXPECT_TRUE(PdfPages(TempPath("out.pdf")).join(' ').contains("tea"));
    EXPECT_TRUE(PdfPages(TempPath("out (2).pdf")).join(' ').contains("water"));
    EXPECT_TRUE(WindowTitles().isEmpty());
    EXPECT_EQ(CFileDialogPath().sGetPath(DialogKind::Data, "a.uds"), TempPath("a.uds"));
}

TEST_F(PlotSpectra, WhatWasNotPrintedStaysListed)
{
    auto pForSheet = pTea();
    pForSheet->ReportParam().m_bExcelReport = true;
    const QString sGood = Write("a.uds", *pTea());
    const QStringList files{sGood, Write("b.uds", *pForSheet), Write("c.uds", Bytes(sGood).chopped(1)),
                            Write("d.uds", *pTea())};
    const QStringList all{"a.uds", "b.uds", "c.uds", "d.uds"};
    const auto PrintTo = [](const QString& sName) {
        return Inspect([=](QWidget&) { UsePdfPrinter(TempPath(sName)); });
    };

    analyst.Run(Command::PlotSpectra, Press("Select File"), ChooseFiles(files), Press("Print"),
                ExpectMessage("No printer"), ExpectListed(all, true),
                // A job that fails.
                PrintTo("gone/out.pdf"), Press("Print"), ExpectMessage("print job"), ExpectMessage("aborted"),
                ExpectListed(all, true),
                // A damaged file.
                PrintTo("out.pdf"), Press("Print"), ExpectMessage("c.uds can not be used"), ExpectMessage("aborted"),
                ExpectListed(all.mid(1), true), Inspect([&](QWidget&) { Write("c.uds", *pTea()); }),
                // A report that is not meant for the printer.
                Press("Print"), ExpectMessage("could not print out"), ExpectListed({"b.uds"}, false), Escape());
}

TEST_F(PlotSpectra, AHundredFilesAreTheMost)
{
    const QByteArray bytes = Bytes(Write("0.uds", *pTea()));
    QStringList files;
    for (int i = 0; i < 105; ++i)
        files << Write(QString::number(i) + ".uds", bytes);
    analyst.Run(Command::PlotSpectra, Press("Select File"), ChooseFiles(files), ExpectMessage("maximum is 100 files"),
                Inspect([](QWidget& dialog) { EXPECT_EQ(dialog.findChild<QListWidget*>()->count(), 100); }), Escape());
}
