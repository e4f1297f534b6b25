// The one error type of the program: a message for the player, thrown from any
// operation and reported by the event loop in a message box.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <utility>

namespace kit {

class Error : public std::exception {
  public:
    explicit Error(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

  private:
    QString message_;
    QByteArray utf8_;
};

} // namespace kit
