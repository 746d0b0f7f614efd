/*
 * Puts scene 9 into the state the game record asks for, in one pass at start. It looks up the
 * scales and the crane, then reads L2_Konteiner_v_greifere to choose between a container still to
 * come, one hanging in the grab and one already set down. The solved flag of the scales is applied
 * around that choice: the lock before it, the parts at the stand after it. Shelf calls are refused
 * while the scales are locked, so the order of opening and locking matters.
 */
#include "game/Scripts/Level_2/Level_2_3/Ini_scene_2_3.h"

#include <utility>

#include "engine/core/engine.h"
#include "game/Scripts/Level_2/Kran_most_obshchee.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kEndDelay = 5.0f;
constexpr float kRazblokirovka = 3.0f;
constexpr size_t kKonteiner_23 = 23;
}  // namespace

void Ini_scene_2_3::Blokirovka_vesov(bool on) {
  if (gol_5_L2_3) gol_5_L2_3->Blokirovka = on;
}

void Ini_scene_2_3::Konteiner_23_nevidim(bool vykl) {
  // The puzzle fills its list at its own start, so a list of 23 or fewer means there is no
  // container 23 to hide yet.
  if (!gol_5_L2_3 || gol_5_L2_3->Konteiner.size() <= kKonteiner_23) return;
  hw::GameObject* k23 = gol_5_L2_3->Konteiner[kKonteiner_23].get();
  if (!k23) return;
  // Zero alpha hides the container but leaves it in place: its position is the mark the crane
  // lowers onto, and the crane sets the alpha back to 1 there.
  for (hw::Sprite* s : k23->get_components_in_children<hw::Sprite>()) s->color.a = 0.0f;
  if (vykl) k23->set_active(false);
}

void Ini_scene_2_3::on_start() {
  gol_5_L2_3 = engine().find_component<Gol_5_l2_3>("Gol_5_l2_3");
  kran_Most_2_3 = engine().find_component<Kran_most_2_3>("Kran");

  if (Game_data::L2_Gol_6_OK) {
    Blokirovka_vesov(true);
    hw::set_active(Knopki.get(), false);
    hw::set_active(Scenatii_end.get(), true);
    invoke(&Ini_scene_2_3::End_level_2, kEndDelay);
    return;
  }
  if (Game_data::L2_Gol_vesy_OK) Blokirovka_vesov(true);

  const int32_t gruz = Game_data::L2_Konteiner_v_greifere;
  if (gruz == kran::kPusto || gruz == kran::kKonteiner) {
    const bool v_greifere = gruz == kran::kKonteiner;
    if (v_greifere) hw::set_active(Konteiner.get(), true);
    // The shelf has to be opened before the lock at the end of this branch, since a locked puzzle
    // refuses the call.
    if (gol_5_L2_3) gol_5_L2_3->Polka_otktytie(Polka_2.get());
    if (v_greifere) kran::Vid(Greifer.get(), Sr_Greifer_close.get());
    if (anim) anim->play("Strela_vydvigaetsy");
    Konteiner_23_nevidim(!v_greifere);
    Blokirovka_vesov(true);
  } else if (gruz > kran::kKonteiner) {
    Blokirovka_vesov(true);
    if (kran_Most_2_3) kran_Most_2_3->Blokirovka = true;
    invoke(&Ini_scene_2_3::Blocirovka_false, kRazblokirovka);
    if (anim_vesy) {
      anim_vesy->play("Vesy_spusk");
      anim_vesy->play("Gol_5_l2_3_Vesy_lampa");
    }
    if (anim_help) anim_help->play("Help_conteiner");
    if (myFx) myFx->play_one_shot(Zvuk);
    kran::Detal_v_greifere(gruz, Greifer.get(), Sr_Greifer_close.get(),
                           {Dvig.get(), Kreslo.get(), Bak.get(), Rul.get()});
  }

  if (!Game_data::L2_Gol_vesy_OK) return;
  // A field of 0 means the part has not been taken; the grab writes 2 when it takes one. With
  // L2_Dvig at 2 and the other three at 0, the seat, tank and steering wheel are switched on and
  // the engine is left as it is.
  const std::pair<int32_t, hw::Ref<hw::GameObject>*> u_stoiki[] = {
      {Game_data::L2_Dvig, &Avto_dvig},
      {Game_data::L2_Kreslo, &Avto_kreslo},
      {Game_data::L2_Bak, &Avto_bak},
      {Game_data::L2_Rul, &Avto_rul}};
  for (const auto& [pole, detal] : u_stoiki)
    if (pole == 0) hw::set_active(detal->get(), true);
  if (anim) anim->play("Strela_vydvigaetsy_2");
}

void Ini_scene_2_3::End_level_2() {}

void Ini_scene_2_3::Blocirovka_false() {
  Blokirovka_vesov(false);
  if (kran_Most_2_3) kran_Most_2_3->Blokirovka = false;
}

// clang-format off
HW_SCRIPT(Ini_scene_2_3,
    HW_FIELD(Sr_Greifer_close) HW_FIELD(Greifer) HW_FIELD(gol_5_L2_3) HW_FIELD(kran_Most_2_3)
    HW_FIELD(Polka_2) HW_FIELD(anim) HW_FIELD(anim_vesy) HW_FIELD(anim_help)
    HW_FIELD(Tochka_zacepa) HW_FIELD(Konteiner) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Dvig)
    HW_FIELD(Kreslo) HW_FIELD(Bak) HW_FIELD(Rul) HW_FIELD(Avto_dvig) HW_FIELD(Avto_kreslo)
    HW_FIELD(Avto_bak) HW_FIELD(Avto_rul) HW_FIELD(Knopki) HW_FIELD(Scenatii_end)
    HW_FINDS("Gol_5_l2_3") HW_FINDS("Kran") HW_METHOD(End_level_2) HW_METHOD(Blocirovka_false))
// clang-format on
