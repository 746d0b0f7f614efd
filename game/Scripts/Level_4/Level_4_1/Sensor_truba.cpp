/*
 * Ends a trip at a wall and decides who may act next. A contact undoes a little of the movement,
 * stops the vehicle through its own script, then tests the crab's position against the vehicle's.
 * Either the crab starts running and the red square stays, or the square is hidden and the buttons
 * work again.
 */
#include "game/Scripts/Level_4/Level_4_1/Sensor_truba.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_4/Level_4_1/Mehanizm.h"
#include "game/Scripts/Level_4/Level_4_2/Rak.h"

namespace {
constexpr float kOtskok = 0.1f;
constexpr float kShirinaPolosy = 6.0f;
constexpr float kVlevo = 90.0f;
constexpr float kVpravo = -90.0f;
constexpr float kVniz = 180.0f;
constexpr float kVverh = 0.0f;
}  // namespace

void Sensor_truba::on_start() {
  rak = engine().find("Rak");
  rak_script = rak ? rak->get_component<Rak>() : nullptr;
  mehanizm_script = find_Mehanizm(engine());
  AgScr = find_AgentScript(engine());
  otskok = kOtskok;
  shirina_polosy = kShirinaPolosy;
}

void Sensor_truba::on_contact_enter(hw::GameObject& other) {
  if (!other.compare_tag("Kran") || !mehanizm_script) return;
  Mehanizm& m = *mehanizm_script;
  // The direction must be read before it is zeroed below. Moving left (3) gives a shift of +0.1 in
  // x; a standing vehicle is not shifted, but the stop and the crab test still follow.
  switch (m.napravlenie) {
    case 1:
      m.Sdvig({0.0f, otskok, 0.0f});
      break;
    case 2:
      m.Sdvig({0.0f, -otskok, 0.0f});
      break;
    case 3:
      m.Sdvig({otskok, 0.0f, 0.0f});
      break;
    case 4:
      m.Sdvig({-otskok, 0.0f, 0.0f});
      break;
    default:
      break;
  }
  m.napravlenie = 0;
  m.Anim_stop();
  Proverka_peresechenia_rak();
}

void Sensor_truba::Proverka_peresechenia_rak() {
  if (!mehanizm_script) return;
  Mehanizm& m = *mehanizm_script;
  if (rak && rak_script) {
    // A band of 6 gives 3 to each side: a crab at y 10 notices stops between 7 and 13, the ends
    // excluded.
    const float h = shirina_polosy * 0.5f;
    const hw::Vec3 meh = m.transform().position();
    const hw::Vec3 r = rak->transform().position();
    const hw::Vec3 s = transform().position();
    if (meh.y > r.y - h && meh.y < r.y + h) {
      rak->transform().set_rotation(r.x >= s.x ? kVlevo : kVpravo);
      rak_script->rak_idet = true;
      rak_script->Rak_idet_zvuk();
    }
    // Tested second, so its rotation replaces the row's when both hold.
    if (meh.x > r.x - h && meh.x < r.x + h) {
      rak->transform().set_rotation(r.y >= s.y ? kVniz : kVverh);
      rak_script->rak_idet = true;
      rak_script->Rak_idet_zvuk();
    }
    // Also true if the crab was already running, and then the square stays as well.
    if (rak_script->rak_idet) return;
  }
  if (m.Square_kras) m.Square_kras->set_active(false);
}

// clang-format off
HW_SCRIPT(Sensor_truba,
    HW_FIELD(mehanizm_script) HW_FIELD(AgScr) HW_FIELD(rak) HW_FIELD(rak_script) HW_FIELD(otskok)
    HW_FIELD(shirina_polosy) HW_METHOD(Proverka_peresechenia_rak))
// clang-format on
