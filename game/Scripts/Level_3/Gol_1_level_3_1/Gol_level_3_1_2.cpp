/*
 * Runs the wheel-lock close-up from its opening to its removal. The start and lock buttons act on
 * release and launch routines that hold block_vseh_knopok, so that a wheel turn and a rod run
 * exclude each other; the wheels obey the same flag. The rod's outward run lasts until shtok_stop
 * is set, and shtok_nazad then decides whether it travels home. A solve goes through Gol_OK to
 * Gol_exit_end, while the exit button takes either that ending or a plain close. Both endings free
 * the player before destroying the object.
 */
#include "game/Scripts/Level_3/Gol_1_level_3_1/Gol_level_3_1_2.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_3/Gol_1_level_3_1/Gol_L3_1_2_start.h"
#include "game/Scripts/Level_3/Level_3_obshchee.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

namespace {

// One start turn per arrow unit, wheel by wheel.
constexpr float kPovorot_1 = 90.0f;
// Each unit is a whole number of notches: 90° is 2 of wheel 1's 45° steps, -67.5° is 3 of wheel
// 2's 22.5° steps, and 45° is 4 of wheel 3's 11.25° steps. A turn begun on notches therefore ends
// on notches.
constexpr float kPovorot_2 = -67.5f;
constexpr float kPovorot_3 = 45.0f;

// The arrow's angle for 1, 2 and 3.
constexpr float kUgol_strelki[3] = {39.3f, 0.0f, -37.867f};

void povernut(hw::GameObject* koleso, float gradusy) {
  if (koleso) koleso->transform().rotate(gradusy);
}

}  // namespace

void Gol_level_3_1_2::on_start() {
  if (myFx) myFx->play_one_shot(Zvuk);
  AgScr = find_AgentScript(engine());
  if (AgScr) anim = AgScr->game_object().get_component<hw::Animator>();
  if (hw::GameObject* o = engine().find("Gol_L3_1_2_kryshka_zakr"))
    gol_L3_1_2_Start = o->get_component<Gol_L3_1_2_start>();
  if (AgScr) {
    lock_player(*AgScr);
  }
  if (shtok) {
    const hw::Vec3 p = shtok->transform().position();
    // The rod's way home aims here on every run. The position is taken once, so the small gap a
    // return may leave does not add up over several runs.
    shtok_nach_pos = {p.x, p.y, 0.0f};
  }
  if (lampa_m) Sr_lampa_m = lampa_m->get_component<hw::Sprite>();
  // This also grants the first permission for the lock button, so it works before any start turn.
  Chislo_strelka_opred();
  k = 1;
  if (!shtok || !lampa || !koleso_1 || !koleso_2 || !koleso_3 || !strelka)
    engine().log().error(game_object().name() +
                         ": a wheel, the rod, the lamp or the arrow is missing");
}

// The small lamp is worked out from the two flags each frame, so code that changes them need not
// touch the sprite. After a solve block_vseh_knopok stays true and the lamp shows red.
void Gol_level_3_1_2::on_frame() {
  if (!Sr_lampa_m) return;
  const bool zelenaya = knopka_meh_razresh && !block_vseh_knopok;
  const hw::Sprite* vid = zelenaya ? Sr_lampa_m_green.get() : Sr_lampa_m_red.get();
  if (vid) Sr_lampa_m->take_look(*vid);
}

void Gol_level_3_1_2::Chislo_strelka_opred() {
  chislo_strelka = engine().random().range(1, 4);
  // The table counts from 0: number 3 reads entry 2, which is -37.867°.
  if (strelka) strelka->transform().set_local_rotation(kUgol_strelki[chislo_strelka - 1]);
  knopka_meh_razresh = true;
}

// Returns a reference so that a wheel can set the flags of the other two. Any n besides 1 and 2
// gives wheel 3's flag.
bool& Gol_level_3_1_2::blok_koleso(int n) {
  if (n == 1) return blok_koleso_1;
  if (n == 2) return blok_koleso_2;
  return blok_koleso_3;
}

// ---- start button ------------------------------------------------------------------------

void Gol_level_3_1_2::Button_pusk_down(hw::GameObject* obj) {
  if (block_vseh_knopok) return;
  if (myFx) myFx->play_one_shot(Zvuk);
  level3::pokazat(obj, Sr_pusk_down.get());
}

void Gol_level_3_1_2::Button_pusk_up(hw::GameObject* obj) {
  // Tested again on release, because a routine may have taken the buttons since the press.
  if (block_vseh_knopok) return;
  level3::pokazat(obj, Sr_pusk_up.get());
  start_routine(Pusk());
}

hw::Routine Gol_level_3_1_2::Pusk() {
  block_vseh_knopok = true;
  int32_t i = 1;
  const int32_t n = kShagov;
  // The wiggle is measured from this saved angle; adding it to the current angle would let the
  // arrow drift.
  const float ugol_strelki = strelka ? strelka->transform().local_rotation() : 0.0f;
  while (true) {
    co_await hw::wait_seconds(kTik_pusk);
    // Tested after the wait, so the last step is also followed by a pause. For number 2 there are
    // 14 steps: wheel 1 turns 14 * 90/7 = 180°, and the fifteenth wait ends the loop.
    if (i > n * chislo_strelka) break;
    povernut(koleso_1.get(), kPovorot_1 / n);
    povernut(koleso_2.get(), kPovorot_2 / n);
    povernut(koleso_3.get(), kPovorot_3 / n);
    ++i;
    if (myFx) myFx->play_one_shot(Zvuk_2);
    k = -k;
    if (strelka)
      strelka->transform().set_local_rotation(ugol_strelki +
                                              kKacha_strelki * static_cast<float>(k));
  }
  // Sets the arrow to an exact angle, which removes the leftover wiggle. It must come after the
  // loop, whose length depends on chislo_strelka.
  Chislo_strelka_opred();
  block_vseh_knopok = false;
  if (myFx) myFx->play_one_shot(Zvuk_3);
}

// ---- lock button and the rod ---------------------------------------------------------------

void Gol_level_3_1_2::Button_zamok_down(hw::GameObject* obj) {
  if (block_vseh_knopok || !knopka_meh_razresh) return;
  if (myFx) myFx->play_one_shot(Zvuk);
  level3::pokazat(obj, Sr_zamok_down.get());
}

void Gol_level_3_1_2::Button_zamok_up(hw::GameObject* obj) {
  if (block_vseh_knopok || !knopka_meh_razresh) return;
  // An earlier run leaves shtok_stop true; without this reset the new run would end before its
  // first step.
  shtok_stop = false;
  shtok_nazad = false;
  start_routine(Zamok_schtok());
  level3::pokazat(obj, Sr_zamok_up.get());
}

hw::Routine Gol_level_3_1_2::Zamok_schtok() {
  block_vseh_knopok = true;
  if (!shtok || !lampa) {
    // The flag was taken just above and has to be given back here, or the start and lock buttons
    // would stay dead.
    block_vseh_knopok = false;
    co_return;
  }
  while (!shtok_stop) {
    co_await hw::wait_seconds(kTik_shtok);
    // The stop can arrive during the wait. Without this second test the rod would take one more
    // step forward after it.
    if (shtok_stop) break;
    level3::shag_k(*shtok, lampa->transform().position(), kSkorost_shtoka * engine().delta_time());
  }
  // A stop without the way back is the solve: the buttons stay locked.
  if (!shtok_nazad) co_return;
  // Arrival is judged in x and y only, within kDoma, so z cannot keep the loop going.
  while (hw::distance_xy(shtok->transform().position(), shtok_nach_pos) >= kDoma) {
    co_await hw::wait_seconds(kTik_shtok);
    level3::shag_k(*shtok, shtok_nach_pos, kSkorost_shtoka * engine().delta_time());
  }
  shtok_nazad = false;
  block_vseh_knopok = false;
}

void Gol_level_3_1_2::Gol_OK() {
  // shtok_nazad stays false here, which makes Zamok_schtok finish without unlocking the buttons.
  shtok_stop = true;
  reshena_ = true;
  if (detal_1 && tochka_1) detal_1->transform().set_position(tochka_1->transform().position());
  if (detal_2 && tochka_2) detal_2->transform().set_position(tochka_2->transform().position());
  if (myFx) myFx->play_one_shot(Zvuk_4);
  level3::pokazat(lampa.get(), Sr_lampa_green.get());
  invoke(&Gol_level_3_1_2::Gol_exit_end, kZaderzhka_exit);
}

void Gol_level_3_1_2::Gol_exit_end() {
  reshena_ = false;
  // The chair mask outlives the lid, which the opening removes.
  hw::GameObject* maska = gol_L3_1_2_Start ? gol_L3_1_2_Start->Kreslo_mask.get() : nullptr;
  if (gol_L3_1_2_Start) gol_L3_1_2_Start->Kryshka();
  otpustit_igroka();
  if (maska) maska->set_active(false);
  Game_data::L3_Gol_2_OK = true;
  report_achievement(engine(), "ACHIEVEMENT_MATHEMATICIAN");
  engine().destroy(game_object());
}

// Shared by both endings. The animator was fetched from the same object as AgScr in on_start, so
// nothing is left to do without AgScr.
void Gol_level_3_1_2::otpustit_igroka() {
  if (!AgScr) return;
  release_player(*AgScr);
  AgScr->Player_sidit = false;
  if (anim) anim->play("Player Idle");
}

// ---- exit button ---------------------------------------------------------------------------

void Gol_level_3_1_2::Button_exit_down(hw::GameObject* obj) {
  // Neither exit handler tests block_vseh_knopok: it stays true after a solve, and the exit has to
  // work in that second too.
  if (myFx) myFx->play_one_shot(Zvuk);
  level3::pokazat(obj, Sr_exit_down.get());
}

void Gol_level_3_1_2::Button_exit_up(hw::GameObject* obj) {
  level3::pokazat(obj, Sr_exit_up.get());
  // Leaving in the second after the solve keeps the solve: it closes as the solve would.
  if (reshena_) {
    Gol_exit_end();
    return;
  }
  otpustit_igroka();
  // The unsolved close leaves the lid shut and records nothing; only the chair mask is dealt with.
  if (gol_L3_1_2_Start) gol_L3_1_2_Start->Keslo_mask_false();
  engine().destroy(game_object());
}

// clang-format off
HW_SCRIPT(Gol_level_3_1_2,
    HW_FIELD(Sr_pusk_down) HW_FIELD(Sr_pusk_up) HW_FIELD(Sr_zamok_down) HW_FIELD(Sr_zamok_up)
    HW_FIELD(Sr_exit_down) HW_FIELD(Sr_exit_up) HW_FIELD(Sr_lampa_m_red)
    HW_FIELD(Sr_lampa_m_green) HW_FIELD(lampa_m) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_2)
    HW_FIELD(Zvuk_3) HW_FIELD(Zvuk_4) HW_FIELD(koleso_1) HW_FIELD(koleso_2) HW_FIELD(koleso_3)
    HW_FIELD(shtok) HW_FIELD(lampa) HW_FIELD(blok_koleso_1) HW_FIELD(blok_koleso_2)
    HW_FIELD(blok_koleso_3) HW_FIELD(strelka) HW_FIELD(chislo_strelka)
    HW_FIELD(knopka_meh_razresh) HW_FIELD(Sr_lampa_m) HW_FIELD(block_vseh_knopok)
    HW_FIELD(shtok_stop) HW_FIELD(shtok_nazad) HW_FIELD(shtok_nach_pos) HW_FIELD(k)
    HW_FIELD(tochka_1) HW_FIELD(tochka_2) HW_FIELD(detal_1) HW_FIELD(detal_2)
    HW_FIELD(Sr_lampa_green) HW_FIELD(AgScr) HW_FIELD(anim) HW_FIELD(gol_L3_1_2_Start)
    HW_METHOD(Chislo_strelka_opred) HW_METHOD(Button_pusk_down) HW_METHOD(Button_pusk_up)
    HW_METHOD(Button_zamok_down) HW_METHOD(Button_zamok_up) HW_METHOD(Gol_OK)
    HW_METHOD(Gol_exit_end) HW_METHOD(Button_exit_down) HW_METHOD(Button_exit_up))
// clang-format on
