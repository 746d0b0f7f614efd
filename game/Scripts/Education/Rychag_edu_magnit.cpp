/*
 * Links the lever's drop to the angel's release. An accepted drop makes the pull possible, and the
 * pull starts two timers: after 2 s the angel's stage becomes 1, which its own frame handler picks
 * up, and after 3 s the player gets his moves and taps back. The angel is therefore already
 * descending during the last second of the hold.
 */
#include "game/Scripts/Education/Rychag_edu_magnit.h"

#include "engine/core/engine.h"
#include "game/Scripts/Item_magnit.h"

namespace {
constexpr float kHold = 3.0f;
constexpr float kFreeAngel = 2.0f;
}  // namespace

void Rychag_edu_magnit::on_start() {
  animator = game_object().get_component<hw::Animator>();
  player = engine().find_with_tag("Player");
  if (hw::GameObject* a = engine().find("Angel")) angel = a->get_component<Angel>();
  AgScr = find_AgentScript(engine());
  block = false;
}

void Rychag_edu_magnit::on_contact_enter(hw::GameObject& other) {
  if (magnit_prinyat(engine(), other,
                     {.teg = "Predmet_1",
                      .Kod_knopki = "iRychag_edu(Clone)",
                      .myFx = myFx.get(),
                      .Zvuk = &Zvuk,
                      .pokazat = rychag.get()}))
    rychag_ukaz_corpus->set_active(true);
}

void Rychag_edu_magnit::on_press() {
  if (block) return;
  if (!AgScr || !player_reaches(*AgScr, game_object(), kOwnReach)) return;
  // The lever's visibility in the socket doubles as the record that it was accepted, so no
  // separate flag is kept.
  if (!rychag->active_in_hierarchy() || !inventar->active_in_hierarchy()) return;
  lock_taps(*AgScr, AgScr_Otkluchit_lev_kn);
  lock_player(*AgScr, Lock::Moves);
  invoke(&Rychag_edu_magnit::AgScr_Otkluchit_lev_kn_false, kHold);
  rychag_ukaz_corpus->set_active(false);
  animator->play("Rychag_korpus");
  animator_2->play("Pautina_off");
  invoke(&Rychag_edu_magnit::vkl_Angel, kFreeAngel);
  block = true;
}

// Undoes both locks taken in on_press, which are separate and each need their own release.
void Rychag_edu_magnit::AgScr_Otkluchit_lev_kn_false() {
  release_player(*AgScr, Lock::Moves);
  unlock_taps(*AgScr, AgScr_Otkluchit_lev_kn);
}

void Rychag_edu_magnit::vkl_Angel() { angel->etap = 1; }

// clang-format off
HW_SCRIPT(Rychag_edu_magnit,
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(rychag) HW_FIELD(inventar) HW_FIELD(animator)
    HW_FIELD(animator_2) HW_FIELD(player) HW_FIELD(rychag_ukaz_corpus) HW_FIELD(angel)
    HW_FIELD(block) HW_FIELD(AgScr) HW_FIELD(AgScr_Otkluchit_lev_kn)
    HW_METHOD(AgScr_Otkluchit_lev_kn_false) HW_METHOD(vkl_Angel))
// clang-format on
