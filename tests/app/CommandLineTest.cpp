// What the command line asks for, read before anything needs a display.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Action = app::Command::Action;

// Runs each row through the parser and compares the fields of the result one by one. A row spells
// out only what its arguments change and leaves the rest to the defaults below, so it also checks
// that an option does not set a field it has nothing to do with.
TEST(CommandLine, EachFormAsksForItsAction) {
    // The rows fill these fields by position, so a new field belongs at the end: put anywhere
    // else, it would shift the values of the longer rows.
    const struct {
        QStringList arguments;
        Action action;
        // For --check and --export this is the option's own value, for a game the argument that
        // stands alone. After a bare "--" even a name that begins with a dash is taken as a file.
        QString file;
        // Expected only for -platform: the rows with -display and -style leave it false, though
        // those are Qt's options too.
        bool platformGiven = false;
        bool fullScreen = false;
        QString screen = {};
        bool hall = false;
        QString hallAddress = {};
        int hallPort = 0;
        // The 20 seconds expected when --hall comes without --hall-time. The rows with 0, 5 and
        // 120 hold the accepted edges; their refused neighbours 1, 4 and 121 are in the next test.
        int hallTime = 20;
    } cases[] = {
        {{}, Action::Play, {}},
        {{"set.csv"}, Action::Play, "set.csv"},
        {{"--", "-odd name.csv"}, Action::Play, "-odd name.csv"},
        {{"--check", "set.csv"}, Action::Check, "set.csv"},
        {{"--check=set.csv"}, Action::Check, "set.csv"},
        {{"--export", "out.jsonl"}, Action::Export, "out.jsonl"},
        {{"--help"}, Action::Help, {}},
        {{"-h"}, Action::Help, {}},
        {{"--version"}, Action::Version, {}},
        // Qt's own options stay Qt's: their values are not the player's file.
        {{"-platform", "offscreen", "set.csv"}, Action::Play, "set.csv", true},
        {{"-display", ":1", "-reverse"}, Action::Play, {}},
        {{"-style", "fusion", "--check", "set.csv"}, Action::Check, "set.csv"},
        {{"--fullscreen", "set.csv"}, Action::Play, "set.csv", false, true},
        {{"--screen", "HDMI-1", "--fullscreen"}, Action::Play, {}, false, true, "HDMI-1"},
        {{"--screen=list"}, Action::Play, {}, false, false, "list"},
        {{"--hall", "set.csv"}, Action::Play, "set.csv", false, false, {}, true},
        {{"--hall", "--hall-address", "0.0.0.0", "--hall-port", "8090"},
         Action::Play,
         {},
         false,
         false,
         {},
         true,
         "0.0.0.0",
         8090},
        {{"--hall", "--hall-time", "0"}, Action::Play, {}, false, false, {}, true, {}, 0, 0},
        {{"--hall", "--hall-time=5"}, Action::Play, {}, false, false, {}, true, {}, 0, 5},
        {{"--hall", "--hall-time", "120"}, Action::Play, {}, false, false, {}, true, {}, 0, 120},
    };
    for (const auto& c : cases) {
        // The parser gets the list as a program does, with its own name first, so the rows leave
        // the name out.
        const app::Command command = app::parseCommandLine(QStringList{"brannovik"} + c.arguments);
        const std::string where = c.arguments.join(' ').toStdString();
        // The refusal is printed as well, so that a row refused by mistake shows the parser's
        // reason at once.
        EXPECT_EQ(command.action, c.action) << where << ": " << command.refusal.toStdString();
        EXPECT_EQ(command.file, c.file) << where;
        EXPECT_EQ(command.platformGiven, c.platformGiven) << where;
        EXPECT_EQ(command.fullScreen, c.fullScreen) << where;
        EXPECT_EQ(command.screen, c.screen) << where;
        EXPECT_EQ(command.hall, c.hall) << where;
        EXPECT_EQ(command.hallAddress, c.hallAddress) << where;
        EXPECT_EQ(command.hallPort, c.hallPort) << where;
        // Without --hall the voting time is not compared, so this test does not fix what the
        // parser leaves there.
        if (c.hall) {
            EXPECT_EQ(command.hallTime, c.hallTime) << where;
        }
    }
}

// Each row must be refused with exactly the text beside it. A value left out and an empty one have
// different reasons: "--screen" lacks its value, while "--screen=" names an empty screen. Numbers
// must be whole and in range, so "80a" and "20s" fail just as port 65536 does. Options that are
// fine alone are refused for their company: --hall beside --check, or --hall-port without --hall.
TEST(CommandLine, WhatMakesNoSenseIsRefusedWithOneClearReason) {
    const std::pair<QStringList, QString> cases[] = {
        {{"--frobnicate"}, "неизвестный параметр «frobnicate»"},
        {{"--check"}, "после «--check» нужно значение"},
        {{"set.csv", "-platform"}, "после «-platform» нужно значение"},
        {{"--version=1"}, "у «--version» не бывает значения"},
        {{"-reverse=yes"}, "у «-reverse» не бывает значения"},
        {{""}, "пустое имя файла"},
        {{"--check", ""}, "пустое имя файла"},
        {{"--export="}, "пустое имя файла"},
        {{"--check", "a.csv", "--export", "b.csv"}, "--check и --export не работают вместе"},
        {{"--check", "a.csv", "b.csv"}, "лишний аргумент «b.csv»"},
        {{"a.csv", "b.csv"}, "можно назвать только один файл с вопросами, а не 2"},
        {{"--fullscreen=yes"}, "у «--fullscreen» не бывает значения"},
        {{"--screen"}, "после «--screen» нужно значение"},
        {{"--screen="}, "пустое имя экрана"},
        {{"--check", "a.csv", "--fullscreen"}, "--fullscreen — только для игры, не для --check"},
        {{"--export", "a.csv", "--screen", "HDMI-1"}, "--screen — только для игры, не для --export"},
        {{"--check", "a.csv", "--hall"}, "--hall — только для игры, не для --check"},
        {{"--hall=1"}, "у «--hall» не бывает значения"},
        {{"--hall-port", "8080"}, "--hall-port — только вместе с --hall"},
        {{"--hall-address", "127.0.0.1"}, "--hall-address — только вместе с --hall"},
        {{"--hall-time", "20"}, "--hall-time — только вместе с --hall"},
        {{"--hall", "--hall-time", "4"}, "время голосования — 0 или от 5 до 120 секунд, а не «4»"},
        {{"--hall", "--hall-time", "1"}, "время голосования — 0 или от 5 до 120 секунд, а не «1»"},
        {{"--hall", "--hall-time", "121"}, "время голосования — 0 или от 5 до 120 секунд, а не «121»"},
        {{"--hall", "--hall-time", "-5"}, "время голосования — 0 или от 5 до 120 секунд, а не «-5»"},
        {{"--hall", "--hall-time", "20s"}, "время голосования — 0 или от 5 до 120 секунд, а не «20s»"},
        {{"--hall", "--hall-port", "0"}, "порт — число от 1 до 65535, а не «0»"},
        {{"--hall", "--hall-port", "65536"}, "порт — число от 1 до 65535, а не «65536»"},
        {{"--hall", "--hall-port", "80a"}, "порт — число от 1 до 65535, а не «80a»"},
        {{"--hall", "--hall-address", "localhost"}, "«localhost» — не адрес IPv4 вида 192.168.1.5"},
        {{"--hall", "--hall-address", "1.2.3.4; rm -rf /"},
         "«1.2.3.4; rm -rf /» — не адрес IPv4 вида 192.168.1.5"},
    };
    for (const auto& [arguments, reason] : cases) {
        const app::Command command = app::parseCommandLine(QStringList{"brannovik"} + arguments);
        EXPECT_EQ(command.action, Action::Refuse) << arguments.join(' ').toStdString();
        // The whole sentence is compared, with the offending argument quoted in it, so a change of
        // wording in the parser needs the same change in the table.
        EXPECT_EQ(command.refusal, reason);
    }
}

} // namespace
