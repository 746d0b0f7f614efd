// A developer's shortcut in scene 5: a tap calls the devil up at once
// (Kran_magnit.Zapusk_cherta_1), without flooding the bathroom first. The scene keeps its
// object switched off, so players never meet it.
#pragma once

#include "engine/core/script.h"

class Kran_magnit;

class test : public hw::Script {
 public:
  hw::Ref<Kran_magnit> Kran_Magn_;

  void on_start() override;
  void on_press() override;
};
