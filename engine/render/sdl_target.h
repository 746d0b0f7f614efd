// The SDL backend: draws a DrawList with an SDL renderer (the window's, accelerated when
// the machine allows), triangles through SDL_RenderGeometry. Textures are uploaded once
// and again only when their version changes; those of textures that are gone are freed
// after each frame. The SDL renderer itself belongs to the caller. While the renderer
// draws into a texture (the window's scaled full-screen frame), the target is its size.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace hw {

class SdlTarget : public RenderBackend {
 public:
  explicit SdlTarget(SDL_Renderer* renderer);
  ~SdlTarget() override;
  SdlTarget(const SdlTarget&) = delete;
  SdlTarget& operator=(const SdlTarget&) = delete;

  int width() const override;
  int height() const override;
  void draw(const DrawList& list) override;

  // The pixels drawn so far (before presenting), as RGBA.
  Texture read_pixels() const;

 private:
  struct Entry {
    std::weak_ptr<const Texture> owner;
    uint64_t version = 0;
    SDL_Texture* texture = nullptr;
  };
  SDL_Texture* upload(const TexturePtr& t);

  SDL_Renderer* renderer_;
  std::map<const Texture*, Entry> textures_;
};

}  // namespace hw
