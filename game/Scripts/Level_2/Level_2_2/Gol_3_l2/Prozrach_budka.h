// The glass booth's trigger area over the landing in front of it (scene 8). For the
// object tagged "Player":
//   enters, puzzle unsolved   the armed devil shows (Chert_2_all::Chert_2_avtomat) and the
//                             booth lights up ("Gol_3_l2_budka");
//   leaves, puzzle unsolved   the booth dims ("Gol_3_l2_budka_minus") and the devil goes
//                             1 s later ("Chert_off"), unless the player has come back in
//                             the meantime;
//   leaves, puzzle solved     into the cabin (to the right of the booth's x) through the
//                             open door (`dver_budka`, the closed leaf, switched off): the
//                             door closes behind him ("Gol_3_l2_dver_budka_minus"), the
//                             doorway wall `stenka_dver` goes up, the door's sound 1 s
//                             later ("Zvuk_dver").
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"

class Chert_2_all;

class Prozrach_budka : public hw::Script {
 public:
  static constexpr float kChert_off = 1.0f;
  static constexpr float kZvuk_dver = 1.0f;

  hw::Ref<hw::Animator> anim;
  hw::Ref<Chert_2_all> chert_2_All;
  hw::Ref<hw::GameObject> Player;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<hw::GameObject> dver_budka;
  hw::Ref<hw::GameObject> stenka_dver;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
  void on_contact_exit(hw::GameObject& other) override;

  void Chert_off();
  void Zvuk_dver();

 private:
  // The player stands in the area; a devil due to leave stays while he is back in it.
  bool player_vnutri_ = false;
};
