// Menu shortcuts act before a key becomes a character.
#include "support/VirtualRun.h"

#include <gtest/gtest.h>

using testing_support::VirtualRun;

namespace {

struct Press {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    bool newGameEnabled;
    const char* seen; // what reached the handlers
};

class Shortcuts : public testing::TestWithParam<Press> {};

TEST_P(Shortcuts, AreMatchedWithTheirExactModifiers) {
    const Press& press = GetParam();
    VirtualRun run;
    kit::Form form({.name = "F", .clientSize = {100, 100}});
    QString seen;
    form.add(kit::MenuItemSettings{.name = "NewGame1",
                                   .shortcut = {Qt::Key_N, Qt::ControlModifier},
                                   .enabled = press.newGameEnabled})
        .setOnClick([&] { seen += QStringLiteral("[new game]"); });
    form.add(kit::MenuItemSettings{.name = "FinalQuestion1",
                                   .shortcut = {Qt::Key_F, Qt::ControlModifier | Qt::AltModifier}})
        .setOnClick([&] { seen += QStringLiteral("[final question]"); });
    form.setKeyHandler([&](QChar c) { seen += c; });

    run.keyAt(0, form, press.key, press.modifiers, QString::fromUtf8(press.text));
    run.clock.runTo(1);
    EXPECT_EQ(seen, QString::fromUtf8(press.seen));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Shortcuts,
    testing::Values(Press{"CtrlNEnabledRuns", Qt::Key_N, Qt::ControlModifier, "\x0e", true, "[new game]"},
                    Press{"CtrlNDisabledIsSwallowed", Qt::Key_N, Qt::ControlModifier, "\x0e", false, ""},
                    Press{"CtrlShiftNMatchesNothing", Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier,
                          "\x0e", true, "\x0e"},
                    Press{"CtrlAltF", Qt::Key_F, Qt::ControlModifier | Qt::AltModifier, "", true,
                          "[final question]"},
                    Press{"CtrlFAloneMatchesNothing", Qt::Key_F, Qt::ControlModifier, "\x06", true, "\x06"},
                    Press{"KeypadDoesNotCount", Qt::Key_N, Qt::ControlModifier | Qt::KeypadModifier, "", true,
                          "[new game]"},
                    Press{"PlainLetterIsACharacter", Qt::Key_B, Qt::NoModifier, "b", true, "b"},
                    Press{"CyrillicLetterIsACharacter", Qt::Key_unknown, Qt::NoModifier, "и", true, "и"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Shortcuts, ADisabledFormTakesNoKeys) {
    VirtualRun run;
    kit::Form form({.name = "F", .clientSize = {100, 100}});
    QString seen;
    form.setKeyHandler([&](QChar c) { seen += c; });
    form.add(kit::MenuItemSettings{.shortcut = {Qt::Key_F, Qt::ControlModifier | Qt::AltModifier}})
        .setOnClick([&] { seen += QStringLiteral("[final question]"); });
    form.setEnabled(false);
    run.keyAt(0, form, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    run.typeAt(1, form, QStringLiteral("a"));
    run.clock.runTo(2);
    EXPECT_TRUE(seen.isEmpty());
}

} // namespace
