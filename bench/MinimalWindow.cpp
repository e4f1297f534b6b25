// The yardstick for start-up and memory (tools/measure): a plain Qt Widgets
// program showing one empty window of the main window's size. With
// BRANNOVIK_FIRST_PAINT set it prints the wall-clock instant of its first
// paint, as the game does.
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

class EmptyWindow : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::black);
        if (firstPaintPending_) {
            firstPaintPending_ = false;
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::fprintf(stderr, "first paint %lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
        }
    }

  private:
    bool firstPaintPending_ = qEnvironmentVariableIsSet("BRANNOVIK_FIRST_PAINT");
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    EmptyWindow window;
    window.setFixedSize(777, 570);
    window.show();
    return QApplication::exec();
}
