// A periodic timer of a form. Switching a stopped timer on starts a full
// interval; switching on a running one changes nothing; switching it off drops
// the interval in progress. A late timer ticks once.
#pragma once

#include <QString>
#include <functional>

namespace kit {

class Timer {
  public:
    Timer(QString name, int intervalMs, bool enabled);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const QString& name() const { return name_; }
    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void setOnTick(std::function<void()> onTick) { onTick_ = std::move(onTick); }
    // Runs the tick handler; called by the event loop.
    void tick();

  private:
    QString name_;
    int interval_;
    bool enabled_ = false;
    std::function<void()> onTick_;
};

} // namespace kit
