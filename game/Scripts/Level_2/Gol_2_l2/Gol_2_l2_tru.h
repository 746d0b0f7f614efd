// The close-up of the hydraulic box: tank 1 (up to 5 litres) and tank 2 (up to 3), six
// buttons known by their object names (fill 1, empty 1, empty 2, pour 1 into 2, pour 2
// into 1, check), one indicator light each, a red lamp lit while liquid moves, and the
// liquid columns sliding to the height of their content. Checking with exactly 4 litres in
// tank 1 solves it: `L2_Gol_2_OK`, the achievement, the 4 litres drain and the result
// marker slides across; when it arrives the hydraulic lift rises ("Gol_2_l2_ok") and the
// close-up closes 0.5 s later ("Exit_gol_2_l2"). A wrong check lights indicator 6 and
// refuses every button for 1 s ("Blokirovka_false"). Buttons are refused while anything
// moves; the exit button closes the box, unsolved, and frees the player.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "game/Scripts/AgentScript.h"

class Gol_2_l2_tru : public hw::Script {
 public:
  hw::Ref<hw::Sprite> Sr_exit_down;
  hw::Ref<hw::Sprite> Sr_exit_up;
  hw::Ref<hw::Sprite> Sr_down;
  hw::Ref<hw::Sprite> Sr_up;
  hw::Ref<hw::Sprite> Sr_red_on;
  hw::Ref<hw::Sprite> Sr_red_off;
  hw::Ref<hw::GameObject> Lampa_red;
  hw::Ref<hw::GameObject> Litry_polnye_5;
  hw::Ref<hw::GameObject> Litry_polnye_3;
  hw::Ref<hw::GameObject> Litry_polnye_4;
  hw::Ref<hw::GameObject> Cilindr_N0;
  hw::Ref<hw::GameObject> Cilindr_N1;
  hw::Ref<hw::GameObject> Cilindr_N2;
  std::vector<float> Cisterna_N1;
  std::vector<float> Cisterna_N2;
  int32_t Uroven_N1 = 0;
  int32_t Uroven_N2 = 0;
  float speed = 0.0f;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2;
  hw::SoundRef Zvuk_3;
  hw::SoundRef Zvuk_4;
  std::vector<hw::Ref<hw::GameObject>> Red_color;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::Animator> anim;
  bool otobraz_urovny_0 = false;
  bool otobraz_urovny_1 = false;
  bool otobraz_urovny_2 = false;
  hw::Vec3 target_0;
  hw::Vec3 target_1;
  hw::Vec3 target_2;
  bool blokirovka = false;

  void on_start() override;
  void on_fixed_step() override;

  void Button_down(hw::GameObject* button);
  void Button_up(hw::GameObject* button);
  void Button_exit_down(hw::GameObject* button);
  void Button_exit_up(hw::GameObject* button);
  void Exit_gol_2_l2();
  void Blokirovka_false();
  void Red_color_off();
  void Zapolnenie_massivov();

 private:
  bool Zanyat() const;
  void Svet(size_t i);
  void Lampa(const hw::Sprite* vid);
  void Kolonka_1();
  void Kolonka_2();
  bool vyhod_naznachen_ = false;  // the close after the solution is scheduled once
};
