// The game-over effect of levels 3 and 4 (on "Anim_Game_Over"): the scene goes dark and a
// spotlight on the player's head ("Player/Telo/Golova") narrows to a point.
//
// Game_Over() plays the sound, sets the spotlight to intensity 1.5 and the global light
// to 0.2, puts `Light` on the head and starts Radius_minus: the spotlight's outer radius
// starts at 5 and, while above 0.6, drops by 0.1 every 0.03 s, ending at the first value
// not above 0.6 (44 steps, about 1.3 s). The caller schedules the reload of the autosave.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/routine.h"
#include "engine/core/script.h"
#include "engine/render/light.h"

class Anim_Game_Over : public hw::Script {
 public:
  static constexpr float kIntensivnost = 1.5f;
  static constexpr float kGlobalnyi = 0.2f;
  static constexpr float kRadiusStart = 5.0f;
  static constexpr float kRadiusKonec = 0.6f;
  static constexpr float kShag = 0.1f;
  static constexpr float kPauza = 0.03f;
  static constexpr float kDopusk = 0.001f;  // float rounding of the 0.1 steps

  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<hw::GameObject> Light;   // the spotlight's object
  hw::Ref<hw::Light2D> light2;     // found: "Anim_Game_Over/Light_game_over"
  hw::Ref<hw::Light2D> light2_Global;  // found: "Global Light 2D"

  void on_start() override;

  void Game_Over();

 private:
  hw::Routine Radius_minus();
};
