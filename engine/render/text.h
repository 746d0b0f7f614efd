// Text pictures in the game's fonts (DejaVu Sans and its bold, serif and mono faces, from
// content/fonts or the system's fonts-dejavu-core), rendered with SDL_ttf without any window: white
// glyphs whose alpha is their coverage, tinted when drawn. Rendered strings are kept for reuse.
// When no font can be opened this is logged once and text draws as nothing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace hw {

class Engine;

// The faces text can be set in (DejaVu's: fonts-dejavu-core has all six).
enum class TextFont { Sans, SansBold, Serif, SerifBold, Mono, MonoBold };

class TextRenderer {
 public:
  explicit TextRenderer(Engine& engine);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The text at `pixel_size` (the font's em size in pixels), wrapped at wrap_width pixels
  // when that is above 0 and aligned within its lines; null for empty text or no font.
  TexturePtr render(const std::string& text, int pixel_size, int wrap_width = 0,
                    TextAlign align = TextAlign::Left, TextFont face = TextFont::Sans);

 private:
  struct Font;
  Font* font(int pixel_size, TextFont face);
  std::string font_path(TextFont face) const;

  Engine* engine_;
  bool ttf_ready_ = false;
  bool reported_ = false;
  std::string font_dir_;  // the game's own fonts (content/fonts)
  std::map<std::pair<int, int>, std::unique_ptr<Font>> fonts_;  // by (face, size)
  std::map<std::tuple<std::string, int, int, int, int>, TexturePtr> cache_;
};

}  // namespace hw
