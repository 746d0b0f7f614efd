// The close-up of the lamp frame, copied from its template by the loudspeaker box
// (Gol_L3_1_3_start) and removed when it closes, so that every visit starts from the
// template's layout.
//
// 28 places (`mesto_lampy`): 0 to 23 make a square frame of twelve pairs, the four corner
// pairs counting for both of their sides; 24 to 27 are the installation places beside it,
// which open one by one (the first from the start). A digit per side shows how many lamps
// stand on that side. Lamps are dragged between places: dropped less than 0.9 from a free,
// open place nearer than the one it came from, a lamp settles there, otherwise it goes
// back. The enter button checks that every side shows 6 (else the error sound, and the
// view closes 1.5 s later: the attempt is lost) and that the open installation places hold
// one lamp more than at the last press; then the next place opens. With four lamps out and
// every side still at 6 the frame is solved: L3_Gol_3_OK, "ACHIEVEMENT_LOUD_MUSIC", the
// loudspeaker at full power, Pers_3 cheers, and the view closes 1.5 s later; if the bed
// panel is already done, the bed finishes its move while the camera follows Pers_3. The
// note button slides the rules in and out; it locks the buttons for 1.5 s.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "game/Scripts/AgentScript.h"

class Pers_3;
class Gol_level_3_1_4;
class Camera_for_Player;

class Gol_3_level_3_1 : public hw::Script {
 public:
  static constexpr int32_t kMest = 28;
  static constexpr int32_t kStoron = 4;
  static constexpr int32_t kNuzhno = 6;     // lamps each side must show
  static constexpr float kNa_meste = 0.1f;  // a lamp stands on a place
  static constexpr float kRovno = 0.05f;    // a lamp stands exactly on a place
  static constexpr float kDrop = 0.9f;      // how near a drop must come to a place
  static constexpr float kBlok_spravka = 1.5f;
  static constexpr float kZakryt = 0.5f;
  static constexpr float kZakryt_oshibka = 1.5f;
  static constexpr float kZakryt_ok = 1.5f;
  static constexpr float kShag_spravki = 0.05f;

  hw::Ref<hw::Sprite> Sr_exit_down;
  hw::Ref<hw::Sprite> Sr_exit_up;
  hw::Ref<hw::Sprite> Sr_spravka_down;
  hw::Ref<hw::Sprite> Sr_spravka_up;
  hw::Ref<hw::Sprite> Sr_enter_down;
  hw::Ref<hw::Sprite> Sr_enter_up;
  std::vector<hw::Ref<hw::Sprite>> Sr_cifra;  // index = digit
  hw::Ref<hw::Sprite> Sr_mesto_ust;           // an installation place shown open
  std::vector<hw::Ref<hw::GameObject>> cN;    // the digit of each side
  std::vector<hw::Ref<hw::GameObject>> mesto_lampy;
  std::vector<hw::Ref<hw::GameObject>> lampy;
  hw::Ref<hw::GameObject> blizkoe_mesto;       // where the dragged lamp came from
  hw::Ref<hw::GameObject> blizkoe_mesto_drop;  // where it was dropped
  bool drop_ok = false;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;    // a lamp set down
  hw::SoundRef Zvuk_2;  // a button
  hw::SoundRef Zvuk_3;  // the note slides
  hw::SoundRef Zvuk_4;  // an installation place opens
  hw::SoundRef Zvuk_5;  // error
  hw::Ref<hw::GameObject> mesro_ust_0;
  hw::Ref<hw::GameObject> mesro_ust_1;
  hw::Ref<hw::GameObject> mesro_ust_2;
  hw::Ref<hw::GameObject> mesro_ust_3;
  hw::Ref<hw::GameObject> spravka;
  hw::Ref<hw::GameObject> end_spravka;
  hw::Vec3 nach_spravka;
  float speed = 30.0f;
  bool naprvlenie_spravki = false;
  bool blokirovka = false;
  std::vector<int32_t> storony_summy;
  int32_t etap_golovolomki = 0;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<Pers_3> pers_3;
  hw::Ref<hw::GameObject> pers;
  hw::Ref<hw::Animator> anim;    // the bed base's, on "Osnova_krovat"
  hw::Ref<hw::Animator> anim_2;  // the loudspeaker's, on "Dinamic"
  hw::Ref<Gol_level_3_1_4> gol_Level_3_1_4;
  hw::Ref<Camera_for_Player> camera_For_Player;

  void on_start() override;

  void Vyravnivanie_lamp();
  void Podschet_lamp_na_storonah();

  void Lamp_Begin_Drag(hw::GameObject* obj);
  void Lamp_Drag(hw::GameObject* obj);
  void Lamp_Drop(hw::GameObject* obj);
  void Lamp_End_Drag(hw::GameObject* obj);

  void Knopka_Exit_Down(hw::GameObject* obj);
  void Knopka_Exit_Up(hw::GameObject* obj);
  void Knopka_Spravka_Down(hw::GameObject* obj);
  void Knopka_Spravka_Up(hw::GameObject* obj);
  void Knopka_Enter_Down(hw::GameObject* obj);
  void Knopka_Enter_Up(hw::GameObject* obj);

  // Delayed calls.
  void Blokirovka_time();
  void Zakryt_golovolomku();
  void Zakryt_golovolomku_gol_3_ok();

  // The side (0 to 3) counts of place `mesto`: false when the place is not on that side.
  static bool na_storone(int32_t storona, int32_t mesto);

 private:
  hw::Routine Otkryt_pervoe();
  hw::Routine Spravka(hw::Vec3 cel);
  void Naiti_mesto_drop(hw::GameObject& lampa);
  // The place is open at the current stage (installation places open one by one).
  bool otkryto(const hw::GameObject& mesto) const;
  // Another lamp than `krome` stands within `r` of `mesto`.
  bool zanyato(const hw::GameObject& mesto, const hw::GameObject* krome, float r) const;
  // Lamps standing on the places first..last (indices).
  int32_t lamp_na(int32_t first, int32_t last) const;
  void otkryt(hw::GameObject* mesro_ust);
  void otpustit_igroka();

  bool reshena_ = false;  // solved in this view
  bool zakryta_ = false;  // the solved ending has run
};
