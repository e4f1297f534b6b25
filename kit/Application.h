// The application object: title, clock, event loop, random source, the folder
// of the program's own file and who hears of the first paint. One exists per
// run (per test in tests).
#pragma once

#include "kit/EventLoop.h"
#include "kit/Random.h"

#include <QString>
#include <functional>

namespace kit {

class Clock;
class ErrorReport;

class Application {
  public:
    Application(Clock& clock, ErrorReport& report, Random random, QString programFolder);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& current();

    const QString& title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }

    Clock& clock() { return clock_; }
    EventLoop& loop() { return loop_; }
    Random& random() { return random_; }
    const QString& programFolder() const { return programFolder_; }

    // `listener` runs once, right after the next paint on screen of any of the
    // run's forms; set before the first form shows, it hears the run's first paint.
    void setFirstPaintListener(std::function<void()> listener) { firstPaintListener_ = std::move(listener); }

    // The main form has closed: the run ends.
    void terminate();
    bool terminated() const { return loop_.stopped(); }

  private:
    friend class FormWidget;
    // A form has been painted on screen.
    void formPainted();

    Clock& clock_;
    EventLoop loop_;
    Random random_;
    QString programFolder_;
    QString title_;
    std::function<void()> firstPaintListener_;
};

// Pauses the running chain; see Clock::pause.
void pause(int ms);
// Pauses the running chain until `released` holds, for `ms` at most; see Clock::pauseUntil.
void pauseUntil(int ms, const std::function<bool()>& released);

} // namespace kit
