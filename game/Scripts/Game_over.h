// The game-over screen of levels 1 and 2 (on "Game_over"): a dark overlay `Kvadrat` with a
// round hole `Krug` that closes in on the player's head ("Player/Telo/Golova").
//
// Game_Over(player) plays the sound, shows the overlay and the circle at the head and
// starts both the shrinking and the following. At every fixed step, while shrinking: if
// the circle's x scale is above 1.5 the step `k` grows by 0.01, otherwise the shrinking
// ends; either way the scale drops by `k`, so the circle closes faster and faster and the
// step that ends the shrinking still takes one last bite. While following, the circle
// stays on the head. The caller schedules the reload of the autosave itself.
//
// The overlay draws outside sprite masks and the circle is a sprite mask, limited in the
// scene to the overlay's draw order. The start handler puts the overlay in the overlay
// draw layer (engine/render/draw_layer.h), above the HUD.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"

class Game_over : public hw::Script {
 public:
  static constexpr float kKonecUmensheniya = 1.5f;
  static constexpr float kUskorenie = 0.01f;

  hw::Ref<hw::GameObject> Kvadrat;
  hw::Ref<hw::GameObject> Krug;
  bool vkl_umenshenie_kruga = false;
  bool slezhenie_za_golovoi = false;
  float k = 0.0f;  // the current shrink step; the scene gives its start
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;

  void on_start() override;
  void on_fixed_step() override;

  void Game_Over(hw::GameObject* player);

 private:
  void na_golovu();
};
