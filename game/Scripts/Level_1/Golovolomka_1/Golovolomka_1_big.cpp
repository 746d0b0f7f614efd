/*
 * Draws the intercom's digits, checks them against the code and carries out the unlocking. The
 * digit keys fill razryd and raise Dver_otkryta once kod_veren agrees. The next on_frame then
 * starts the door's clip, records the solution and switches the keypad off, leaving Zaderzhka to
 * free the player.
 */
#include "game/Scripts/Level_1/Golovolomka_1/Golovolomka_1_big.h"

#include <string>

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

namespace {
constexpr int32_t kKod[Golovolomka_1_big::kPositions] = {4, 1, 7};
constexpr float kFreePlayer = 0.2f;
}  // namespace

void pokazat_cifru(hw::Engine& engine, const std::vector<hw::Ref<hw::GameObject>>& razr,
                   const std::vector<hw::Ref<hw::Sprite>>& cifra, int32_t position, int32_t digit) {
  if (position < 0 || position >= static_cast<int32_t>(razr.size()) || digit < 0 ||
      digit >= static_cast<int32_t>(cifra.size())) {
    engine.log().error("intercom: no display position " + std::to_string(position) + " or digit " +
                       std::to_string(digit));
    return;
  }
  hw::Sprite* to = razr[static_cast<size_t>(position)]->get_component<hw::Sprite>();
  const hw::Sprite& from = *cifra[static_cast<size_t>(digit)];
  // A bad index is only logged, but a display position without a sprite throws.
  if (!to) throw hw::MissingReferenceError("a display position of the intercom has no sprite");
  to->take_look(from);
}

void Golovolomka_1_big::on_start() {
  animator_dver = Dver_->get_component<hw::Animator>();
  AgScr = find_AgentScript(engine());
  if (hw::GameObject* g = engine().find("Golovolomka_1")) gol_1 = g->get_component<Golovolomka_1>();
  // Digits already in the list are kept; missing positions are filled with 0.
  razryd.resize(kPositions, 0);
  for (int32_t i = 0; i < kPositions; ++i)
    pokazat_cifru(engine(), razr, cifra, i, razryd[static_cast<size_t>(i)]);
}

bool Golovolomka_1_big::kod_veren() const {
  if (razryd.size() < kPositions) return false;
  // Order matters: 4, 1, 7 passes, while 1, 7, 4 fails at position 0.
  for (int32_t i = 0; i < kPositions; ++i)
    if (razryd[static_cast<size_t>(i)] != kKod[i]) return false;
  return true;
}

void Golovolomka_1_big::on_frame() {
  if (!Dver_otkryta) return;
  animator_dver->play("Dver");
  // The keypad is deactivated below in this same call, so freeing the player relies on the delayed
  // call still running on an inactive object.
  invoke(&Golovolomka_1_big::Zaderzhka, kFreePlayer);
  gol_1->golovolmka1_OK = true;
  Game_data::L1_Gol_1 = 1;
  report_achievement(engine(), "ACHIEVEMENT_INTERCOM");
  game_object().set_active(false);
}

void Golovolomka_1_big::Zaderzhka() { release_player(*AgScr, Lock::Moves); }

// clang-format off
HW_SCRIPT(Golovolomka_1_big,
    HW_FIELD(razryd) HW_FIELD(razr) HW_FIELD(cifra) HW_FIELD(kursor_G1) HW_FIELD(Dver_otkryta)
    HW_FIELD(animator_dver) HW_FIELD(Dver_) HW_FIELD(AgScr) HW_FIELD(gol_1)
    HW_METHOD(Zaderzhka))
// clang-format on
