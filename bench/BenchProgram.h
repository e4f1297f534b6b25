// The program as the benchmarks and the probe run it: the first seed and the
// slot bitmaps of this build.
#pragma once

#include "app/RunningProgram.h"

namespace bench {

inline app::ProgramSettings programSettings(kit::Clock& clock, kit::ErrorReport& report) {
    return {.clock = clock,
            .report = report,
            .random = kit::Random(1),
            .slotFolder = QStringLiteral(SLOT_BITMAP_DIR)};
}

} // namespace bench
