#include "questions/formats/LevelSpread.h"

#include <cstdint>

namespace questions {

int spreadLevel(int index, int count, int first, int levels) {
    int level = 1;
    while (level < levels && std::int64_t(index) >= std::int64_t(level) * count / levels)
        ++level;
    return first + level - 1;
}

} // namespace questions
