// Marks the scene's global 2D light ("Global Light 2D"), which scripts look up by name to
// dim or brighten the scene. It has no behaviour of its own.
#pragma once

#include "engine/core/script.h"

class Global_Light_2D : public hw::Script {};
