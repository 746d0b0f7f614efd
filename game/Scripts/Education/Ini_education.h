// The tutorial's opening (build index 2). The player lies asleep in the dark with only his
// glasses showing; he is frozen for 8.1 s while the scene appears piece by piece: the
// glasses go (6 s), his body appears (6.5 s), then the angel (7 s), the web and the lever
// (7.5 s), and last the room and the lever socket (8 s), which welcomes him to hell.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Ini_education : public hw::Script {
 public:
  hw::Ref<hw::GameObject> fon;           // the room background
  hw::Ref<hw::GameObject> angel;
  hw::Ref<hw::GameObject> pautina;       // the web
  hw::Ref<hw::GameObject> gol_1;         // the lever socket
  hw::Ref<hw::GameObject> rychag;        // the lying lever
  hw::Ref<hw::GameObject> telo_player;   // the player's body
  hw::Ref<hw::GameObject> ochki_player;  // the glasses shown on the sleeping player
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<AgentScript> AgScr;

  void on_start() override;

  void zaderzhka_0();
  void zaderzhka_1();
  void zaderzhka_2();
  void zaderzhka_3();
  void zaderzhka_4();
  void zaderzhka_5();
  void zaderzhka_6();

 private:
  void show(hw::Ref<hw::GameObject>& o);
};
