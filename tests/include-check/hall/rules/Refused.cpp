// clang-format off
// The room's rules know no window, no network and no game.
#include "hall/rules/HallRules.h"
#include "ui/TForm1.h"
#include "hall/net/Hub.h"
#include "hall/HallScreen.h"
#include <boost/beast/websocket.hpp>
#include <unicode/uspoof.h>
