/*
 * Makes bubbles and lets each one end itself through a chain of delayed calls, so the emitter
 * keeps no hold on them. An emitter without a template lets nothing go.
 */
#include "game/Scripts/Level_4/Level_4_1/Ustanovka_puzyr.h"

#include "engine/core/engine.h"

namespace {
constexpr int kUglov = 360;
constexpr float kZhizn_min = 0.4f;
constexpr float kZhizn_max = 1.7f;
constexpr float kLopanie = 0.5f;
}  // namespace

void Ustanovka_puzyr::Vypustit() {
  if (pyzyr) engine().instantiate(pyzyr, transform().position());
}

void Puzyr::on_start() {
  transform().set_rotation(static_cast<float>(engine().random().range(0, kUglov)));
  invoke(&Puzyr::Puzyr_off, engine().random().range(kZhizn_min, kZhizn_max));
}

void Puzyr::Puzyr_off() {
  if (myFx) myFx->play_one_shot(zvuk);
  if (anim) anim->play("Puzyr");
  // The object stays for the burst to be seen and heard; its whole life is thus 0.9 to 2.2 s.
  invoke(&Puzyr::Destroy_gameobj, kLopanie);
}

void Puzyr::Destroy_gameobj() { engine().destroy(game_object()); }

HW_SCRIPT(Ustanovka_puzyr, HW_FIELD(pyzyr) HW_METHOD(Vypustit))
HW_SCRIPT(Puzyr, HW_FIELD(myFx) HW_FIELD(zvuk) HW_FIELD(anim) HW_METHOD(Puzyr_off)
                     HW_METHOD(Destroy_gameobj))
