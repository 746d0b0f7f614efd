// A marker on the level's obstacles; it has no behaviour of its own.
#pragma once

#include "engine/core/script.h"

class Prepytstvie : public hw::Script {};
