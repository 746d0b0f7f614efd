// Wire puzzle 1, the close-up opened at the pillar of scene 7: drag the red, blue and
// green wires from their connectors to their sockets without two wires touching. A wire
// grows a segment whenever its connector is 0.18 to 0.3 from the wire's end, tears and
// pulls back when dragged farther in one step, when the drag ends short of the socket or
// when it touches the border (on only while a loose wire has more than three segments).
// Three connected wires solve it (`L2_Gol_1_OK`, "ACHIEVEMENT_1st_LEVEL_ELECTR"); the
// pillar releases the player. Two wires touching blacken everything and close the board
// after 1 s ("Exit_Gol1_l2"). The exit button closes it after 0.2 s.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/object_template.h"
#include "engine/core/routine.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_2/Gol_1_l2/Gol_1_l2_start.h"

class Gol_1_l2 : public hw::Script {
 public:
  std::vector<hw::Ref<hw::GameObject>> Tails;
  hw::TemplateRef BonePrefab;
  std::vector<hw::Ref<hw::GameObject>> Tails_blue;
  hw::TemplateRef BonePrefab_blue;
  std::vector<hw::Ref<hw::GameObject>> Tails_green;
  hw::TemplateRef BonePrefab_green;
  hw::Ref<hw::GameObject> provod_red;
  hw::Ref<hw::GameObject> provod_red_end;
  hw::Ref<hw::GameObject> provod_blue;
  hw::Ref<hw::GameObject> provod_blue_end;
  hw::Ref<hw::GameObject> provod_green;
  hw::Ref<hw::GameObject> provod_green_end;
  bool sryv_provoda = false;
  bool sryv_provoda_blue = false;
  bool sryv_provoda_green = false;
  float qua = 0.0f;  // rotations about z, in degrees; kept for the record, not read
  float qua_blue = 0.0f;
  float qua_green = 0.0f;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2;
  hw::SoundRef Zvuk_3;
  hw::SoundRef Zvuk_4;
  bool Red_ok = false;
  bool Blue_ok = false;
  bool Green_ok = false;
  hw::Vec3 Red_coordinaty;
  hw::Vec3 Blue_coordinaty;
  hw::Vec3 Green_coordinaty;
  bool Korotkoe_zamykanie = false;
  bool Korotkoe_zamykanie_odin_raz = false;
  hw::Ref<hw::GameObject> Lampa_red;
  hw::Ref<hw::GameObject> Lampa_blue;
  hw::Ref<hw::GameObject> Lampa_green;
  hw::Ref<hw::GameObject> Exit_knopka_on;
  hw::Ref<hw::GameObject> Exit_knopka_off;
  hw::Ref<Gol_1_l2_start> gol_1_L2_Start;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> Granicy;
  int32_t i = 0;

  void on_start() override;
  void on_frame() override;

  void Provod0_drag();
  void Provod_drag_blue();
  void Provod_drag_green();
  void Provod0_drop();
  void Provod_drop_blue();
  void Provod_drop_green();
  void Unichtozhenie_provoda();
  void Unichtozhenie_provoda_blue();
  void Unichtozhenie_provoda_green();
  hw::Routine Unichtozhenie(std::vector<hw::Ref<hw::GameObject>>& list);
  void Exit_gol();
  void Exit_Gol1_l2();
  void Exit_Gol1_l2_var_2();
};
