/*
 * Plays a DrawList back through an SDL renderer, keeping an SDL texture for each picture in
 * textures_. draw() walks the commands in list order, gets textures from upload(), hands the
 * triangles to SDL and at the end drops entries whose owner has expired. Sizes and pixels come
 * from whatever the renderer is drawing into at that moment. The renderer must outlive this
 * object, since the destructor still destroys textures made with it.
 */
#include "engine/render/sdl_target.h"

#include <SDL.h>

#include <vector>

namespace hw {

SdlTarget::SdlTarget(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlTarget::~SdlTarget() {
  for (auto& [key, e] : textures_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

namespace {

// The size drawing is done at: the texture being drawn into, else the output's pixels.
void drawing_size(SDL_Renderer* renderer, int& w, int& h) {
  // Zero first, so that a query that fails reports 0 x 0.
  w = h = 0;
  if (SDL_Texture* t = SDL_GetRenderTarget(renderer)) {
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    return;
  }
  SDL_GetRendererOutputSize(renderer, &w, &h);
}

}  // namespace

int SdlTarget::width() const {
  int w = 0, h = 0;
  drawing_size(renderer_, w, h);
  return w;
}

int SdlTarget::height() const {
  int w = 0, h = 0;
  drawing_size(renderer_, w, h);
  return h;
}

SDL_Texture* SdlTarget::upload(const TexturePtr& t) {
  Entry& e = textures_[t.get()];
  // The same address may belong to a new texture once the old one is gone.
  const bool same = !e.owner.expired() && e.owner.lock() == t;
  // The usual path, without an upload. Code that changes a picture's pixels must raise its
  // version, or the old copy goes on being drawn.
  if (e.texture && same && e.version == t->version) return e.texture;
  if (e.texture && (!same || e.version != t->version)) {
    int w = 0, h = 0;
    SDL_QueryTexture(e.texture, nullptr, nullptr, &w, &h);
    // An SDL texture has a fixed size: a 64 x 32 picture with new pixels keeps its texture and is
    // only refilled, while one grown to 128 x 32 gets a new one.
    if (!same || w != t->width || h != t->height) {
      SDL_DestroyTexture(e.texture);
      e.texture = nullptr;
    }
  }
  if (!e.texture) {
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                  t->width, t->height);
    if (!e.texture) return nullptr;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  }
  // Reached only on an upload, so a changed `smooth` shows after the next version bump.
  SDL_SetTextureScaleMode(e.texture, t->smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_UpdateTexture(e.texture, nullptr, t->rgba.data(), t->width * 4);
  e.owner = t;
  e.version = t->version;
  return e.texture;
}

void SdlTarget::draw(const DrawList& list) {
  const auto& verts = list.vertices();
  const auto& idx = list.indices();
  std::vector<SDL_Vertex> sv;
  std::vector<int> si;
  for (const DrawCommand& c : list.commands()) {
    const SDL_Rect rect{c.rect.x, c.rect.y, c.rect.width, c.rect.height};
    if (c.kind == DrawCommand::Kind::Fill) {
      // A fill replaces what is there, alpha included: no blending, and no clip left over from the
      // command before.
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, to_byte(c.color.r), to_byte(c.color.g), to_byte(c.color.b),
                             to_byte(c.color.a));
      SDL_RenderFillRect(renderer_, &rect);
      continue;
    }
    // The first index is read below, which needs at least one to exist.
    if (c.index_count == 0) continue;
    SDL_Texture* tex = nullptr;
    if (c.texture) {
      // SDL_UpdateTexture reads width x height x 4 bytes: a 10 x 10 picture needs 400 of them, and
      // one with fewer is skipped.
      if (c.texture->width <= 0 || c.texture->height <= 0 ||
          c.texture->rgba.size() < static_cast<size_t>(c.texture->width) * c.texture->height * 4)
        continue;
      tex = upload(c.texture);
      if (!tex) continue;
    }
    // Only the vertices this command uses, renumbered from 0.
    int lo = idx[c.first_index], hi = lo;
    for (size_t i = c.first_index; i < c.first_index + c.index_count; ++i) {
      lo = std::min(lo, idx[i]);
      hi = std::max(hi, idx[i]);
    }
    // With indices from 40 to 45, lo is 40 and six vertices are copied; index 43 then becomes 3.
    sv.resize(static_cast<size_t>(hi - lo + 1));
    for (int i = lo; i <= hi; ++i) {
      const DrawVertex& d = verts[static_cast<size_t>(i)];
      sv[static_cast<size_t>(i - lo)] = {{d.x, d.y}, {d.r, d.g, d.b, d.a}, {d.u, d.v}};
    }
    si.assign(idx.begin() + static_cast<std::ptrdiff_t>(c.first_index),
              idx.begin() + static_cast<std::ptrdiff_t>(c.first_index + c.index_count));
    for (int& i : si) i -= lo;
    SDL_RenderSetClipRect(renderer_, &rect);
    // Counts for untextured triangles; textured ones blend by the mode upload() set on the
    // texture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, tex, sv.data(), static_cast<int>(sv.size()), si.data(),
                       static_cast<int>(si.size()));
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Free the textures of pictures that are gone.
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

Texture SdlTarget::read_pixels() const {
  Texture t;
  t.width = width();
  t.height = height();
  t.rgba.resize(static_cast<size_t>(t.width) * t.height * 4);
  // A target without area gives an empty picture, with no buffer for SDL to write to.
  if (t.width > 0 && t.height > 0)
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, t.rgba.data(), t.width * 4);
  return t;
}

}  // namespace hw
