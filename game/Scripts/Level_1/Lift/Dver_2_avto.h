// The automatic door of level 1 (scene 5): it slides open ("Dver_2_avto") when the player
// or the devil steps into its trigger area and closes ("Dver_2_avto_vniz") when they step
// out, with its sound, at most once per 0.2 s (`blokirovka`). While the devil sits in the
// shower (his stage 5) it does nothing at all. Its `maska` (the door frame drawn over the
// player) is on exactly while the player is left of the door, on the frame's far side.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"

class Dver_2_avto : public hw::Script {
 public:
  hw::Ref<hw::Animator> animator;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  bool blokirovka = false;
  hw::Ref<hw::GameObject> maska;
  hw::Ref<hw::GameObject> player;

  void on_start() override;
  void on_frame() override;
  void on_contact_enter(hw::GameObject& other) override;
  void on_contact_exit(hw::GameObject& other) override;

  void Blokirovka_false();

 private:
  void dvizhenie(hw::GameObject& other, const char* state);
};
