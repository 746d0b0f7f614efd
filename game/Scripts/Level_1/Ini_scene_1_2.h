// The initialiser of the level's second scene (build index 4): lift floors 1 and 2. It
// switches on the lift doors and the walls, closes the devil's room (its door's obstacle
// on) or, once the devil has moved into the shower upstairs (stage 5), opens it: devil
// and door gone, water dripping from the flooded bathroom. A tap handle already picked up
// stays gone. It then places the player: on the first visit
// always at the first passage, later by the spawn index: 1 the first passage from scene 3,
// 2 the second passage (upper floor), 3 the lift cabin on the upper floor, arrived from
// scene 5 (no walk out of the cabin).
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Ini_scene_1_2 : public hw::Script {
 public:
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> Player;
  hw::Ref<hw::GameObject> prav_dver_1;
  hw::Ref<hw::GameObject> lev_dver_1;
  hw::Ref<hw::GameObject> stenka;
  hw::Ref<hw::GameObject> stenka_2;
  hw::Ref<hw::GameObject> stenka_dver;
  hw::Ref<hw::Animator> animator;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_1;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_1_2;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_2;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_2_2;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_3;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_3_2;
  hw::Ref<hw::GameObject> Chert_1;       // the devil in his room
  hw::Ref<hw::GameObject> Dver_Chert_1;  // the door of that room, with an obstacle
  hw::Ref<hw::GameObject> kran;          // the tap handle lying here
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<hw::GameObject> Kaply;  // dripping water

  void on_start() override;

  void Zaderhzka_2_2();
  void Zaderhzka_dver();
};
