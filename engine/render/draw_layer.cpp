/*
 * Finds and sets the draw layer of an object, and reads it from scene data. The layer is looked up
 * through the parents at each call and not stored per object, so reparenting or disabling a
 * DrawLayer shows at the next lookup.
 */
#include "engine/render/draw_layer.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/scene/component_loader.h"

namespace hw {

Layer layer_of(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (const DrawLayer* d = p->get_component<DrawLayer>(); d && d->enabled()) return d->layer;
  return Layer::World;
}

// Reuses an existing component, so repeated calls do not stack up several.
void set_draw_layer(GameObject& o, Layer layer) {
  DrawLayer* d = o.get_component<DrawLayer>();
  if (!d) d = &o.add<DrawLayer>();
  d->layer = layer;
}

namespace {

const bool kDrawLayerLoader = register_component_loader({
    .key = "draw_layer",
    .schema = nlohmann::json::parse(R"({ "enum": ["world", "hud", "overlay"] })"),
    .read =
        [](const nlohmann::json& j, const ComponentReadContext&) {
          const std::string name = j.get<std::string>();
          // Any name but "hud" and "overlay" becomes World; the schema is what limits the names to
          // three.
          auto layer = std::make_shared<Layer>(name == "hud"       ? Layer::Hud
                                               : name == "overlay" ? Layer::Overlay
                                                                   : Layer::World);
          return std::shared_ptr<const void>(layer);
        },
    .build = [](const void* parsed,
                GameObject& o) { set_draw_layer(o, *static_cast<const Layer*>(parsed)); },
    .link = {},
});

}  // namespace

}  // namespace hw
