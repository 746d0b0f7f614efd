// The devil of level 1 (tagged "Chert") in scene 5. Kran_magnit brings him up by lift
// once the bathroom floods; from then on his frame handler runs the stage
// L1_Gol_4_Chert_1_etap (moves are move-towards steps in x and y, z 0):
//   2  he stands in the cabin (`Tochka_v_chert_1`) while the lift brings him up
//   3  walks out to `Tochka_chert_is_lifta_` at speed_1 (1.5), swearing (`rugan`); 4 there
//   4  the player hidden (cabinet doors shut and the player inside: `Dveri_0`, `Dveri_1`
//      and `Maska_shkafa` on): he walks into the shower, `Tochka_chert_0_0_`, at speed_2
//      (4.5), and there reports "ACHIEVEMENT_SHOWER" and goes to 5. Not hidden, tested
//      again every frame: he turns to the player and goes to 6
//   5  circles in the shower for good, corner after corner (`napravlenie`), at speed_3,
//      turned by 90 degrees at each corner
//   6  runs at the player at speed_3 (6) along his own line; once level with him he goes
//      straight at him, so a player standing lower or higher on the floor is still
//      caught. Closer than 1.2: stage 7, the player is frozen and prays, the game-over
//      screen closes on him (Game_over) and 2 s later the autosave is loaded again.
// Stages 0 and 1 leave him where he is (downstairs, out of view).
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Menu/Game_data.h"

class Game_over;

class Chert_1 : public hw::Script {
 public:
  static constexpr float kBlizko = 0.2f;   // arrived at a point
  static constexpr float kPoimal = 1.2f;   // caught the player
  static constexpr float kZagruzka = 2.0f;  // the reload after the catch

  hw::Ref<hw::GameObject> Tochka_v_chert_1;
  hw::Ref<hw::GameObject> Tochka_chert_is_lifta_;
  hw::Ref<hw::GameObject> Tochka_chert_0_0_;
  hw::Ref<hw::GameObject> Tochka_chert_1_0_;
  hw::Ref<hw::GameObject> Tochka_chert_1_1_;
  hw::Ref<hw::GameObject> Tochka_chert_1_2_;
  hw::Ref<hw::GameObject> Tochka_chert_1_3_;
  float speed_1 = 0.0f;
  float speed_2 = 0.0f;
  float speed_3 = 0.0f;
  int32_t napravlenie = 0;
  hw::Ref<hw::GameObject> Maska_shkafa;
  hw::Ref<hw::GameObject> Dveri_0;
  hw::Ref<hw::GameObject> Dveri_1;
  hw::Ref<hw::GameObject> Player_;
  hw::Ref<Game_over> Game_over_;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> rugan;
  hw::Ref<Game_data> Game_dat;

  void on_start() override;
  void on_frame() override;

  void Load_autosave();

 private:
  // One move-towards step in x and y (z 0); true once closer than `blizko` to the target.
  bool shag(float x, float y, float speed, float blizko);
  bool player_spryatan() const;
};
