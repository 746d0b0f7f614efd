/*
 * Enlarges the control panel on a press and shows the stored settings at start. on_press checks
 * every condition first, then moves, scales and re-layers the panel, blocks three console buttons
 * and locks taps. Golovolomka_big is the shared record of this state: the selectors, the close
 * button and panel_uvelichena read it, and Gol_2_exit clears it.
 */
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_big.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/draw_layer.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_knopka_1.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_knopka_2.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_knopka_3.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_knopka_4.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_nastroiki.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kX_big = 3.5f;
constexpr float kY_big = -0.65f;
constexpr float kUvelichenie = 2.5f;
constexpr size_t kChasti = 15;
constexpr const char* kSostoyanie_X[3] = {"Kn_X1", "Kn_X2", "Kn_X3"};
constexpr const char* kSostoyanie_Y[3] = {"Kn_Y1", "Kn_Y2", "Kn_Y3"};
}  // namespace

namespace gol_2 {

// The enlarged panel is a close-up: besides its draw order it goes into the HUD layer, so
// that the player standing at the console (drawn at a higher order than the panel's parts)
// cannot stand in front of it; shrunk, it is part of the room again.
void poryadok_chastei(std::vector<hw::Ref<hw::GameObject>>& Chasti, hw::Ref<hw::Sprite>& sprite,
                      int order) {
  // Parts beyond the fifteenth keep their layer and order, and empty entries are skipped.
  const size_t n = std::min(Chasti.size(), kChasti);
  for (size_t i = 0; i < n; ++i) {
    if (!Chasti[i]) continue;
    hw::set_draw_layer(*Chasti[i], order > 0 ? hw::Layer::Hud : hw::Layer::World);
    // The caller's sprite serves as a working slot and ends up holding the last handled part's
    // sprite, or null if it has none.
    sprite = Chasti[i]->get_component<hw::Sprite>();
    if (sprite) sprite->order = order;
  }
}

bool panel_uvelichena(hw::Engine& engine) {
  const Gol_2_big* big = engine.find_component<Gol_2_big>("Korpus");
  // With no panel in the scene the answer is false, the same as for a small one.
  return big && big->Golovolomka_big;
}

}  // namespace gol_2

void Gol_2_big::on_start() {
  hw::Engine& e = engine();
  AgScr = find_AgentScript(e);
  gol_2_sen = e.find_component<Gol_2_sensor>("Knopki");
  gol_2_kn_1 = e.find_component<Gol_2_knopka_1>("Knopka_1");
  gol_2_kn_2 = e.find_component<Gol_2_knopka_2>("Knopka_2");
  gol_2_kn_3 = e.find_component<Gol_2_knopka_3>("Knopka_3");
  gol_2_kn_4 = e.find_component<Gol_2_knopka_4>("Knopka_4");
  const int32_t x = Game_data::L1_Gol_2_X;
  const int32_t y = Game_data::L1_Gol_2_Y;
  // The range checks protect the three-entry name tables; a setting outside 0..2 plays no clip.
  if (x >= 0 && x <= 2) animator->play(kSostoyanie_X[x]);
  if (y >= 0 && y <= 2) animator->play(kSostoyanie_Y[y]);
}

void Gol_2_big::on_press() {
  if (player_locked(*AgScr, Lock::Moves) || Golovolomka_big || !gol_2_kn_3->pult_vnizu ||
      !gol_2_sen->player_vblizi)
    return;
  myFx->play_one_shot(Zvuk);
  hw::Transform& t = transform();
  t.set_position(hw::Vec3(kX_big, kY_big, t.position().z));
  const hw::Vec3 s = t.local_scale();
  // The scale is multiplied, not set: 0.27 becomes 0.675. The Golovolomka_big check above stops a
  // second press from multiplying it again.
  t.set_local_scale(hw::Vec3(s.x * kUvelichenie, s.y * kUvelichenie, s.z));
  gol_2::poryadok_chastei(Chasti, sprite, 2);
  gol_2_kn_1->blok_knopki = true;
  gol_2_kn_2->blok_knopki = true;
  gol_2_kn_4->blok_knopki = true;
  Golovolomka_big = true;
  lock_player(*AgScr, Lock::Taps);
}

// clang-format off
HW_SCRIPT(Gol_2_big,
    HW_FIELD(sprite) HW_FIELD(Chasti) HW_FIELD(Golovolomka_big) HW_FIELD(AgScr)
    HW_FIELD(gol_2_sen) HW_FIELD(gol_2_kn_1) HW_FIELD(gol_2_kn_2) HW_FIELD(gol_2_kn_3)
    HW_FIELD(gol_2_kn_4) HW_FIELD(animator) HW_FIELD(myFx) HW_FIELD(Zvuk))
// clang-format on
