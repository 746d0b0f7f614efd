// The key's target on the car of scene 8 (on "Avto"). The key dragged out of the bag
// (tagged "Kran") onto the complete car is put in: `L2_kluch_v_avto`, its sound,
// "iKluch(Clone)" leaves the inventory and the bag closes. Before the car is complete the
// key is refused and goes back to its slot when released.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/Inventar.h"
#include "game/Scripts/Level_1/Molnia_begunok.h"

class Kluch_magnit : public hw::Script {
 public:
  hw::Ref<Inventar> inventar_;
  hw::Ref<Molnia_begunok> molnia_Begunok;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
};
