/*
 * Runs the shared steps of using an item on a target. Only the tag test decides the result; each
 * later step is skipped when its object is absent.
 */
#include "game/Scripts/Item_magnit.h"

#include "engine/core/engine.h"
#include "game/Scripts/Inventar.h"
#include "game/Scripts/Inventory_item.h"

bool magnit_prinyat(hw::Engine& engine, hw::GameObject& other, const MagnitPriem& priem) {
  if (!other.compare_tag(priem.teg)) return false;
  if (priem.myFx && priem.Zvuk) priem.myFx->play_one_shot(*priem.Zvuk);
  if (priem.pokazat) priem.pokazat->set_active(true);
  if (priem.flag) *priem.flag = true;
  hw::GameObject* o = engine.find("Inventar");
  if (Inventar* inv = o ? o->get_component<Inventar>() : nullptr) {
    inv->Udalenie(std::string(priem.Kod_knopki));
  } else {
    // The flag is already set by now, so a missing inventory is logged and the result stays true.
    engine.log().error("drop target: no inventory in this scene");
  }
  if (Molnia_begunok* b = find_Molnia_begunok(engine)) b->Zakrytie();
  return true;
}
