// Speed of the main window's scene: a full repaint, and one slot file load.
#include "app/Program.h"
#include "assets/Fonts.h"
#include "assets/SlotPicture.h"
#include "kit/Application.h"
#include "kit/ErrorReport.h"
#include "kit/VirtualClock.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

struct SilentReport : kit::ErrorReport {
    void show(const QString&) override {}
};

struct Scene {
    kit::VirtualClock clock;
    SilentReport report;
    kit::Application app{clock, report, kit::Random(1), QStringLiteral(SLOT_BITMAP_DIR)};
    app::Program program{QStringLiteral("https://example.org/")};
};

void FullRepaint(benchmark::State& state) {
    Scene scene;
    kit::Form& form = scene.program.Form1.form;
    QImage target(form.clientSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        form.paint(painter, target.rect());
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void SlotFileLoad(benchmark::State& state) {
    Scene scene;
    kit::Image& slot = scene.program.Form1.Image4;
    for (auto _ : state)
        assets::LoadSlotPicture(slot, assets::SlotLook::SlotNormal);
}
BENCHMARK(SlotFileLoad)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    assets::registerFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
