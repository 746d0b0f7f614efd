/*
 * Shows a texture first, else a named picture, else a plain rectangle; shown_name follows the same
 * order, so name checks agree with what draw paints. Setting a texture keeps the picture name,
 * ready for when the texture is cleared.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"

namespace hw {

void Image::set_picture(std::string name) {
  picture_ = std::move(name);
  texture_.reset();
}

void Image::set_texture(TexturePtr texture) { texture_ = std::move(texture); }

const std::string& Image::shown_name() const { return texture_ ? texture_->name : picture_; }

bool Image::shows(std::string_view picture) const {
  // Without the empty test, an unnamed texture or a bare panel would match an empty name.
  return !picture.empty() && shown_name() == picture;
}

void Image::draw(Painter& painter, const UiLayout& at) const {
  const PixelRect& r = at.rect;
  if (color.a <= 0.0f || r.w <= 0.0f || r.h <= 0.0f) return;
  if (texture_)
    painter.draw_texture(texture_, r.x, r.y, r.w, r.h, color);
  else if (!picture_.empty())
    painter.draw_picture(picture_, r.x, r.y, r.w, r.h, color);
  else
    painter.fill_rect(r.x, r.y, r.w, r.h, color);
}

}  // namespace hw
