#include "effects/ScreenEffects.h"
#include "ui/TForm1.h"

#include <initializer_list>

namespace effects {

namespace {

// One step: the first visible background, in the order Image1, Image13,
// Image14, Image15, decides which to hide and which to show.
struct Step {
    kit::Image* firstVisible;
    std::initializer_list<kit::Image*> hide;
    kit::Image* show;
};

} // namespace

void ScreenEffects::Timer4Timer() {
    form_.Timer6.setEnabled(true);
    ui::TForm1& f = form_;
    const Step steps[] = {
        {&f.Image1, {&f.Image1, &f.Image13, &f.Image14}, &f.Image15},  // blue -> pink
        {&f.Image13, {&f.Image13, &f.Image14, &f.Image15}, &f.Image1}, // green -> blue
        {&f.Image14, {&f.Image1, &f.Image14}, &f.Image13},             // red -> green
        {&f.Image15, {&f.Image1, &f.Image13}, &f.Image14},             // pink -> red
    };
    for (const Step& step : steps) {
        if (!step.firstVisible->visible())
            continue;
        for (kit::Image* image : step.hide)
            image->setVisible(false);
        step.show->setVisible(true);
        break;
    }
    form_.form.repaint();
}

} // namespace effects
