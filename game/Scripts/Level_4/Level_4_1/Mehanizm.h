// The level-4 vehicle on "Mehanizm": a small machine that drives through the water pipes
// with the player seated in it.
//
// Boarding (`etap` 1, 2): a press near the vehicle while its door stands open (the three
// switches are right) opens the bay wall and 0.2 s later ("Etap_1") walks the player to
// the point before the door, then on to the seat, where he sits down frozen, the door
// closes and the direction buttons and the outline sensor (tag "Kran") come on. Leaving
// (`etap` 3, 4): a press on the vehicle while he sits at home (the home trigger has turned
// his path agent back on) walks him out through the door ("Etap_3") to the point outside.
//
// Travel: a direction button sets `napravlenie` (1 down, 2 up, 3 left, 4 right) and the
// vehicle and the player move at `speed` in a straight line until a pipe-wall sensor stops
// them. The red square `Square_kras` is shown while the vehicle is busy (moving, the crab
// running, the hint angel out); no direction is taken while it is shown, and near the
// start marker only "Napravlenie_vniz" is. Every travel step counts towards the next
// bubble: the six emitters "Ustanovka_puzyr_0".."_5" take turns.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Help/Help.h"

class Ustanovka_puzyr;

class Mehanizm : public hw::Script {
 public:
  int32_t etap = 0;
  float speed = 2.5f;
  hw::Ref<hw::GameObject> stenka;
  hw::Ref<hw::GameObject> tochka_0;  // before the door
  hw::Ref<hw::GameObject> tochka_1;  // the seat
  hw::Ref<hw::GameObject> tochka_2;  // outside, where a walk out ends
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;    // door
  hw::SoundRef Zvuk_2;  // locked
  hw::SoundRef Zvuk_3;  // collision
  hw::Ref<hw::GameObject> zvuk_motochik;
  hw::Ref<hw::GameObject> zvuk_secundomer;
  hw::Ref<hw::GameObject> dver_otkr;
  hw::Ref<hw::GameObject> dver_zakr;
  int32_t napravlenie = 0;  // 0 standing, 1 down, 2 up, 3 left, 4 right
  hw::Ref<hw::GameObject> napravlenie_sensor;
  hw::Ref<hw::GameObject> Sensor_gabarity;
  hw::Ref<hw::GameObject> Square_kras;
  hw::Ref<hw::GameObject> Ukaz;
  hw::Ref<hw::GameObject> Ukaz_2;
  hw::Ref<hw::GameObject> start_;  // none in the labyrinth: every direction is free there
  hw::Ref<hw::Animator> anim;
  hw::Ref<hw::GameObject> mini_karta;
  hw::Ref<Help> help_;
  std::vector<hw::Ref<hw::GameObject>> ustanovka_puzyr;
  float time_pyzyr = 7.06f;
  float i_pyzyr = 0.0f;
  int32_t nomer_pyzyr = 0;

  void on_start() override;
  void on_fixed_step() override;

  void Mehanizm_mouse_down();
  void Etap_1();
  void Etap_3();
  void Ukaz_off();
  void Ukaz_2_off();
  void Opredelenie_napravlenia(hw::GameObject* obj);
  void Pyzyri();
  // The stop at a pipe wall and the stop at home: the vehicle's animations and sounds.
  void Anim_stop();
  void Start_mehanizm();
  // Moves the vehicle and the seated player together.
  void Sdvig(hw::Vec3 d);

 private:
  void pokazat_dver(bool otkryta);
  void idti_k_tochke(hw::GameObject& tochka);
};

// The vehicle's script on the scene object "Mehanizm", or null.
Mehanizm* find_Mehanizm(hw::Engine& engine);

// Puts the seated player into the vehicle as the scenes that start with him aboard do:
// path agent off, drawn inside it, on the seat, frozen and sitting, facing the centre.
void Posadit_v_mehanizm(AgentScript& AgScr, const hw::GameObject& player_sidit);
