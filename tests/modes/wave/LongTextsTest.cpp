// Texts of a file that cost more to lay out than their length: each place that shows one cuts it to its place.

#include "support/wave/WaveWindow.h"

TEST_F(WaveWindow, EveryPlaceCutsTheTextsOfAFileToIt)
{
    for (const QString& sText : HostileTexts())
    {
        SCOPED_TRACE(sText.left(8).toStdString());
        auto pScan = pTestScan(sText, TwoBands());
        pScan->m_sComment = pScan->m_run.m_sOperator = pScan->m_sDateTime = sText;
        Open(Write("hostile.UDS", *pScan));
        // Two spectra of that name, for the choosers.
        analyst.Run(Command::Copy);
        analyst.Run(Command::Paste);

        const auto Fits = [](QWidget& dialog) { vExpectTextsFit(dialog); };
        View().grab();
        vExpectTextsFit(Frame());
        analyst.Run(Command::DataTable);
        vExpectTextsFit(Frame());
        analyst.Run(Command::Properties, Inspect(Fits), Press("OK"));
        analyst.Run(Command::EditSampleComment, Inspect(Fits), Press("Cancel"));
        analyst.Run(Command::VisibleSpectra, Inspect(Fits), Escape());
        analyst.Run(Command::Arithmetic, Inspect(Fits), Escape());
        analyst.Run(Command::Close, ExpectMessage("", "No"));
    }
}
