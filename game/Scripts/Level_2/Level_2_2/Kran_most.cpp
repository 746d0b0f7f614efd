/*
 * Steps the crane once per frame as two state machines: Deystvie selects trolley or grab, and
 * Deystvie_Gre is the stage of the grab's cycle. Each movement goes through Shag, whose returned
 * distance, compared with kPriehal, decides when a stage or a drive ends. What the grab holds is
 * kept in Game_data rather than here, so it outlasts the scene change at the right end.
 */
#include "game/Scripts/Level_2/Level_2_2/Kran_most.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kZacep = 0.2f;   // the hook point this close to the container catches it
constexpr float kStenka = 0.2f;  // the cabin wall comes back after the player stood up
constexpr int32_t kVstal = 1;    // spawn index: standing in scene 8
constexpr int32_t kVniz = 0;     // Deystvie_Gre: the grab goes down
constexpr int32_t kZakryt = 1;   //               closes on its load
constexpr int32_t kVverh = 2;    //               goes up
constexpr int32_t kGotovo = 3;   //               done
}  // namespace

void Kran_most::on_start() {
  speed = kran::kSpeed;
  AgScr = find_AgentScript(engine());
}

bool Kran_most::Greifer_v_zone() const {
  return Greifer && Pra_ogran_gre &&
         Greifer->transform().position().x <= Pra_ogran_gre->transform().position().x;
}

// Must follow Shag in the same frame, or the container would trail one step behind the hook. An
// empty grab or one with a part is left alone, so callers need no test of their own.
void Kran_most::Konteiner_na_kryuk() {
  if (Game_data::L2_Konteiner_v_greifere == kran::kKonteiner) Na_kryuk(Konteiner.get());
}

void Kran_most::on_frame() {
  // The grab's cycle is stepped ahead of the lock test, so it runs on while Blokirovka is set; the
  // trolley does not.
  if (Deystvie == kran::kGreifer) Cikl_greifera();
  if (Blokirovka) return;
  if (Deystvie == kran::kVpravo) {
    const float ostalos = Shag(Motor, Pra_ogran);
    Konteiner_na_kryuk();
    if (ostalos < kran::kPriehal) {
      engine().load_scene(Scenes::kLevel2Third);
      // Cleared together with the load request, so a further frame of this object would not ask
      // for the scene again.
      Deystvie = kran::kStoit;
    }
  }
  if (Deystvie == kran::kVlevo) {
    const float ostalos = Shag(Motor, Lev_ogran);
    Konteiner_na_kryuk();
    if (ostalos < kran::kPriehal) {
      Deystvie = kran::kStoit;
      Zvuk_motora_vykl = true;
      Motor_stop();
    }
  }
}

void Kran_most::Cikl_greifera() {
  switch (Deystvie_Gre) {
    case kVniz: {
      const float ostalos = Shag(Greifer, Niz_ogran);
      // Only an empty grab catches. Writing kKonteiner makes this condition false at once, so the
      // sound plays a single time.
      if (Game_data::L2_Konteiner_v_greifere == kran::kPusto &&
          Ot_kryuka(Konteiner.get()) < kZacep) {
        Game_data::L2_Konteiner_v_greifere = kran::kKonteiner;
        Igrat(Zvuk_5);
      }
      // Called after the catch, so a container just caught jumps to the hook point in this same
      // frame.
      Konteiner_na_kryuk();
      if (ostalos < kran::kPriehal) Deystvie_Gre = kZakryt;
      break;
    }
    // This stage lasts one frame, and the grab goes up even when it caught nothing.
    case kZakryt:
      if (Game_data::L2_Konteiner_v_greifere == kran::kKonteiner)
        kran::Vid(Greifer.get(), Sr_Greifer_close.get());
      Deystvie_Gre = kVverh;
      break;
    case kVverh: {
      const float ostalos = Shag(Greifer, Verh_ogran);
      Konteiner_na_kryuk();
      if (ostalos < kran::kPriehal) Deystvie_Gre = kGotovo;
      break;
    }
    case kGotovo:
      Konec_cikla();
      break;
    default:
      break;
  }
}

void Kran_most::Knopka_exit_Up(hw::GameObject* button) {
  if (Blokirovka) return;
  kran::Vid(button, Sr_knopka_exit_off.get());
  // Kran_start::Player_deistvie looks at these buttons: once they are off, a seating still waiting
  // on its 0.2 s timer is dropped.
  hw::set_active(Knopki.get(), false);
  if (AgScr) {
    // Cleared before the idle animation, because Kran_start::on_frame restarts the seated pose for
    // as long as this flag is set.
    AgScr->Player_sidit = false;
    release_player(*AgScr);
    if (Tochka_stoit) AgScr->Player_v_tochku(Tochka_stoit.get());
    AgScr->Idle_animacia();
  }
  invoke(&Kran_most::Stenka_set_active, kStenka);
  hw::set_active(Inventar.get(), true);
  Game_data::Gde_poyavitca = kVstal;
}

void Kran_most::Stenka_set_active() {
  hw::set_active(Stenka.get(), true);
  hw::set_active(Kreslo_maska.get(), false);
}

// clang-format off
HW_SCRIPT(Kran_most,
    KRAN_SPRAITY KRAN_POLE(myFx) KRAN_POLE(Zvuk) KRAN_POLE(Zvuk_2) KRAN_POLE(Zvuk_3)
    KRAN_POLE(Zvuk_4) KRAN_POLE(Zvuk_5) KRAN_POLE(Motor) KRAN_POLE(Greifer) KRAN_POLE(Knopka_gre)
    HW_FIELD(Knopki) KRAN_POLE(speed) KRAN_POLE(Lev_ogran) KRAN_POLE(Pra_ogran)
    KRAN_POLE(Pra_ogran_gre) KRAN_POLE(Niz_ogran) KRAN_POLE(Verh_ogran) KRAN_POLE(Deystvie)
    KRAN_POLE(Deystvie_Gre) KRAN_POLE(Blokirovka) HW_FIELD(AgScr) HW_FIELD(Stenka)
    HW_FIELD(Kreslo_maska) HW_FIELD(Tochka_stoit) KRAN_POLE(Zvuk_motora_vykl) KRAN_POLE(Konteiner)
    KRAN_POLE(Tochka_zacepa) HW_FIELD(Inventar) HW_FIELD(player)
    KRAN_KNOPKI HW_METHOD(Stenka_set_active))
// clang-format on
