// The giant skull of level 3, on "Cherep": the devil's trip and, once the devil is caught,
// the nine-floor lift. One state machine in `Etap`, advanced by the frame handler (moves
// are move-towards steps in x and y with z 0; "arrived" is closer than 0.1 unless said):
//    0  idle
//    1  trip asked for by the screw: motor sound, then at once
//    2  the skull comes down to `tochka_niz`; there: stop, jaws open ("Cherep"), the devil
//       inside (`Chert`) gives way to the walking one (`Chert_dvig`)
//    5  devil out to `Tochka_rot_0`, 6 on to `Tochka_rot_1` (then drawn at 15),
//    7  on to the screw `Tochka_rot_2` watching for the player and the glove; there he
//       screws it in ("Chert_3_skrutka") and waits 4 s ("Etap_11")
//   10  waiting for a delayed call; the only state in which the arm can catch him
//   11  back to `Tochka_rot_1` watching again (then drawn at 3), 12 home to `Tochka_rot_0`:
//       inside again, jaws shut ("Cherep_minus"), 13 → 1.5 s later ("Etap_14")
//   14  the skull rises to its home `Tochka_cherep_hach`, then 0
// The devil sees the player when their x differ by less than 4 and the glove when it is
// within 2.5 and their heights differ by less than 1: the game is lost ("Game over" in the
// log, the screw counted screwed in, the autosave written now, the spotlight closes on
// the player and the autosave reloads 2 s later).
// Lift (after the catch the skull starts lowered, "Cherep_50"): walking out of `V_cherep`
// into the mouth runs 100 → 1001 → 101 (walk in, jaws shut, sit down, panel shown); the
// panel's buttons then drive it: up and down retarget `Tekushii_etazh` (0..8) and travel
// (102); the jaw button opens the jaws (floors 6 to 8: the player may leave, 200; floors
// 0 to 5: the tongue pushes out and the jaws shut again); the switch toggles the lights.
#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "engine/render/light.h"
#include "engine/render/sprite.h"
#include "game/Scripts/AgentScript.h"

class Skrutka;
class Anim_Game_Over;
class Molnia_begunok;
class Autosave;

class Cherep : public hw::Script {
 public:
  static constexpr float kSpeed = 1.5f;
  static constexpr float kSpeed_2 = 2.0f;
  static constexpr float kBlizko = 0.1f;
  static constexpr float kBlizko_player = 0.5f;
  static constexpr float kBlizko_sidenie = 0.3f;
  static constexpr float kVidit_player = 4.0f;
  static constexpr float kVidit_perchatku = 2.5f;
  static constexpr float kVidit_vysota = 1.0f;
  static constexpr float kZagruzka = 2.0f;
  static constexpr float kTemnota = 0.2f;
  static constexpr int32_t kEtazhStart = 7;
  static constexpr int32_t kEtazhVerh = 8;
  static constexpr int32_t kEtazhPult = 5;
  static constexpr int32_t kEtazhVyhod = 6;  // floors 6 to 8 let the player out

  hw::Ref<hw::Sprite> Knopka_verh_on;
  hw::Ref<hw::Sprite> Knopka_verh_off;
  hw::Ref<hw::Sprite> Knopka_vniz_on;
  hw::Ref<hw::Sprite> Knopka_vniz_off;
  hw::Ref<hw::Sprite> Stvorki_on;
  hw::Ref<hw::Sprite> Stvorki_off;
  hw::Ref<hw::Sprite> Stvorki_block_on;
  hw::Ref<hw::Sprite> Stvorki_block_off;
  hw::Ref<hw::GameObject> tochka_niz;
  hw::Ref<hw::GameObject> Tochka_rot_0;
  hw::Ref<hw::GameObject> Tochka_rot_0_player;
  hw::Ref<hw::GameObject> Tochka_rot_1_player;
  hw::Ref<hw::GameObject> Tochka_rot_1_5_player;
  hw::Ref<hw::GameObject> Tochka_rot_1;
  hw::Ref<hw::GameObject> Tochka_rot_2;
  hw::Ref<hw::GameObject> Tochka_pult_seredina;
  float smeshenie = 0.0f;
  hw::Vec3 Tochka_cherep_hach;
  float speed = 0.0f;
  float speed_2 = 0.0f;
  hw::Ref<hw::GameObject> cherep;
  hw::Ref<hw::GameObject> Chert;
  hw::Ref<hw::GameObject> Chert_dvig;
  hw::Ref<hw::GameObject> Perchatka;
  hw::Ref<hw::GameObject> Player;
  hw::Ref<hw::GameObject> Pult_cherep;
  hw::Ref<hw::GameObject> Stvorki_blok_pult;
  hw::Ref<hw::GameObject> Stvorki_pult;
  hw::Ref<hw::GameObject> Pult_stvotki_jaz;
  hw::Ref<hw::GameObject> Knopka_vniz;
  hw::Ref<hw::GameObject> Knopka_verh;
  int32_t Etap = 0;
  hw::Ref<hw::Animator> animator;
  hw::Ref<hw::Animator> animator_chert_dvig;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2;
  hw::SoundRef Zvuk_3;
  hw::SoundRef Zvuk_4;
  hw::Ref<Skrutka> skrutka;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<Anim_Game_Over> anim_Game_Over;
  hw::Ref<hw::Light2D> light2;
  hw::Ref<Molnia_begunok> molnia_Begunok;
  hw::Ref<Autosave> autosave;
  std::vector<hw::Ref<hw::GameObject>> Etazhi;
  int32_t Tekushii_etazh = 0;
  bool Block_zatyk_stvorki = false;
  bool Block_zatyk_rychag_vverh = false;
  bool Block_zatyk_rychag_vniz = false;
  bool Jazyk_open = false;
  bool svet_cherep_on = false;
  hw::Ref<hw::GameObject> project_svet_0;
  hw::Ref<hw::GameObject> project_svet_1;
  hw::Ref<hw::GameObject> cherep_fon_svet_0;
  hw::Ref<hw::GameObject> cherep_fon_svet_1;

  void on_start() override;
  void on_frame() override;

  void Etap_11();
  void Etap_14();
  void Sbros();
  void Load_autosave();
  void Jazyk_minus();
  void Zaderzhka_block();
  void Begunok_obhod_blokirivok_cherep();

  void Vhod_v_cherep();
  void Knopka_svet_down(hw::GameObject* obj);
  void Knopka_svet_up(hw::GameObject* obj);
  void Knopka_vniz_down(hw::GameObject* obj);
  void Knopka_vverh_down(hw::GameObject* obj);
  void Knopka_stvorki(hw::GameObject* obj);

 private:
  // One state of the machine; true when the next state is to run in the same frame.
  bool shag_etapa();
  // Steps `o` toward `tochka` at `v`; true once closer than kBlizko.
  bool idti(hw::GameObject* o, const hw::GameObject* tochka, float v);
  bool idti(hw::GameObject* o, hw::Vec3 cel, float v);
  bool player_u(const hw::GameObject* tochka, float radius) const;
  void derzhat_playera();
  void Proverka_game_over();
  void Napravlenie_dla_lifta(bool vverh);
  void otkryt_chelust();
  void zakryt_chelust();
  void zakrepit_molniu();
  void zvuk(const hw::SoundRef& clip);
  void stop_zvuk();
  hw::GameObject* etazh(int32_t n) const;

  hw::Ref<hw::GameObject> knopka_poslednyaya_;  // the direction button pressed last
};
