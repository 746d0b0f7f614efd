/*
 * The drag handler only moves the lever; on_frame watches its height and starts the exit, so the
 * two meet in the lever's position. `block` and `Exit_vypolnen` are shared with on_release, which
 * either quits at once or springs the lever back.
 */
#include "game/Scripts/Start/Rychag_exit.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Menu_controls.h"

void Rychag_exit::put_at(float y) {
  hw::Vec3 p = transform().position();
  p.y = y;
  transform().set_position(p);
}

void Rychag_exit::Set_Drag(hw::GameObject* obj) {
  hw::Transform& t = obj ? obj->transform() : transform();
  hw::Vec3 p = t.position();
  if (p.y > kNiz && p.y < kVerh) {
    p.y = engine().screen_to_world(engine().input().pointer).y;
    t.set_position(p);
  }
  // The position is read again because the drag above may just have crossed kNiz: a pointer at
  // 2.38 leaves the lever at 2.25, where further drags no longer move it.
  if (t.position().y <= kNiz) {
    p = t.position();
    p.y = kUpor;
    t.set_position(p);
  }
}

void Rychag_exit::on_frame() {
  const float y = transform().position().y;
  if (y <= kNiz && !block) {
    if (myFx) myFx->play_one_shot(Zvuk);
    block = true;
    Exit_vypolnen = true;
    start_routine(Lampy());
  }
  // At 3.3 the strict test in Set_Drag would stop following the pointer, so the lever is put back
  // inside the range.
  if (y >= kVerh) put_at(kPokoi);
}

hw::Routine Rychag_exit::Lampy() {
  for (size_t i = 0; i < Lampy_on.size(); ++i) {
    hw::set_active(Lampy_on[i], false);
    if (i < Lampy_off.size()) hw::set_active(Lampy_off[i], true);
    if (myFx) myFx->play_one_shot(Zvuk_2);
    co_await hw::wait_seconds(kLampStep);
  }
  engine().log().write("Exit");
  engine().quit();
}

void Rychag_exit::on_release() {
  if (Exit_vypolnen) {
    engine().quit();
  } else if (!block) {
    if (myFx) myFx->play_one_shot(Zvuk);
    block = true;
    invoke(&Rychag_exit::Zaderzhka, kBlock);
  }
  put_at(kPokoi);
}

void Rychag_exit::Zaderzhka() { block = false; }

// clang-format off
HW_SCRIPT(Rychag_exit,
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_2) HW_FIELD(block) HW_FIELD(Exit_vypolnen)
    HW_FIELD(Lampy_on) HW_FIELD(Lampy_off)
    HW_METHOD(Set_Drag) HW_METHOD(Zaderzhka))
// clang-format on
