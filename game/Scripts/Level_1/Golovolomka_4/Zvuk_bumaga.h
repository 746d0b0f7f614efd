// The toilet paper and the toilet of scene 5 (Zvuk_bumaga, Zvuk_unitaz): scenery that
// answers a tap with its sound. A tap within reach (1.4 for the paper, 1.8 for the
// toilet) swallows the tap (0.2 s handshake), plays the sound and locks the object for
// 3 s ("Blokirovka"); a tap from too far, or during the lock, only makes the player walk.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

enum class ZvukKind { Bumaga, Unitaz };

template <ZvukKind Kind>
class Zvuk_santehniki : public hw::Script {
 public:
  static constexpr float kOwnReach = Kind == ZvukKind::Bumaga ? 1.4f : 1.8f;
  static constexpr float kTapLock = 0.2f;
  static constexpr float kBlokirovka = 3.0f;

  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  bool blok = false;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> player;
  bool AgScr_Otkluchit_lev_kn = false;

  void on_start() override;
  void on_press() override;

  void Blokirovka();
  void AgScr_Otkluchit_lev_kn_false();
};

using Zvuk_bumaga = Zvuk_santehniki<ZvukKind::Bumaga>;
using Zvuk_unitaz = Zvuk_santehniki<ZvukKind::Unitaz>;
