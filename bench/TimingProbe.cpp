// Timing-fidelity probe: plays a scripted run of the real program on the wall
// clock (off-screen) and compares the real instant of every forced repaint and
// timer tick with its documented instant: the chain's documented start plus the
// pauses asked for since. A chain started by a key starts when the key arrives;
// a tick is documented at the instant its timer was switched on plus a whole
// number of intervals. Run it alone: other load on the machine shows as lateness.
// With --fullscreen the main window plays full screen on a 1920 x 1080 screen.
// With --hall PORT the hall is open on 127.0.0.1:PORT (its page's address is
// printed first) and Start comes 6 s later, so that phones can join first.
#include "ProbeClock.h"
#include "StepStats.h"

#include "BenchProgram.h"
#include "assets/Fonts.h"
#include "hall/Hall.h"
#include "kit/Application.h"
#include "kit/ErrorReport.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

struct PrintedReport : kit::ErrorReport {
    void show(const QString& message) override {
        std::fprintf(stderr, "error box: %s\n", qPrintable(message));
    }
};

// How long the scripted player looks at a question before the key.
constexpr int kThinkMs = 200;
// When the probe presses Start after the rules window came up.
constexpr int kStartAtMs = 600;
// With the hall open: time for two hundred phones to join.
constexpr int kHallStartAtMs = 6000;
// Ticks of Timer5 that a finished game's roll lasts.
constexpr int kRollTicks = 10;
// How long the probe watches the CPU time spent on the final screen after the
// roll, where only the background and prompt timers run.
constexpr int kIdleWatchMs = 10'000;

// CPU time of this process, in ms.
double cpuMs() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

// Where the script stands; each stage waits for the end of a chain.
enum class Stage { Question1, Question2, Question6, WonRoll, LostGame, LostRoll, Done };

struct TickLog {
    int count = 0;
    double firstLate = 0;
    double lastLate = 0;
};

class Probe {
  public:
    Probe(bool fullScreen, int startAtMs) {
        program.Form1.form.setFullScreen(fullScreen);
        program.Form1.form.setRepaintListener([this](const kit::Control* control) { repainted(control); });
        app.loop().setChainEndListener([this] { chainEnded(); });
        clock.onRelease = [this](double releasedAt) { chainStart_ = releasedAt; };
        ui::TForm1& f = program.Form1;
        watch(f.Timer2, [this] { program.Timer2Timer(); });
        watch(f.Timer3, [this] { program.Timer3Timer(); });
        watch(f.Timer4, [this] { program.effects.Timer4Timer(); });
        watch(f.Timer5, [this] { program.effects.Timer5Timer(); });
        watch(f.Timer6, [this] { program.effects.Timer6Timer(); });
        QTimer::singleShot(startAtMs, Qt::PreciseTimer, [this] {
            begin(QStringLiteral("Start button"), clock.realNow());
            app.loop().post([this] { program.BitBtn1Click(); });
        });
        program.Form1.form.show();
    }

    void printSummary() const {
        stats.print();
        std::printf("\nroll of the won game (%d ticks of Timer5):\n", kRollTicks);
        std::printf("%-8s %6s %12s %12s %12s\n", "timer", "ticks", "first late", "last late", "drift");
        for (const auto& [timer, log] : roll)
            std::printf("%-8s %6d %12.3f %12.3f %12.3f\n", qPrintable(timer->name()), log.count,
                        log.firstLate, log.lastLate, log.lastLate - log.firstLate);
        std::printf("\nCPU on the final screen after the roll, %d s: %.3f %%\n", kIdleWatchMs / 1000,
                    idleCpuPercent_);
    }

    bench::ProbeClock clock;
    PrintedReport report;
    app::RunningProgram running{bench::programSettings(clock, report)};
    kit::Application& app = running.application;
    app::Program& program = running.program;

  private:
    void begin(const QString& chain, double documentedStart) {
        chain_ = chain;
        chainStart_ = documentedStart;
        clock.pausedInChain = 0;
        clock.lastPause = 0;
    }

    void repainted(const kit::Control* control) {
        const QString after = clock.lastPause ? QStringLiteral("after %1 ms").arg(clock.lastPause)
                                              : QStringLiteral("at chain start");
        const QString what = control ? QStringLiteral("control") : QStringLiteral("whole");
        stats.add(QStringLiteral("%1: %2 repaint %3").arg(chain_, what, after),
                  clock.realNow() - (chainStart_ + clock.pausedInChain));
    }

    void watch(kit::Timer& timer, std::function<void()> handler) {
        timer.setOnTick([this, &timer, handler = std::move(handler)] {
            ticked(timer);
            handler();
        });
    }

    void ticked(const kit::Timer& timer) {
        const double started = clock.timerStarts.at(&timer);
        int& count = ticks_[&timer];
        if (tickSeries_[&timer] != started) {
            tickSeries_[&timer] = started;
            count = 0;
        }
        ++count;
        const double documented = started + count * double(timer.interval());
        const double late = clock.realNow() - documented;
        const QString chain = QStringLiteral("%1 tick").arg(timer.name());
        stats.add(chain, late);
        begin(chain, documented);
        if (stage_ == Stage::WonRoll) {
            TickLog& log = roll[&timer];
            if (log.count++ == 0)
                log.firstLate = late;
            log.lastLate = late;
        }
        if (&timer != &program.Form1.Timer5)
            return;
        if (stage_ == Stage::WonRoll && count == kRollTicks) {
            stage_ = Stage::LostGame;
            const double cpuBefore = cpuMs();
            QTimer::singleShot(kIdleWatchMs, Qt::PreciseTimer, [this, cpuBefore] {
                idleCpuPercent_ = (cpuMs() - cpuBefore) * 100.0 / kIdleWatchMs;
                press(Qt::Key_N, Qt::ControlModifier, QStringLiteral("\x0e"), "Ctrl+N");
            });
        } else if (stage_ == Stage::LostRoll && count == 2) {
            stage_ = Stage::Done;
            later([] { QCoreApplication::quit(); });
        }
    }

    void chainEnded() {
        game::GameState& state = program.game.state;
        if (!state.AnswerLock.text().isEmpty())
            return;
        const QString question = state.QuestionNumber.text();
        const QString right = QString(QChar('a' + state.CorrectAnswer.text().toInt() - 1));
        const QString wrong = QString(QChar('a' + state.CorrectAnswer.text().toInt() % 4));
        if (stage_ == Stage::Question1 && question == QLatin1String("1")) {
            stage_ = Stage::Question2;
            later([this, right] { press(Qt::Key_unknown, {}, right, "answer key"); });
        } else if (stage_ == Stage::Question2 && question == QLatin1String("2")) {
            // Straight to the first milestone: the answer to this question counts as the fifth.
            state.QuestionNumber.setText(QStringLiteral("5"));
            stage_ = Stage::Question6;
            later([this, right] { press(Qt::Key_unknown, {}, right, "answer key"); });
        } else if (stage_ == Stage::Question6 && question == QLatin1String("6")) {
            state.QuestionNumber.setText(QStringLiteral("15"));
            stage_ = Stage::WonRoll;
            later([this, right] { press(Qt::Key_unknown, {}, right, "answer key"); });
        } else if (stage_ == Stage::LostGame && question == QLatin1String("1")) {
            stage_ = Stage::LostRoll;
            later([this, wrong] { press(Qt::Key_unknown, {}, wrong, "wrong key"); });
        }
    }

    void later(std::function<void()> step) {
        QTimer::singleShot(kThinkMs, Qt::PreciseTimer, std::move(step));
    }

    void press(int key, Qt::KeyboardModifiers modifiers, const QString& text, const char* chain) {
        begin(QString::fromLatin1(chain), clock.realNow());
        program.Form1.form.keyPressed(key, modifiers, text);
    }

    bench::StepStats stats;
    std::map<const kit::Timer*, TickLog> roll;
    std::map<const kit::Timer*, int> ticks_;
    std::map<const kit::Timer*, double> tickSeries_;
    Stage stage_ = Stage::Question1;
    QString chain_ = QStringLiteral("start-up");
    double chainStart_ = 0;
    double idleCpuPercent_ = 0;
};

// Peak resident memory of this process so far, as the kernel counts it.
QString peakMemory() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return QString::fromLatin1(line.mid(6).trimmed());
    return QStringLiteral("unknown");
}

} // namespace

int main(int argc, char* argv[]) {
    bool fullScreen = false;
    int hallPort = 0;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--fullscreen") == 0)
            fullScreen = true;
        else if (qstrcmp(argv[i], "--hall") == 0 && i + 1 < argc)
            hallPort = QByteArray(argv[++i]).toInt();
    }
    // The off-screen platform's screen, as large as a projector's.
    QTemporaryDir folder;
    QFile screen(folder.filePath(QStringLiteral("screen.json")));
    if (!folder.isValid() || !screen.open(QIODevice::WriteOnly) ||
        screen.write(R"({"screens": [{"name": "HDMI-1", "width": 1920, "height": 1080}]})") < 0) {
        std::fprintf(stderr, "cannot write the screen's settings in %s\n", qPrintable(folder.path()));
        return 1;
    }
    screen.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    QApplication qt(argc, argv);
    assets::registerFonts();
    std::printf("%s\n", fullScreen ? "full screen, 1920 x 1080" : "in a window");
    Probe probe(fullScreen, hallPort ? kHallStartAtMs : kStartAtMs);
    std::unique_ptr<hall::Hall> room;
    std::unique_ptr<hall::Hall::OnScreen> hallShown;
    if (hallPort) {
        auto opened = hall::Hall::open({QStringLiteral("127.0.0.1"), hallPort});
        if (const auto* reason = std::get_if<QString>(&opened)) {
            std::fprintf(stderr, "the hall: %s\n", qPrintable(*reason));
            return 2;
        }
        room = std::move(std::get<std::unique_ptr<hall::Hall>>(opened));
        hallShown = room->show(probe.program.Form1, probe.program.game);
        std::printf("hall %s\n", qPrintable(room->pageAddress()));
        std::fflush(stdout);
    }
    QApplication::exec();
    probe.printSummary();
    std::printf("\npeak resident memory: %s\n", qPrintable(peakMemory()));
    return 0;
}
