// The world part of a frame: sprites in drawing order (draw layer, draw order, z), cut by
// masks, lit by 2D lights.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/polygon.h"
#include "engine/render/draw_layer.h"
#include "engine/render/geometry.h"
#include "engine/render/light.h"
#include "engine/render/pictures.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_outline.h"
#include "engine/render/text.h"

namespace hw {

// Tries the texture in memory, then the named picture, then the placeholder. A caller tells the
// last case by a null `picture`, and must expect empty `pieces` when the shape has no area.
SpriteOutline sprite_outline(const Sprite& sprite, Pictures& pictures, int segments) {
  SpriteOutline out;
  out.picture = sprite.texture;
  if (!out.picture && !sprite.picture.empty()) out.picture = pictures.find(sprite.picture);
  if (out.picture && out.picture->width > 0 && out.picture->height > 0) {
    // The sprite's `size` plays no part for a picture: 200 x 100 pixels at density 1 give 2 x 1
    // units, so half_size is (1, 0.5); at density 2 both halve.
    const Vec2 size = picture_world_size(*out.picture);
    const float hx = 0.5f * size.x, hy = 0.5f * size.y;
    out.half_size = {hx, hy};
    out.pieces.push_back({{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}});
    return out;
  }
  // A picture found but without area is dropped here, so it counts as a placeholder from now on.
  out.picture = nullptr;
  out.label = sprite.label.empty() ? sprite.picture : sprite.label;
  const float hx = 0.5f * sprite.size.x, hy = 0.5f * sprite.size.y;
  switch (sprite.shape) {
    case PlaceholderShape::Ellipse:
      out.half_size = {hx, hy};
      if (hx > 0.0f && hy > 0.0f) out.pieces.push_back(ellipse_outline({0, 0}, {hx, hy}, segments));
      break;
    case PlaceholderShape::Polygon: {
      // The clipping and the triangle fans further on work on convex pieces, so the polygon is cut
      // up first.
      out.pieces = split_convex(sprite.points, 8);
      // The bounds are symmetric about the object's origin, not about the polygon's middle: points
      // (0, 0), (2, 0), (2, 1) give a half size of (2, 1). A label is centred on that origin.
      float mx = 0.0f, my = 0.0f;
      for (const Vec2& p : sprite.points) {
        mx = std::max(mx, std::fabs(p.x));
        my = std::max(my, std::fabs(p.y));
      }
      out.half_size = {mx, my};
      break;
    }
    case PlaceholderShape::Rect:
    // None is drawn as a rect, so a sprite whose picture is missing still shows up at its size.
    case PlaceholderShape::None:
      out.half_size = {hx, hy};
      if (hx > 0.0f && hy > 0.0f)
        out.pieces.push_back({{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}});
      break;
  }
  return out;
}

namespace {

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // The comparisons are strict: boxes that only share an edge do not overlap.
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

template <class Points>
Box bounds_of(const Points& pts) {
  // Starts from the first point, so pts must not be empty.
  Box b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
  for (const auto& p : pts) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

// A point light prepared for one frame, in world units. `box` is the square around its outer
// radius, used to skip pieces out of its reach; the falloff curve stays with the component.
struct PointLight {
  float x, y;
  float r, g, b;  // colour x intensity
  const Light2D* light;
  Box box;
  float step;  // spacing of the cuts that sample its glow
};

struct Lighting {
  float r = 0.0f, g = 0.0f, b = 0.0f;  // the global lights
  std::vector<PointLight> points;

  // Light at one world point: the global sum plus each point light scaled by its falloff there.
  // Lights add up, so a sum above 1 is possible and brightens beyond the base colour.
  void at(float x, float y, float& lr, float& lg, float& lb) const {
    lr = r, lg = g, lb = b;
    for (const PointLight& p : points) {
      const float f = p.light->falloff(std::hypot(x - p.x, y - p.y));
      if (f <= 0.0f) continue;
      lr += p.r * f;
      lg += p.g * f;
      lb += p.b * f;
    }
  }
};

// A mask with its outline already in world space. `box` surrounds all its pieces and lets sprites
// far away skip the clipping.
struct MaskArea {
  const SpriteMask* mask;
  std::vector<std::vector<Vec2>> pieces;
  Box box;
};

struct Item {
  const Sprite* sprite;
  Layer layer;
  int order;
  float z;
  size_t seq;
};

// Draws one frame's sprites. run() gathers the scene, then each sprite goes through draw_sprite()
// and draw_pieces(), which places its pieces in the world, cuts them by masks, splits them for
// lights and emits triangles. It holds plain pointers to components, so the scene must not change
// while it runs.
class WorldPass {
 public:
  WorldPass(Engine& engine, const Camera& camera, int width, int height, DrawList& out)
      : engine_(engine),
        pictures_(engine.service<Pictures>()),
        labels_(engine.service<LabelOverlay>().shown()),
        out_(out) {
    viewport_ = camera.viewport(width, height);
    ppu_ = camera.pixels_per_unit(width, height);
    const Vec3 c = camera.game_object().transform().position();
    cam_x_ = c.x;
    cam_y_ = c.y;
    centre_x_ = static_cast<float>(viewport_.x) + 0.5f * static_cast<float>(viewport_.width);
    centre_y_ = static_cast<float>(viewport_.y) + 0.5f * static_cast<float>(viewport_.height);
    // World y points up and pixel y down, so the lower edge comes from the viewport's bottom. A
    // 1280 x 720 viewport at 100 pixels per unit sees 6.4 units to each side of the camera and 3.6
    // above and below.
    view_ = {cam_x_ - (centre_x_ - static_cast<float>(viewport_.x)) / ppu_,
             cam_y_ - (static_cast<float>(viewport_.y + viewport_.height) - centre_y_) / ppu_,
             cam_x_ + (static_cast<float>(viewport_.x + viewport_.width) - centre_x_) / ppu_,
             cam_y_ + (centre_y_ - static_cast<float>(viewport_.y)) / ppu_};
  }

  // Gathers first and draws after, because a light or mask found late in the scene must already
  // count for the first sprite.
  void run() {
    // The view and the pixel positions are scaled by ppu_, so a zero or infinite one leaves
    // nothing meaningful to draw.
    if (ppu_ <= 0.0f || !std::isfinite(ppu_) || !engine_.scene()) return;
    std::vector<Item> items;
    bool any_global = false;
    engine_.scene()->visit([&](GameObject& o) {
      if (o.destroyed() || !o.active_in_hierarchy()) return true;
      for (const auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (auto* s = dynamic_cast<const Sprite*>(c.get())) {
          items.push_back({s, layer_of(o), s->order, o.transform().world_z(), items.size()});
        } else if (auto* l = dynamic_cast<const Light2D*>(c.get())) {
          add_light(*l, any_global);
        } else if (auto* m = dynamic_cast<const SpriteMask*>(c.get())) {
          MaskArea area{m, m->world_pieces(), {}};
          // bounds_of() and the start from pieces[0] below need at least one piece.
          if (area.pieces.empty()) continue;
          area.box = bounds_of(area.pieces[0]);
          for (const auto& p : area.pieces) {
            const Box b = bounds_of(p);
            area.box = {std::min(area.box.x0, b.x0), std::min(area.box.y0, b.y0),
                        std::max(area.box.x1, b.x1), std::max(area.box.y1, b.y1)};
          }
          masks_.push_back(std::move(area));
        }
      }
      return true;
    });
    // A scene without a global light is fully lit, and point lights add to that. A global light of
    // intensity 0 still counts as one, and leaves only the point lights.
    if (!any_global) lighting_.r = lighting_.g = lighting_.b = 1.0f;
    // Later items cover earlier ones, so the larger z, which is farther, comes first. The sort is
    // stable: sprites equal in all three keep the order the scene was visited in.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      return a.z > b.z;
    });
    for (const Item& it : items) draw_sprite(*it.sprite);
  }

 private:
  void add_light(const Light2D& l, bool& any_global) {
    // A negative intensity counts as 0, so a light cannot darken.
    const float k = std::max(0.0f, l.intensity);
    if (l.type == LightType::Global) {
      any_global = true;
      lighting_.r += l.color.r * k;
      lighting_.g += l.color.g * k;
      lighting_.b += l.color.b * k;
      return;
    }
    // The negated test also turns away a radius that is not a number.
    if (k <= 0.0f || !(l.outer_radius > 0.0f)) return;
    const Vec3 p = l.game_object().transform().position();
    const float r = l.outer_radius;
    // A fifth of the radius, but at least 6 pixels. At 100 pixels per unit a radius of 3 gives
    // cuts 0.6 apart; a radius of 0.1 would give 0.02 and gets 0.06 instead, which also keeps the
    // cutting loops short.
    const float step = std::max(r / 5.0f, 6.0f / ppu_);
    lighting_.points.push_back({p.x,
                                p.y,
                                l.color.r * k,
                                l.color.g * k,
                                l.color.b * k,
                                &l,
                                {p.x - r, p.y - r, p.x + r, p.y + r},
                                step});
  }

  void draw_sprite(const Sprite& s) {
    const Affine2& m = s.game_object().transform().world_matrix();
    const float det = m.determinant();
    // A determinant of 0 means the object is flattened to a line or a point and covers nothing.
    if (det == 0.0f || !std::isfinite(det)) return;
    // The determinant is the area scale, so its root is a mean length scale: stretching by 2 and 8
    // gives 16, and a scale of 4.
    const float scale = std::sqrt(std::fabs(det));
    const float px_scale = scale * ppu_;
    int segments = 16;
    {
      const float r_px = std::max(s.size.x, s.size.y) * 0.5f * px_scale;
      // Sides about 8 pixels long: a radius of 50 pixels has a circumference near 314, which makes
      // 40 sides. The limits keep small ellipses round and large ones affordable.
      segments = std::clamp(static_cast<int>(std::ceil(2.0f * kPi * r_px / 8.0f)), 16, 96);
    }
    SpriteOutline outline = sprite_outline(s, pictures_, segments);
    // Returns before the labels too, so a sprite without area shows no world text either.
    // draw_pieces() relies on getting at least one piece.
    if (outline.pieces.empty()) return;
    const Color base{s.color.r * s.material_color.r, s.color.g * s.material_color.g,
                     s.color.b * s.material_color.b, s.color.a * s.material_color.a};

    const float hx = outline.half_size.x, hy = outline.half_size.y;
    auto uv_of = [hx, hy](Vec2 p) -> Vec2 {
      if (hx <= 0.0f || hy <= 0.0f) return {0.0f, 0.0f};
      // Texture rows run from the top, so v is flipped: the upper left corner (-hx, hy) maps to
      // (0, 0) and the lower right (hx, -hy) to (1, 1).
      return {(p.x + hx) / (2.0f * hx), (hy - p.y) / (2.0f * hy)};
    };
    // A clear fill still carries its world text (a code painted on glass, a digit over
    // nothing): only the fill is skipped.
    if (base.a > 0.0f) draw_pieces(s, m, outline.pieces, outline.picture, base, uv_of);

    // Text of the world always, over the picture or the placeholder; developer labels only
    // on placeholders and only with the overlay shown.
    if (s.world_text.on && !s.label.empty())
      draw_label(s, m, outline, base, px_scale, s.label, s.world_text);
    else if (labels_ && base.a > 0.0f && !outline.picture && !outline.label.empty())
      draw_label(s, m, outline, base, px_scale, outline.label, {});
  }

  // A label, centred and fitted inside the sprite's bounds, in the style's face and colour
  // (without one: black or white against the fill).
  void draw_label(const Sprite& s, const Affine2& m, const SpriteOutline& outline,
                  const Color& base, float px_scale, const std::string& label,
                  const WorldText& style) {
    const float hx = outline.half_size.x, hy = outline.half_size.y;
    if (hx <= 0.0f || hy <= 0.0f) return;
    // The wanted text height in the sprite's own units; px below is the same height on screen. A 1
    // x 1 sprite at 100 pixels per unit asks for 0.3 units, or 30 pixels.
    float h = std::min(0.3f, hy * 0.8f);
    const int px = static_cast<int>(std::lround(h * px_scale));
    if (px < 4) return;
    TexturePtr text =
        engine_.service<TextRenderer>().render(label, px, 0, TextAlign::Left, style.font);
    if (!text) return;
    // The rendered line is taller than the em size; fit the picture itself.
    h = static_cast<float>(text->height) / px_scale;
    float w = static_cast<float>(text->width) / px_scale;
    // Shrinks but does not enlarge, keeping the proportions, to 95% of the bounds at most. A text
    // 2 units wide on a 1 x 1 sprite has 1.9 x 0.5 / 2 = 0.475 and ends up 0.95 wide.
    const float fit = std::min({1.0f, 1.9f * hx / w, 1.9f * hy / h});
    w *= fit;
    h *= fit;
    // Built in the sprite's own frame, so the text turns, scales and mirrors with the object.
    const std::vector<std::vector<Vec2>> quad{
        {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}}};
    // Weighted by how bright each channel looks: yellow comes to 0.886 and gets black ink, blue to
    // 0.114 and gets white. The fill's colour before lighting decides.
    const float lum = 0.299f * base.r + 0.587f * base.g + 0.114f * base.b;
    const float ink = lum > 0.5f ? 0.0f : 1.0f;
    // The text's own alpha, faded with the sprite's tint but not with its fill: world text
    // shows over a clear fill too. A developer label goes with its placeholder.
    const float a = style.on ? s.material_color.a : base.a;
    const Color colour = style.color.a > 0.0f
                             ? Color{style.color.r, style.color.g, style.color.b, style.color.a * a}
                             : Color{ink, ink, ink, a};
    auto uv_of = [w, h](Vec2 p) -> Vec2 { return {(p.x + w / 2) / w, (h / 2 - p.y) / h}; };
    // Goes the same way as the fill, so masks cut the text and lights tint it.
    draw_pieces(s, m, quad, text, colour, uv_of);
  }

  // Draws convex pieces given in the sprite's frame. uv_of is asked with the local point, before
  // the transform; the clipping then carries the texture coordinates along with the world
  // position.
  template <class UvOf>
  void draw_pieces(const Sprite& s, const Affine2& m, const std::vector<std::vector<Vec2>>& local,
                   const TexturePtr& texture, const Color& base, UvOf uv_of) {
    const bool mirrored = m.determinant() < 0.0f;
    polys_.clear();
    for (const auto& piece : local) {
      ClipPolygon p;
      p.reserve(piece.size());
      for (const Vec2& q : piece) {
        const Vec2 w = m.apply(q);
        const Vec2 uv = uv_of(q);
        p.push_back({w.x, w.y, uv.x, uv.y});
      }
      // Mirroring turns the winding round; reversing restores the counter-clockwise order that the
      // mask pieces have as well.
      if (mirrored) std::reverse(p.begin(), p.end());
      polys_.push_back(std::move(p));
    }
    Box box = bounds_of(polys_[0]);
    for (const auto& p : polys_) {
      const Box b = bounds_of(p);
      box = {std::min(box.x0, b.x0), std::min(box.y0, b.y0), std::max(box.x1, b.x1),
             std::max(box.y1, b.y1)};
    }
    // Checked before masks and lights, so sprites off screen cost no clipping.
    if (!box.overlaps(view_)) return;
    if (s.mask != MaskInteraction::None) apply_masks(s, box);
    cells_.clear();
    for (const ClipPolygon& p : polys_) split_for_lights(p);
    // The pieces of one sprite tile its area: cuts by masks and lights leave corners on
    // the middle of neighbouring edges, which must be shared or pixels behind show
    // through the joints. Corners nearer than 1/64 pixel count as one.
    close_seams(cells_, 1.0f / (64.0f * ppu_));
    emit(texture, base);
  }

  // Replaces polys_ by what the sprite's mask setting lets through. `box` is the sprite's bounds,
  // so masks that cannot touch it are skipped.
  void apply_masks(const Sprite& s, const Box& box) {
    std::vector<ClipPolygon> result;
    if (s.mask == MaskInteraction::VisibleInside) {
      // Taking away earlier masks matters for translucent sprites, which would otherwise blend
      // twice where masks overlap. Pieces of one mask are not taken from each other, so they must
      // not overlap. With no mask in reach, `result` stays empty and the sprite is hidden.
      std::vector<const MaskArea*> earlier;
      for (const MaskArea& area : masks_) {
        if (!area.mask->affects(s.order) || !area.box.overlaps(box)) continue;
        for (const ClipPolygon& p : polys_)
          for (const auto& piece : area.pieces) {
            // intersect() gives an empty polygon when the two do not meet.
            std::vector<ClipPolygon> parts{intersect(p, piece)};
            if (parts[0].empty()) continue;
            // Where masks overlap, the part already drawn through an earlier one goes.
            for (const MaskArea* e : earlier)
              for (const auto& ep : e->pieces) {
                // What is left of each part is collected in a fresh list and swapped in, so the
                // next piece cuts only the remainder.
                std::vector<ClipPolygon> next;
                for (const ClipPolygon& q : parts) subtract(q, ep, next);
                parts.swap(next);
              }
            for (ClipPolygon& q : parts) result.push_back(std::move(q));
          }
        earlier.push_back(&area);
      }
    } else {
      // Starts from the whole sprite and takes each mask away in turn; overlapping masks need no
      // extra care, since what is gone cannot be removed twice.
      result = polys_;
      for (const MaskArea& area : masks_) {
        if (!area.mask->affects(s.order) || !area.box.overlaps(box)) continue;
        for (const auto& piece : area.pieces) {
          std::vector<ClipPolygon> next;
          for (const ClipPolygon& q : result) subtract(q, piece, next);
          result.swap(next);
        }
      }
    }
    polys_.swap(result);
  }

  // Appends the piece to cells_, split where point lights vary, so that their glow is
  // sampled finely.
  void split_for_lights(const ClipPolygon& poly) {
    const Box box = bounds_of(poly);
    xs_.clear();
    ys_.clear();
    for (const PointLight& l : lighting_.points) {
      if (!l.box.overlaps(box)) continue;
      // Cuts are counted from the light's box, not from the piece, so neighbouring pieces are cut
      // at the same places. Only cuts strictly inside the piece are kept; one on its edge would
      // make an empty cell.
      for (float x = l.box.x0 + l.step; x < l.box.x1; x += l.step)
        if (x > box.x0 && x < box.x1) xs_.push_back(x);
      for (float y = l.box.y0 + l.step; y < l.box.y1; y += l.step)
        if (y > box.y0 && y < box.y1) ys_.push_back(y);
    }
    if (xs_.empty() && ys_.empty()) {
      // No light varies across this piece, so it goes on whole.
      cells_.push_back(poly);
    } else {
      // The cuts of several lights come mixed, so they are put in ascending order before the grid
      // is made.
      std::sort(xs_.begin(), xs_.end());
      std::sort(ys_.begin(), ys_.end());
      split_grid(poly, xs_, ys_, cells_);
    }
  }

  // Writes the cells as one batch with one texture, clipped to the viewport. Light is computed at
  // the corners only and blended between them by the backend, which is why split_for_lights() adds
  // corners near lights.
  void emit(const TexturePtr& texture, const Color& base) {
    const int first = out_.begin(texture, viewport_);
    int added = 0;
    for (const ClipPolygon& cell : cells_) {
      const int start = first + added;
      for (const ClipVertex& v : cell) {
        float lr, lg, lb;
        lighting_.at(v.x, v.y, lr, lg, lb);
        DrawVertex d;
        // With the camera at the origin, the viewport's centre at (640, 360) and 100 pixels per
        // unit, the world point (1, 2) lands at (740, 160).
        d.x = centre_x_ + (v.x - cam_x_) * ppu_;
        d.y = centre_y_ - (v.y - cam_y_) * ppu_;
        d.r = to_byte(base.r * lr);
        d.g = to_byte(base.g * lg);
        d.b = to_byte(base.b * lb);
        // Light changes the colour but not the alpha, so a sprite in the dark turns black, not
        // transparent.
        d.a = to_byte(base.a);
        d.u = v.u;
        d.v = v.v;
        out_.vertex(d);
      }
      // Counts the vertices written so far, so that each fan starts at its own cell's first
      // vertex.
      added += static_cast<int>(cell.size());
      out_.fan(start, static_cast<int>(cell.size()));
    }
  }

  Engine& engine_;
  Pictures& pictures_;
  bool labels_;  // the developer labels of placeholders are drawn
  DrawList& out_;
  Viewport viewport_;
  float ppu_ = 0.0f;
  float cam_x_ = 0.0f, cam_y_ = 0.0f;
  float centre_x_ = 0.0f, centre_y_ = 0.0f;
  Box view_;
  Lighting lighting_;
  std::vector<MaskArea> masks_;
  // Working storage kept between calls to save allocations: polys_ holds the current pieces and
  // cells_ the split ones. Each draw_pieces() call refills both, so nothing in them lasts from a
  // sprite's fill to its label.
  std::vector<ClipPolygon> polys_;
  std::vector<ClipPolygon> cells_;
  std::vector<float> xs_, ys_;
};

}  // namespace

// Adds to `out` without clearing it. The pass lives for this call only, so lights and masks are
// gathered afresh for each frame.
void build_world(Engine& engine, const Camera& camera, int width, int height, DrawList& out) {
  WorldPass(engine, camera, width, height, out).run();
}

}  // namespace hw
