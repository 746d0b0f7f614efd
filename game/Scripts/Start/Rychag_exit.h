// The exit lever of the start screen, pulled down along its rail (world y 2.25
// to 3.3).
//
// Dragged (Set_Drag, a bound drag event with the lever as its object), it
// follows the pointer's y while strictly between 2.4 and 3.3; at 2.4 or lower
// it drops to 2.25. Once down, the frame handler clicks, blocks the lever,
// marks the exit done and puts the lamps out one by one (`Lampy_on[i]` off,
// `Lampy_off[i]` on, `Zvuk_2`, 0.1 s apart); after the last lamp the
// application ends ("Exit" in the log). Pushed up to 3.3 or beyond it goes back
// to 3.1.
//
// Let go: after a full pull the application ends at once; before it the lever
// clicks (at most every 0.2 s) and springs back to 3.1.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"

class Rychag_exit : public hw::Script {
 public:
  static constexpr float kNiz = 2.4f;       // pulled fully at or below
  static constexpr float kVerh = 3.3f;      // the rail's top
  static constexpr float kUpor = 2.25f;     // where a full pull rests
  static constexpr float kPokoi = 3.1f;     // where the lever rests
  static constexpr float kLampStep = 0.1f;  // between two lamps going out
  static constexpr float kBlock = 0.2f;     // between two clicks of an early release

  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2;
  bool block = false;
  bool Exit_vypolnen = false;
  std::vector<hw::Ref<hw::GameObject>> Lampy_on;
  std::vector<hw::Ref<hw::GameObject>> Lampy_off;

  void on_frame() override;
  void on_release() override;

  void Set_Drag(hw::GameObject* obj);
  void Zaderzhka();

 private:
  hw::Routine Lampy();
  void put_at(float y);
};
