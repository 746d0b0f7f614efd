// The slider of the inventory bag's zipper, on "Inventar/Molnia/Molnia_beg".
// Dragging it to the right opens the bag (the teeth of `Molnia` spread behind
// it); let go, it runs on by itself at 20 units per second to the end it was
// last moving towards; at the left end the closed zipper stays in full view for
// 2 s and then fades out over 2 s, leaving the slider and the end stop half
// transparent. While the zipper is in use or the bag is open the player does
// not walk; while another script holds the player the zipper is frozen, unless
// `obhod_blokirivok_cherep` lets it run and fade (without releasing the
// player).
//
// The scene binds the slider's pointer events: down → Begunok_down, drag →
// Set_Drag(the slider), up → Begunok_up. The slider is turned so that its own
// down axis points right, since the run moves it along that axis and stops it
// by its x. Drop targets close the bag with Zakrytie() (or by writing
// avtozastegivanie_vkl and Etap_dvizh = 2 themselves).
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "game/Scripts/AgentScript.h"

class Molnia;

class Molnia_begunok : public hw::Script {
public:
  static constexpr float kSkorost = 20.0f; // the run, units per second
  static constexpr float kOgran = 0.3f; // travel limits inside the end pieces
  static constexpr float kTimer = 5.0f;

  hw::Ref<Molnia> molnia_;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2;
  bool Zvuk_2_odin_raz = false;
  float start_x_2 = 0.0f;
  int32_t Etap_dvizh = 0; // 0 none, 1 opening (right), 2 closing (left)
  bool avtozastegivanie_vkl = false;
  hw::Ref<hw::Sprite> molnia_2;
  hw::Ref<hw::Sprite> molnia_2_1;
  hw::Ref<hw::Sprite> molnia_2_2;
  hw::Ref<hw::Sprite> molnia_2_3;
  hw::Ref<hw::Sprite> koncovka_1;
  hw::Ref<hw::Sprite> koncovka;
  hw::Ref<hw::Sprite> molnia_beg;
  hw::Ref<hw::Sprite> molnia_jaz;
  bool molnia_vkl = false;
  bool timer_stop = false;
  float timer_ = kTimer;
  bool molnia_otkryta = false;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> help;
  bool help_is_not_null = false;
  bool stop_player_in_code = false;
  bool blokirivka_begun = false;
  hw::Ref<hw::GameObject> inventar_fon;
  hw::Ref<hw::GameObject> inventar_mask;
  hw::Ref<hw::GameObject> koncovka_lev;
  hw::Ref<hw::GameObject> koncovka_pra;
  float lev_ogran = 0.0f;
  float pra_ogran = 0.0f;
  bool obhod_blokirivok_cherep = false;

  void on_start() override;
  void on_frame() override;

  // Bound pointer events of the slider.
  void Begunok_down();
  void Set_Drag(hw::GameObject *obj);
  void Begunok_up();

  void Zakrytie();
  void Blokirovka_begun_time(float t);
  void Blokirovka_false();
  void Ubrat_polosku();
  void Avto_zactezhka();
  void Zatuhanie();

private:
  void ogranichenia();
  // Another script holds the player (the zipper did not stop him itself).
  bool player_zanyat() const;
  bool zablokirovan(bool s_inventarem) const;
  void pokazat_otkrytie();
  void polozhit_x(float x);
};
