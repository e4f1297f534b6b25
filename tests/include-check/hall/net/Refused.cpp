// clang-format off
// The server knows the rules and nothing above them.
#include "hall/net/Hub.h"
#include "hall/rules/HallRules.h"
#include "hall/HallWindow.h"
#include "game/Game.h"
#include <qrencode.h>
