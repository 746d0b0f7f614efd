/*
 * Logs the number a slider passes in, formatted by a string stream.
 */
#include "game/Scripts/Menu/Polzunok.h"

#include <sstream>

#include "engine/core/engine.h"

void Polzunok::Strelka_drag(float volume) {
  std::ostringstream line;
  line << volume;
  engine().log().write(line.str());
}

HW_SCRIPT(Polzunok, HW_METHOD(Strelka_drag))
