// Picking a screen by name from the screens the desktop offers, here a list
// standing in for a desktop with a monitor and a projector.
#include "app/ScreenChoice.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

const std::vector<kit::ScreenInfo> kDesk = {{"eDP-1", {1366, 768}}, {"HDMI-1", {1920, 1080}}};

TEST(ScreenChoice, ListsEachScreenAndTakesOnlyANameThatExists) {
    EXPECT_EQ(app::screenListing(kDesk), (QStringList{"eDP-1 1366x768", "HDMI-1 1920x1080"}));
    EXPECT_EQ(std::get<QString>(app::chooseScreen("HDMI-1", kDesk)), "HDMI-1");
    const std::pair<QString, std::vector<kit::ScreenInfo>> refused[] = {
        {"hdmi-1", kDesk}, // names are the system's, case and all
        {"HDMI-2", kDesk},
        {"HDMI-1", {}},
    };
    for (const auto& [wanted, screens] : refused) {
        const auto chosen = app::chooseScreen(wanted, screens);
        ASSERT_TRUE(std::holds_alternative<app::ScreenRefusal>(chosen)) << wanted.toStdString();
        EXPECT_EQ(std::get<app::ScreenRefusal>(chosen).reason,
                  screens.empty()
                      ? QStringLiteral("нет экрана «HDMI-1»: система не называет ни одного экрана")
                      : QStringLiteral("нет экрана «%1»; экраны: «eDP-1», «HDMI-1»").arg(wanted));
    }
}

} // namespace
