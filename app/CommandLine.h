// The program's command line: what the player asked for, read before anything
// needs a display.
#pragma once

#include "hall/Hall.h"

#include <QString>
#include <QStringList>

namespace app {

struct Command {
    enum class Action {
        Play,    // the game, on the built-in bank or on `file`
        Check,   // check the set `file` and say what is wrong with it
        Export,  // write the built-in bank to `file`
        Help,    // print the usage
        Version, // print the version
        Refuse,  // a command line that makes no sense: `refusal` says why
    };
    Action action = Action::Play;
    QString file;
    QString refusal;
    // Play full screen, on the screen of that name ("list": name the screens).
    bool fullScreen = false;
    QString screen;
    // Open the game to the room's phones; on this address ("": the default
    // route's) and port (0: the first free of 8080..8099).
    bool hall = false;
    QString hallAddress;
    int hallPort = 0;
    // How long the room votes on a question, in seconds (0: until the contestant's answer).
    int hallTime = hall::kDefaultVoteSeconds;
    // Qt's own -platform was given: the display is the platform's business.
    bool platformGiven = false;
};

// Reads `arguments` (the program's name first). Qt's own options (-platform,
// -display and the like) are known and left for Qt.
Command parseCommandLine(const QStringList& arguments);

// The usage text of --help.
QString helpText();

} // namespace app
