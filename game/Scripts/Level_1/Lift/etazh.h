// The lift doors of one floor (etazh_1 on "1_etahz" and etazh_2 on "2_etahz" in scene 4,
// etazh_3 on "3_etahz" in scene 5). The object's trigger area covers the cabin floor and
// the ground in front of the doors: a tap on it while the player stands inside opens the
// doors, and walking out of it closes them again. Whether the doors stand open is the
// door clips' business (`dver_otkryta`); a ride locks them (`dver_zablok`) so that a tap
// cannot open them under way.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"

template <int kEtazh>
class Dveri_lifta : public hw::Script {
 public:
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<hw::Animator> animator;  // the lift's
  bool player_vblizi = false;
  bool dver_otkryta = false;  // written by the door clips
  bool dver_zablok = false;

  void on_start() override;
  void on_press() override;
  void on_contact_enter(hw::GameObject& other) override;
  void on_contact_exit(hw::GameObject& other) override;
};

using etazh_1 = Dveri_lifta<1>;
using etazh_2 = Dveri_lifta<2>;
using etazh_3 = Dveri_lifta<3>;
