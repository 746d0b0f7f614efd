/*
 * Slides the weighing button's body between two points to make room for a shelf. The contact
 * callbacks only choose a direction in `Deystvie`; the frame step does the moving and clears it on
 * arrival, so a new contact can reverse a move halfway.
 */
#include "game/Scripts/Level_2/Level_2_3/Korpus_knopki.h"

#include "engine/core/engine.h"

namespace {
constexpr float kSpeed = 7.0f;
constexpr float kNaMeste = 0.1f;
constexpr int32_t kStoit = 0;
constexpr int32_t kVniz = 1;
constexpr int32_t kVverh = 2;
constexpr const char* kTeg = "Predmet_4";
}  // namespace

void Korpus_knopki::on_start() {
  speed = kSpeed;
  gol_5_L2_3 = engine().find_component<Gol_5_l2_3>("Gol_5_l2_3");
}

void Korpus_knopki::on_contact_enter(hw::GameObject& other) {
  if (other.compare_tag(kTeg)) Deystvie = kVniz;
}

void Korpus_knopki::on_contact_exit(hw::GameObject& other) {
  if (!other.compare_tag(kTeg) || !gol_5_L2_3) return;
  const std::vector<bool>& otkryta = gol_5_L2_3->Polka_otkryta;
  const bool polka_1 = otkryta.size() > 1 && otkryta[1];
  const bool polka_3 = otkryta.size() > 3 && otkryta[3];
  // Leaving contact is not enough to rise: if shelf 1 closes while shelf 3 is already marked open,
  // the body stays down.
  if (!polka_1 && !polka_3) Deystvie = kVverh;
}

void Korpus_knopki::on_frame() {
  if (Deystvie == kVniz) Shag(Tochka_niz_korpus);
  if (Deystvie == kVverh) Shag(Tochka_verh_korpus);
}

void Korpus_knopki::Shag(const hw::Ref<hw::GameObject>& cel) {
  if (!Korpus || !cel) return;
  const hw::Vec3 tochka = cel->transform().position();
  const hw::Vec3 p =
      hw::move_towards(Korpus->transform().position(), tochka, speed * engine().delta_time());
  Korpus->transform().set_position(p);
  // Arrival is judged in x and y within 0.1 units, so a difference in depth cannot keep the body
  // moving.
  if (hw::distance_xy(p, tochka) < kNaMeste) Deystvie = kStoit;
}

// clang-format off
HW_SCRIPT(Korpus_knopki,
    HW_FIELD(Tochka_verh_korpus) HW_FIELD(Tochka_niz_korpus) HW_FIELD(Korpus) HW_FIELD(Deystvie)
    HW_FIELD(speed) HW_FIELD(gol_5_L2_3) HW_FINDS("Gol_5_l2_3"))
// clang-format on
