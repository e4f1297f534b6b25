// How an error that ends a chain reaches the player.
#pragma once

#include <QString>

namespace kit {

// The text of an error report: the message with a full stop appended when its
// last character sorts after ".".
QString reportText(const QString& message);

class ErrorReport {
  public:
    virtual ~ErrorReport() = default;
    // Shows `message` to the player; returns when the player has seen it.
    virtual void show(const QString& message) = 0;
};

// The desktop's error box: `caption`, an error icon, `text` and OK; returns when
// the player has closed it.
void showErrorBox(const QString& caption, const QString& text);

// The desktop's error box: the application title as caption, an error icon, OK.
class MessageBoxReport : public ErrorReport {
  public:
    void show(const QString& message) override;
};

} // namespace kit
