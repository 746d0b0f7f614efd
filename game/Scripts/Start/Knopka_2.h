// The older single script of the start screen's new-game button: pressed, it
// shows its pressed picture and clicks; released, it shows its released picture
// and starts a new game (the introduction, build index 1).
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"

class Knopka_2 : public hw::Script {
 public:
  hw::Ref<hw::GameObject> Knopka_on;   // pressed picture
  hw::Ref<hw::GameObject> Knopka_off;  // released picture
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;

  void on_press() override;
  void on_release() override;
};
