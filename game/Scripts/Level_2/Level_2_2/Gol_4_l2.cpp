/*
 * Runs a looping belt as a three-step state machine. It waits in kStoit until another script
 * writes kPusk into etap; the next frame switches the sound on and already moves the belt. Steps
 * are scaled by the frame time, so speed does not depend on the frame rate.
 */
#include "game/Scripts/Level_2/Level_2_2/Gol_4_l2.h"

#include "engine/core/engine.h"

namespace {
constexpr int kElementov = 20;
constexpr float kShag = 0.61f;
constexpr float kBlizko = 0.05f;
constexpr float kSkorost = 1.0f;

constexpr int32_t kStoit = 0;
constexpr int32_t kPusk = 1;
constexpr int32_t kEdet = 2;

void Vpered(hw::GameObject* o, float d) {
  if (o) o->transform().translate(hw::Vec3(d, 0.0f, 0.0f));
}

// Arrival means being nearer than 0.05, not having passed the point. At 60 frames a second a step
// is about 0.017, so a point on the path is met.
bool Blizko(const hw::GameObject& o, const hw::GameObject& tochka) {
  return hw::distance_xy(o.transform().position(), tochka.transform().position()) < kBlizko;
}
}  // namespace

void Gol_4_l2::on_start() {
  etap = kStoit;
  if (!Tochka_nach) return;
  const hw::Vec3 nach = Tochka_nach->transform().position();
  for (int k = 0; k < kElementov; ++k) {
    const hw::Vec3 p(nach.x + kShag * static_cast<float>(k), nach.y, nach.z);
    if (hw::GameObject* e = engine().instantiate(Element_prefab, p, &game_object()))
      Elemnty.emplace_back(e);
  }
  // Stored before the belt moves, because elements that reach the end are put back here.
  if (!Elemnty.empty() && Elemnty.front())
    nach_pos_elemet = Elemnty.front()->transform().position();
}

void Gol_4_l2::on_frame() {
  if (etap == kPusk) {
    hw::set_active(Zvuk_conveer.get(), true);
    etap = kEdet;
  }
  if (etap != kEdet) return;
  const float d = kSkorost * engine().delta_time();
  for (auto& e : Elemnty) {
    if (!e) continue;
    Vpered(e.get(), d);
    if (Tochka_end && Blizko(*e, *Tochka_end)) e->transform().set_position(nach_pos_elemet);
  }
  Vpered(Avto.get(), d);
  Vpered(Barer.get(), d);
  if (Avto && Tochka_avto && Blizko(*Avto, *Tochka_avto)) etap = kStoit;
}

// clang-format off
HW_SCRIPT(Gol_4_l2,
    HW_FIELD(Elemnty) HW_FIELD(Element_prefab) HW_FIELD(Tochka_nach) HW_FIELD(Tochka_end)
    HW_FIELD(Tochka_avto) HW_FIELD(Avto) HW_FIELD(Barer) HW_FIELD(nach_pos_elemet) HW_FIELD(etap)
    HW_FIELD(Zvuk_conveer))
// clang-format on
