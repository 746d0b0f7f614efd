// The lamp-row puzzle's box on the booth's front wall in scene 8 (the scene object
// "Gol_3_l2_start"). Its animation player works the booth's two doors; the scene binds
// three taps to it:
//   Start_gol_3_l2  the box: from the floor (the player lower than the box, closer than
//                   1.7), while he is free and the puzzle unsolved, opens the close-up
//                   (a copy of `Gol_3_l2_big` at `tochka`) and freezes him.
//   Dver            the first door, between the floor and the landing in front of the
//                   booth: from the floor, while he is free, opens it or closes it again
//                   ("Gol_3_l2_dver" / "Gol_3_l2_dver_minus"), freezing him for 0.3 s;
//                   it does not close on him while he stands in its doorway.
//   Dver_budka      the booth's door: from above (the landing or the cabin: the player
//                   higher than the box, closer than 1.7) and once the puzzle is solved,
//                   opens it ("Gol_3_l2_dver_budka"): the doorway wall goes and the crank
//                   shows. It closes again behind the player (Prozrach_budka).
// A solved puzzle (L2_Gol_3_OK) shows the devil asleep and the crank on every visit.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/object_template.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Gol_3_l2_start : public hw::Script {
 public:
  static constexpr float kOwnReach = 1.7f;
  static constexpr float kStop_dver = 0.3f;  // the player stands still while a door moves

  hw::Ref<AgentScript> AgScr;
  hw::TemplateRef Gol_3_l2_big;
  hw::Ref<hw::GameObject> tochka;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2;
  hw::Ref<hw::Animator> anim;
  bool Dver_otkryta = false;
  hw::Ref<hw::GameObject> dver_budka_;  // not read
  hw::Ref<hw::GameObject> stenka_dver;
  hw::Ref<hw::GameObject> Chert_2_lezhit;
  hw::Ref<hw::GameObject> Krutilka;

  void on_start() override;

  void Start_gol_3_l2();
  void Dver();
  void Dver_budka();
  void Chert_2_spit();

 private:
  // The player closer than 1.7; `vyshe`: he stands higher than the box, else lower.
  bool player_ryadom(bool vyshe) const;
  // The player in the first door's doorway ("Proem_dver"), where the closed door's wall
  // ("Dver/Dver_stena") stands, his own width included.
  bool player_v_proeme() const;
  void zvuk(const hw::SoundRef& clip);
};
