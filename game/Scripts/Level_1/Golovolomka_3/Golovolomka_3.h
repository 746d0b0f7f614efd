// The chain puzzle of the level's fourth room (build index 6), on the scene object
// "Golovolomka_3". Three cigarette packs hang on three chains. While the machine runs
// (`L1_Gol_2_rychag` 0) and the close-up is shut, the chains and their packs travel up and
// down by themselves, each at its own speed, turning when a chain passes y -5 or -3, with a
// rattle about every 0.1 s. A press with the player beside the cabinet (inside its trigger
// area, `player_vblizi`) opens the close-up `Golovolmka_big` with the three levers
// (Rychag_1..Rychag_3) and freezes the player; its close button (Golovolomka_3_exit) frees
// him again.
//
// Every frame, while unsolved, a pack strictly between y 2.4 and 2.4 + `dopusk` lights its
// lamp ("Golovolomka_3_lamp_N" on the own animator) and one outside puts it out (trigger
// "exit_N"). All three inside at once solves the puzzle: `L1_Gol_3_OK` is set, the packs
// drop at `speed` for as long as the scene lasts, the lamps stay lit, and the first time
// only the solved sound plays and "ACHIEVEMENT_LORD_OF_CHAINS" is reported. A later load
// of the room shows the lamps lit; the room's initialiser takes the packs away.
#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Golovolomka_3 : public hw::Script {
 public:
  hw::Ref<hw::GameObject> Golovolmka_big;  // the close-up with the levers
  bool player_vblizi = false;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;           // the close-up opens
  hw::SoundRef Zvuk_Gol_3_ok;  // solved
  hw::SoundRef Zvuk_zep;       // chain rattle
  bool Zvuk_Gol_3_ok_1raz = false;
  hw::Ref<hw::GameObject> pachka_1;
  hw::Ref<hw::GameObject> pachka_2;
  hw::Ref<hw::GameObject> pachka_3;
  hw::Ref<hw::Animator> animator;  // its own: the lamps
  bool pachka_ok_1 = false;
  bool pachka_ok_2 = false;
  bool pachka_ok_3 = false;
  float dopusk = 0.25f;    // height of the window above 2.4
  float speed = 5.0f;      // drop speed of the solved packs
  float speed_zep = 0.7f;  // chain travel while the machine runs
  int32_t K_1 = 1;         // chain directions: +1 down, -1 up
  int32_t K_2 = 1;
  int32_t K_3 = -1;
  hw::Ref<hw::GameObject> zep_1;
  hw::Ref<hw::GameObject> zep_2;
  hw::Ref<hw::GameObject> zep_3;
  bool zaderzhka = false;  // rattle guard
  hw::Ref<hw::GameObject> Gol_3_big;

  void on_start() override;
  void on_frame() override;
  void on_press() override;
  void on_contact_enter(hw::GameObject& other) override;
  void on_contact_exit(hw::GameObject& other) override;

  void Zaderhzka();

 private:
  void ezda(hw::GameObject& zep, hw::GameObject& pachka, float v, int32_t& K);
  bool v_okne(const hw::GameObject& pachka) const;
};

// Marks the close-up object of the chain puzzle; it has no behaviour.
class Golovolomka_3_big : public hw::Script {};
