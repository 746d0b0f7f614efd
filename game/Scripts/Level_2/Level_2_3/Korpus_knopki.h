// The body of the weighing button in scene 9, which makes way for shelves 1 and 3 of the
// scales: when a part of such a shelf (tag "Predmet_4") slides into its trigger area it
// goes down to `Tochka_niz_korpus`, and when one leaves while neither shelf is open it
// comes back up to `Tochka_verh_korpus`, at 7 units per second.
//   Deystvie  0 still, 1 going down, 2 going up
#pragma once

#include <cstdint>

#include "engine/core/script.h"
#include "game/Scripts/Level_2/Level_2_3/Gol_5_l2_3.h"

class Korpus_knopki : public hw::Script {
 public:
  hw::Ref<hw::GameObject> Tochka_verh_korpus;
  hw::Ref<hw::GameObject> Tochka_niz_korpus;
  hw::Ref<hw::GameObject> Korpus;
  int32_t Deystvie = 0;
  float speed = 0.0f;
  hw::Ref<Gol_5_l2_3> gol_5_L2_3;

  void on_start() override;
  void on_frame() override;
  void on_contact_enter(hw::GameObject& other) override;
  void on_contact_exit(hw::GameObject& other) override;

 private:
  void Shag(const hw::Ref<hw::GameObject>& cel);
};
