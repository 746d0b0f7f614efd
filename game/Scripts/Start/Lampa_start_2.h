// A decorative lamp of the start screen; it only marks the lamp and does
// nothing.
#pragma once

#include "engine/core/script.h"

class Lampa_start_2 : public hw::Script {};
