/*
 * Builds the application object and the program from one set of settings; the title is set only
 * after both exist.
 */
#include "app/RunningProgram.h"

namespace app {

QString builtMakerAddress() {
    return QStringLiteral(BRANNOVIK_MAKER_URL);
}

RunningProgram::RunningProgram(const ProgramSettings& settings)
    : application(settings.clock, settings.report, settings.random, settings.slotFolder),
      program(settings.makerAddress, settings.questions) {
    application.setTitle(kApplicationTitle);
}

} // namespace app
