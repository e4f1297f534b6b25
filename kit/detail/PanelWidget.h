// The Qt window of a panel: hands every paint to the panel's painter and
// refuses the keyboard focus.
#pragma once

#include <QWidget>

namespace kit {

class Panel;

class PanelWidget : public QWidget {
  public:
    PanelWidget(Panel& panel, const QString& caption);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Panel& panel_;
};

} // namespace kit
