// The lamp-row puzzle's close-up (the copy "Gol_3_l2_big(Clone)", tagged "Golovolomka").
// Its board holds three rows of 13 two-state lamps, built at start from `Element_prefab`:
// element r x 13 + c stands 0.8 x c right of and 2.2 x r below `Tochka_nach`. The top row
// has to be made to read like the bottom one with two toggles at most; from the start
// pattern that means toggling columns 1 and 11 of the top row.
//
// A lamp press (Element_down) first lights the attempt lamps (`Yellow_0` for the first
// toggle, `Yellow_1` for the second), then:
//   toggles left   the lamp flips ("Gol_3_l2_element_1" on, "Gol_3_l2_element_0" off) and
//                  the top row is tested: solved sets L2_Gol_3_OK, reports
//                  "ACHIEVEMENT_GOOD_NIGHT", lights `Green`, puts the devil to sleep and
//                  closes the close-up 0.9 s later.
//   none left      the attempt fails: `Red` on, the board back to its start pattern, no
//                  more presses, and the close-up closes 1.5 s later. The pressed lamp
//                  does not change.
// The exit switch (Tumbler_exit_gol) closes it after 0.7 s. Closing ("Exit_gol") frees the
// player and destroys the lamps and the close-up; every opening starts afresh.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/object_template.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Gol_3_l2_start;

class Gol_3_l2 : public hw::Script {
 public:
  static constexpr int kStolbcy = 13;
  static constexpr int kRyady = 3;
  static constexpr int kElementy = kStolbcy * kRyady;
  static constexpr float kShag_x = 0.8f;
  static constexpr float kShag_y = 2.2f;
  static constexpr int32_t kPopytki = 2;
  static constexpr int32_t kReshena = 100;  // toggles "left" once solved: no failure after
  static constexpr float kExit_reshena = 0.9f;
  static constexpr float kExit_proval = 1.5f;
  static constexpr float kExit_tumbler = 0.7f;

  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2;
  hw::SoundRef Zvuk_3;
  hw::SoundRef Zvuk_4;
  std::vector<hw::Ref<hw::GameObject>> Elemnty;
  std::vector<bool> Elemnty_sostoynie;
  hw::TemplateRef Element_prefab;
  hw::Ref<hw::GameObject> Tochka_nach;
  int32_t Chislo_popytok = 0;
  hw::Ref<hw::GameObject> Yellow_0;
  hw::Ref<hw::GameObject> Yellow_1;
  hw::Ref<hw::GameObject> Red;
  hw::Ref<hw::GameObject> Green;
  hw::Ref<hw::GameObject> Tumbler_on;
  hw::Ref<hw::GameObject> Tumbler_off;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<Gol_3_l2_start> gol_3_L2_Start;
  bool blokirovka = false;

  void on_start() override;

  void Element_down(hw::GameObject* element);
  void Tumbler_exit_gol();
  void Exit_gol();

  // The board's start pattern, row by row from the top, and the top row that solves it.
  static bool nachalo(int index);
  static bool reshenie(int stolbec);

 private:
  void Postroenie();
  void Nachalnoe_sostoynie();
  void Pokaz(int index, const char* state);
  void Proverka();
  void zvuk(const hw::SoundRef& clip);
};
