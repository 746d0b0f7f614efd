// The close-up of the wheel lock, copied from its template by the lid (Gol_L3_1_2_start);
// other scripts find the copy as "Gol_level_3_1_2(Clone)".
//
// Three notched wheels (Koleso_1..3) stand across the rod (`shtok`); the rod can slide
// through to the lamp only when all three stand at 0°. The wheels can be dragged from
// notch to notch, but a hand-turned wheel disables the lock button; only the start button
// enables it again. Start turns the wheels together by the multiple on the arrow (1 to 3,
// chosen anew after every turn): wheel 1 by 90°, wheel 2 by -67.5° and wheel 3 by 45° per
// unit, in seven 0.07 s ticks per unit ("Pusk"). The lock button runs the rod toward the
// lamp every 0.03 s ("Zamok_schtok"); a closed wheel sends it back (Shtok), the goal at
// the lamp solves the lock (Gol_OK): the two latches jump open, the lamp lights, and 1 s
// later ("Gol_exit_end") the box's lid opens, the player stands up, L3_Gol_2_OK is
// recorded and "ACHIEVEMENT_MATHEMATICIAN" reported. The small lamp is green while the
// lock button is enabled and nothing runs. The exit button always closes the close-up,
// abandoning a turn or a rod run; after a solve it closes it as the solve would.
#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "game/Scripts/AgentScript.h"

class Gol_L3_1_2_start;

class Gol_level_3_1_2 : public hw::Script {
 public:
  static constexpr int32_t kShagov = 7;  // ticks of a start turn per arrow unit
  static constexpr float kTik_pusk = 0.07f;
  static constexpr float kTik_shtok = 0.03f;
  static constexpr float kSkorost_shtoka = 30.0f;
  static constexpr float kDoma = 0.05f;  // the rod is back at its start
  static constexpr float kZaderzhka_exit = 1.0f;
  static constexpr float kKacha_strelki = 4.0f;  // the arrow's wiggle during a turn

  hw::Ref<hw::Sprite> Sr_pusk_down;
  hw::Ref<hw::Sprite> Sr_pusk_up;
  hw::Ref<hw::Sprite> Sr_zamok_down;
  hw::Ref<hw::Sprite> Sr_zamok_up;
  hw::Ref<hw::Sprite> Sr_exit_down;
  hw::Ref<hw::Sprite> Sr_exit_up;
  hw::Ref<hw::Sprite> Sr_lampa_m_red;
  hw::Ref<hw::Sprite> Sr_lampa_m_green;
  hw::Ref<hw::GameObject> lampa_m;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2;
  hw::SoundRef Zvuk_3;
  hw::SoundRef Zvuk_4;
  hw::Ref<hw::GameObject> koleso_1;
  hw::Ref<hw::GameObject> koleso_2;
  hw::Ref<hw::GameObject> koleso_3;
  hw::Ref<hw::GameObject> shtok;
  hw::Ref<hw::GameObject> lampa;
  bool blok_koleso_1 = false;
  bool blok_koleso_2 = false;
  bool blok_koleso_3 = false;
  hw::Ref<hw::GameObject> strelka;
  int32_t chislo_strelka = 1;
  bool knopka_meh_razresh = false;
  hw::Ref<hw::Sprite> Sr_lampa_m;
  bool block_vseh_knopok = false;
  bool shtok_stop = false;
  bool shtok_nazad = false;
  hw::Vec3 shtok_nach_pos;
  int32_t k = 1;
  hw::Ref<hw::GameObject> tochka_1;
  hw::Ref<hw::GameObject> tochka_2;
  hw::Ref<hw::GameObject> detal_1;
  hw::Ref<hw::GameObject> detal_2;
  hw::Ref<hw::Sprite> Sr_lampa_green;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::Animator> anim;
  hw::Ref<Gol_L3_1_2_start> gol_L3_1_2_Start;

  void on_start() override;
  void on_frame() override;

  void Chislo_strelka_opred();
  void Button_pusk_down(hw::GameObject* obj);
  void Button_pusk_up(hw::GameObject* obj);
  void Button_zamok_down(hw::GameObject* obj);
  void Button_zamok_up(hw::GameObject* obj);
  void Gol_OK();
  void Gol_exit_end();
  void Button_exit_down(hw::GameObject* obj);
  void Button_exit_up(hw::GameObject* obj);

  // The wheel lock flag of wheel n (1 to 3).
  bool& blok_koleso(int n);

 private:
  hw::Routine Pusk();
  hw::Routine Zamok_schtok();
  // The player stands up from the chair.
  void otpustit_igroka();

  bool reshena_ = false;  // solved, the closing call pending
};
