// clang-format off
// One of each include kit may not have; the include check names every one by its line.
#pragma once
const char* marks = "a;b[c]\\";

#include "game/Game.h"
#include "Form.h"
#include <gtest/gtest.h>

  #  include <csv.h>
#include <X11/Xlib.h>
#include OTHER_HEADER
#include <gsl/gsl>
