// The companions of wire puzzle 1's close-up. Each finds the puzzle script at start on the
// copy "Gol_1_l2_big(Clone)".
//   Gol_1_l2_red_provod, _blue_provod, _green_provod  on the wire pieces of that colour
//       (segments and connector): touching a piece of another colour is a short circuit.
//   Gol_1_l2_granica  on the border's trigger areas: a wire piece touching it tears that
//       wire and pulls it back.
//   Gol_1_l2_provoda  on each connector: pressing or releasing it frees its wire again
//       (clears the tear flag), unless the wire is connected.
//   Gol_1_l2_exit     marks the exit button; no behaviour.
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/Level_2/Gol_1_l2/Gol_1_l2.h"

class Gol_1_l2_red_provod : public hw::Script {
 public:
  hw::Ref<Gol_1_l2> gol_1_l2;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
};

class Gol_1_l2_blue_provod : public hw::Script {
 public:
  hw::Ref<Gol_1_l2> gol_1_l2;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
};

class Gol_1_l2_green_provod : public hw::Script {
 public:
  hw::Ref<Gol_1_l2> gol_1_l2;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
};

class Gol_1_l2_granica : public hw::Script {
 public:
  hw::Ref<Gol_1_l2> gol_1_l2;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
};

class Gol_1_l2_provoda : public hw::Script {
 public:
  hw::Ref<Gol_1_l2> gol_1_l2;

  void on_start() override;
  void on_press() override;
  void on_release() override;
};

class Gol_1_l2_exit : public hw::Script {};
