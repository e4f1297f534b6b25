// The Qt window of a form: paints the form's controls itself and hands input
// and close requests to the form.
#pragma once

#include <QWidget>

namespace kit {

class Form;

class FormWidget : public QWidget {
  public:
    explicit FormWidget(Form& form);

    Form& form() const { return form_; }
    // Makes this window a child of `owner`'s for the desktop, before it is shown.
    void setOwner(FormWidget& owner);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Form& form_;
};

} // namespace kit
