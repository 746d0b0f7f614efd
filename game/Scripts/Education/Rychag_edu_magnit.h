// The tutorial's lever socket, a drop target for the lever (tag "Predmet_1"). The lever
// dragged onto it is taken from the inventory and shown in the socket with a pointer at
// it; a tap within 1.6 then pulls it: the player is held still for 3 s, the socket plays
// "Rychag_korpus", the web over the angel vanishes ("Pautina_off") and 2 s later the
// angel is released. The socket is pulled once.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Education/Angel.h"

class Rychag_edu_magnit : public hw::Script {
 public:
  static constexpr float kOwnReach = 1.6f;

  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<hw::GameObject> rychag;  // the lever shown in the socket
  hw::Ref<hw::GameObject> inventar;
  hw::Ref<hw::Animator> animator;    // the socket's own
  hw::Ref<hw::Animator> animator_2;  // the web's
  hw::Ref<hw::GameObject> player;
  hw::Ref<hw::GameObject> rychag_ukaz_corpus;  // the pointer at the socket
  hw::Ref<Angel> angel;
  bool block = false;
  hw::Ref<AgentScript> AgScr;
  bool AgScr_Otkluchit_lev_kn = false;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
  void on_press() override;

  void AgScr_Otkluchit_lev_kn_false();
  void vkl_Angel();
};
