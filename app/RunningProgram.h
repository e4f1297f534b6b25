// The one place a run of the program is put together, from its settings: the
// program itself, its tests and its benchmarks all build it here.
#pragma once

#include "app/Program.h"
#include "game/QuestionSet.h"
#include "kit/Application.h"

namespace kit {
class Clock;
class ErrorReport;
} // namespace kit

namespace app {

// The application's title: the taskbar's name for it and the error box's caption.
inline const QString kApplicationTitle = QStringLiteral("Бранновик");

// The maker's web page as the build sets it.
QString builtMakerAddress();

struct ProgramSettings {
    kit::Clock& clock;
    kit::ErrorReport& report;
    kit::Random random;
    // The questions to play; they outlive the run. The built-in bank unless the
    // player named a set of their own.
    const game::QuestionSet& questions = game::builtInQuestions();
    // The folder the slot bitmaps are read from.
    QString slotFolder;
    // The maker's web page, shown and opened by the rules window, named by the credits.
    QString makerAddress = builtMakerAddress();
};

class RunningProgram {
  public:
    // Creates the application object, then the windows with their game (the
    // main window's FormCreate runs here).
    explicit RunningProgram(const ProgramSettings& settings);

    kit::Application application;
    Program program;
};

} // namespace app
