// The start screen's options panel. Its controls call the operations of
// Korpus_start; the panel itself closes on Escape: the volume sliders go into
// the settings record (slider dB
// + 100), the machine body comes back, the settings file is written, the room
// gets its normal light and the panel hides.
#pragma once

#include "engine/core/script.h"
#include "engine/render/light.h"
#include "engine/ui/ui.h"
#include "game/Scripts/Start/Korpus_start.h"

class Option_ESC : public hw::Script {
 public:
  hw::Ref<hw::GameObject> korpus_start;  // the machine body
  hw::Ref<hw::Light2D> global_Light_2D;
  hw::Ref<hw::Light2D> light2_point;
  hw::Ref<Korpus_start> korpus;  // the Korpus_start of "Korpus", looked up at start
  hw::Ref<hw::Slider> slider_sound;
  hw::Ref<hw::Slider> slider_music;

  void on_start() override;
  void on_frame() override;
};
