// The yardsticks for start-up and memory (tools/measure): a plain Qt Widgets
// program showing one window of the main window's size, empty, or with --text
// one line of text through a QLabel in Liberation Sans found through
// fontconfig, as any Qt program that shows text has it. With
// BRANNOVIK_FIRST_PAINT set it prints the wall-clock instant of its first
// paint, as the game does; set to "exit", it ends the process right there, so
// that an instruction count covers the start alone.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

namespace {

void reportFirstPaint() {
    static const char* const wanted = std::getenv("BRANNOVIK_FIRST_PAINT");
    static bool pending = wanted != nullptr;
    if (!std::exchange(pending, false))
        return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "first paint %lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
    if (std::strcmp(wanted, "exit") == 0)
        std::_Exit(0);
}

class EmptyWindow : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::black);
        if (!findChild<QLabel*>())
            reportFirstPaint();
    }
};

// The text's first paint is the label's: the window behind it paints first.
class TextLine : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        reportFirstPaint();
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    EmptyWindow window;
    window.setFixedSize(777, 570);
    if (QApplication::arguments().contains(QStringLiteral("--text"))) {
        auto* line = new TextLine(QStringLiteral("Бранновик: пятнадцать вопросов о компьютерах"), &window);
        line->setFont(QFont(QStringLiteral("Liberation Sans"), 12));
        QPalette palette = line->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        line->setPalette(palette);
        line->move(16, 16);
        line->adjustSize();
    }
    window.show();
    return QApplication::exec();
}
