// The three notched wheels of the wheel lock, inside the close-up
// "Gol_level_3_1_2(Clone)": one behaviour under three names.
//
// | Wheel    | Notches | Step    | Click tolerance |
// | Koleso_1 | 8       | 45°     | 4°              |
// | Koleso_2 | 16      | 22.5°   | 4°              |
// | Koleso_3 | 32      | 11.25°  | 1°              |
//
// A wheel starts at a random notch. Dragging it (bound drag event, Set_Drag) disables the
// close-up's lock button and locks the other two wheels; the wheel turns with the pointer
// from where it was grabbed and clicks at each notch it passes. Drag end (Set_End_drag)
// and release unlock the others and snap the wheel to the notch that clicked last (notch
// 0 when none has). A still tap (press and release without a drag) only snaps the wheel
// onto that notch: the lock button stays as it was, for only a drag disables it. Nothing
// moves while the close-up runs a start turn or the rod.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"

class Gol_level_3_1_2;

template <int N>
class Koleso : public hw::Script {
 public:
  hw::Vec3 ugol_0;
  hw::Vec3 ugol_1;
  bool iteracia_n1 = false;
  std::vector<float> gradus_schelchok;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  int32_t gradus_otzvuchal = 0;
  hw::Ref<Gol_level_3_1_2> gol_level_3;

  void on_start() override;
  void on_release() override;

  void Set_Drag();
  void Set_End_drag();
};

using Koleso_1 = Koleso<1>;
using Koleso_2 = Koleso<2>;
using Koleso_3 = Koleso<3>;
