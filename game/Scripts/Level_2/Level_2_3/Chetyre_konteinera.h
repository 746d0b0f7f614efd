// The four-container stand of the scales puzzle in scene 9 (a trigger area). A container
// (tag "Predmet_1") dragged onto it is judged: the heavy container of its shelf is taken
// and turns into that shelf's car part at the stand (shelf 0 the seat, 1 the steering
// wheel, 2 the engine, 3 the tank); any other sends the player back to scene 8 0.5 s later
// (spawn index 3, standing in the cabin), and the puzzle starts over on the next visit.
// With all four parts at the stand the puzzle is solved (L2_Gol_vesy_OK, the achievement
// "ACHIEVEMENT_GENIUS") and the crane's boom moves out for the parts
// ("Strela_vydvigaetsy_2").
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/Level_2/Level_2_3/Gol_5_l2_3.h"

class Chetyre_konteinera : public hw::Script {
 public:
  hw::Ref<hw::GameObject> Dvig;
  hw::Ref<hw::GameObject> Kreslo;
  hw::Ref<hw::GameObject> Bak;
  hw::Ref<hw::GameObject> Rul;
  hw::Ref<Gol_5_l2_3> gol_5_L2_3;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;    // wrong container
  hw::SoundRef Zvuk_2;  // puzzle solved
  hw::SoundRef Zvuk_3;  // heavy container accepted
  hw::Ref<hw::Animator> anim;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;

  void Vyhod_na_level_2_2();

 private:
  void Proverka_vse();
};
