// The running program's title: the taskbar's name for it and the caption of its
// error box, which differs from the main window's caption "Бранновик?".
#include "support/GamePlay.h"

#include <gtest/gtest.h>

namespace {

TEST(ApplicationTitle, TheRunningProgramIsBrannovikWithoutTheQuestionMark) {
    testing_support::GamePlay g;
    EXPECT_EQ(g.run.app.title(), QStringLiteral("Бранновик"));
}

} // namespace
