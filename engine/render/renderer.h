// Drawing the scene as a camera sees it into a render target.
//
// A frame: the whole target is cleared black (the letterbox bars), the camera's viewport
// is filled with its background, then every sprite of an effectively active object is
// drawn (draw layer first, draw_layer.h, then draw order, then z, farther first; scene
// order breaks the last ties), cut by the masks and lit by the 2D lights, with the pieces
// of a cut sprite meeting corner to corner so that no seam opens (geometry.h), and last,
// when asked, the screen passes (painter.h) over the same viewport. Every backend draws the same DrawList:
//
//   SoftwareTarget  (software_target.h) an RGBA picture in memory, deterministic: headless
//                   screenshots, capture cameras, golden images
//   SdlTarget       (sdl_target.h) an SDL renderer, the window's
//
// Headless runs draw nothing unless a picture is asked for.
#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace hw {

class Engine;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void draw(const DrawList& list) = 0;
};

// The frame's commands for a target of that pixel size (camera null: bars and screen
// passes only, over a 16:9 viewport).
void build_frame(Engine& engine, const Camera* camera, int width, int height, bool screen_passes,
                 DrawList& out);
// The world alone, through the camera, appended to `out`.
void build_world(Engine& engine, const Camera& camera, int width, int height, DrawList& out);

void render_frame(Engine& engine, const Camera* camera, RenderBackend& target, bool screen_passes);

// Renders the camera offscreen at its own pixel size (the screen's when it has none),
// synchronously, world only, into a new texture. Works at any point of a frame, a start
// handler at time scale 0 included.
TexturePtr capture(Engine& engine, Camera& camera);

// What the player sees now: the main camera at the screen's size, with the screen passes.
Texture render_screen(Engine& engine);
// render_screen into a PNG file; throws PngError naming the file when it cannot be written.
void save_screenshot(Engine& engine, const std::string& png_path);

}  // namespace hw
