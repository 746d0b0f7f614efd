// A marker script on the menu's options panel. It has no behaviour.
#pragma once

#include "engine/core/script.h"

class Nasrojka : public hw::Script {};
