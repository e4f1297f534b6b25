// The module of the set files' readers and writers (SetFormats.h).
#include "questions/formats/SetReader.h"
#include "questions/formats/SetWriter.h"
#include "questions/formats/module/SetFormats.h"

extern "C" __attribute__((visibility("default"))) const questions::SetFormats* brannovik_set_formats() {
    static constexpr questions::SetFormats formats{&questions::readSet, &questions::exportSet};
    return &formats;
}
