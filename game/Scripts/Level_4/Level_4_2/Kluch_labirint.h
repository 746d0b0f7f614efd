// The labyrinth's key and its goal. The key (Kluch_labirint), driven over by the vehicle
// (tag "Kran"), takes the lock out of the pipe and its map marker with the key's, shows the
// way-on arrows on the map, and is gone; nothing of it is saved, so after a reload the lock
// is back. The goal area (ACHIEVEMENT_LABYRINTH) reports the achievement and records the
// labyrinth as crossed, which keeps it open on every later visit.
#pragma once

#include "engine/core/script.h"

class Kluch_labirint : public hw::Script {
 public:
  hw::Ref<hw::GameObject> zamok;
  hw::Ref<hw::GameObject> marker_zamok;
  hw::Ref<hw::GameObject> marker_kluch;
  hw::Ref<hw::GameObject> marker_strelki;

  void on_contact_enter(hw::GameObject& other) override;
};

class ACHIEVEMENT_LABYRINTH : public hw::Script {
 public:
  void on_contact_enter(hw::GameObject& other) override;
};
