// Draw layers. Every sprite belongs to one layer, and the layers draw one after the other
// whatever the sprites' draw orders:
//
//   World    the scene's own objects (the default)
//   Hud      the heads-up display: the hint button, the inventory strip with its zipper
//            and the items in its slots; always above every scene object
//   Overlay  what covers the HUD too: the hint screen, the game-over black
//
// Inside a layer, draw order and then z sort as before (sprite.h). Taps follow the same
// order, so a HUD button is hit before the wall drawn behind it. The menus are UI canvases,
// drawn after the world and every layer of it.
//
// An object's layer is that of its DrawLayer component, else its parent's, up the tree;
// an object with none above it is in the world. So one component on the root of the HUD's
// templates puts the whole HUD, and the item copies placed in its slots, in the layer, and
// nobody has to raise draw orders over those of every scene.
//
// Scene key "draw_layer": "world" | "hud" | "overlay".
#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace hw {

class GameObject;

enum class Layer { World = 0, Hud = 1, Overlay = 2 };

class DrawLayer : public Component {
 public:
  static constexpr std::string_view kTypeName = "DrawLayer";
  std::string_view type_name() const override { return kTypeName; }

  Layer layer = Layer::World;
};

// The layer the object draws in: its own or nearest ancestor's enabled DrawLayer.
Layer layer_of(const GameObject& o);
// Puts the object (and what has no layer of its own below it) in the layer.
void set_draw_layer(GameObject& o, Layer layer);

}  // namespace hw
