// The hint button "Help" (tag "Help") of every level scene. A tap while the player is
// free hides the inventory, kneels the player down to pray facing the scene centre,
// locks him (freeze and tap lock, their previous values kept) and 2 s later
// ("Zaderzhka_vyleta_angela") sends the hint angel down from above the camera. While an
// angel is out the button ignores taps; the angel calls Razblock_player when it has flown
// away, which frees the player as he was and shows the inventory again, but only if the
// hint itself hid it: an inventory that was hidden already (the tutorial before its bag
// is taken) stays hidden, so no hint lets the tutorial's items be picked up early.
//
// The button's picture fades to just below half transparency (Zatuhanie), after the
// scene starts and after every tap.
//
// Bypass mode (`obhod_proverok`, set in the labyrinth by Help_obhod_blokirovok): the
// button works while the player is locked and neither freezes him nor sets him praying;
// instead it shows the mechanism's red square (`Square_kras` of the "Mehanizm" script)
// for the time of the hint.
#pragma once

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/routine.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "game/Scripts/AgentScript.h"

class Help : public hw::Script {
 public:
  hw::Ref<hw::Sprite> sr;
  hw::Color color;
  hw::TemplateRef angel_help;
  hw::Ref<hw::GameObject> angel_help_;
  hw::Ref<hw::GameObject> tochka_angel_help;  // kept for the scene data; the code does not use it
  hw::Ref<AgentScript> AgScr;
  bool AgScr_Otkluchit_lev_kn = false;
  bool AgScr_Stop_player = false;
  bool Angel_vyletel = false;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<hw::GameObject> inventar;
  hw::Ref<hw::GameObject> camera_;
  bool obhod_proverok = false;

  // Set while the inventory is hidden by this hint and is to be shown again when the
  // angel has left.
  bool inventar_skryt_podskazkoi = false;

  void on_start() override;
  void on_press() override;

  hw::Routine Zatuhanie(int32_t takt);
  void Zaderzhka_vyleta_angela();
  void Razblock_player();

 private:
  void skryt_inventar();
  void vernut_inventar();
  void zvuk_i_vylet();
};
