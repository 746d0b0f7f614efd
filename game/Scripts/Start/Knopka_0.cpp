/*
 * Swaps the button's pictures on press and release, and on release hands over to the
 * Image_autosave component.
 */
#include "game/Scripts/Start/Knopka_0.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Menu_controls.h"

void Knopka_0::on_start() {
  // A reference set in the scene wins over the lookup by name.
  if (image_Autosave) return;
  if (hw::GameObject* o = engine().find("Image_autosave"))
    image_Autosave = o->get_component<Image_autosave>();
}

void Knopka_0::on_press() {
  knopka_look(Knopka_on, Knopka_off, true);
  if (myFx) myFx->play_one_shot(Zvuk);
}

void Knopka_0::on_release() {
  knopka_look(Knopka_on, Knopka_off, false);
  image_Autosave->Mouse();
}

HW_SCRIPT(Knopka_0, HW_FIELD(Knopka_on) HW_FIELD(Knopka_off) HW_FIELD(myFx) HW_FIELD(Zvuk)
                        HW_FIELD(image_Autosave))
