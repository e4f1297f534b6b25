// A seeded monkey: one whole run of the program, from the rules window through
// seven games, with keys, shortcuts and close requests at random virtual
// instants, also while a chain pauses. The invariants are checked after every
// handled event.
#pragma once

#include <QStringList>

namespace monkey {

struct MonkeyResult {
    int events = 0;
    int games = 0;
    bool closed = false;
    QStringList problems; // the first few, with the virtual instant of each
};

MonkeyResult runMonkey(quint32 seed);

} // namespace monkey
