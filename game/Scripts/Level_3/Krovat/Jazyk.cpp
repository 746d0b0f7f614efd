/*
 * Turns a touch of the tongue into one button call on the bed panel, chosen by the floor the skull
 * is at. The start handler looks up the panel and the skull once. Each accepted contact then locks
 * the tongue, schedules the release and starts the closing clip before the floor is read.
 */
#include "game/Scripts/Level_3/Krovat/Jazyk.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_3/Cherep/Cherep.h"
#include "game/Scripts/Level_3/Krovat/Gol_level_3_1_4.h"

void Jazyk::on_start() {
  if (cherep_1) anim = cherep_1->get_component<hw::Animator>();
  gol_Level_3_1_4 = engine().find_component<Gol_level_3_1_4>("Gol_level_3_1_4");
  cherep = engine().find_component<Cherep>("Cherep");
  if (!anim || !gol_Level_3_1_4 || !cherep)
    engine().log().error(game_object().name() +
                         ": the tongue is missing the skull or the bed panel");
  blokirovka = false;
}

void Jazyk::on_contact_enter(hw::GameObject& other) {
  // Contacts during the lock are dropped, not queued.
  if (blokirovka || other.tag() != "Probka") return;
  blokirovka = true;
  invoke(&Jazyk::Blokirovka_false, kBlokirovka);
  if (anim) anim->play("Cherep_minus_korotkii");
  // Tested after the lock and the clip, so the jaws shut even when no button can be pressed.
  if (!gol_Level_3_1_4 || !cherep) return;
  Gol_level_3_1_4& g = *gol_Level_3_1_4;
  // Toggle N sits at floor N + 1: floor 3 presses toggle 2.
  switch (cherep->Tekushii_etazh) {
    case 0:
      g.Knopka_enter(knopka_enter.get());
      break;
    case 1:
      g.Knopka_open(knopka_open.get());
      break;
    case 2:
      g.Knopka_1(knopka_1.get());
      break;
    case 3:
      g.Knopka_2(knopka_2.get());
      break;
    case 4:
      g.Knopka_3(knopka_3.get());
      break;
    case 5:
      g.Knopka_4(knopka_4.get());
      break;
    default:
      break;  // the upper floors have no button
  }
}

void Jazyk::Blokirovka_false() { blokirovka = false; }

// clang-format off
HW_SCRIPT(Jazyk,
    HW_FIELD(cherep_1) HW_FIELD(anim) HW_FIELD(gol_Level_3_1_4) HW_FIELD(cherep)
    HW_FIELD(knopka_enter) HW_FIELD(knopka_open) HW_FIELD(knopka_1) HW_FIELD(knopka_2)
    HW_FIELD(knopka_3) HW_FIELD(knopka_4) HW_FIELD(blokirovka)
    HW_METHOD(Blokirovka_false) HW_FINDS("Gol_level_3_1_4") HW_FINDS("Cherep"))
// clang-format on
