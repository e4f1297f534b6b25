// The application object: title, clock, event loop, random source and the
// folder of the program's own file. One exists per run (per test in tests).
#pragma once

#include "kit/EventLoop.h"
#include "kit/Random.h"

#include <QString>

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

    // The main form has closed: the run ends.
    void terminate();
    bool terminated() const { return loop_.stopped(); }

  private:
    Clock& clock_;
    EventLoop loop_;
    Random random_;
    QString programFolder_;
    QString title_;
};

// Pauses the running chain; see Clock::pause.
void pause(int ms);

} // namespace kit
