#include "libs/data/Data2D.h"
#include "libs/graph/Graph2DView.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <deque>
#include <random>

namespace
{

/// The largest document, 99 noisy spectra of 44,000 points, in a window of 1500 by 900.
struct SOverlayWindow
{
    explicit SOverlayWindow(int iLineWidth = 1)
    {
        constexpr int kPoints = 44'000;
        std::mt19937 random;
        std::normal_distribution noise(0.0, 0.002);
        for (int s = 0; s < 99; ++s)
        {
            std::vector<double> x(kPoints), y(kPoints);
            for (int i = 0; i < kPoints; ++i)
            {
                x[i] = i;
                y[i] = (0.2 + s / 120.0) * std::exp(-std::pow((i - 20'000) / 6000.0, 2)) + noise(random);
            }
            data.emplace_back().vSetPoints(std::move(x), std::move(y), YMode::Absorbance);
            auto pTrace = std::make_unique<CGraph2D>(&data.back());
            pTrace->vSetStyle({.color = QColor::fromHsv(s * 3, 200, 200), .iLineWidth = iLineWidth});
            graphs.Add(std::move(pTrace));
        }
        graphs.vResetAxes();
        view.vSetGraphs(&graphs);
        view.vShowTrace(true);
        view.resize(1500, 900);
        view.show();
        QApplication::processEvents();
    }

    std::deque<CData2D> data;
    CGraph2DVector graphs;
    CGraph2DView view;
};

void vRedraw(benchmark::State& state, int iLineWidth)
{
    SOverlayWindow window(iLineWidth);
    for (auto _ : state)
    {
        window.graphs.vRedraw();
        window.view.repaint();
    }
}

void draw_overlay(benchmark::State& state)
{
    vRedraw(state, 1);
}

/// Wide lines, which every line is on a screen of double scale, take another way through Qt.
void draw_overlay_wide(benchmark::State& state)
{
    vRedraw(state, 2);
}

void move_cursor(benchmark::State& state)
{
    SOverlayWindow window;
    for (int i = 0; auto _ : state)
    {
        QKeyEvent key(QEvent::KeyPress, i++ / 100 % 2 ? Qt::Key_Left : Qt::Key_Right, Qt::ShiftModifier);
        QApplication::sendEvent(&window.view, &key);
        QApplication::processEvents();
    }
}

void write_metafile(benchmark::State& state)
{
    SOverlayWindow window;
    for (auto _ : state)
        state.counters["bytes"] = double(window.graphs.Metafile().size());
}

BENCHMARK(draw_overlay)->Unit(benchmark::kMillisecond);
BENCHMARK(draw_overlay_wide)->Unit(benchmark::kMillisecond);
BENCHMARK(move_cursor)->Unit(benchmark::kMillisecond);
BENCHMARK(write_metafile)->Unit(benchmark::kMillisecond);

} // namespace
