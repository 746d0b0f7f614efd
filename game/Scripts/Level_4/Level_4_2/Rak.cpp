/*
 * Moves the crab, ends its run and schedules what follows. on_start looks up the scene objects and
 * sets the start values; after that rak_idet, set from outside, decides whether on_fixed_step does
 * anything. A run ends there by a catch or in on_contact_enter by a marker, and both clear
 * rak_idet, so the next step stands still.
 */
#include "game/Scripts/Level_4/Level_4_2/Rak.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_4/Level_4_1/Mehanizm.h"
#include "game/Scripts/Load_autosave.h"

namespace {
constexpr float kSpeed = 8.0f;
constexpr float kOtskok = 0.2f;
constexpr float kDistanciaPoimki = 1.0f;
constexpr float kSvetPoimki = 0.2f;
constexpr float kZaderzhkaZagruzki = 2.0f;
constexpr float kSkorostAnimaciiBega = 8.0f;
constexpr float kZaderzhkaAnimacii = 1.5f;
}  // namespace

void Rak::on_start() {
  mehanizm_script = find_Mehanizm(engine());
  if (hw::GameObject* o = engine().find("Anim_Game_Over"))
    anim_Game_Over = o->get_component<Anim_Game_Over>();
  if (hw::GameObject* o = engine().find("Global Light 2D"))
    light2 = o->get_component<hw::Light2D>();
  // Whatever the fields held before, the start state and the constants above win.
  rak_idet = false;
  speed = kSpeed;
  otskok = kOtskok;
}

void Rak::on_fixed_step() {
  if (!rak_idet) return;
  // Along its own up axis: translate works in the crab's own frame.
  transform().translate({0.0f, speed * engine().delta_time(), 0.0f});
  if (!mehanizm_script) return;
  const hw::Vec3 meh = mehanizm_script->transform().position();
  // Measured in the xy plane after this step's move; a distance of exactly 1 is not yet a catch.
  if (hw::distance_xy(transform().position(), meh) >= kDistanciaPoimki) return;
  // Cleared first, so later steps return early and the reload is scheduled once for this catch.
  rak_idet = false;
  if (light2) light2->intensity = kSvetPoimki;
  if (anim_Game_Over) anim_Game_Over->Game_Over();
  invoke(&Rak::Load_autosave, kZaderzhkaZagruzki);
}

void Rak::on_contact_enter(hw::GameObject& other) {
  if (!other.compare_tag("Finish")) return;
  rak_idet = false;
  // Backwards along its own axis, so the step leads away from the marker at any heading.
  transform().translate({0.0f, -otskok, 0.0f});
  if (mehanizm_script && mehanizm_script->Square_kras)
    mehanizm_script->Square_kras->set_active(false);
  if (myFx) {
    myFx->stop();
    myFx->play_one_shot(Zvuk_2);
  }
  invoke(&Rak::Rak_idet_animator_speed_1, kZaderzhkaAnimacii);
}

void Rak::Rak_idet_zvuk() {
  if (myFx) myFx->play_one_shot(Zvuk);
  if (anim) anim->set_speed(kSkorostAnimaciiBega);
}

void Rak::Rak_idet_animator_speed_1() {
  if (anim) anim->set_speed(1.0f);
}

// The leading :: picks the free function; the bare name would find this method, which takes no
// argument.
void Rak::Load_autosave() { ::Load_autosave(engine()); }

// clang-format off
HW_SCRIPT(Rak,
    HW_FIELD(rak_idet) HW_FIELD(speed) HW_FIELD(mehanizm_script) HW_FIELD(otskok) HW_FIELD(myFx)
    HW_FIELD(Zvuk) HW_FIELD(Zvuk_2) HW_FIELD(anim) HW_FIELD(anim_Game_Over) HW_FIELD(light2)
    HW_METHOD(Rak_idet_zvuk) HW_METHOD(Rak_idet_animator_speed_1) HW_METHOD(Load_autosave))
// clang-format on
