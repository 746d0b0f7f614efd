// Scenery that answers a tap with a sound and nothing else. A tap within reach swallows
// the tap (the player does not walk) and locks the object for `Zaderzhka_blokirovki`
// seconds; a tap from too far, or during the lock, only makes the player walk there.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Pustota : public hw::Script {
 public:
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  bool blok = false;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> player;
  float Zaderzhka_blokirovki = 0.0f;
  bool AgScr_Otkluchit_lev_kn = false;

  void on_start() override;
  void on_press() override;

  void Blokirovka();
  void AgScr_Otkluchit_lev_kn_false();
};
