// A push button that is never shown: its click is an operation that code runs
// by clicking it, synchronously, inside the caller's chain.
#pragma once

#include <QString>
#include <functional>

namespace kit {

class Button {
  public:
    Button(QString name, QString caption) : name_(std::move(name)), caption_(std::move(caption)) {}

    const QString& name() const { return name_; }
    const QString& caption() const { return caption_; }

    void setOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }
    void click() const {
        if (onClick_)
            onClick_();
    }

  private:
    QString name_;
    QString caption_;
    std::function<void()> onClick_;
};

} // namespace kit
