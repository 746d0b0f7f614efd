/*
 * Toggles a card between its place in the scene and an enlarged view, with podskazka_big telling
 * which press comes next. Opening needs the player near and free, then locks him; closing restores
 * the card at once but leaves the unlocking to a delayed call.
 */
#include "game/Scripts/Level_1/Golovolomka_2/Golovolomka_2_help.h"

#include "engine/core/engine.h"

namespace {
constexpr float kX_big = -4.0f;
constexpr float kY_big = -1.0f;
constexpr float kUvelichenie = 3.0f;
constexpr float kZaderzhka = 0.5f;
}  // namespace

void Golovolomka_2_help::on_start() {
  AgScr = find_AgentScript(engine());
  sprite = game_object().get_component<hw::Sprite>();
  start_koordinaty = transform().position();
}

void Golovolomka_2_help::on_press() {
  hw::Transform& t = transform();
  const hw::Vec3 s = t.local_scale();
  // Closing is handled before the checks below, because opening has locked the player and
  // player_free could refuse the press that closes the card.
  if (podskazka_big) {
    myFx->play_one_shot(Zvuk);
    t.set_position(start_koordinaty);
    // Undoes the multiplication made on opening, so the two must use the same factor: a scale of
    // 0.5 grows to 1.5 and returns to 0.5.
    t.set_local_scale(hw::Vec3(s.x / kUvelichenie, s.y / kUvelichenie, s.z));
    sprite->order = 0;
    podskazka_big = false;
    invoke(&Golovolomka_2_help::Zaderhzka, kZaderzhka);
    return;
  }
  if (!AgScr) return;
  if (!player_near(*AgScr, player_vblizi) || !player_free(*AgScr, Lock::Moves)) return;
  myFx->play_one_shot(Zvuk);
  t.set_position(hw::Vec3(kX_big, kY_big, t.position().z));
  t.set_local_scale(hw::Vec3(s.x * kUvelichenie, s.y * kUvelichenie, s.z));
  sprite->order = 2;
  podskazka_big = true;
  lock_player(*AgScr);
}

void Golovolomka_2_help::on_contact_enter(hw::GameObject& other) {
  if (other.compare_tag("Player")) player_vblizi = true;
}

void Golovolomka_2_help::on_contact_exit(hw::GameObject& other) {
  if (other.compare_tag("Player")) player_vblizi = false;
}

// AgScr needs no null test here, since a card can only have been opened with it set.
void Golovolomka_2_help::Zaderhzka() { release_player(*AgScr); }

// clang-format off
HW_SCRIPT(Golovolomka_2_help,
    HW_FIELD(AgScr) HW_FIELD(player_vblizi) HW_FIELD(sprite) HW_FIELD(podskazka_big)
    HW_FIELD(start_koordinaty) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_METHOD(Zaderhzka))
// clang-format on
