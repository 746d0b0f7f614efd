#include "game/Scripts/Level_2/Level_2_2/Ini_scene_2_2.h"

#include <utility>

#include "engine/core/engine.h"
#include "game/Scripts/Level_2/Kran_most_obshchee.h"
#include "game/Scripts/Level_2/Level_2_2/Gol_3_l2/Gol_3_l2_start.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kStenkaDelay = 0.3f;
constexpr float kNevidimka = 0.2f;
constexpr float kVBudku = 0.1f;
constexpr float kStenkaVBudke = 0.2f;
constexpr float kKonteiner = 0.2f;
constexpr int32_t kSidit_v_budke = 2;
constexpr int32_t kStoit_v_budke = 3;
constexpr float kBarerX = 5.3f;
constexpr int32_t kPers_2_ushel = 100;
constexpr int32_t kPers_2_v_avto = 110;
constexpr int32_t kSel_v_avto = 11;
constexpr int32_t kUstanovlena = 1;

void Postavit(const hw::Ref<hw::GameObject>& chto, const hw::Ref<hw::GameObject>& kuda) {
  if (chto && kuda) chto->transform().set_position(kuda->transform().position());
}
}  // namespace

void Ini_scene_2_2::on_start() {
  AgScr = find_AgentScript(engine());
  pers_2_B = engine().find_component<Pers_2_b>("Pers_2");
  scenarii_End_Level_2 = engine().find_component<Scenarii_end_level_2>("Scenarii_end");
  invoke(&Ini_scene_2_2::Stenka_start_on, kStenkaDelay);

  const int32_t spawn = Game_data::Gde_poyavitca;
  v_budke_na_starte_ = spawn == kSidit_v_budke || spawn == kStoit_v_budke;
  if (spawn == 1 && AgScr) {
    AgScr->Player_v_tochku(Tochka_1_vhod.get());
    AgScr->Dvizh_k_tochke(Tochka_2_vhod.get());
  } else if (spawn == kSidit_v_budke || spawn == kStoit_v_budke) {
    V_budke(spawn == kSidit_v_budke);
  }

  const int32_t gruz = Game_data::L2_Konteiner_v_greifere;
  if (gruz == kran::kKonteiner) {
    invoke(&Ini_scene_2_2::Konteiner_position, kKonteiner);
    kran::Vid(Greifer.get(), Sr_Greifer_close.get());
  } else if (gruz > kran::kKonteiner) {
    hw::set_active(Konteiner.get(), false);
    kran::Detal_v_greifere(gruz, Greifer.get(), Sr_Greifer_close.get(),
                           {Dvig.get(), Kreslo.get(), Bak.get(), Rul.get()});
  }

  const std::pair<int32_t, hw::Ref<hw::GameObject>*> v_avto[] = {
      {Game_data::L2_Dvig, &Avto_dvig},
      {Game_data::L2_Kreslo, &Avto_kreslo},
      {Game_data::L2_Bak, &Avto_bak},
      {Game_data::L2_Rul, &Avto_rul}};
  for (const auto& [pole, detal] : v_avto)
    if (pole == kUstanovlena) hw::set_active(detal->get(), true);

  if (Game_data::L2_Gol_4_OK && !Game_data::L2_Gol_5_OK && Pers_2) {
    Order_plus(*Pers_2, kPers_2_ushel);
    Postavit(Pers_2, Pers_2_t_1);
  }
  if (Game_data::L2_Gol_4_OK) {
    Postavit(Avto, Tochka_avto);
    if (Barer) {
      const float y = Barer->transform().position().y;
      Barer->transform().set_position(hw::Vec3(kBarerX, y, 0.0f));
    }
  }
  if (Game_data::L2_Gol_5_OK) {
    Postavit(Pers_2, Tochka_sidenie);
    if (pers_2_B) pers_2_B->Etap = kSel_v_avto;
    if (Pers_2) Order_plus(*Pers_2, kPers_2_v_avto);
  }
  if (Game_data::L2_Gol_6_OK && scenarii_End_Level_2) scenarii_End_Level_2->Scenarii();
}

void Ini_scene_2_2::V_budke(bool sidit) {
  hw::set_active(Stenka_stol.get(), false);
  if (anim) anim->play("Gol_3_l2_dver_budka_20");
  // The first door opens only from the floor: for a player who starts up in the cabin it
  // stands open as well, or he could never get down again.
  if (auto* dveri = engine().find_component<Gol_3_l2_start>("Gol_3_l2_start")) {
    dveri->Dver_otkryta = true;
    if (anim) anim->play("Gol_3_l2_dver_20");
  }
  if (AgScr) {
    set_locks(*AgScr, Lock::Both, sidit);
    AgScr->Player_sidit = sidit;
    AgScr->Nevidimka(kNevidimka);
  }
  hw::set_active(Maska_kreslo.get(), sidit);
  if (sidit) {
    invoke(&Ini_scene_2_2::Player_v, kVBudku);
    hw::set_active(Knopki.get(), true);
    hw::set_active(Inventar.get(), false);
  } else {
    invoke(&Ini_scene_2_2::Player_v_2, kVBudku);
    hw::set_active(Knopki.get(), false);
  }
}

void Ini_scene_2_2::Player_v() {
  // Climbed out by the exit button before this came (it switches the crane's buttons off,
  // unseats and frees him beside the cabin): he stays standing there, not put back in the
  // chair off his walkable floor.
  if (!AgScr || !Tochka_budka || !AgScr->Player_sidit) return;
  if (Knopki && !Knopki->active_in_hierarchy()) return;
  AgScr->Player_v_tochku(Tochka_budka.get());
}

void Ini_scene_2_2::Player_v_2() {
  invoke(&Ini_scene_2_2::Stenka_v_budke_inv, kStenkaVBudke);
  if (AgScr && Tochka_budka_stoit) AgScr->Player_v_tochku(Tochka_budka_stoit.get());
}

void Ini_scene_2_2::Stenka_v_budke_inv() { hw::set_active(Stenka_stol.get(), true); }

void Ini_scene_2_2::Konteiner_position() { Postavit(Konteiner, Tochka_zacepa); }

void Ini_scene_2_2::Stenka_start_on() {
  const int32_t spawn = Game_data::Gde_poyavitca;
  hw::set_active(Stenka_start.get(), true);
  // The booth door stood open for a player who started in the cabin, even if he has
  // climbed out by now (the exit button changes the spawn index): walling its doorway
  // would shut him in the booth.
  if (!v_budke_na_starte_) hw::set_active(Stenka_dver.get(), true);
  if (spawn != kSidit_v_budke) hw::set_active(Stenka_stol.get(), true);
}

// clang-format off
HW_SCRIPT(Ini_scene_2_2,
    HW_FIELD(Tochka_1_vhod) HW_FIELD(Tochka_2_vhod) HW_FIELD(Tochka_budka)
    HW_FIELD(Tochka_budka_stoit) HW_FIELD(Tochka_zacepa) HW_FIELD(Konteiner)
    HW_FIELD(Sr_Greifer_close) HW_FIELD(AgScr) HW_FIELD(pers_2_B) HW_FIELD(Greifer)
    HW_FIELD(Stenka_start) HW_FIELD(Stenka_dver) HW_FIELD(Stenka_stol) HW_FIELD(Maska_kreslo)
    HW_FIELD(Knopki) HW_FIELD(anim) HW_FIELD(Dvig) HW_FIELD(Kreslo) HW_FIELD(Bak) HW_FIELD(Rul)
    HW_FIELD(Avto_dvig) HW_FIELD(Avto_kreslo) HW_FIELD(Avto_bak) HW_FIELD(Avto_rul)
    HW_FIELD(Inventar) HW_FIELD(Pers_2_t_1) HW_FIELD(Pers_2) HW_FIELD(Tochka_sidenie)
    HW_FIELD(Tochka_avto) HW_FIELD(Avto) HW_FIELD(Barer)
    HW_FIELD(scenarii_End_Level_2) HW_FINDS("Pers_2") HW_FINDS("Scenarii_end") HW_FINDS("Gol_3_l2_start")
    HW_METHOD(Stenka_start_on) HW_METHOD(Player_v) HW_METHOD(Player_v_2)
    HW_METHOD(Stenka_v_budke_inv) HW_METHOD(Konteiner_position))
// clang-format on
