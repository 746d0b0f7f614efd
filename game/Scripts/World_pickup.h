// An item lying in a scene (Krylo, Ochki, Rychag_edu in the tutorial; Kran, Probka in
// level 1; Kluch in level 2; Lampa_0, Lampa_1 in level 3): one behaviour under eight names,
// each with its own item code, pickup flag and conditions.
//
// A tap within 1.6 of the player plays the pickup sound, puts the item's code into the
// inventory (Inventar.Dobavlenie_predmeta), swallows the tap for 0.2 s (the key freezes the
// player for 0.2 s instead), records the pickup flag, and 0.2 s later ("Invoke_raznoe") the
// pickup switches itself off. A tap from farther away does nothing here, so the controller
// walks the player towards the object. A pickup whose flag is already set when the scene
// starts switches itself off at once, so that an item is never taken twice.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Inventar.h"

enum class PickupKind { Krylo, Ochki, Rychag_edu, Kran, Probka, Kluch, Lampa_0, Lampa_1 };

template <PickupKind Kind>
class World_pickup : public hw::Script {
 public:
  static constexpr float kOwnReach = 1.6f;
  static constexpr float kTapLock = 0.2f;
  static constexpr float kVanish = 0.2f;

  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> inventar;  // the inventory object "Inventar"
  hw::Ref<Inventar> inventar_;       // its script
  bool knopka_v_inventare = false;   // already taken
  bool AgScr_Otkluchit_lev_kn = false;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<hw::GameObject> player;
  hw::Ref<hw::GameObject> rychag_ukaz;    // Krylo, Ochki: the tutorial's lever pointer
  hw::Ref<hw::GameObject> inventar_ukaz;  // Rychag_edu: the pointer at the inventory

  void on_start() override;
  void on_press() override;
  void AgScr_Otkluchit_lev_kn_false();
  void Invoke_raznoe();
};

using Krylo = World_pickup<PickupKind::Krylo>;
using Ochki = World_pickup<PickupKind::Ochki>;
using Rychag_edu = World_pickup<PickupKind::Rychag_edu>;
using Kran = World_pickup<PickupKind::Kran>;
using Probka = World_pickup<PickupKind::Probka>;
using Kluch = World_pickup<PickupKind::Kluch>;
using Lampa_0 = World_pickup<PickupKind::Lampa_0>;
using Lampa_1 = World_pickup<PickupKind::Lampa_1>;
