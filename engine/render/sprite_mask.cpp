/*
 * Reads masks from scene data and works out the area they cover in the world. The loader's read
 * step checks the JSON and stores it in a SpriteMask that belongs to no object, build copies that
 * form onto a component of the object, and link checks that a sprite is there when the shape
 * depends on one. At run time world_pieces makes convex pieces in the object's frame and places
 * them with its world matrix.
 */
#include "engine/render/sprite_mask.h"

#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "engine/physics/polygon.h"
#include "engine/render/geometry.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_outline.h"
#include "engine/scene/component_loader.h"

namespace hw {

namespace {

constexpr int kMaskCircleSegments = 48;

// Expects an array with at least two numbers and does not check that itself.
Vec2 read_vec2(const nlohmann::json& j) { return {j[0].get<float>(), j[1].get<float>()}; }

// The constant exists so that the registration runs during static initialization.
const bool kSpriteMaskLoader = register_component_loader({
    .key = "sprite_mask",
    .schema = nlohmann::json::parse(R"({
      "type": "object", "additionalProperties": false,
      "properties": {
        "shape": { "enum": ["sprite", "box", "circle", "polygon"] },
        "size": { "$ref": "#/definitions/size" },
        "radius": { "description": "a number of at least 0", "type": "number", "minimum": 0 },
        "points": { "$ref": "#/definitions/points" },
        "offset": { "$ref": "#/definitions/vec2" },
        "range": {
          "description": "[back, front] draw orders",
          "type": "array", "items": { "type": "integer" }, "minItems": 2, "maxItems": 2
        }
      }
    })"),
    .read =
        [](const nlohmann::json& j, const ComponentReadContext& where) {
          auto m = std::make_shared<SpriteMask>();
          const std::string shape = j.value("shape", "sprite");
          m->shape = shape == "box"       ? MaskShape::Box
                     : shape == "circle"  ? MaskShape::Circle
                     : shape == "polygon" ? MaskShape::Polygon
                                          : MaskShape::Sprite;
          // Keys that the schema permits but the chosen shape ignores are reported instead of
          // being silently dropped.
          auto unused = [&](const char* key, const char* what) {
            if (j.contains(key)) where.fail_at(key, std::string("not used by ") + what);
          };
          if (m->shape != MaskShape::Box) unused("size", "this mask's shape");
          if (m->shape != MaskShape::Circle) unused("radius", "this mask's shape");
          if (m->shape != MaskShape::Polygon) unused("points", "this mask's shape");
          if (m->shape == MaskShape::Sprite) unused("offset", "a mask of the sprite's shape");
          if (m->shape == MaskShape::Polygon && !j.contains("points"))
            where.fail("a polygon mask needs \"points\"");
          if (j.contains("size")) m->size = read_vec2(j["size"]);
          m->radius = j.value("radius", 0.5f);
          if (j.contains("points"))
            for (const auto& p : j["points"]) m->points.push_back(read_vec2(p));
          if (j.contains("offset")) m->offset = read_vec2(j["offset"]);
          if (j.contains("range")) {
            m->has_range = true;
            m->back = j["range"][0].get<int>();
            m->front = j["range"][1].get<int>();
            // Equal ends are accepted: [3, 3] affects draw order 3 only.
            if (m->back > m->front) where.fail_at("range", "back is above front");
          }
          // The shared pointer still destroys a SpriteMask after losing its type, and build casts
          // back to that same type.
          return std::shared_ptr<const void>(m);
        },
    .build =
        [](const void* parsed, GameObject& o) {
          // Each field is copied by hand, so one added to read must be added here as well or its
          // value is lost.
          const auto& form = *static_cast<const SpriteMask*>(parsed);
          SpriteMask& m = o.add<SpriteMask>();
          m.shape = form.shape;
          m.offset = form.offset;
          m.size = form.size;
          m.radius = form.radius;
          m.points = form.points;
          m.has_range = form.has_range;
          m.back = form.back;
          m.front = form.front;
        },
    .link =
        [](const void*, GameObject& o, const PathFinder&, const ComponentReadContext& where) {
          const auto* m = o.get_component<SpriteMask>();
          if (m && m->shape == MaskShape::Sprite && !o.get_component<Sprite>())
            where.fail("the mask takes its object's sprite's shape, and the object has no sprite");
        },
});

}  // namespace

// Computed afresh on each call, so it follows changes to the shape, the sprite and the transform.
std::vector<std::vector<Vec2>> SpriteMask::world_pieces() const {
  std::vector<std::vector<Vec2>> local;
  switch (shape) {
    case MaskShape::Sprite:
      // Without a sprite the list stays empty and the mask covers nothing.
      if (const Sprite* s = game_object().get_component<Sprite>())
        local = sprite_outline(*s, engine().service<Pictures>(), kMaskCircleSegments).pieces;
      break;
    case MaskShape::Box: {
      // A width or height of zero or less gives no piece; otherwise the corners run
      // counter-clockwise with y upwards.
      const float hx = 0.5f * size.x, hy = 0.5f * size.y;
      if (hx > 0.0f && hy > 0.0f)
        local.push_back({{offset.x - hx, offset.y - hy},
                         {offset.x + hx, offset.y - hy},
                         {offset.x + hx, offset.y + hy},
                         {offset.x - hx, offset.y + hy}});
      break;
    }
    case MaskShape::Circle:
      if (radius > 0.0f)
        local.push_back(ellipse_outline(offset, {radius, radius}, kMaskCircleSegments));
      break;
    case MaskShape::Polygon: {
      // The offset goes onto a copy, because points must stay unshifted for the next call. A
      // concave polygon is then split, since the result may hold only convex pieces.
      std::vector<Vec2> moved = points;
      for (Vec2& p : moved) p = {p.x + offset.x, p.y + offset.y};
      local = split_convex(moved, 8);
      break;
    }
  }
  const Affine2& m = game_object().transform().world_matrix();
  // A zero determinant means the transform flattens the shape to no area; the second test catches
  // NaN and infinity.
  if (m.determinant() == 0.0f || !std::isfinite(m.determinant())) return {};
  return place_pieces(local, m);
}

}  // namespace hw
