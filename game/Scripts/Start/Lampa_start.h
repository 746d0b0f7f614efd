// A lamp on the start screen that the player can switch off, once: the first
// tap clicks and swaps the lit picture `lampa_on` for the dark `lampa_off`;
// later taps do nothing.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"

class Lampa_start : public hw::Script {
 public:
  hw::Ref<hw::GameObject> lampa_off;
  hw::Ref<hw::GameObject> lampa_on;
  bool block = false;  // switched off already
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;

  void on_press() override;
};
