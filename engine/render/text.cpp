/*
 * Turns strings into white RGBA pictures with SDL_ttf, keeping both the opened fonts and the
 * finished pictures. render() looks in cache_ first, then asks font() for the face at that size,
 * which opens the file font_path() chooses; the surface is converted and copied into a Texture.
 * Failure is passed on as null, and reported_ keeps it to one log line. Fonts must be closed
 * before the library is shut down, which the destructor sees to.
 */
#include "engine/render/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/core/engine.h"
#include "engine/render/pictures.h"

namespace hw {

namespace {

// When this many are held the whole cache is emptied; pictures still in use live on through their
// own shared pointers.
constexpr size_t kMaxCachedTexts = 512;
constexpr int kMaxPixelSize = 512;
constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu/";

const char* file_of(TextFont face) {
  switch (face) {
    case TextFont::SansBold:
      return "DejaVuSans-Bold.ttf";
    case TextFont::Serif:
      return "DejaVuSerif.ttf";
    case TextFont::SerifBold:
      return "DejaVuSerif-Bold.ttf";
    case TextFont::Mono:
      return "DejaVuSansMono.ttf";
    case TextFont::MonoBold:
      return "DejaVuSansMono-Bold.ttf";
    case TextFont::Sans:
      break;
  }
  return "DejaVuSans.ttf";
}

}  // namespace

// Owns the SDL_ttf handle, so erasing the map entry closes the font.
struct TextRenderer::Font {
  TTF_Font* font = nullptr;
  ~Font() {
    if (font) TTF_CloseFont(font);
  }
};

TextRenderer::TextRenderer(Engine& engine) : engine_(&engine) {
  if (TTF_Init() != 0) {
    engine_->log().error(std::string("cannot start the font library: ") + TTF_GetError() +
                         "; text is not drawn");
    reported_ = true;
    return;
  }
  ttf_ready_ = true;
  // The game's own copy first (content/fonts beside content/art), then the system's.
  const std::filesystem::path art = engine.service<Pictures>().folder();
  font_dir_ = (art.parent_path() / "fonts").string();
}

std::string TextRenderer::font_path(TextFont face) const {
  const std::string own = font_dir_ + "/" + file_of(face);
  // The error_code overload does not throw on a file it cannot examine; the result is false and
  // the system's copy is used.
  std::error_code ec;
  return std::filesystem::is_regular_file(own, ec) ? own
                                                   : kSystemFonts + std::string(file_of(face));
}

TextRenderer::~TextRenderer() {
  // Members are destroyed after this body, so without clearing here the fonts would be closed
  // after TTF_Quit.
  cache_.clear();
  fonts_.clear();
  if (ttf_ready_) TTF_Quit();
}

TextRenderer::Font* TextRenderer::font(int pixel_size, TextFont face) {
  const std::pair<int, int> key{static_cast<int>(face), pixel_size};
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  if (!ttf_ready_) return nullptr;
  auto f = std::make_unique<Font>();
  const std::string path = font_path(face);
  f->font = TTF_OpenFont(path.c_str(), pixel_size);
  // A failure is not stored in fonts_, so a later text not yet in the cache tries the file again,
  // without logging again.
  if (!f->font) {
    if (!reported_)
      engine_->log().error(path + ": cannot open the font (" + TTF_GetError() +
                           "); text is not drawn");
    reported_ = true;
    return nullptr;
  }
  Font* raw = f.get();
  fonts_.emplace(key, std::move(f));
  return raw;
}

TexturePtr TextRenderer::render(const std::string& text, int pixel_size, int wrap_width,
                                TextAlign align, TextFont face) {
  if (text.empty() || pixel_size <= 0) return nullptr;
  // Clamped before the key is made, so sizes 600 and 900 share the entry for 512. Negative wrap
  // widths likewise share the key of 0.
  pixel_size = std::min(pixel_size, kMaxPixelSize);
  const auto key = std::make_tuple(text, pixel_size, std::max(0, wrap_width),
                                   static_cast<int>(align), static_cast<int>(face));
  auto it = cache_.find(key);
  if (it != cache_.end()) return it->second;

  TexturePtr result;
  if (Font* f = font(pixel_size, face)) {
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = nullptr;
    if (wrap_width > 0) {
      // The alignment is state of the font, which is shared by all texts of this face and size, so
      // it is set before each wrapped render.
      TTF_SetFontWrappedAlign(f->font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                       : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                   : TTF_WRAPPED_ALIGN_LEFT);
      s = TTF_RenderUTF8_Blended_Wrapped(f->font, text.c_str(), white,
                                         static_cast<Uint32>(wrap_width));
    } else {
      s = TTF_RenderUTF8_Blended(f->font, text.c_str(), white);
    }
    // Conversion fixes the byte order to R, G, B, A, as Texture expects.
    SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (rgba) {
      auto t = std::make_shared<Texture>();
      t->width = rgba->w;
      t->height = rgba->h;
      t->rgba.resize(static_cast<size_t>(t->width) * t->height * 4);
      // Row by row, because a surface's pitch may be larger than width x 4 while Texture rows are
      // packed.
      for (int y = 0; y < t->height; ++y)
        std::memcpy(
            t->rgba.data() + static_cast<size_t>(y) * t->width * 4,
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
            static_cast<size_t>(t->width) * 4);
      SDL_FreeSurface(rgba);
      result = std::move(t);
    }
  }
  // Emptied before the insert, so the new picture stays. A null result is stored too, and that
  // text is not tried again until the cache is next emptied.
  if (cache_.size() >= kMaxCachedTexts) cache_.clear();
  cache_.emplace(key, result);
  return result;
}

}  // namespace hw
