// The smoker in the level's first room (build index 3). He wants a cigarette:
// - while the chain puzzle's packs still hang (`L1_Gol_3_OK` false) he walks sideways under
//   the pack nearest to him and jumps for it, again and again; a new jump can start 1 s
//   after the last landing ("Ini_pryzhok"), and the jump animation decides the moment of
//   take-off (`Pryzhok_razreshen`);
// - once the packs are down he has cigarettes but no light: the torn packs lie on the
//   floor, he stamps (`Topot_zvuk`) and wanders between `Tochka_1`..`Tochka_4`;
// - once the monitor has burst into sparks too (`L1_Monitor_razbit`) he walks the route
//   `Tochka_3`, `Tochka_2`, `Tochka_1`, `Tochka_5` to the sparks with the player's taps
//   locked, lights up ("ACHIEVEMENT_LIGHTER", `L1_Pers_1_prikuril`), gives the taps back
//   3 s later and opens the level exit `exit_level` 2 s after lighting. From then on he
//   smokes, and every later load shows him smoking with the exit open.
// A press on him from closer than 3 (not in the air) shows his wish `Zadacha` for 2 s.
// On the first arrival in the level he stands still for 1 s (`propusk`).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Pers_1 : public hw::Script {
 public:
  hw::Ref<hw::GameObject> player;
  hw::Ref<hw::GameObject> Topot_zvuk;
  hw::Ref<hw::GameObject> Zadacha;
  std::vector<hw::Ref<hw::GameObject>> Chasty_tela;
  int32_t ord_pam = 666;
  hw::Ref<hw::GameObject> Pachka_1;
  hw::Ref<hw::GameObject> Pachka_2;
  hw::Ref<hw::GameObject> Pachka_3;
  float Blizhe = 0.0f;
  int32_t N_pachki = 1;
  float speed = 1.0f;
  float speed_2 = 3.0f;
  float speed_pryzhok = 2.0f;
  hw::Ref<hw::GameObject> Tochka_1;
  hw::Ref<hw::GameObject> Tochka_2;
  hw::Ref<hw::GameObject> Tochka_3;
  hw::Ref<hw::GameObject> Tochka_4;
  hw::Ref<hw::GameObject> Tochka_5;
  bool pers_idet = false;
  int32_t napravlenie = 0;
  float transX = 0.0f;
  float transY = 0.0f;
  bool pryzhok = false;
  int32_t Etap_pryzhok = 0;        // 0 up, 1 down, 2 landed
  int32_t Etap_prikur = 0;         // the lighting walk, 0..5
  bool Pryzhok_razreshen = false;  // raised by the jump animation at take-off
  hw::Ref<hw::Animator> animator;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;    // landing
  hw::SoundRef Zvuk_2;  // spoken to
  bool blok = false;
  bool Zvuk_1_raz = false;
  hw::Ref<hw::GameObject> obryvok_1;
  hw::Ref<hw::GameObject> obryvok_2;
  hw::Ref<hw::GameObject> obryvok_3;
  hw::Ref<hw::GameObject> obryvok_4;
  hw::Ref<hw::GameObject> stenka_2;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> player_trans;
  bool AgScr_Otkluchit_lev_kn = false;
  bool propusk = false;
  hw::Ref<hw::GameObject> exit_level;

  void on_start() override;
  void on_frame() override;
  void on_press() override;

  void Propusk();
  void vykl_player();
  void vkl_player();
  void Ini_pryzhok();
  void Exit_level_true();
  void Invoke_raznoe();
  void AgScr_Otkluchit_lev_kn_false();

 private:
  void za_pachkami();
  void pryzhok_shag();
  void progulka();
  void prikurivanie();
  // One move-towards step; true when he is then closer than 0.2 to the point.
  bool shag_k(const hw::GameObject& tochka, float v);
  void povorot();
  void zapomnit();
  void Order(int32_t ord);
};
