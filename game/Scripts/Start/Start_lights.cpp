/*
 * Sets the two lights from the current light level on each call and looks them up by name. A light
 * that is missing is skipped, so either may be absent from the scene.
 */
#include "game/Scripts/Start/Start_lights.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data_sounds.h"

void Norm_svet_start(hw::Light2D* global_light, hw::Light2D* point_light) {
  const float level = Game_data_sounds::Light_level;
  if (global_light) global_light->intensity = level;
  if (point_light) point_light->intensity = 4.0f * level;
}

void Zatemnenie_start(hw::Light2D* global_light, hw::Light2D* point_light) {
  const float level = Game_data_sounds::Light_level;
  // At level 1 the global light drops from 1 to 0.2 while the point light rises from 4 to 8.
  if (global_light) global_light->intensity = level / 100.0f * 20.0f;
  if (point_light) point_light->intensity = 8.0f * level;
}

namespace {
hw::Light2D* light_of(hw::Engine& engine, const char* name) {
  hw::GameObject* o = engine.find(name);
  return o ? o->get_component<hw::Light2D>() : nullptr;
}
}  // namespace

void find_start_lights(hw::Engine& engine, hw::Ref<hw::Light2D>& global_light,
                       hw::Ref<hw::Light2D>& point_light) {
  // References already set are kept, and a failed lookup leaves them null.
  if (!global_light) global_light = light_of(engine, "Global Light 2D");
  if (!point_light) point_light = light_of(engine, "Point Light 2D");
}
