// The initialiser of the level's third scene (build index 5): lift floor 3. The first
// visit and spawn index 1 are arrivals by lift from scene 4: the player stands in the
// cabin, the doors close with their sound. Spawn index 2 is the passage from scene 6.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Ini_scene_1_3 : public hw::Script {
 public:
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> Player;
  hw::Ref<hw::Animator> animator;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_1;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_1_2;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_2;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_2_2;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;

  void on_start() override;

 private:
  void pribytie_liftom();
};
