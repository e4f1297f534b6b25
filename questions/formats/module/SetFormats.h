// The readers and writers of set files as the program reaches them: in a module
// of their own beside the program, loaded at the first set file named, so that
// the libraries they need (libzip, libxlsxwriter, libcsv, uchardet, and libzip's
// libcrypto) cost a plain game's start nothing. Tests, fuzzers and tools link
// them directly.
#pragma once

#include "questions/QuestionSet.h"
#include "questions/SetReading.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace questions {

// What the module hands over: the two entry points of SetReader.h and SetWriter.h.
struct SetFormats {
    SetReading (*readSet)(QByteArrayView bytes);
    std::optional<QString> (*exportSet)(const QString& path, const QuestionSet& set);
};

// The module's file, in the program's own folder, and its one exported
// function, which returns its table.
inline constexpr char kSetFormatsModule[] = "brannovik-setformats.so";
inline constexpr char kSetFormatsEntry[] = "brannovik_set_formats";

} // namespace questions
