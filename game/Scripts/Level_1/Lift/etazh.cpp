#include "game/Scripts/Level_1/Lift/etazh.h"

#include <string>

#include "engine/core/engine.h"

namespace {

std::string state(int etazh, const char* what) {
  return "etahz_" + std::to_string(etazh) + what;
}

// The animation player of the lift the doors belong to: on the object itself or on the
// nearest parent that has one.
hw::Animator* lift_animator(hw::GameObject& o) {
  for (hw::GameObject* p = &o; p; p = p->parent())
    if (auto* a = p->get_component<hw::Animator>()) return a;
  return nullptr;
}

}  // namespace

template <int kEtazh>
void Dveri_lifta<kEtazh>::on_start() {
  // The doors of floors 1 and 3 sit on the lift itself; those of floor 2 are told.
  if (kEtazh != 2 && !animator) animator = lift_animator(game_object());
  if (!animator) engine().log().error(game_object().name() + ": no lift animator for the doors");
  dver_otkryta = false;
  dver_zablok = false;
}

template <int kEtazh>
void Dveri_lifta<kEtazh>::on_press() {
  if (dver_zablok || !player_vblizi || dver_otkryta || !animator) return;
  if (myFx) myFx->play_one_shot(Zvuk);
  animator->play(state(kEtazh, "_otkr"));
}

template <int kEtazh>
void Dveri_lifta<kEtazh>::on_contact_enter(hw::GameObject& other) {
  if (other.compare_tag("Player")) player_vblizi = true;
}

template <int kEtazh>
void Dveri_lifta<kEtazh>::on_contact_exit(hw::GameObject& other) {
  if (!other.compare_tag("Player")) return;
  player_vblizi = false;
  if (!dver_otkryta || !animator) return;
  if (myFx) myFx->play_one_shot(Zvuk);
  animator->play(state(kEtazh, "_zakr"));
}

template class Dveri_lifta<1>;
template class Dveri_lifta<2>;
template class Dveri_lifta<3>;

#define HW_ETAZH_FIELDS                                                                  \
  HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(animator) HW_FIELD(player_vblizi)                 \
  HW_FIELD(dver_otkryta) HW_FIELD(dver_zablok)
HW_SCRIPT(etazh_1, HW_ETAZH_FIELDS)
HW_SCRIPT(etazh_2, HW_ETAZH_FIELDS)
HW_SCRIPT(etazh_3, HW_ETAZH_FIELDS)
