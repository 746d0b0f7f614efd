// The sprite's scene key and its properties for the scenario driver.
#include "engine/render/sprite.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/properties.h"
#include "engine/scene/component_loader.h"
#include "engine/scene/json_values.h"

namespace hw {

namespace {

using Json = nlohmann::json;

// The "sprite" key of a scene object.
struct SpriteSpec {
  // Only the name is kept; nothing in this loader checks that such a picture exists.
  std::string picture;
  PlaceholderShape shape = PlaceholderShape::None;
  // The defaults here match Sprite's own, so a key left out of the scene gives the same value as a
  // Sprite made in code.
  Vec2 size{1.0f, 1.0f};
  std::vector<Vec2> points;
  std::string label;
  WorldText world_text;
  Color color;
  Color material_color;
  int order = 0;
  MaskInteraction mask = MaskInteraction::None;
};

// The constant exists to run the registration while the program's statics are initialised. `read`
// turns the JSON into a SpriteSpec, and `build` makes a Sprite from that spec without touching the
// JSON again.
const bool kSpriteLoader = register_component_loader({
    .key = "sprite",
    .schema = Json::parse(R"json({
      "type": "object",
      "additionalProperties": false,
      "properties": {
        "picture": { "description": "a picture name (a non-empty string)", "type": "string", "minLength": 1 },
        "shape": { "enum": ["rect", "ellipse", "polygon"] },
        "size": { "$ref": "#/definitions/size" },
        "points": { "$ref": "#/definitions/points" },
        "color": { "$ref": "#/definitions/color" },
        "label": { "type": "string" },
        "world_text": {
          "description": "the label is text of the world: always drawn, in this face and colour",
          "type": "object",
          "additionalProperties": false,
          "properties": {
            "font": { "enum": ["sans", "sans-bold", "serif", "serif-bold", "mono", "mono-bold"] },
            "color": { "$ref": "#/definitions/color" }
          }
        },
        "order": { "type": "integer", "minimum": -2147483648, "maximum": 2147483647 },
        "mask": { "enum": ["none", "inside", "outside"] },
        "material_color": { "$ref": "#/definitions/color" }
      },
      "if": { "required": ["shape"], "properties": { "shape": { "const": "polygon" } } },
      "then": { "required": ["points"] }
    })json"),
    .read = [](const Json& j, const ComponentReadContext& where) -> std::shared_ptr<const void> {
      auto s = std::make_shared<SpriteSpec>();
      s->picture = j.value("picture", std::string());
      // Without the key the shape stays None, which sprite_outline() treats as a rect: {"picture":
      // "door"} falls back to a 1 x 1 rectangle when the picture cannot be found.
      if (auto v = j.find("shape"); v != j.end())
        s->shape = read_keyword<PlaceholderShape>(*v, where, "shape",
                                                  {{"rect", PlaceholderShape::Rect},
                                                   {"ellipse", PlaceholderShape::Ellipse},
                                                   {"polygon", PlaceholderShape::Polygon}});
      // operator[] on a const Json needs the key to exist; the schema's if/then demands "points"
      // for a polygon. For other shapes the schema lets "points" through, so the branch below is
      // what rejects it.
      if (s->shape == PlaceholderShape::Polygon)
        s->points = read_points(j["points"], where, "points");
      else if (j.contains("points"))
        where.fail_at("points", "a sprite that is not a polygon takes no \"points\"");
      if (auto v = j.find("size"); v != j.end()) s->size = read_vec2(*v, where, "size");
      if (auto v = j.find("color"); v != j.end()) s->color = read_colour(*v, where, "color");
      if (auto v = j.find("material_color"); v != j.end())
        s->material_color = read_colour(*v, where, "material_color");
      s->label = j.value("label", std::string());
      // A label's world-text style: {"font": face, "color": COLOUR}, both optional.
      if (auto v = j.find("world_text"); v != j.end()) {
        // The key alone turns world text on: "world_text": {} gives the sans face and a colour of
        // alpha 0, for which draw_label() picks black or white. A colour written with alpha 0
        // therefore acts like none at all.
        s->world_text.on = true;
        if (auto f = v->find("font"); f != v->end())
          s->world_text.font = read_keyword<TextFont>(*f, where, "world_text.font",
                                                      {{"sans", TextFont::Sans},
                                                       {"sans-bold", TextFont::SansBold},
                                                       {"serif", TextFont::Serif},
                                                       {"serif-bold", TextFont::SerifBold},
                                                       {"mono", TextFont::Mono},
                                                       {"mono-bold", TextFont::MonoBold}});
        if (auto c = v->find("color"); c != v->end())
          s->world_text.color = read_colour(*c, where, "world_text.color");
      }
      // The schema's limits are those of a 32-bit int, so a number it accepts fits without
      // wrapping.
      s->order = j.value("order", 0);
      if (auto v = j.find("mask"); v != j.end())
        s->mask = read_keyword<MaskInteraction>(*v, where, "mask",
                                                {{"none", MaskInteraction::None},
                                                 {"inside", MaskInteraction::VisibleInside},
                                                 {"outside", MaskInteraction::VisibleOutside}});
      return s;
    },
    .build =
        [](const void* parsed, GameObject& o) {
          // The cast holds because `read` above returns a SpriteSpec behind its void pointer; the
          // two must change together.
          const auto& d = *static_cast<const SpriteSpec*>(parsed);
          auto sp = std::make_unique<Sprite>();
          // Copied field by field, so a field added to SpriteSpec is read and then lost unless it
          // gets a line here too. `texture` has no scene key and stays null, which leaves
          // `picture` in charge of the look.
          sp->picture = d.picture;
          sp->shape = d.shape;
          sp->size = d.size;
          sp->points = d.points;
          sp->label = d.label;
          sp->world_text = d.world_text;
          sp->color = d.color;
          sp->material_color = d.material_color;
          sp->order = d.order;
          sp->mask = d.mask;
          // The object takes ownership; sp is empty from here on.
          o.add_component(std::move(sp));
        },
    .link = {},
    .order = -50,  // first of an object's components
});

// Gives the scenario driver named access to a live Sprite. The pass in world_pass.cpp reads these
// fields anew for each frame it builds, so a value set here shows in the next one.
const bool kSpriteProperties = register_properties([](PropertyRegistry& r) {
  auto& t = r.component_type<Sprite>();
  // One helper for the four channels: the pointer to member picks which float of the colour the
  // getter and setter touch.
  auto channel = [&t](const std::string& name, float Color::*c) {
    // The setter captures this string by value because it outlives the helper's call; for "r" it
    // is "Sprite.r".
    const std::string full = "Sprite." + name;
    t.add<Sprite>(
        name, [c](const Sprite& s) { return Value::of(s.color.*c); },
        [c, full](Sprite& s, const Value& v) { s.color.*c = property_number(v, full); });
  };
  // These are the sprite's own colour, not material_color, which has no property here.
  channel("r", &Color::r);
  channel("g", &Color::g);
  channel("b", &Color::b);
  channel("a", &Color::a);
  t.add<Sprite>(
      "order", [](const Sprite& s) { return Value::of(s.order); },
      [](Sprite& s, const Value& v) { s.order = property_int(v, "Sprite.order"); });
  // A sprite with a `texture` goes on showing that, since sprite_outline() looks at it before the
  // name.
  t.add<Sprite>(
      "picture", [](const Sprite& s) { return Value::of(s.picture); },
      [](Sprite& s, const Value& v) { s.picture = property_string(v, "Sprite.picture"); });
  // Changes the text only; whether it is drawn still depends on world_text or the label overlay.
  t.add<Sprite>(
      "label", [](const Sprite& s) { return Value::of(s.label); },
      [](Sprite& s, const Value& v) { s.label = property_string(v, "Sprite.label"); });
  // Drawn: the sprite is enabled and its object is effectively active.
  t.add<Sprite>("visible", [](const Sprite& s) {
    // No setter is given, so the property is read-only. It does not look at alpha, masks or the
    // camera's view: a sprite that is off screen still reports true.
    return Value::of(s.enabled() && s.game_object().active_in_hierarchy());
  });
});

}  // namespace

}  // namespace hw
