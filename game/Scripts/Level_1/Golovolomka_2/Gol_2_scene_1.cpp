/*
 * Drives the shuttle back and forth between two limits worked out once at scene load, or sets up
 * the smashed monitor if that has already happened. The settings are read only in `on_start`, so a
 * later change to them shows on the next load. `on_frame` relies on those limits and on the
 * `speed` written from outside, and does nothing during the first-arrival wait or once the monitor
 * is smashed.
 */
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_scene_1.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_nastroiki.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kPropusk = 1.0f;
constexpr float kX_razbit = -3.2f;  // where the shuttle stands once the monitor is smashed

void vykluchit(const hw::Ref<hw::GameObject>& o) {
  if (o) o->set_active(false);
}
}  // namespace

void Gol_2_scene_1::on_start() {
  if (Game_data::L1_pervyi_zapusk == 0) {
    propusk = true;
    invoke(&Gol_2_scene_1::Propusk, kPropusk);
  }
  hw::Transform& t = sigara->transform();
  if (Game_data::L1_Monitor_razbit) {
    const hw::Vec3 p = t.position();
    // The swing limits are not set in this branch; `on_frame` returns before using them while the
    // monitor flag is set.
    t.set_position(hw::Vec3(kX_razbit, p.y, p.z));
    treshina->set_active(true);
    iskry->set_active(true);
    monitor->play("Monitor_stop");
    monitor->play("Lampa_mercaet");
    Zvuk_lampa->set_active(true);
  } else {
    K = 1;
    if (const gol_2::Nastroika* n = gol_2::nastroika(Game_data::L1_Gol_2_X)) X_ogran = n->X_ogran;
    const hw::Vec3 p = t.position();
    // The limits are centred on the scene's own x: with setting 1 and a shuttle at x 5 they are
    // 2.7 and 7.3.
    XL_ogran = p.x - X_ogran;
    XP_ogran = p.x + X_ogran;
    if (const gol_2::Nastroika* n = gol_2::nastroika(Game_data::L1_Gol_2_Y)) uroven = n->uroven;
    t.set_position(hw::Vec3(p.x, p.y + uroven, p.z));
  }
  // The packs belong to the chain puzzle; a room without them has none to hide.
  if (Game_data::L1_Gol_3_OK) {
    vykluchit(pachka_1);
    vykluchit(pachka_2);
    vykluchit(pachka_3);
  }
}

void Gol_2_scene_1::on_frame() {
  if (propusk || Game_data::L1_Monitor_razbit) return;
  hw::Transform& t = sigara->transform();
  hw::Vec3 p = t.position();
  p.x += speed * engine().delta_time() * static_cast<float>(K);
  t.set_position(p);
  // The direction is assigned, not flipped, so a shuttle that overshoots a limit by part of a step
  // keeps heading back even if the next frame still finds it outside.
  if (p.x >= XP_ogran) K = -1;
  if (p.x <= XL_ogran) K = 1;
}

void Gol_2_scene_1::Propusk() { propusk = false; }

// clang-format off
HW_SCRIPT(Gol_2_scene_1,
    HW_FIELD(speed) HW_FIELD(K) HW_FIELD(X_ogran) HW_FIELD(XL_ogran) HW_FIELD(XP_ogran)
    HW_FIELD(uroven) HW_FIELD(sigara) HW_FIELD(pachka_1) HW_FIELD(pachka_2) HW_FIELD(pachka_3)
    HW_FIELD(treshina) HW_FIELD(iskry) HW_FIELD(monitor) HW_FIELD(Zvuk_lampa) HW_FIELD(propusk)
    HW_METHOD(Propusk))
// clang-format on
