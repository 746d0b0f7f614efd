// The car of scene 8 (on "Avto"), where the crane lowers the four parts it fetches from
// scene 9. A part hanging in the grab that enters the car's trigger area is installed: its
// installed look comes on, the hanging one goes off, the grab opens and is empty again
// (`L2_Konteiner_v_greifere` 2), and the part's field becomes 1 ("Predmet_1" engine,
// "Predmet_2" seat, "Predmet_3" tank, "Predmet_4" steering wheel). With all four in, the
// car is complete (`L2_Gol_5_OK`) and the driver sits down in it. While a wire-puzzle
// close-up is open its wire pieces (tagged like the parts) touch nothing here.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "game/Scripts/Level_2/Level_2_2/Pers_2_b.h"

class Avto : public hw::Script {
 public:
  hw::Ref<hw::GameObject> Dvig;
  hw::Ref<hw::GameObject> Kreslo;
  hw::Ref<hw::GameObject> Bak;
  hw::Ref<hw::GameObject> Rul;
  hw::Ref<hw::GameObject> Avto_dvig;
  hw::Ref<hw::GameObject> Avto_kreslo;
  hw::Ref<hw::GameObject> Avto_bak;
  hw::Ref<hw::GameObject> Avto_rul;
  hw::Ref<hw::Sprite> Sr_Greifer_open;
  hw::Ref<hw::GameObject> Greifer;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<Pers_2_b> pers_2_B;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
};
