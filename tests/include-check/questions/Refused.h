// clang-format off
// The question set's shape sits at the bottom: it includes nothing of the game, the window or the readers.
#pragma once
#include "questions/SetShape.h"
#include "ui/TForm1.h"
#include "questions/formats/CsvReader.h"
#include <csv.h>
