// The initialiser of level 2's third scene (build index 9). The player is not placed: he
// sits in the crane cabin of scene 8 and works the crane from there. It starts after the
// scales puzzle (which builds the containers it works on) and rebuilds the scene from the
// record:
// - Once the level is finished (`L2_Gol_6_OK`): the scales locked, the crane's buttons
//   off, and the ending object `Scenatii_end` on, whose animation, when the car has left,
//   switches on the script that loads level 3; the call "End_level_2" 5 s later does
//   nothing. Nothing else.
// - The container not yet here (L2_Konteiner_v_greifere 0): shelf 2 open with its last
//   container (23) missing, the crane's boom out, the scales locked. Hanging in the grab
//   (1): the same, but container 23 stays in place, unseen, for the crane to set the
//   carried container down on it.
// - Delivered (above 1): the scales come down, their lamp and the hint play, and scales
//   and crane are locked for the first 3 s ("Blocirovka_false"); a part in the grab
//   (above 2) hangs there, the grab closed.
// - Scales solved: they stay locked, the parts not yet fetched stand at the stand and the
//   boom is out for them ("Strela_vydvigaetsy_2").
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "game/Scripts/Level_2/Level_2_3/Gol_5_l2_3.h"
#include "game/Scripts/Level_2/Level_2_3/Kran_most_2_3.h"

class Ini_scene_2_3 : public hw::Script {
 public:
  hw::Ref<hw::Sprite> Sr_Greifer_close;
  hw::Ref<hw::GameObject> Greifer;
  hw::Ref<Gol_5_l2_3> gol_5_L2_3;
  hw::Ref<Kran_most_2_3> kran_Most_2_3;
  hw::Ref<hw::GameObject> Polka_2;
  hw::Ref<hw::Animator> anim;
  hw::Ref<hw::Animator> anim_vesy;
  hw::Ref<hw::Animator> anim_help;
  hw::Ref<hw::GameObject> Tochka_zacepa;  // not read
  hw::Ref<hw::GameObject> Konteiner;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<hw::GameObject> Dvig;
  hw::Ref<hw::GameObject> Kreslo;
  hw::Ref<hw::GameObject> Bak;
  hw::Ref<hw::GameObject> Rul;
  hw::Ref<hw::GameObject> Avto_dvig;
  hw::Ref<hw::GameObject> Avto_kreslo;
  hw::Ref<hw::GameObject> Avto_bak;
  hw::Ref<hw::GameObject> Avto_rul;
  hw::Ref<hw::GameObject> Knopki;
  hw::Ref<hw::GameObject> Scenatii_end;

  void on_start() override;
  void End_level_2();
  void Blocirovka_false();

 private:
  void Konteiner_23_nevidim(bool vykl);
  void Blokirovka_vesov(bool on);
};
