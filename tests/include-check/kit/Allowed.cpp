// clang-format off
// Every kind of header kit may include: the include check finds nothing here.
#include "kit/Form.h"
#include "kit/detail/FormWidget.h"

#include <QString>
#include <QtCore/QString>
#include <QtGui/private/qguiapplication_p.h>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>
  #  include <vector>
// #include "game/Game.h" is only a comment
