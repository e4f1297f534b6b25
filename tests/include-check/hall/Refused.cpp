// clang-format off
// The big screen shows the room beside the game: no effects, no socket of its own, no server's inside.
#include "hall/HallScreen.h"
#include "hall/net/HallServer.h"
#include "effects/ScreenEffects.h"
#include "hall/net/detail/Inside.h"
#include <boost/asio.hpp>
#include <qrencode.h>
