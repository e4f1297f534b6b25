#include "effects/ScreenEffects.h"
#include "ui/TForm1.h"

#include <initializer_list>

namespace effects {

namespace {

// One step: the first visible background, in the order blue, green, red,
// pink, decides which to hide and which to show.
struct Step {
    kit::Image* firstVisible;
    std::initializer_list<kit::Image*> hide;
    kit::Image* show;
};

} // namespace

void ScreenEffects::Timer4Timer() {
    form_.Timer6.setEnabled(true);
    kit::Image* blue = &form_.blueBackground();
    kit::Image* green = &form_.greenBackground();
    kit::Image* red = &form_.redBackground();
    kit::Image* pink = &form_.pinkBackground();
    const Step steps[] = {
        {blue, {blue, green, red}, pink},
        {green, {green, red, pink}, blue},
        {red, {blue, red}, green},
        {pink, {blue, green}, red},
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
