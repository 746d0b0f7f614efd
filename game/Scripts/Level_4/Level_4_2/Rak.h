// The crab "Rak" of the labyrinth. It sits still until a pipe-wall sensor, after a stop of
// the vehicle in the crab's row or column, turns it towards that wall and sets it off
// (`rak_idet`). It then runs along its own up axis at `speed` (heading 0 up, 180 down, 90
// left, -90 right) until it touches a marker tagged "Finish", where it steps back
// `otskok`, goes quiet and frees the vehicle's directions again. Coming within 1 of the
// vehicle on the way catches it: the light dims, the game-over spotlight closes and 2 s
// later ("Load_autosave") the autosave of the entry reloads.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "engine/render/light.h"
#include "game/Scripts/Anim_Game_Over.h"

class Mehanizm;

class Rak : public hw::Script {
 public:
  bool rak_idet = false;
  float speed = 8.0f;
  hw::Ref<Mehanizm> mehanizm_script;
  float otskok = 0.2f;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;    // sets off
  hw::SoundRef Zvuk_2;  // stops
  hw::Ref<hw::Animator> anim;
  hw::Ref<Anim_Game_Over> anim_Game_Over;
  hw::Ref<hw::Light2D> light2;

  void on_start() override;
  void on_fixed_step() override;
  void on_contact_enter(hw::GameObject& other) override;

  void Rak_idet_zvuk();
  void Rak_idet_animator_speed_1();
  void Load_autosave();
};
