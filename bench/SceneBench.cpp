// Speed of the main window's scenes: a full repaint of the start, question,
// milestone and won scenes, the question and won scenes full screen at
// 1920 x 1080, a slot repaint, and one slot file load.
#include "BenchProgram.h"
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

// Longer than any presentation or judgement, so each step has ended.
constexpr qint64 kSettleMs = 30'000;

struct Scene {
    Scene() { program.Form1.Timer2.setEnabled(false); }

    kit::Form& form() { return program.Form1.form; }

    void present(int question) {
        program.game.state.QuestionNumber.setText(QString::number(question));
        app.loop().post([this] { program.Form1.Button3.click(); });
        clock.runTo(clock.now() + kSettleMs);
    }

    void answerRight() {
        const QChar right('a' + program.game.state.CorrectAnswer.text().toInt() - 1);
        form().keyPressed(Qt::Key_unknown, {}, QString(right));
        clock.runTo(clock.now() + kSettleMs);
    }

    kit::VirtualClock clock;
    SilentReport report;
    app::RunningProgram running{bench::programSettings(clock, report)};
    kit::Application& app = running.application;
    app::Program& program = running.program;
};

// Paints `area` of the form as its window does: off-screen, clipped to the area.
void repaintLoop(benchmark::State& state, const kit::Form& form, QRect area) {
    QImage target(form.clientSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.setClipRect(area);
        form.paint(painter, area);
        benchmark::DoNotOptimize(target.constBits());
    }
}

QRect whole(const kit::Form& form) {
    return QRect(QPoint(), form.clientSize());
}

// Paints the whole form full screen on a 1920 x 1080 screen, as its window
// does there; the pictures are scaled at the first paint, before the timing.
void fullScreenLoop(benchmark::State& state, const kit::Form& form) {
    const QSize screen(1920, 1080);
    QImage target(screen, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter firstPaint(&target);
        form.paintFullScreen(firstPaint, screen, QRect(QPoint(), screen));
    }
    for (auto _ : state) {
        QPainter painter(&target);
        form.paintFullScreen(painter, screen, QRect(QPoint(), screen));
        benchmark::DoNotOptimize(target.constBits());
    }
}

void FullRepaintStart(benchmark::State& state) {
    Scene scene;
    repaintLoop(state, scene.form(), whole(scene.form()));
}

void FullRepaintQuestion(benchmark::State& state) {
    Scene scene;
    scene.present(1);
    repaintLoop(state, scene.form(), whole(scene.form()));
}

// The milestone shows only during its pause: measured from inside the chain,
// at the repaint that puts it on screen.
void FullRepaintMilestone(benchmark::State& state) {
    Scene scene;
    scene.present(5);
    bool measured = false;
    scene.form().setRepaintListener([&](const kit::Control* control) {
        if (!control && !measured && scene.program.Form1.Label15.visible()) {
            measured = true;
            repaintLoop(state, scene.form(), whole(scene.form()));
        }
    });
    scene.answerRight();
    if (!measured)
        state.SkipWithError("the milestone never showed");
}

void FullRepaintWon(benchmark::State& state) {
    Scene scene;
    scene.present(15);
    scene.answerRight();
    repaintLoop(state, scene.form(), whole(scene.form()));
}

void FullScreenRepaintQuestion(benchmark::State& state) {
    Scene scene;
    scene.present(1);
    fullScreenLoop(state, scene.form());
}

void FullScreenRepaintWon(benchmark::State& state) {
    Scene scene;
    scene.present(15);
    scene.answerRight();
    fullScreenLoop(state, scene.form());
}

void SlotRepaint(benchmark::State& state) {
    Scene scene;
    scene.present(1);
    repaintLoop(state, scene.form(), scene.program.Form1.Image4.box());
}

void SlotFileLoad(benchmark::State& state) {
    Scene scene;
    kit::Image& slot = scene.program.Form1.Image4;
    for (auto _ : state)
        assets::LoadSlotPicture(slot, assets::SlotLook::SlotNormal);
}

} // namespace

BENCHMARK(FullRepaintStart)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(FullRepaintQuestion)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(FullRepaintMilestone)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(FullRepaintWon)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(FullScreenRepaintQuestion)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(FullScreenRepaintWon)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(SlotRepaint)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(SlotFileLoad)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    assets::registerFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
