// clang-format off
// kit's inside is kit's alone.
#include "kit/Form.h"
#include "kit/detail/FormWidget.h"
