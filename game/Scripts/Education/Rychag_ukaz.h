// Marks the tutorial's pointer arrows; the pointers are shown and hidden by the scripts
// that own the steps they point at.
#pragma once

#include "engine/core/script.h"

class Rychag_ukaz : public hw::Script {};
