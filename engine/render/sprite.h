// What an object looks like: a picture or a shape drawn from data, its colour, draw
// order and mask interaction. The draw layer (draw_layer.h: world, HUD, overlay) sorts
// first, then the draw order, and z breaks ties (farther first); the frontmost object
// under the pointer receives it.
//
// A picture (content/art/NAME.svg as built, a PNG, or a texture made in memory) is drawn
// centred on the object at kPixelsPerUnit x its density of its pixels per world unit, under
// the object's full world transform; a negative x scale mirrors it. Without a picture, or when its
// file is missing or broken, the placeholder shape is drawn instead: a rect or ellipse of `size`,
// or the polygon `points`, filled with the colour. The drawn colour is color x material_color x the
// 2D light at each point (light.h).
//
// The `label` is developer text: written across a placeholder only while the label overlay
// is shown (LabelOverlay: F3 in the window, --labels). A label that is text of the world
// (a code on a wall, a digit on a key, a sign) is marked `world_text` and is always drawn,
// over the picture or the placeholder, in its face and colour.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/text.h"
#include "engine/render/texture.h"

namespace hw {

enum class MaskInteraction { None, VisibleInside, VisibleOutside };
enum class PlaceholderShape { None, Rect, Ellipse, Polygon };

constexpr float kPixelsPerUnit = 100.0f;

// The world size a picture is drawn at: its pixels over kPixelsPerUnit x its density.
inline Vec2 picture_world_size(const Texture& t) {
  const float ppu = kPixelsPerUnit * static_cast<float>(t.density > 0 ? t.density : 1);
  return {static_cast<float>(t.width) / ppu, static_cast<float>(t.height) / ppu};
}

// How a sprite's label is drawn when it is text of the world.
struct WorldText {
  bool on = false;
  TextFont font = TextFont::Sans;
  Color color{0.0f, 0.0f, 0.0f, 0.0f};  // alpha 0: black or white, against the fill
};

// Whether developer labels are drawn (an engine service; off unless asked for).
class LabelOverlay {
 public:
  explicit LabelOverlay(Engine&) : shown_(default_shown()) {}
  bool shown() const { return shown_; }
  void set_shown(bool shown) { shown_ = shown; }
  void toggle() { shown_ = !shown_; }
  // What new engines start with (the command line's --labels sets it).
  static bool& default_shown() {
    static bool shown = false;
    return shown;
  }

 private:
  bool shown_;
};

class Sprite : public Component {
 public:
  static constexpr std::string_view kTypeName = "Sprite";
  std::string_view type_name() const override { return kTypeName; }

  std::string picture;  // name of a picture under content/art; empty: the placeholder
  TexturePtr texture;   // a picture made in memory (a capture); drawn before `picture`
  PlaceholderShape shape = PlaceholderShape::None;
  Vec2 size{1.0f, 1.0f};
  std::vector<Vec2> points;
  std::string label;
  WorldText world_text;  // on: the label is drawn always, in this style
  Color color;
  Color material_color;
  int order = 0;
  MaskInteraction mask = MaskInteraction::None;

  // Takes on another sprite's look, as swapping the picture of a sprite does: its picture
  // or texture, placeholder shape, size, points, label (with its world-text style) and
  // colour. The draw order, the
  // material colour and the mask setting stay this sprite's own.
  void take_look(const Sprite& from) {
    picture = from.picture;
    texture = from.texture;
    shape = from.shape;
    size = from.size;
    points = from.points;
    label = from.label;
    world_text = from.world_text;
    color = from.color;
  }
};

}  // namespace hw
