/*
 * Holds the state of one board and passes itself to the provoda functions, which do the wire work;
 * red, blue and green pick the wire meant. Each frame runs Kadr_do_pobedy, then either handles the
 * win or goes on to Kadr_posle_pobedy. Winning and the exit button both end in Razrushenie after
 * 0.2 s, but only the button's path gives the player back here.
 */
#include "game/Scripts/Level_2/Gol_1_l2/Gol_1_l2.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_2/Gol_1_l2/Provoda.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

namespace {
constexpr float kVyhod = 0.2f;
}  // namespace

void Gol_1_l2::on_start() {
  // The board is a copy spawned by the pillar, so it looks its partners up in the scene when it
  // starts.
  if (hw::GameObject* stolb = engine().find("Gol_1_l2_start"))
    gol_1_L2_Start = stolb->get_component<Gol_1_l2_start>();
  AgScr = find_AgentScript(engine());
  provoda::Start(*this);
}

void Gol_1_l2::on_frame() {
  provoda::Kadr_do_pobedy(*this);
  if (provoda::Vse_podkluchen(*this)) {
    // The board stays for another 0.2 s after the win, about 12 frames at 60 per second; without
    // this flag each of them would report the achievement and play the sound again. If the flag is
    // already up when the third wire connects, no win is recorded.
    if (Korotkoe_zamykanie_odin_raz) return;
    Game_data::L2_Gol_1_OK = true;
    report_achievement(engine(), "ACHIEVEMENT_1st_LEVEL_ELECTR");
    Korotkoe_zamykanie_odin_raz = true;
    myFx->play_one_shot(Zvuk_3);
    if (gol_1_L2_Start) gol_1_L2_Start->Gol_1_l2_OK();
    invoke(&Gol_1_l2::Exit_Gol1_l2_var_2, kVyhod);
    return;
  }
  provoda::Kadr_posle_pobedy(*this);
}

// The red wire's methods carry no colour in their names: Provod0 here, and the plain
// Unichtozhenie_provoda with Tails below.
void Gol_1_l2::Provod0_drag() { provoda::Drag(*this, provoda::red(*this)); }
void Gol_1_l2::Provod_drag_blue() { provoda::Drag(*this, provoda::blue(*this)); }
void Gol_1_l2::Provod_drag_green() { provoda::Drag(*this, provoda::green(*this)); }
void Gol_1_l2::Provod0_drop() { provoda::Drop(*this, provoda::red(*this)); }
void Gol_1_l2::Provod_drop_blue() { provoda::Drop(*this, provoda::blue(*this)); }
void Gol_1_l2::Provod_drop_green() { provoda::Drop(*this, provoda::green(*this)); }

void Gol_1_l2::Unichtozhenie_provoda() { start_routine(Unichtozhenie(Tails)); }
void Gol_1_l2::Unichtozhenie_provoda_blue() { start_routine(Unichtozhenie(Tails_blue)); }
void Gol_1_l2::Unichtozhenie_provoda_green() { start_routine(Unichtozhenie(Tails_green)); }

// The list comes by reference, so the wire's own vector is handed on, not a copy.
hw::Routine Gol_1_l2::Unichtozhenie(std::vector<hw::Ref<hw::GameObject>>& list) {
  return provoda::Unichtozhenie(*this, list);
}

void Gol_1_l2::Exit_gol() {
  if (Exit_knopka_on) Exit_knopka_on->set_active(false);
  if (Exit_knopka_off) Exit_knopka_off->set_active(true);
  myFx->play_one_shot(Zvuk_3);
  invoke(&Gol_1_l2::Exit_Gol1_l2, kVyhod);
}

void Gol_1_l2::Exit_Gol1_l2() {
  if (AgScr) {
    AgScr->Stop_player = false;
    AgScr->Otkluchit_lev_kn = false;
  }
  provoda::Razrushenie(*this);
}

// Leaves the controller's locks alone: the pillar clears them 1 s after the win, 0.8 s after this
// call.
void Gol_1_l2::Exit_Gol1_l2_var_2() { provoda::Razrushenie(*this); }

// clang-format off
HW_SCRIPT(Gol_1_l2,
    HW_FIELD(Tails) HW_FIELD(BonePrefab) HW_FIELD(Tails_blue) HW_FIELD(BonePrefab_blue)
    HW_FIELD(Tails_green) HW_FIELD(BonePrefab_green) HW_FIELD(provod_red)
    HW_FIELD(provod_red_end) HW_FIELD(provod_blue) HW_FIELD(provod_blue_end)
    HW_FIELD(provod_green) HW_FIELD(provod_green_end) HW_FIELD(sryv_provoda)
    HW_FIELD(sryv_provoda_blue) HW_FIELD(sryv_provoda_green) HW_FIELD(qua) HW_FIELD(qua_blue)
    HW_FIELD(qua_green) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_2) HW_FIELD(Zvuk_3)
    HW_FIELD(Zvuk_4) HW_FIELD(Red_ok) HW_FIELD(Blue_ok) HW_FIELD(Green_ok)
    HW_FIELD(Red_coordinaty) HW_FIELD(Blue_coordinaty) HW_FIELD(Green_coordinaty)
    HW_FIELD(Korotkoe_zamykanie) HW_FIELD(Korotkoe_zamykanie_odin_raz) HW_FIELD(Lampa_red)
    HW_FIELD(Lampa_blue) HW_FIELD(Lampa_green) HW_FIELD(Exit_knopka_on)
    HW_FIELD(Exit_knopka_off) HW_FIELD(gol_1_L2_Start) HW_FIELD(AgScr) HW_FIELD(Granicy)
    HW_FIELD(i)
    HW_METHOD(Provod0_drag) HW_METHOD(Provod_drag_blue) HW_METHOD(Provod_drag_green)
    HW_METHOD(Provod0_drop) HW_METHOD(Provod_drop_blue) HW_METHOD(Provod_drop_green)
    HW_METHOD(Unichtozhenie_provoda) HW_METHOD(Unichtozhenie_provoda_blue)
    HW_METHOD(Unichtozhenie_provoda_green) HW_METHOD(Exit_gol) HW_METHOD(Exit_Gol1_l2)
    HW_METHOD(Exit_Gol1_l2_var_2))
// clang-format on
