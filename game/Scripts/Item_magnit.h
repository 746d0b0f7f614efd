// The common steps of a drop target ("magnit"): a trigger area whose contact-enter handler
// consumes an inventory item the moment a dragged item first touches it. There is no drop
// event: the item is used on touch, not on release.
//
// A level's target calls `magnit_prinyat` from its on_contact_enter once its own
// conditions hold (the key's target: only once the car is ready). If the other object
// carries the accepted tag it plays the target's sound, shows the placed object, sets the
// flag, removes the copy by name from the scene's inventory and closes the bag, and
// answers true; otherwise it does nothing and answers false.
#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/game_object.h"

namespace hw {
class Engine;
}

struct MagnitPriem {
  std::string_view teg;              // the tag of the item's copy ("Kran")
  std::string_view Kod_knopki;       // the copy's name ("iKran(Clone)")
  hw::AudioSource* myFx = nullptr;   // the target's sound source and clip, or null
  const hw::SoundRef* Zvuk = nullptr;
  hw::GameObject* pokazat = nullptr;  // the item shown in its place, or null
  bool* flag = nullptr;               // the Game_data flag recorded on use, or null
};

bool magnit_prinyat(hw::Engine& engine, hw::GameObject& other, const MagnitPriem& priem);
