// Menu shortcuts act before a key becomes a character; a key held with Ctrl or
// Alt never becomes one; Alt+F4 closes a window with a close box.
#include "support/VirtualRun.h"

#include <gtest/gtest.h>

using testing_support::VirtualRun;

namespace {

// One key press as the platform would report it, and the trace it must leave. `text` is given
// apart from `key` because a platform may attach text to a press that must not count as typing.
struct Press {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    bool newGameEnabled;
    // Menu clicks append a bracketed tag and typed characters append themselves, so this one
    // string tells which route ran and that the other did not. Empty means that neither handler
    // heard of the key.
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

    // The press is due at 0 ms of virtual time; running to 1 carries the clock past it, so `seen`
    // is final when it is compared.
    run.keyAt(0, form, press.key, press.modifiers, QString::fromUtf8(press.text));
    run.clock.runTo(1);
    EXPECT_EQ(seen, QString::fromUtf8(press.seen));
}

// Shift added to Ctrl+N breaks the match, while the keypad flag is left out of the comparison. A
// disabled item still uses up its key: no click, and no character from the text either. The lambda
// supplies the test names, which googletest wants unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, Shortcuts,
    testing::Values(Press{"CtrlNEnabledRuns", Qt::Key_N, Qt::ControlModifier, "\x0e", true, "[new game]"},
                    Press{"CtrlNDisabledIsSwallowed", Qt::Key_N, Qt::ControlModifier, "\x0e", false, ""},
                    Press{"CtrlShiftNMatchesNothing", Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier,
                          "\x0e", true, ""},
                    Press{"CtrlAltF", Qt::Key_F, Qt::ControlModifier | Qt::AltModifier, "", true,
                          "[final question]"},
                    Press{"CtrlFAloneMatchesNothing", Qt::Key_F, Qt::ControlModifier, "\x06", true, ""},
                    Press{"KeypadDoesNotCount", Qt::Key_N, Qt::ControlModifier | Qt::KeypadModifier, "", true,
                          "[new game]"},
                    Press{"PlainLetterIsACharacter", Qt::Key_B, Qt::NoModifier, "b", true, "b"},
                    Press{"ShiftLetterIsACapital", Qt::Key_B, Qt::ShiftModifier, "B", true, "B"},
                    Press{"KeypadDigitIsACharacter", Qt::Key_2, Qt::KeypadModifier, "2", true, "2"},
                    // X11 gives these a text; the old desktop made no character of them.
                    Press{"AltLetterIsNoCharacter", Qt::Key_B, Qt::AltModifier, "b", true, ""},
                    Press{"AltCyrillicLetterIsNoCharacter", Qt::Key_unknown, Qt::AltModifier, "и", true, ""},
                    Press{"CtrlLetterIsNoCharacter", Qt::Key_B, Qt::ControlModifier, "\x02", true, ""},
                    Press{"CyrillicLetterIsACharacter", Qt::Key_unknown, Qt::NoModifier, "и", true, "и"}),
    [](const auto& info) { return std::string(info.param.name); });

// Where no window manager takes Alt+F4, a window with a close box closes itself
// on it, as on a close request: after the chain that runs.
TEST(CloseKey, AltF4ClosesAWindowWithACloseBoxOnceTheRunningChainEnds) {
    // Both conditions are needed: the first row has Alt and a close box, and each other row lacks
    // one of them.
    const struct {
        const char* name;
        kit::Frame frame;
        Qt::KeyboardModifiers modifiers;
        bool closes;
    } cases[] = {
        {"Alt+F4, close box", kit::Frame::CloseBoxOnly, Qt::AltModifier, true},
        {"F4, close box", kit::Frame::CloseBoxOnly, Qt::NoModifier, false},
        {"Ctrl+F4, close box", kit::Frame::CloseBoxOnly, Qt::ControlModifier, false},
        {"Alt+F4, no buttons", kit::Frame::NoButtons, Qt::AltModifier, false},
    };
    for (const auto& c : cases) {
        VirtualRun run;
        kit::Form form({.name = "F", .clientSize = {100, 100}, .frame = c.frame});
        form.show();
        // Starts false, so a chain that never gets past its pause fails the check as well.
        bool shownWhenTheChainEnded = false;
        // The chain pauses from 0 to 1000 ms and the key comes at 500, in the middle of it. The
        // window must still be shown when the pause returns, and must be gone by 2000 only where
        // the case says so.
        run.clock.at(0, [&] {
            run.app.loop().post([&] {
                kit::pause(1000);
                shownWhenTheChainEnded = form.shown();
            });
        });
        run.keyAt(500, form, Qt::Key_F4, c.modifiers);
        run.clock.runTo(2000);
        EXPECT_TRUE(shownWhenTheChainEnded) << c.name;
        EXPECT_EQ(form.shown(), !c.closes) << c.name;
    }
}

TEST(Shortcuts, ADisabledFormTakesNoKeys) {
    VirtualRun run;
    kit::Form form({.name = "F", .clientSize = {100, 100}});
    QString seen;
    form.setKeyHandler([&](QChar c) { seen += c; });
    // The item is enabled by default, as the CtrlAltF case above shows, so only the form's own
    // state can hold the click back.
    form.add(kit::MenuItemSettings{.shortcut = {Qt::Key_F, Qt::ControlModifier | Qt::AltModifier}})
        .setOnClick([&] { seen += QStringLiteral("[final question]"); });
    form.setEnabled(false);
    run.keyAt(0, form, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    // A plain letter tries the character route after the shortcut has tried the menu route; a
    // disabled form must stop both.
    run.typeAt(1, form, QStringLiteral("a"));
    run.clock.runTo(2);
    EXPECT_TRUE(seen.isEmpty());
}

} // namespace
