/*
 * Finds the Help script at start and, if there is one, sets its obhod_proverok.
 */
#include "game/Scripts/Help/Help_obhod_blokirovok.h"

#include "engine/core/engine.h"

void Help_obhod_blokirovok::on_start() {
  if (hw::GameObject* h = engine().find("Help")) help_ = h->get_component<Help>();
  if (help_) help_->obhod_proverok = true;
}

HW_SCRIPT(Help_obhod_blokirovok, HW_FIELD(help_))
