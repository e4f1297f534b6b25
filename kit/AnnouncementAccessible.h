// A text told to a screen reader: an object of a form's accessible window that
// takes the accessibility focus while nothing on screen or at the keyboard
// changes. Readers speak what gets the focus; they do not watch texts change.
#pragma once

#include <QAccessibleInterface>

namespace kit {

class FormAccessible;

class AnnouncementAccessible : public QAccessibleInterface {
  public:
    // Named by `text`, it reports the focus until released.
    AnnouncementAccessible(FormAccessible& form, QString text) : form_(form), text_(std::move(text)) {}

    // The focus has moved on: it reports no focus any more.
    void release() { focused_ = false; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override;

  private:
    FormAccessible& form_;
    QString text_;
    bool focused_ = true;
};

} // namespace kit
