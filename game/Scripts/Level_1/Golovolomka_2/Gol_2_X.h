// The six selectors of the enlarged control panel: Gol_2_X1..Gol_2_X3 set the shuttle's
// swing `L1_Gol_2_X` to 0, 1, 2 and Gol_2_Y1..Gol_2_Y3 its height `L1_Gol_2_Y` to 0, 1,
// 2. A selector answers only while the panel is enlarged and while it is not the one
// already pressed in: its `..._nazhata` flag (X1_nazhata, ... Y3_nazhata) is written by
// the panel's selector animations, never by the code. The new setting shows in the
// shuttle and the mechanism when their rooms next load.
#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_big.h"

enum class Gol_2_os { X, Y };

template <Gol_2_os kOs, int32_t kZnachenie>
class Gol_2_vybor : public hw::Script {
 public:
  static constexpr Gol_2_os kOs_ = kOs;
  static constexpr int32_t kZnachenie_ = kZnachenie;

  hw::Ref<hw::Animator> animator;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  bool nazhata = false;  // registered as X1_nazhata ... Y3_nazhata
  hw::Ref<Gol_2_big> gol_2_big_;

  void on_start() override;
  void on_press() override;
};

class Gol_2_X1 : public Gol_2_vybor<Gol_2_os::X, 0> {};
class Gol_2_X2 : public Gol_2_vybor<Gol_2_os::X, 1> {};
class Gol_2_X3 : public Gol_2_vybor<Gol_2_os::X, 2> {};
class Gol_2_Y1 : public Gol_2_vybor<Gol_2_os::Y, 0> {};
class Gol_2_Y2 : public Gol_2_vybor<Gol_2_os::Y, 1> {};
class Gol_2_Y3 : public Gol_2_vybor<Gol_2_os::Y, 2> {};
