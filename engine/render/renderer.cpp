/*
 * Turns the scene into a DrawList and hands that list to a render backend. Commands are appended
 * back to front: bars, background, world, then the screen passes, which draw through a painter
 * that converts their rectangles into quads inside the viewport. Window frames, camera captures
 * and screenshots share this one path and differ only in target, camera and whether the passes
 * run.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/io/png.h"
#include "engine/render/painter.h"
#include "engine/render/pictures.h"
#include "engine/render/software_target.h"
#include "engine/render/text.h"

namespace hw {

namespace {

// Pictures larger than this on a side are not made (a mistaken size would exhaust memory).
constexpr int kMaxPictureSide = 8192;

// The painter of the screen passes: quads in the viewport's pixels, clipped to it.
class ListPainter : public Painter {
 public:
  // Keeps references to the engine and the list, and lives only for one build_frame call, so a
  // pass must not hold on to its painter.
  ListPainter(Engine& engine, DrawList& out, const Viewport& vp)
      : engine_(engine), out_(out), vp_(vp) {}

  int width() const override { return vp_.width; }
  int height() const override { return vp_.height; }

  void fill_rect(float x, float y, float w, float h, Color color) override {
    quad(nullptr, x, y, w, h, color);
  }

  void draw_picture(const std::string& picture, float x, float y, float w, float h,
                    Color tint) override {
    if (TexturePtr t = engine_.service<Pictures>().find(picture)) {
      quad(t, x, y, w, h, tint);
      return;
    }
    fill_rect(x, y, w, h, tint);
    // The label is black on light tints and white on dark ones: yellow (1, 1, 0) gives 0.886 and
    // black ink, blue (0, 0, 1) gives 0.114 and white ink.
    const float lum = 0.299f * tint.r + 0.587f * tint.g + 0.114f * tint.b;
    const float ink = lum > 0.5f ? 0.0f : 1.0f;
    // A height of 50 gives 20 pixel text; 200 would give 80 and is held to 40.
    const float size = std::clamp(h * 0.4f, 4.0f, 40.0f);
    draw_text(picture, x, y, w, h, size, {ink, ink, ink, tint.a}, TextAlign::Center);
  }

  void draw_texture(const TexturePtr& texture, float x, float y, float w, float h,
                    Color tint) override {
    if (texture && texture->width > 0 && texture->height > 0) quad(texture, x, y, w, h, tint);
  }

  void draw_text(const std::string& text, float x, float y, float w, float h, float size,
                 Color color, TextAlign align) override {
    const int px = static_cast<int>(std::lround(size));
    const int wrap = w > 0.0f ? static_cast<int>(std::floor(w)) : 0;
    TexturePtr t = engine_.service<TextRenderer>().render(text, px, wrap, align);
    if (!t) return;
    const float tw = static_cast<float>(t->width), th = static_cast<float>(t->height);
    // The text keeps its texture's own size and is only positioned. With x = 100, w = 200 and a 80
    // wide texture, left is 100, centred 160 and right-aligned 220.
    float left = x;
    if (align == TextAlign::Center) left = x + 0.5f * (w - tw);
    if (align == TextAlign::Right) left = x + w - tw;
    // Whole pixels keep glyphs sharp.
    quad(t, std::round(left), std::round(y + 0.5f * (h - th)), tw, th, color);
  }

 private:
  void quad(const TexturePtr& t, float x, float y, float w, float h, Color c) {
    // Written as !(w > 0) so that a NaN size is dropped as well as zero and negative ones.
    if (!(w > 0.0f) || !(h > 0.0f) || c.a <= 0.0f) return;
    // Passes work in viewport pixels, the list in target pixels; this is the one place where the
    // offset is added.
    const float x0 = static_cast<float>(vp_.x) + x, y0 = static_cast<float>(vp_.y) + y;
    const int first = out_.begin(t, vp_);
    const uint8_t r = to_byte(c.r), g = to_byte(c.g), b = to_byte(c.b), a = to_byte(c.a);
    out_.vertex({x0, y0, r, g, b, a, 0.0f, 0.0f});
    out_.vertex({x0 + w, y0, r, g, b, a, 1.0f, 0.0f});
    out_.vertex({x0 + w, y0 + h, r, g, b, a, 1.0f, 1.0f});
    out_.vertex({x0, y0 + h, r, g, b, a, 0.0f, 1.0f});
    out_.fan(first, 4);
  }

  Engine& engine_;
  DrawList& out_;
  Viewport vp_;
};

}  // namespace

// Must choose the viewport as build_frame does for the main camera at screen size, or pointer
// positions would drift from what the passes drew.
Viewport screen_viewport(Engine& engine) {
  const ScreenState& s = engine.screen();
  if (const Camera* c = hw::main_camera(engine)) return c->viewport(s.width, s.height);
  return letterbox(s.width, s.height, kDesignAspect);
}

Vec2 painter_point(Engine& engine, Vec2 screen_px) {
  const Viewport v = screen_viewport(engine);
  // Not clamped: over a bar the result lies outside the painter. With the viewport at y = 120, a
  // pointer at y = 100 gives -20.
  return {screen_px.x - static_cast<float>(v.x), screen_px.y - static_cast<float>(v.y)};
}

void build_frame(Engine& engine, const Camera* camera, int width, int height, bool screen_passes,
                 DrawList& out) {
  // Cleared before the size check, so an unusable size leaves an empty list and not the previous
  // frame.
  out.clear();
  if (width <= 0 || height <= 0) return;
  const Viewport vp =
      camera ? camera->viewport(width, height) : letterbox(width, height, kDesignAspect);
  // The bars around the viewport are black; inside, the camera's background.
  const Color black{0.0f, 0.0f, 0.0f, 1.0f};
  // The top and bottom bars take the full width and the side bars only the viewport's height, so
  // they never overlap. A 1280x720 viewport at y = 120 in a 1280x960 target gets bars at 0 and
  // 840, each 120 high.
  if (vp.y > 0) out.fill({0, 0, width, vp.y}, black);
  if (vp.y + vp.height < height)
    out.fill({0, vp.y + vp.height, width, height - vp.y - vp.height}, black);
  if (vp.x > 0) out.fill({0, vp.y, vp.x, vp.height}, black);
  if (vp.x + vp.width < width)
    out.fill({vp.x + vp.width, vp.y, width - vp.x - vp.width, vp.height}, black);
  out.fill(vp, camera ? camera->background : black);
  if (camera) build_world(engine, *camera, width, height, out);
  if (!screen_passes) return;
  ListPainter painter(engine, out, vp);
  // The hw:: is needed because the bool parameter of the same name hides the function.
  for (const ScreenPass& pass : hw::screen_passes())
    engine.guard("screen pass", [&] { pass(engine, painter); });
}

void render_frame(Engine& engine, const Camera* camera, RenderBackend& target, bool screen_passes) {
  DrawList list;
  build_frame(engine, camera, target.width(), target.height(), screen_passes, list);
  target.draw(list);
}

TexturePtr capture(Engine& engine, Camera& camera) {
  int w = camera.pixel_width, h = camera.pixel_height;
  // One unusable side replaces both, so a camera's width is never paired with the screen's height.
  if (w <= 0 || h <= 0) {
    w = engine.screen().width;
    h = engine.screen().height;
  }
  // Each side is clamped on its own, so 10000x500 becomes 8192x500; build_frame then fits the
  // viewport to that size. The lower bound of 1 keeps build_frame from returning an empty list.
  SoftwareTarget target(std::clamp(w, 1, kMaxPictureSide), std::clamp(h, 1, kMaxPictureSide));
  render_frame(engine, &camera, target, false);
  auto t = std::make_shared<Texture>(target.take_picture());
  return t;
}

Texture render_screen(Engine& engine) {
  const ScreenState& s = engine.screen();
  SoftwareTarget target(std::clamp(s.width, 1, kMaxPictureSide),
                        std::clamp(s.height, 1, kMaxPictureSide));
  render_frame(engine, hw::main_camera(engine), target, true);
  return target.take_picture();
}

void save_screenshot(Engine& engine, const std::string& png_path) {
  write_png_file(render_screen(engine), png_path);
}

}  // namespace hw
