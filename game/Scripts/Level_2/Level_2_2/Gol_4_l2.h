// The conveyor of scene 8, on the scene object "Gol_4_l2". At start it lays 20 belt
// elements (copies of `Element_prefab`) from `Tochka_nach`, 0.61 apart to the right, as
// its children. Wire puzzle 2 sets `etap` 1: the running sound (`Zvuk_conveer`) comes on
// and the belt runs (2): every element, the car `Avto` and the barrier `Barer` move along
// their own x at 1 unit a second, an element that reaches `Tochka_end` comes back at the
// first element's place (`nach_pos_elemet`), and the belt stops (0) once the car is at
// `Tochka_avto`. The sound object stays on.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/core/script.h"

class Gol_4_l2 : public hw::Script {
 public:
  std::vector<hw::Ref<hw::GameObject>> Elemnty;
  hw::TemplateRef Element_prefab;
  hw::Ref<hw::GameObject> Tochka_nach;
  hw::Ref<hw::GameObject> Tochka_end;
  hw::Ref<hw::GameObject> Tochka_avto;
  hw::Ref<hw::GameObject> Avto;
  hw::Ref<hw::GameObject> Barer;
  hw::Vec3 nach_pos_elemet;
  int32_t etap = 0;
  hw::Ref<hw::GameObject> Zvuk_conveer;

  void on_start() override;
  void on_frame() override;
};
