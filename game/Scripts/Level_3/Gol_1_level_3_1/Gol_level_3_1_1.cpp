/*
 * Drives the arm by a single held-arrow code and acts on the buttons when they are released. The
 * arrow handlers write Knopka_nazhata, on_fixed_step reads it and moves the piston or boom by one
 * step, and ostanovit clears it at a limit. Distances between the parts are measured afresh
 * instead of being stored, so on_start must record the bottom and the cups' rest points before
 * anything moves. The flag perchatka_snyata changes the limits, disables the cups and enables the
 * hand, whose catch also depends on the Zahvat_Cherta trigger.
 */
#include "game/Scripts/Level_3/Gol_1_level_3_1/Gol_level_3_1_1.h"

#include <cmath>

#include "engine/core/engine.h"
#include "game/Scripts/Level_3/Camera_for_Player.h"
#include "game/Scripts/Level_3/Cherep/Cherep.h"
#include "game/Scripts/Level_3/Level_3_obshchee.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {

// The clamp backs away in steps this far apart.
constexpr float kTik_zazhim = 0.01f;
// The skull's state in which the devil waits at the screw.
constexpr int32_t kChert_zhdet = 10;

// Unscoped, so the values convert straight to the int32_t of Knopka_nazhata. It holds one code at
// a time, so two directions never combine.
enum Knopka : int32_t { kNet = 0, kVverh = 1, kVniz = 2, kVlevo = 3, kVpravo = 4 };

// A missing object reads as the origin, which looks like a real place; callers test the reference
// wherever that matters.
hw::Vec3 pos(const hw::GameObject* o) { return o ? o->transform().position() : hw::Vec3{}; }

void postavit(hw::GameObject* o, hw::Vec3 p) {
  if (o) o->transform().set_position(p);
}

bool pokazan(const hw::GameObject* o) { return o && o->active_self(); }

}  // namespace

// Restores the two saved events first, then records the reference points the movement code
// measures from.
void Gol_level_3_1_1::on_start() {
  if (Game_data::L3_perchatka_snyta) {
    perchatka_snyata = true;
    if (tochka_zazhim_nazad) postavit(Zazhim.get(), pos(tochka_zazhim_nazad.get()));
    // The glove stays with the clamp, off the arm: the devil looks for it even hidden, and
    // riding on the hand it would give the bare hand away.
    if (Perchatka) {
      Perchatka->set_parent(nullptr, true);
      if (tochka_zazhim_nazad) postavit(Perchatka.get(), pos(tochka_zazhim_nazad.get()));
    }
    hw::set_active(Perchatka.get(), false);
    if (Kist_zakr) Kist_zakr->transform().set_local_rotation(0.0f);
  }
  if (Game_data::L3_Chert_zahvachen) {
    // The hand holding the devil replaces both plain hands, so neither may stay visible.
    hw::set_active(Kist_plus_Chert.get(), true);
    hw::set_active(Kist_otkr.get(), false);
    hw::set_active(Kist_zakr.get(), false);
    hw::set_active(block_1.get(), false);
  }
  // Any other value loaded into these registered fields before the start is overwritten here.
  speed = kSpeed;
  speed_2 = kSpeed_2;
  // The bottom is simply where the piston stands now, so this has to come before the first step.
  Tochka_vniz = pos(Cilindr_1.get());
  AgScr = find_AgentScript(engine());
  if (hw::GameObject* o = engine().find("Main Camera"))
    camera_For_Player = o->get_component<Camera_for_Player>();
  if (hw::GameObject* o = engine().find("Cherep")) cherep = o->get_component<Cherep>();
  if (hw::GameObject* o = engine().find("Zahvat_Cherta"))
    zahvat_cherta = o->get_component<Zahvat_Cherta>();
  if (AgScr) anim = AgScr->game_object().get_component<hw::Animator>();
  Tochka_prisoska_0_nach = pos(Prisoska_0.get());
  Tochka_prisoska_1_nach = pos(Prisoska_1.get());
  Tochka_prisoska_2_nach = pos(Prisoska_2.get());
  Tochka_prisoska_3_nach = pos(Prisoska_3.get());
  // This only reports: the script keeps running, and the code below tests the references it uses.
  if (!Cilindr_1 || !Cilindr_2 || !Cilindr_3 || !Tochka_verh || !Tochka_niz_prep ||
      !Tochka_verh_prep || !cherep || !zahvat_cherta)
    engine().log().error(game_object().name() +
                         ": the arm is missing a part, a point, the skull or the hand's trigger");
}

// Measured in the XY plane, so depth does not count. With a part missing it gives 0, which passes
// for a boom fully drawn in.
float Gol_level_3_1_1::Vydvizhenie() const {
  if (!Cilindr_1 || !Cilindr_3) return 0.0f;
  return hw::distance_xy(pos(Cilindr_1.get()), pos(Cilindr_3.get()));
}

bool Gol_level_3_1_1::Vnizu() const {
  return Cilindr_1 && hw::distance_xy(pos(Cilindr_1.get()), Tochka_vniz) < kNiz;
}

// Stops the motion sound before playing the clip. Clearing the code means a still-held arrow must
// be pressed again, and it keeps strelka_up from playing a second stop sound on release.
void Gol_level_3_1_1::ostanovit(const hw::SoundRef& clip) {
  if (myFx) {
    myFx->stop();
    myFx->play_one_shot(clip);
  }
  Knopka_nazhata = kNet;
}

// Uses the points recorded in on_start, not points on the arm. It runs after every step, so a grip
// lasts only while the arm stands still; once the glove is off it does nothing.
void Gol_level_3_1_1::prisoski_na_mesto() {
  if (perchatka_snyata) return;
  postavit(Prisoska_0.get(), Tochka_prisoska_0_nach);
  postavit(Prisoska_1.get(), Tochka_prisoska_1_nach);
  postavit(Prisoska_2.get(), Tochka_prisoska_2_nach);
  postavit(Prisoska_3.get(), Tochka_prisoska_3_nach);
}

void Gol_level_3_1_1::prisoski_na_zahvat() {
  if (Tochka_prisoska_0) postavit(Prisoska_0.get(), pos(Tochka_prisoska_0.get()));
  if (Tochka_prisoska_1) postavit(Prisoska_1.get(), pos(Tochka_prisoska_1.get()));
  if (Tochka_prisoska_2) postavit(Prisoska_2.get(), pos(Tochka_prisoska_2.get()));
  if (Tochka_prisoska_3) postavit(Prisoska_3.get(), pos(Tochka_prisoska_3.get()));
}

// A negative dx extends the boom to the left. The step is a fixed length per physics step, unlike
// the piston's, which is scaled by delta_time.
void Gol_level_3_1_1::strela(float dx) {
  for (hw::GameObject* o : {Cilindr_2.get(), Cilindr_3.get()}) {
    if (!o) continue;
    hw::Vec3 p = o->transform().position();
    p.x += dx;
    o->transform().set_position(p);
  }
  prisoski_na_mesto();
}

void Gol_level_3_1_1::on_fixed_step() {
  if (Knopka_nazhata == kNet || !Cilindr_1 || !Cilindr_3) return;
  const float y = pos(Cilindr_1.get()).y;
  // A missing mark would read as height 0, so each use below tests its reference first.
  const float niz_prep = pos(Tochka_niz_prep.get()).y;
  const float verh_prep = pos(Tochka_verh_prep.get()).y;
  const float vydv = Vydvizhenie();
  const float shag = speed * engine().delta_time();

  switch (Knopka_nazhata) {
    case kVverh: {
      // Going up stops only at the lower mark and going down only at the upper one, so the piston
      // can always back away from the obstacle. With the mark at 2.0, the boom out 1.0 and the
      // piston at 1.96, the gap is 0.04 and it halts.
      if (Tochka_niz_prep && std::fabs(y - niz_prep) < kNiz && vydv > kStrela_prep) {
        ostanovit(Zvuk_3);
        return;
      }
      // With the glove on, a boom run out past 6.4 at the bottom is over 5.5, so the piston will
      // not rise until it is drawn in again.
      const float predel = perchatka_snyata ? kVverh_bez : kVverh_s;
      if (vydv < predel && Tochka_verh) {
        hw::Vec3 cel = pos(Tochka_verh.get());
        cel.z = 0.0f;
        level3::shag_k(*Cilindr_1, cel, shag);
        prisoski_na_mesto();
      }
      // The position is read again after the step, so arrival counts in the same physics step.
      if (Tochka_verh && hw::distance_xy(pos(Cilindr_1.get()), pos(Tochka_verh.get())) < kNiz) {
        if (myFx) {
          myFx->stop();
          myFx->play_one_shot(Zvuk_3);
        }
        Knopka_nazhata = kNet;
      }
      if (vydv >= predel && !perchatka_snyata) ostanovit(Zvuk_3);
      return;
    }
    case kVniz: {
      if (Tochka_verh_prep && std::fabs(y - verh_prep) < kNiz && vydv > kStrela_prep) {
        ostanovit(Zvuk_3);
        return;
      }
      if (!Vnizu()) {
        level3::shag_k(*Cilindr_1, hw::Vec3{Tochka_vniz.x, Tochka_vniz.y, 0.0f}, shag);
        prisoski_na_mesto();
      }
      // Tested outside the branch above, so pressing down at the bottom also ends with the stop
      // sound.
      if (Vnizu()) ostanovit(Zvuk_3);
      return;
    }
    case kVlevo: {
      // Comes before the limit tests, so even a refused push to the left resets the closed hand's
      // rotation.
      if (Kist_zakr) Kist_zakr->transform().set_local_rotation(0.0f);
      // Strictly between the two marks the boom may not extend past 0.4. Moving right has no such
      // test, so it can still be drawn in here.
      if (Tochka_niz_prep && Tochka_verh_prep && y > niz_prep && y < verh_prep &&
          vydv > kStrela_prep) {
        ostanovit(Zvuk_3);
        return;
      }
      // The limit is tested before the step: at exactly 6.4 one more step is taken, and this
      // carries the boom past 6.4, as Knopka_0_up requires.
      const float predel = (Vnizu() || perchatka_snyata) ? kStrela_niz : kStrela_s;
      if (vydv > predel) {
        ostanovit(Zvuk_5);
        return;
      }
      strela(-kShag_strely);
      return;
    }
    case kVpravo: {
      // 0.3 lies below the 0.4 allowed at the obstacle, so a boom drawn fully in can pass it.
      if (vydv < kStrela_min) {
        ostanovit(Zvuk_5);
        return;
      }
      strela(kShag_strely);
      return;
    }
    default:
      return;
  }
}

// ---- arrows --------------------------------------------------------------------------------

void Gol_level_3_1_1::strelka_down(hw::GameObject* obj, const hw::Sprite* vid, int32_t knopka,
                                   bool vertikal) {
  // The motion sound and the click are started together; the motion sound is the one a halt has to
  // cut off.
  if (myFx) {
    myFx->play_one_shot(vertikal ? Zvuk_2 : Zvuk_4);
    myFx->play_one_shot(Zvuk);
  }
  level3::pokazat(obj, vid);
  Knopka_nazhata = knopka;
}

// Does not check which arrow was let go: if a second arrow took over, releasing either one stops
// the arm.
void Gol_level_3_1_1::strelka_up(hw::GameObject* obj, const hw::Sprite* vid, bool vertikal) {
  if (Knopka_nazhata != kNet && myFx) {
    myFx->stop();
    myFx->play_one_shot(vertikal ? Zvuk_3 : Zvuk_5);
  }
  level3::pokazat(obj, vid);
  Knopka_nazhata = kNet;
}

// These handlers differ only in sprite, direction code and sound pair; `true` selects the vertical
// sounds.
void Gol_level_3_1_1::Strelka_u_down(hw::GameObject* obj) {
  strelka_down(obj, Sr_strelka_u_down.get(), kVverh, true);
}
void Gol_level_3_1_1::Strelka_u_up(hw::GameObject* obj) {
  strelka_up(obj, Sr_strelka_u_up.get(), true);
}
void Gol_level_3_1_1::Strelka_d_down(hw::GameObject* obj) {
  strelka_down(obj, Sr_strelka_d_down.get(), kVniz, true);
}
void Gol_level_3_1_1::Strelka_d_up(hw::GameObject* obj) {
  strelka_up(obj, Sr_strelka_d_up.get(), true);
}
void Gol_level_3_1_1::Strelka_l_down(hw::GameObject* obj) {
  strelka_down(obj, Sr_strelka_l_down.get(), kVlevo, false);
}
void Gol_level_3_1_1::Strelka_l_up(hw::GameObject* obj) {
  strelka_up(obj, Sr_strelka_l_up.get(), false);
}
void Gol_level_3_1_1::Strelka_r_down(hw::GameObject* obj) {
  strelka_down(obj, Sr_strelka_r_down.get(), kVpravo, false);
}
void Gol_level_3_1_1::Strelka_r_up(hw::GameObject* obj) {
  strelka_up(obj, Sr_strelka_r_up.get(), false);
}

// ---- buttons -------------------------------------------------------------------------------

void Gol_level_3_1_1::knopka_down(hw::GameObject* obj, const hw::Sprite* vid) {
  if (myFx) myFx->play_one_shot(Zvuk);
  level3::pokazat(obj, vid);
}

void Gol_level_3_1_1::Knopka_0_down(hw::GameObject* obj) {
  knopka_down(obj, Sr_knopka_0_down.get());
}
void Gol_level_3_1_1::Knopka_1_down(hw::GameObject* obj) {
  knopka_down(obj, Sr_knopka_1_down.get());
}
void Gol_level_3_1_1::Knopka_2_down(hw::GameObject* obj) {
  knopka_down(obj, Sr_knopka_2_down.get());
}
void Gol_level_3_1_1::Knopka_3_down(hw::GameObject* obj) {
  knopka_down(obj, Sr_knopka_3_down.get());
}
void Gol_level_3_1_1::Knopka_4_down(hw::GameObject* obj) {
  knopka_down(obj, Sr_knopka_4_down.get());
}

// Cups grip; with the piston down and the boom in the clamp the clamp takes the glove.
void Gol_level_3_1_1::Knopka_0_up(hw::GameObject* obj) {
  level3::pokazat(obj, Sr_knopka_0_up.get());
  if (!perchatka_snyata) {
    // The four cups move together, so the first stands for all. The small tolerance absorbs
    // rounding, and a repeated grip stays silent.
    const bool uzhe = Prisoska_0 && Tochka_prisoska_0 &&
                      hw::distance_xy(pos(Prisoska_0.get()), pos(Tochka_prisoska_0.get())) < 1e-4f;
    if (!uzhe && myFx) myFx->play_one_shot(Zvuk_6);
    prisoski_na_zahvat();
  }
  // At the bottom an extension of 6.41 gives the glove up, while exactly 6.4 does not.
  if (Vnizu() && Vydvizhenie() > kStrela_niz && !perchatka_snyata) snyat_perchatku();
}

// Cups back at rest.
void Gol_level_3_1_1::Knopka_1_up(hw::GameObject* obj) {
  level3::pokazat(obj, Sr_knopka_1_up.get());
  if (perchatka_snyata) return;
  const bool uzhe =
      Prisoska_0 && hw::distance_xy(pos(Prisoska_0.get()), Tochka_prisoska_0_nach) < 1e-4f;
  if (!uzhe && myFx) myFx->play_one_shot(Zvuk_6);
  prisoski_na_mesto();
}

// Open the hand.
void Gol_level_3_1_1::Knopka_2_up(hw::GameObject* obj) {
  level3::pokazat(obj, Sr_knopka_2_up.get());
  // Leaves without a sound when the hand is already open, the glove is still on or the devil is
  // caught.
  if (Game_data::L3_Chert_zahvachen || pokazan(Kist_otkr.get()) || !perchatka_snyata) return;
  hw::set_active(Kist_otkr.get(), true);
  hw::set_active(Kist_zakr.get(), false);
  if (myFx) myFx->play_one_shot(Zvuk_7);
}

// Close the hand, on the devil if he stands beside it.
void Gol_level_3_1_1::Knopka_3_up(hw::GameObject* obj) {
  level3::pokazat(obj, Sr_knopka_3_up.get());
  if (Game_data::L3_Chert_zahvachen || pokazan(Kist_zakr.get()) || !perchatka_snyata) return;
  // The trigger tells only that he is near. If the skull is not in state 10, Zahvat_cherta returns
  // at once and neither hand is swapped.
  if (zahvat_cherta && zahvat_cherta->Chert_vozle_kisti) {
    Zahvat_cherta();
  } else {
    hw::set_active(Kist_otkr.get(), false);
    hw::set_active(Kist_zakr.get(), true);
  }
  if (myFx) myFx->play_one_shot(Zvuk_7);
}

// Leave the chair.
void Gol_level_3_1_1::Knopka_4_up(hw::GameObject* obj) {
  level3::pokazat(obj, Sr_knopka_4_up.get());
  if (AgScr) {
    release_player(*AgScr);
    // Must be cleared for the idle pose below to last: while it is set, the chair's on_frame plays
    // the seated pose again.
    AgScr->Player_sidit = false;
  }
  hw::set_active(Kreslo_mask.get(), false);
  if (anim) anim->play("Player Idle");
  if (camera_For_Player) camera_For_Player->Gol_1_ON = false;
  hw::set_active(Pult.get(), false);
}

// Not to be confused with the class Zahvat_Cherta, which differs by one capital. Kist_zakr needs
// no hiding here, because Knopka_3_up returns early while it is shown.
void Gol_level_3_1_1::Zahvat_cherta() {
  if (!cherep || cherep->Etap != kChert_zhdet) return;
  Game_data::L3_Chert_zahvachen = true;
  // Leaving state 10 also makes a repeated call return at the test above.
  cherep->Etap = 0;
  hw::set_active(Kist_plus_Chert.get(), true);
  hw::set_active(Kist_otkr.get(), false);
  hw::set_active(Chert_dvig.get(), false);
  hw::set_active(block_1.get(), false);
}

void Gol_level_3_1_1::snyat_perchatku() {
  // Set before the clamp starts, so the new limits and the hand's buttons apply while it is still
  // backing away.
  perchatka_snyata = true;
  Game_data::L3_perchatka_snyta = true;
  // Detached before the routine starts, so the arm's later moves do not carry the glove along.
  if (Perchatka) Perchatka->set_parent(nullptr, true);
  if (myFx) myFx->play_one_shot(Zvuk_8);
  start_routine(Otezd_zazhim());
}

// Draws the clamp and the glove toward the same point. Its progress is not saved: if the scene is
// left midway, on_start puts both at the end point next time.
hw::Routine Gol_level_3_1_1::Otezd_zazhim() {
  if (!Zazhim || !tochka_zazhim_nazad) co_return;
  while (true) {
    co_await hw::wait_seconds(kTik_zazhim);
    // Tested again after each wait, since either object may have gone in the meantime.
    if (!Zazhim || !tochka_zazhim_nazad) co_return;
    // Only the clamp's distance ends the loop; the glove's own position is not checked.
    if (hw::distance_xy(pos(Zazhim.get()), pos(tochka_zazhim_nazad.get())) < kZazhim_doma)
      co_return;
    hw::Vec3 cel = pos(tochka_zazhim_nazad.get());
    cel.z = 0.0f;
    // Scaled by delta_time and not by the wait: at 0.02 s the step is 8 * 0.02 = 0.16.
    const float shag = speed_2 * engine().delta_time();
    level3::shag_k(*Zazhim, cel, shag);
    if (Perchatka) level3::shag_k(*Perchatka, cel, shag);
  }
}

// The tag keeps other objects that touch the hand from counting as the devil. The flag holds from
// enter to exit, and Knopka_3_up reads it when the button is released.
void Zahvat_Cherta::on_contact_enter(hw::GameObject& other) {
  if (other.tag() == "Chert") Chert_vozle_kisti = true;
}

void Zahvat_Cherta::on_contact_exit(hw::GameObject& other) {
  if (other.tag() == "Chert") Chert_vozle_kisti = false;
}

// clang-format off
HW_SCRIPT(Gol_level_3_1_1,
    HW_FIELD(Sr_strelka_u_down) HW_FIELD(Sr_strelka_u_up) HW_FIELD(Sr_strelka_d_down)
    HW_FIELD(Sr_strelka_d_up) HW_FIELD(Sr_strelka_l_down) HW_FIELD(Sr_strelka_l_up)
    HW_FIELD(Sr_strelka_r_down) HW_FIELD(Sr_strelka_r_up) HW_FIELD(Sr_knopka_0_down)
    HW_FIELD(Sr_knopka_0_up) HW_FIELD(Sr_knopka_1_down) HW_FIELD(Sr_knopka_1_up)
    HW_FIELD(Sr_knopka_2_down) HW_FIELD(Sr_knopka_2_up) HW_FIELD(Sr_knopka_3_down)
    HW_FIELD(Sr_knopka_3_up) HW_FIELD(Sr_knopka_4_down) HW_FIELD(Sr_knopka_4_up)
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_2) HW_FIELD(Zvuk_3) HW_FIELD(Zvuk_4)
    HW_FIELD(Zvuk_5) HW_FIELD(Zvuk_6) HW_FIELD(Zvuk_7) HW_FIELD(Zvuk_8)
    HW_FIELD(Knopka_nazhata) HW_FIELD(speed) HW_FIELD(speed_2) HW_FIELD(Tochka_verh)
    HW_FIELD(Tochka_prisoska_0) HW_FIELD(Tochka_prisoska_1) HW_FIELD(Tochka_prisoska_2)
    HW_FIELD(Tochka_prisoska_3) HW_FIELD(Tochka_niz_prep) HW_FIELD(Tochka_verh_prep)
    HW_FIELD(tochka_zazhim_nazad) HW_FIELD(Tochka_prisoska_0_nach)
    HW_FIELD(Tochka_prisoska_1_nach) HW_FIELD(Tochka_prisoska_2_nach)
    HW_FIELD(Tochka_prisoska_3_nach) HW_FIELD(Tochka_vniz) HW_FIELD(Cilindr_1)
    HW_FIELD(Cilindr_2) HW_FIELD(Cilindr_3) HW_FIELD(Prisoska_0) HW_FIELD(Prisoska_1)
    HW_FIELD(Prisoska_2) HW_FIELD(Prisoska_3) HW_FIELD(Pult) HW_FIELD(Perchatka)
    HW_FIELD(Kist_otkr) HW_FIELD(Kist_zakr) HW_FIELD(Kist_plus_Chert) HW_FIELD(Chert_dvig)
    HW_FIELD(Zazhim) HW_FIELD(Kreslo_mask) HW_FIELD(block_1) HW_FIELD(AgScr)
    HW_FIELD(camera_For_Player) HW_FIELD(cherep) HW_FIELD(zahvat_cherta) HW_FIELD(anim)
    HW_FIELD(perchatka_snyata)
    HW_METHOD(Strelka_u_down) HW_METHOD(Strelka_u_up) HW_METHOD(Strelka_d_down)
    HW_METHOD(Strelka_d_up) HW_METHOD(Strelka_l_down) HW_METHOD(Strelka_l_up)
    HW_METHOD(Strelka_r_down) HW_METHOD(Strelka_r_up) HW_METHOD(Knopka_0_down)
    HW_METHOD(Knopka_0_up) HW_METHOD(Knopka_1_down) HW_METHOD(Knopka_1_up)
    HW_METHOD(Knopka_2_down) HW_METHOD(Knopka_2_up) HW_METHOD(Knopka_3_down)
    HW_METHOD(Knopka_3_up) HW_METHOD(Knopka_4_down) HW_METHOD(Knopka_4_up)
    HW_METHOD(Zahvat_cherta)
    HW_FINDS("Main Camera") HW_FINDS("Cherep") HW_FINDS("Zahvat_Cherta"))
HW_SCRIPT(Zahvat_Cherta, HW_FIELD(Chert_vozle_kisti))
// clang-format on
