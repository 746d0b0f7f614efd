/*
 * Judges each container by its number in Gol_5_l2_3 and keeps progress in the active state of the
 * four part objects, with no counter of its own. Accepting a container switches its part on and
 * then checks all four; a wrong one schedules the return to scene 8.
 */
#include "game/Scripts/Level_2/Level_2_3/Chetyre_konteinera.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

namespace {
constexpr float kVyhod = 0.5f;
constexpr int32_t kVstal_v_budke = 3;
}  // namespace

void Chetyre_konteinera::on_start() {
  gol_5_L2_3 = engine().find_component<Gol_5_l2_3>("Gol_5_l2_3");
}

void Chetyre_konteinera::on_contact_enter(hw::GameObject& other) {
  if (Game_data::L2_Gol_vesy_OK || !other.compare_tag("Predmet_1") || !gol_5_L2_3) return;
  // The container that came onto the stand is the one judged, never another that merely
  // lies nearby.
  const int32_t k = gol_5_L2_3->Nomer(&other);
  // A tagged object that is not in the puzzle's list gets -1 and counts as a wrong container.
  if (k >= 0 && gol_5_L2_3->Tyazhelyi(static_cast<size_t>(k))) {
    // The order of this array is the order of the shelves. With eight containers per shelf, number
    // 19 gives 19 / 8 = 2, the engine.
    const hw::Ref<hw::GameObject>* detal[] = {&Kreslo, &Rul, &Dvig, &Bak};
    hw::set_active(detal[k / Gol_5_l2_3::kVPolke]->get(), true);
    other.set_active(false);
    // Has to come after the part is switched on, since the check reads the parts' own active
    // flags.
    Proverka_vse();
    if (myFx) myFx->play_one_shot(Zvuk_3);
    return;
  }
  if (myFx) myFx->play_one_shot(Zvuk);
  invoke(&Chetyre_konteinera::Vyhod_na_level_2_2, kVyhod);
}

void Chetyre_konteinera::Proverka_vse() {
  auto on = [](const hw::Ref<hw::GameObject>& o) { return o && o->active_self(); };
  if (!(on(Dvig) && on(Kreslo) && on(Bak) && on(Rul))) return;
  // Besides recording the result, this flag makes later contacts return early and stops dragging
  // and weighing in Gol_5_l2_3.
  Game_data::L2_Gol_vesy_OK = true;
  report_achievement(engine(), "ACHIEVEMENT_GENIUS");
  if (myFx) myFx->play_one_shot(Zvuk_2);
  if (anim) anim->play("Strela_vydvigaetsy_2");
}

void Chetyre_konteinera::Vyhod_na_level_2_2() {
  Game_data::Gde_poyavitca = kVstal_v_budke;
  engine().load_scene(Scenes::kLevel2Second);
}

// clang-format off
HW_SCRIPT(Chetyre_konteinera,
    HW_FIELD(Dvig) HW_FIELD(Kreslo) HW_FIELD(Bak) HW_FIELD(Rul) HW_FIELD(gol_5_L2_3) HW_FIELD(myFx)
    HW_FIELD(Zvuk) HW_FIELD(Zvuk_2) HW_FIELD(Zvuk_3) HW_FIELD(anim) HW_FINDS("Gol_5_l2_3")
    HW_METHOD(Vyhod_na_level_2_2))
// clang-format on
