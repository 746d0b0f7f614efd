// The start screen's two light states, with L the settings' light level:
//   normal (Norm_svet)               global light L,            point light 4 x
//   L dimmed while a button is held    global light L / 100 x 20, point light 8
//   x L
//                        (Zatemnenie)
#pragma once

#include "engine/render/light.h"

void Norm_svet_start(hw::Light2D* global_light, hw::Light2D* point_light);
void Zatemnenie_start(hw::Light2D* global_light, hw::Light2D* point_light);

// "Global Light 2D" and "Point Light 2D" of the scene, where they are still
// missing.
namespace hw {
class Engine;
}
void find_start_lights(hw::Engine& engine, hw::Ref<hw::Light2D>& global_light,
                       hw::Ref<hw::Light2D>& point_light);
