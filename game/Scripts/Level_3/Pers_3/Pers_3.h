// The bouncing character on the bed. Whenever his body (`rb_pers_3`, under gravity) comes
// down to the floor marker `tochka_pers_0`, it is sent straight up again at `jumpForce`:
// 10, or 23 once the glove is off the arm and the lamp frame is solved
// (L3_perchatka_snyta and L3_Gol_3_OK). Zvuk_gol_3_OK, called by the lamp frame when it
// is solved, plays `Zvuk_2` and switches on `zvuk_on_sub`.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "engine/physics/body.h"

class Pers_3 : public hw::Script {
 public:
  static constexpr float kNizko = 10.0f;
  static constexpr float kVysoko = 23.0f;

  hw::Ref<hw::GameObject> tochka_pers_0;
  hw::Ref<hw::GameObject> pers_3;
  hw::Ref<hw::Body> rb_pers_3;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2;
  hw::Ref<hw::GameObject> zvuk_on_sub;
  float jumpForce = 0.0f;

  void on_start() override;
  void on_frame() override;

  void Zvuk_gol_3_OK();
};
