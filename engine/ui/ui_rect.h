// Screen-space layout of UI objects: a rectangle anchored in its parent's rectangle, in
// the pixels of a reference resolution that is scaled to the screen.
//
// The UI's screen is where the screen passes draw: the picture's letterboxed viewport on
// engine.screen() (camera.h, painter.h), the whole render target for a painter. UI pixels
// count from its top left; a pointer pixel becomes a UI pixel through painter_point.
//
// A Canvas (usually on the UI's root object, "Canvas") gives its UI a reference size
// (1280x720 unless it says otherwise) and a draw order against other canvases. The
// canvas fills the whole UI screen; its scale is min(width / reference width, height /
// reference height), so content keeps its proportions and anchors follow the edges.
// UI without a Canvas above it uses the default one.
//
// A UiRect places its object's rectangle in the rectangle of the nearest ancestor that
// has a UiRect, or in the whole screen when there is none (or a Canvas comes first).
// Coordinates run right and down from the top left, like screen pixels:
//
//   anchor_min, anchor_max  fractions of the parent rectangle (0,0 top left, 1,1 bottom
//                           right); equal anchors pin a point, different ones stretch
//   pivot                   the fraction of the own rectangle that `position` places
//   position                reference pixels from the anchor point to the pivot (the
//                           anchor point of stretched anchors is their span at the pivot)
//   size                    reference pixels: the size when the anchors are equal, what
//                           is added to the anchored span when they differ
//
//   span   = (anchor_max - anchor_min) * parent size
//   own    = span + size * scale
//   pivot point = parent origin + anchor_min * parent size + span * pivot + position * scale
//   origin = pivot point - pivot * own
//
// The transform's rotation and scale play no part. The layout writes the object's world
// x and y instead: the world point under the rectangle's centre, through the main camera
// (the UI pixel itself when there is none). So world-space tools (the scenario driver's taps
// at an object's position) find UI objects where they are drawn. The UI system does this
// when the rectangle becomes active and every frame after the routines.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace hw {

// A rectangle in screen pixels: origin at the top left, y down.
struct PixelRect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

class Canvas : public Component {
 public:
  static constexpr std::string_view kTypeName = "Canvas";
  std::string_view type_name() const override { return kTypeName; }

  Vec2 reference_size{1280.0f, 720.0f};
  int order = 0;  // canvases of higher order are drawn above and hit first

  // Screen pixels per reference pixel on a screen of that size.
  float scale_for(int width, int height) const;
};

// Where a rectangle lies on a screen of some size, and the scale of its canvas.
struct UiLayout {
  PixelRect rect;
  float scale = 1.0f;  // screen pixels per reference pixel
};

class UiRect : public Component {
 public:
  static constexpr std::string_view kTypeName = "UiRect";
  std::string_view type_name() const override { return kTypeName; }

  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{0.0f, 0.0f};
  Vec2 size{100.0f, 100.0f};

  // The rectangle on a UI screen (or painter) of that size in pixels.
  UiLayout layout(int width, int height) const;
  // The rectangle on the engine's UI screen now, in UI pixels.
  UiLayout layout() const;

  void on_become_active() override;
  void on_become_inactive() override;
};

// The canvas that object's UI belongs to (itself or its nearest ancestor with one), or
// null for the default canvas.
const Canvas* canvas_of(const GameObject& o);
// The UiRect of an object, when it is enabled, else null.
const UiRect* ui_rect_of(const GameObject& o);

// The UI screen now: its top left in screen pixels and its size.
PixelRect ui_screen(Engine& engine);
// A screen pixel (a pointer position) in UI pixels, and back.
Vec2 to_ui_pixels(Engine& engine, Vec2 screen_px);
Vec2 to_screen_pixels(Engine& engine, Vec2 ui_px);

}  // namespace hw
