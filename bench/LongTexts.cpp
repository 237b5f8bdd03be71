// Texts of a million characters where they are laid out: a name and a comment that a file brings, and a long text
// painted into a metafile.

#include "framework/File.h"
#include "framework/Metafile.h"
#include "libs/files/UVProcScanFile.h"
#include "libs/method/UVMethod.h"
#include "pagehost/FilePropertiesDlg.h"
#include "pagehost/PageLibrary.h"

#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

/// 200,000 characters in one call: the metafile gives each character its advance.
void long_text_metafile(benchmark::State& state)
{
    const QFont font("Liberation Sans", 10);
    const QString sText = QString("Wave ").repeated(40'000);
    for (auto _ : state)
    {
        CMetafile metafile;
        QPainter painter(&metafile);
        painter.setFont(font);
        painter.drawText(0, 100, sText);
        painter.end();
        benchmark::DoNotOptimize(metafile.Bytes());
    }
}

/// The file manager's pages of a scan whose name and comment are a million characters each: the sheet shown and
/// painted, then its second page.
void long_text_pages(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString sPath = folder.filePath("long.uds");
    CUVProcScanFile file{CMasterDirObj(FileType::Wavelength)};
    file.m_scans.push_back({{.m_sName = 'A' + QString(1'000'000, 'x') + 'Z',
                             .m_sComment = QString(1'000'000, 'c'),
                             .m_run = CUVMethod().RunConditions().ToRunObj(),
                             .m_y = {0.1, 0.2}}});
    vWriteFile(sPath, [&](QIODevice& device) { benchmark::DoNotOptimize(file.bWrite(device)); });
    const CPageLibrary library(KIRREL_LIBRARY);
    for (auto _ : state)
    {
        CFilePropertiesDlg sheet(library, {sPath});
        sheet.show();
        sheet.grab();
        auto* pPages = sheet.findChild<QTabWidget*>();
        if (!pPages)
        {
            state.SkipWithError("the file has no pages");
            break;
        }
        pPages->setCurrentIndex(1);
        sheet.grab();
    }
}

} // namespace

BENCHMARK(long_text_metafile)->Unit(benchmark::kMillisecond);
BENCHMARK(long_text_pages)->Unit(benchmark::kMillisecond)->UseRealTime();
