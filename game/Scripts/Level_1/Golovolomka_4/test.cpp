/*
 * Looks up Kran_magnit by object name at start and forwards a press to it, doing nothing if the
 * lookup failed.
 */
#include "game/Scripts/Level_1/Golovolomka_4/test.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_1/Golovolomka_4/Kran_magnit.h"

void test::on_start() {
  if (hw::GameObject* o = engine().find("Kran_magnit"))
    Kran_Magn_ = o->get_component<Kran_magnit>();
}

void test::on_press() {
  if (Kran_Magn_) Kran_Magn_->Zapusk_cherta_1();
}

HW_SCRIPT(test, HW_FIELD(Kran_Magn_))
