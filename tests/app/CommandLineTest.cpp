// What the command line asks for, read before anything needs a display.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Action = app::Command::Action;

TEST(CommandLine, EachFormAsksForItsAction) {
    const struct {
        QStringList arguments;
        Action action;
        QString file;
        bool platformGiven = false;
        bool fullScreen = false;
        QString screen = {};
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
    };
    for (const auto& c : cases) {
        const app::Command command = app::parseCommandLine(QStringList{"brannovik"} + c.arguments);
        const std::string where = c.arguments.join(' ').toStdString();
        EXPECT_EQ(command.action, c.action) << where << ": " << command.refusal.toStdString();
        EXPECT_EQ(command.file, c.file) << where;
        EXPECT_EQ(command.platformGiven, c.platformGiven) << where;
        EXPECT_EQ(command.fullScreen, c.fullScreen) << where;
        EXPECT_EQ(command.screen, c.screen) << where;
    }
}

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
    };
    for (const auto& [arguments, reason] : cases) {
        const app::Command command = app::parseCommandLine(QStringList{"brannovik"} + arguments);
        EXPECT_EQ(command.action, Action::Refuse) << arguments.join(' ').toStdString();
        EXPECT_EQ(command.refusal, reason);
    }
}

} // namespace
