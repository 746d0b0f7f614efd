#include "game/Scripts/Education/Sumka.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kFlyIn = 8.0f;
constexpr float kTapLock = 0.2f;
constexpr float kVanish = 0.25f;
}  // namespace

void Sumka::on_start() {
  AgScr = find_AgentScript(engine());
  player = engine().find_with_tag("Player");
  Zaderzhka_blokirovki = 1.0f;
  inventar->set_active(false);
  // A new game starts with an empty inventory even if an earlier game of this run left
  // items. It is emptied here, before anything of this scene can be picked up, and not
  // when the bag is taken: the lever, the wing and the glasses are needed to leave the
  // tutorial, and clearing later would destroy any of them already taken. With no list
  // yet (the first game of the run) there is nothing to empty.
  inventar_script = inventar->get_component<Inventar>();
  if (!inventar_script) throw hw::MissingReferenceError("\"Inventar\" has no Inventar script");
  if (Game_data::Inventar_spisok_N) inventar_script->Clear_inventar();
  etap = 0;
  invoke(&Sumka::zaderzhka_0, kFlyIn);
}

void Sumka::zaderzhka_0() { etap = 1; }

void Sumka::on_frame() {
  if (etap != 1) return;
  hw::Transform& t = transform();
  // At 7 units per second a frame of 0.02 s moves the bag 0.14.
  hw::Vec3 p = hw::move_towards(t.position(), Tochka_sumka->transform().position(),
                                kSpeed * engine().delta_time());
  t.set_position(p);
  if (hw::distance_xy(p, Tochka_sumka->transform().position()) < kArrived) {
    myFx->play_one_shot(Zvuk_2);
    ukaz->set_active(true);
    // Leaving stage 1 ends the flight, so the landing sound plays once.
    etap = 2;
  }
}

void Sumka::on_press() {
  if (etap != 2) return;
  if (blok || !AgScr || !player_reaches(*AgScr, game_object())) return;
  lock_taps(*AgScr, AgScr_Otkluchit_lev_kn);
  invoke(&Sumka::AgScr_Otkluchit_lev_kn_false, kTapLock);
  myFx->play_one_shot(Zvuk);
  blok = true;
  invoke(&Sumka::Blokirovka, Zaderzhka_blokirovki);
  inventar->set_active(true);
  // From here on this inventory's (still empty) list is the game's, as after a clear.
  if (!Game_data::Inventar_spisok_N && inventar_script)
    Game_data::Inventar_spisok_N = inventar_script->Inventar_spisok_N;
  rychag_ukaz->set_active(true);
  ukaz->set_active(false);
  invoke(&Sumka::zaderzhka, kVanish);
}

void Sumka::zaderzhka() { game_object().set_active(false); }

void Sumka::Blokirovka() { blok = false; }

void Sumka::AgScr_Otkluchit_lev_kn_false() { unlock_taps(*AgScr, AgScr_Otkluchit_lev_kn); }

// clang-format off
HW_SCRIPT(Sumka,
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_2) HW_FIELD(blok) HW_FIELD(AgScr)
    HW_FIELD(player) HW_FIELD(Zaderzhka_blokirovki) HW_FIELD(AgScr_Otkluchit_lev_kn)
    HW_FIELD(inventar) HW_FIELD(rychag_ukaz) HW_FIELD(ukaz) HW_FIELD(etap) HW_FIELD(Tochka_sumka)
    HW_FIELD(inventar_script) HW_METHOD(zaderzhka_0) HW_METHOD(zaderzhka) HW_METHOD(Blokirovka)
    HW_METHOD(AgScr_Otkluchit_lev_kn_false))
// clang-format on
