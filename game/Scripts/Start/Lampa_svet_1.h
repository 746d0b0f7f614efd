// A flickering lamp of the start screen. Every 0.2 s it draws a whole number
// from 0 to 5 and shows its flash picture `lamp[1]` on a 5, its steady picture
// `lamp[0]` otherwise. A tap breaks it: at the next step it shows `lamp[2]`,
// plays `Zvuk` and stops flickering.
//
// The pictures are sprites whose look (picture or placeholder shape, colour,
// label) the lamp's own sprite takes on.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"

class Lampa_svet_1 : public hw::Script {
 public:
  static constexpr float kStep = 0.2f;

  std::vector<hw::Ref<hw::Sprite>> lamp;  // steady, flash, broken
  bool lampa_razbita = false;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;

  void on_start() override;
  void on_press() override;

 private:
  hw::Routine Mercanie();
  void pokazat(size_t i);
};

