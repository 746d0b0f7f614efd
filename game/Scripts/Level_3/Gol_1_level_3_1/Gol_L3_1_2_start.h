// The closed lid of the wheel-lock box, on "Gol_L3_1_2_kryshka_zakr". A tap within 1.3
// while the player is free seats him on `Tochka_sidit` behind the chair mask, facing the
// box, and opens the close-up of the lock (a copy of `Gol_level_3_1_2_big` at `tochka`).
// While he sits the seated pose is kept playing. Once the lock is solved (L3_Gol_2_OK) the
// close-up calls Kryshka: the lid swings open with its sound and the closed lid goes; on
// every later scene start the open lid is shown at once.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Gol_L3_1_2_start : public hw::Script {
 public:
  static constexpr float kOwnReach = 1.3f;

  hw::Ref<AgentScript> AgScr;
  hw::TemplateRef Gol_level_3_1_2_big;
  hw::Ref<hw::GameObject> tochka;
  hw::Ref<hw::GameObject> kryshka_otkr;
  hw::Ref<hw::GameObject> Tochka_sidit;
  hw::Ref<hw::GameObject> gol_L3_1_2_kryshka_otkr;
  hw::Ref<hw::GameObject> Zvuk_kr_otkr;
  hw::Ref<hw::GameObject> Kreslo_mask;
  hw::Ref<hw::Animator> anim;

  void on_start() override;
  void on_frame() override;
  void on_press() override;

  void Kryshka();
  void Keslo_mask_false();
};

// The lid's opening sound: plays `Zvuk` once when the object first comes on.
class Zvuk_kryshk_otkr : public hw::Script {
 public:
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;

  void on_start() override;
};
