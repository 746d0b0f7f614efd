/*
 * Converts between target pixels and world points for an orthographic camera, and gives the engine
 * a view that follows the scene's main camera. Both conversions take one path: the camera's aspect
 * shapes a letterboxed viewport, and the viewport's height gives the pixels per unit. Two static
 * registrations tie this in: one creates the view service for an engine, the other builds cameras
 * from scene data.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/scene.h"
#include "engine/scene/component_loader.h"
#include "engine/scene/json_values.h"

namespace hw {

namespace {

// The main camera, found once and kept while it stays active; the engine's view.
class MainView : public View {
 public:
  explicit MainView(Engine& engine) : engine_(engine) { engine.set_view(this); }
  MainView(const MainView&) = delete;
  MainView& operator=(const MainView&) = delete;

  // The kept camera is returned without a search while it is alive and its object active, so a
  // camera tagged later does not replace it until then. An object tagged "MainCamera" that has no
  // Camera falls through to the search by name. A failed search stores null, so the next call
  // searches again.
  Camera* camera() const {
    if (Camera* c = cached_.get(); c && c->game_object().active_in_hierarchy()) return c;
    Scene* scene = engine_.scene();
    if (!scene) return nullptr;
    GameObject* o = scene->find_with_tag("MainCamera");
    Camera* c = o ? o->get_component<Camera>() : nullptr;
    if (!c) {
      o = scene->find("Main Camera");
      c = o ? o->get_component<Camera>() : nullptr;
    }
    cached_ = c;
    return c;
  }

  Vec3 screen_to_world(Vec2 px) const override {
    if (Camera* c = camera())
      return c->screen_to_world(px, engine_.screen().width, engine_.screen().height);
    // With no camera, pixels pass through unchanged as world coordinates, and world_to_screen
    // mirrors this.
    return {px.x, px.y, 0.0f};
  }
  Vec2 world_to_screen(Vec3 p) const override {
    if (Camera* c = camera())
      return c->world_to_screen(p, engine_.screen().width, engine_.screen().height);
    return {p.x, p.y};
  }

 private:
  Engine& engine_;
  // Mutable because the const lookup refreshes it.
  mutable Ref<Camera> cached_;
};

const bool kMainView = register_engine_module([](Engine& e) { e.service<MainView>(); });

using Json = nlohmann::json;

struct CameraSpec {
  float size = 5.0f;
  int pixel_width = 0;
  int pixel_height = 0;
  Color background{0.0f, 0.0f, 0.0f, 1.0f};
};

const bool kCameraLoader = register_component_loader({
    .key = "camera",
    .schema = Json::parse(R"json({
      "type": "object",
      "additionalProperties": false,
      "properties": {
        "size": { "description": "a number above 0", "type": "number", "exclusiveMinimum": 0 },
        "pixel_size": {
          "description": "[width, height] in pixels, both at least 1",
          "type": "array",
          "items": { "type": "integer", "minimum": 1, "maximum": 2147483647 },
          "minItems": 2,
          "maxItems": 2
        },
        "background": { "$ref": "#/definitions/color" }
      }
    })json"),
    .read = [](const Json& j, const ComponentReadContext& where) -> std::shared_ptr<const void> {
      auto c = std::make_shared<CameraSpec>();
      if (auto v = j.find("size"); v != j.end()) c->size = read_float(*v, where, "size");
      if (auto v = j.find("pixel_size"); v != j.end()) {
        // Indexed without a check here: the schema's two integer items of at least 1 are what make
        // this valid.
        c->pixel_width = (*v)[0].get<int>();
        c->pixel_height = (*v)[1].get<int>();
      }
      if (auto v = j.find("background"); v != j.end())
        c->background = read_colour(*v, where, "background");
      return c;
    },
    .build =
        [](const void* parsed, GameObject& o) {
          // The cast holds only because read returns a CameraSpec; change the two together.
          const auto& d = *static_cast<const CameraSpec*>(parsed);
          auto c = std::make_unique<Camera>();
          c->orthographic_size = d.size;
          c->pixel_width = d.pixel_width;
          c->pixel_height = d.pixel_height;
          c->background = d.background;
          o.add_component(std::move(c));
        },
    .link = {},
    .order = -20,  // after the sprite, the colliders and the body
});

}  // namespace

// Null both when the engine has no view service and when the view finds no camera.
Camera* main_camera(const Engine& engine) {
  const MainView* view = engine.find_service<MainView>();
  return view ? view->camera() : nullptr;
}

// A 1920 x 1200 target at 16:9 has aspect 1.6, so the picture is 1920 x 1080 with y = 60. A 2000 x
// 900 target gives 1600 x 900 with x = 200. An empty target gives an all-zero viewport.
Viewport letterbox(int target_width, int target_height, float aspect) {
  if (target_width <= 0 || target_height <= 0) return {};
  // Written as a negation so that NaN is caught too; an unusable aspect fills the whole target.
  if (!(aspect > 0.0f) || !std::isfinite(aspect)) return {0, 0, target_width, target_height};
  const double target_aspect = static_cast<double>(target_width) / target_height;
  Viewport v;
  if (target_aspect > aspect) {  // wider than the picture: bars left and right
    v.height = target_height;
    v.width = static_cast<int>(std::lround(target_height * static_cast<double>(aspect)));
  } else {  // taller: bars above and below
    v.width = target_width;
    v.height = static_cast<int>(std::lround(target_width / static_cast<double>(aspect)));
  }
  // Rounding an extreme aspect can give 0: a 100 x 100 target at aspect 0.001 has a width of 0.1,
  // raised here to 1.
  if (v.width < 1) v.width = 1;
  if (v.height < 1) v.height = 1;
  if (v.width > target_width) v.width = target_width;
  if (v.height > target_height) v.height = target_height;
  // Whole-pixel division: when the bars' total is odd, the extra pixel goes to the right or the
  // bottom.
  v.x = (target_width - v.width) / 2;
  v.y = (target_height - v.height) / 2;
  return v;
}

float Camera::aspect() const {
  if (pixel_width > 0 && pixel_height > 0)
    return static_cast<float>(pixel_width) / static_cast<float>(pixel_height);
  return kDesignAspect;
}

// A viewport 1080 pixels high with orthographic_size 5 shows 10 units, so 108 pixels per unit. 0
// means there is no usable scale, and callers must test for it before dividing.
float Camera::pixels_per_unit(int width, int height) const {
  const Viewport v = viewport(width, height);
  if (orthographic_size <= 0.0f || v.height <= 0) return 0.0f;
  return static_cast<float>(v.height) / (2.0f * orthographic_size);
}

// Only the camera's position counts, not its rotation or scale. Pixel y grows downwards and world
// y upwards, hence the minus: with the camera at the origin, size 5 and a 1920 x 1080 target,
// pixel (960, 432) gives y = -(432 - 540) / 108 = 1. Without a scale the result is the camera's
// own x and y.
Vec3 Camera::screen_to_world(Vec2 px, int width, int height) const {
  const Vec3 c = game_object().transform().position();
  const float ppu = pixels_per_unit(width, height);
  if (ppu <= 0.0f) return {c.x, c.y, 0.0f};
  const Viewport v = viewport(width, height);
  const float cx = static_cast<float>(v.x) + 0.5f * static_cast<float>(v.width);
  const float cy = static_cast<float>(v.y) + 0.5f * static_cast<float>(v.height);
  return {c.x + (px.x - cx) / ppu, c.y - (px.y - cy) / ppu, 0.0f};
}

// The inverse of screen_to_world, ignoring p.z. With a scale of 0 every point lands on the
// viewport's centre.
Vec2 Camera::world_to_screen(Vec3 p, int width, int height) const {
  const Vec3 c = game_object().transform().position();
  const Viewport v = viewport(width, height);
  const float cx = static_cast<float>(v.x) + 0.5f * static_cast<float>(v.width);
  const float cy = static_cast<float>(v.y) + 0.5f * static_cast<float>(v.height);
  const float ppu = pixels_per_unit(width, height);
  return {cx + (p.x - c.x) * ppu, cy - (p.y - c.y) * ppu};
}

}  // namespace hw
