// A UI picture: a picture of content/art by name, or a texture in memory (a decoded
// screenshot), stretched over the object's UiRect and tinted by a colour with alpha.
// With neither it is a plain rectangle of its colour (a panel).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_rect.h"

namespace hw {

class Painter;

class Image : public Component {
 public:
  static constexpr std::string_view kTypeName = "Image";
  std::string_view type_name() const override { return kTypeName; }

  Color color;  // the tint; (0.5, 0.5, 0.5, 1) greys a picture

  // Shows a picture by name; drops any texture.
  void set_picture(std::string name);
  // Shows a texture (null: back to the picture by name).
  void set_texture(TexturePtr texture);
  const std::string& picture() const { return picture_; }
  const TexturePtr& texture() const { return texture_; }
  // The name of what is shown: the texture's own name when a texture is shown (empty for
  // pictures made in memory), else the picture's.
  const std::string& shown_name() const;
  // Whether the image shows the picture of that name, e.g. a placeholder: a texture made
  // in memory is never a named picture.
  bool shows(std::string_view picture) const;

  void draw(Painter& painter, const UiLayout& at) const;

 private:
  std::string picture_;
  TexturePtr texture_;
};

}  // namespace hw
