// The initialiser of level 4's first scene (build index 11). The first arrival walks the
// player in to `tochka` with a sound; later arrivals on foot place him there. Arriving on
// foot (spawn 0) the minimap stays hidden until he boards. Back from the labyrinth
// (spawn 1) he starts seated in the vehicle at its return point, the direction buttons
// and the outline sensor on, the bay wall open, the camera down at the return point with
// the inventory strip and the hint button kept on their screen places, and the hint
// button in its vehicle mode.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Help/Help.h"

class Mehanizm;

class Ini_scene_4_1 : public hw::Script {
 public:
  hw::Ref<hw::GameObject> tochka;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<hw::GameObject> mini_karta;
  hw::Ref<Mehanizm> mehanizm_script;
  hw::Ref<hw::GameObject> player_sidit;
  hw::Ref<hw::GameObject> Tochka_iz_level_4_2;
  hw::Ref<hw::GameObject> napravlenie;
  hw::Ref<hw::GameObject> sensor_gabarity;
  hw::Ref<hw::GameObject> stenka;
  hw::Ref<hw::GameObject> main_camera;
  hw::Ref<hw::GameObject> inventar_;
  hw::Ref<hw::GameObject> help_;
  hw::Ref<Help> help_script;

  void on_start() override;
};
