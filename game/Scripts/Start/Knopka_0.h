// The older single script of the start screen's continue button: pressed, it
// shows its pressed picture and clicks; released, it shows its released picture
// and continues (Image_autosave.Mouse).
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/Start/Image_autosave.h"

class Knopka_0 : public hw::Script {
 public:
  hw::Ref<hw::GameObject> Knopka_on;   // pressed picture
  hw::Ref<hw::GameObject> Knopka_off;  // released picture
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<Image_autosave> image_Autosave;  // looked up at start when not given

  void on_start() override;
  void on_press() override;
  void on_release() override;
};
