/*
 * Collects one frame's vertices and indices in shared buffers, with commands that refer to ranges
 * of the indices. Geometry goes in as begin, then vertices, then triangles or a fan counted from
 * the index begin returned. A fill ends the current run, which keeps the paint order.
 */
#include "engine/render/draw_list.h"

#include <cmath>

namespace hw {

uint8_t to_byte(float c) {
  // Written as a negation so that NaN gives 0 too. An input of 0.5 becomes 127.5 and rounds to
  // 128.
  if (!(c > 0.0f)) return 0;
  if (c >= 1.0f) return 255;
  return static_cast<uint8_t>(std::lround(c * 255.0f));
}

void DrawList::clear() {
  commands_.clear();
  vertices_.clear();
  indices_.clear();
}

void DrawList::fill(const Viewport& rect, Color color) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Fill;
  c.rect = rect;
  c.color = color;
  commands_.push_back(std::move(c));
}

int DrawList::begin(const TexturePtr& texture, const Viewport& clip) {
  if (commands_.empty() || commands_.back().kind != DrawCommand::Kind::Triangles ||
      commands_.back().texture != texture || !(commands_.back().rect == clip)) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Triangles;
    c.rect = clip;
    c.texture = texture;
    c.first_index = indices_.size();
    commands_.push_back(std::move(c));
  }
  return static_cast<int>(vertices_.size());
}

void DrawList::triangle(int a, int b, int c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
  // Counts towards the last command, so begin must have run since the last fill or clear.
  commands_.back().index_count += 3;
}

void DrawList::fan(int first, int count) {
  for (int i = 1; i + 1 < count; ++i) triangle(first, first + i, first + i + 1);
}

}  // namespace hw
