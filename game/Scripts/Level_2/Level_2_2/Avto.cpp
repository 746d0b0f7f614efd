/*
 * Each contact is matched by tag against a table of four parts, and a match updates the scene
 * objects, the grab and Game_data together. The four Game_data fields are then tested as a whole
 * to decide whether the car is complete.
 */
#include "game/Scripts/Level_2/Level_2_2/Avto.h"

#include <cstdint>

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr int32_t kGreifer_pust = 2;
constexpr int32_t kUstanovlena = 1;
constexpr int32_t kSel_v_avto = 11;
}  // namespace

void Avto::on_start() { pers_2_B = engine().find_component<Pers_2_b>("Pers_2"); }

void Avto::on_contact_enter(hw::GameObject& other) {
  if (engine().find("Gol_6_l2_big(Clone)") || engine().find("Gol_4_l2_big(Clone)")) return;
  // The members are references, so a row acts on the real fields. That is why `pole` can be
  // written through a const row: for "Predmet_1" it changes Game_data::L2_Dvig itself.
  struct Detal {
    const char* teg;
    hw::Ref<hw::GameObject>& ustanovlena;
    hw::Ref<hw::GameObject>& v_greifere;
    int32_t& pole;
  };
  const Detal detali[] = {
      {"Predmet_1", Avto_dvig, Dvig, Game_data::L2_Dvig},
      {"Predmet_2", Avto_kreslo, Kreslo, Game_data::L2_Kreslo},
      {"Predmet_3", Avto_bak, Bak, Game_data::L2_Bak},
      {"Predmet_4", Avto_rul, Rul, Game_data::L2_Rul},
  };
  for (const Detal& d : detali) {
    if (!other.compare_tag(d.teg)) continue;
    if (d.ustanovlena) d.ustanovlena->set_active(true);
    Game_data::L2_Konteiner_v_greifere = kGreifer_pust;
    if (d.v_greifere) d.v_greifere->set_active(false);
    if (Greifer && Sr_Greifer_open)
      if (hw::Sprite* s = Greifer->get_component<hw::Sprite>()) s->take_look(*Sr_Greifer_open);
    d.pole = kUstanovlena;
    myFx->play_one_shot(Zvuk);
  }
  // Reads the stored fields, so the order of the parts does not matter: with engine, seat and tank
  // at 1, the wheel's contact sets L2_Rul and completes the car in the same call.
  if (Game_data::L2_Dvig == kUstanovlena && Game_data::L2_Kreslo == kUstanovlena &&
      Game_data::L2_Bak == kUstanovlena && Game_data::L2_Rul == kUstanovlena) {
    if (pers_2_B) pers_2_B->Etap = kSel_v_avto;
    Game_data::L2_Gol_5_OK = true;
  }
}

// clang-format off
HW_SCRIPT(Avto,
    HW_FIELD(Dvig) HW_FIELD(Kreslo) HW_FIELD(Bak) HW_FIELD(Rul) HW_FIELD(Avto_dvig)
    HW_FIELD(Avto_kreslo) HW_FIELD(Avto_bak) HW_FIELD(Avto_rul) HW_FIELD(Sr_Greifer_open)
    HW_FIELD(Greifer) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(pers_2_B) HW_FINDS("Pers_2"))
// clang-format on
