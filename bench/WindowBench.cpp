// The window's work per event, offscreen: one complete refresh (at device
// pixel ratios 1 and 2), one click on the grid and one arrow key on it, each
// from the event to the finished refresh, one month step.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "UntMain.h"
#include "platform/GridImage.h"
#include "platform/Seams.h"
#include "platform/SongFont.h"

namespace {

struct Window {
    Window() {
        ui::setClock([] { return QDateTime(QDate(2008, 1, 15), QTime(10, 30)); });
        ui::setMessageHandler([](QWidget*, const QString&, const QString&, ui::MessageIcon) {});
        w.show();
        QCoreApplication::processEvents();
    }
    TFrmWnl w;
};

void BM_RefreshView(benchmark::State& state) {
    Window win;
    for (auto _ : state) win.w.RefreshView();
}

void BM_RefreshViewRatio2(benchmark::State& state) {
    Window win;
    win.w.Img1->setRatioOverride(2.0);
    for (auto _ : state) win.w.RefreshView();
}

void BM_GridKey(benchmark::State& state) {
    Window win;
    int step = 0;
    for (auto _ : state) {
        // A week down and back, a day right and back: always inside the month.
        static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left};
        QTest::keyClick(win.w.Img1, keys[step]);
        step = (step + 1) % 4;
    }
}

void BM_GridClick(benchmark::State& state) {
    Window win;
    int day = 0;
    for (auto _ : state) {
        const int k = win.w.FirstCol + day;
        QTest::mouseClick(win.w.Img1, Qt::LeftButton, Qt::NoModifier, QPoint(k % 7 * 64 + 30, (k / 7 + 1) * 47 + 20));
        day = (day + 1) % 28;
    }
}

void BM_MonthStep(benchmark::State& state) {
    Window win;
    bool forward = true;
    for (auto _ : state) {
        QTest::mouseClick(forward ? win.w.BitBtn1 : win.w.BitBtn2, Qt::LeftButton);
        forward = !forward;
    }
}

void BM_CreateShowAndPaint(benchmark::State& state) {
    for (auto _ : state) {
        Window win;
        win.w.repaint();
        benchmark::DoNotOptimize(win.w.MonthDays);
    }
}

BENCHMARK(BM_RefreshView)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshViewRatio2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonthStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateShowAndPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::installSongFont();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
