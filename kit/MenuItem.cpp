/*
 * Compares a key press with a shortcut; keypad and Meta modifiers are masked out and never prevent
 * a match.
 */
#include "kit/MenuItem.h"

namespace kit {

bool Shortcut::matches(int pressedKey, Qt::KeyboardModifiers pressed) const {
    const Qt::KeyboardModifiers relevant = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    return key == pressedKey && (pressed & relevant) == modifiers;
}

} // namespace kit
