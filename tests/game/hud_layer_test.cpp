// The HUD (the hint button "Help" and the inventory "Inventar" with its zipper) in front of
// every scene object, on the real scenes where walls, webs and pipes are drawn with higher
// draw orders than the HUD's, and the overlays that belong above the HUD.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/headless.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/draw_layer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/content_source.h"
#include "game/Scripts/Game_over.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_big.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_knopka_3.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_sensor.h"

namespace fs = std::filesystem;

namespace {

struct Bounds {
  float x0, y0, x1, y1;
};

// The world box of a shape sprite (placeholders: rect or ellipse of `size`).
Bounds bounds_of(const hw::Sprite& s) {
  const hw::Affine2& m = s.game_object().transform().world_matrix();
  const float hx = 0.5f * s.size.x, hy = 0.5f * s.size.y;
  Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
  for (hw::Vec2 c : {hw::Vec2{-hx, -hy}, hw::Vec2{hx, -hy}, hw::Vec2{hx, hy}, hw::Vec2{-hx, hy}}) {
    const hw::Vec2 w = m.apply(c);
    b = {std::min(b.x0, w.x), std::min(b.y0, w.y), std::max(b.x1, w.x), std::max(b.y1, w.y)};
  }
  return b;
}

// Whether the world point lies on the sprite's own shape (inset a little from its rim).
bool covers(const hw::Sprite& s, hw::Vec2 p) {
  hw::Affine2 inv;
  if (!s.game_object().transform().world_matrix().inverse(inv)) return false;
  const hw::Vec2 q = inv.apply(p);
  const float hx = 0.45f * s.size.x, hy = 0.45f * s.size.y;
  if (s.shape == hw::PlaceholderShape::Ellipse)
    return (q.x * q.x) / (hx * hx) + (q.y * q.y) / (hy * hy) <= 1.0f;
  return std::fabs(q.x) <= hx && std::fabs(q.y) <= hy;
}

// Sprites with a picture count too, by their placeholder's footprint, which their picture covers.
bool opaque_shape(const hw::Sprite& s) {
  return !s.texture && s.mask == hw::MaskInteraction::None &&
         (s.shape == hw::PlaceholderShape::Rect || s.shape == hw::PlaceholderShape::Ellipse) &&
         s.size.x > 0.0f && s.size.y > 0.0f;
}

bool under(const hw::GameObject& o, const hw::GameObject& root) {
  for (const hw::GameObject* p = &o; p; p = p->parent())
    if (p == &root) return true;
  return false;
}

// The first object of that name (active or not), under `root` when given.
hw::GameObject* find_any(hw::Engine& engine, const std::string& name,
                         const hw::GameObject* root = nullptr) {
  hw::GameObject* found = nullptr;
  engine.scene()->visit([&](hw::GameObject& o) {
    if (!found && o.name() == name && (!root || under(o, *root))) found = &o;
    return true;
  });
  return found;
}

struct Sample {
  hw::Sprite* hud;
  hw::Sprite* world;
  hw::Vec2 at;
};

// Points where a visible HUD sprite and an opaque scene sprite of a higher draw order
// overlap (scenes draw walls, webs and pipes with higher orders than the HUD's).
std::vector<Sample> contested_points(hw::Engine& engine, const hw::GameObject& hud_root) {
  std::vector<hw::Sprite*> hud, world;
  engine.scene()->visit([&](hw::GameObject& o) {
    if (!o.active_in_hierarchy()) return true;
    if (hw::Sprite* s = o.get_component<hw::Sprite>(); s && s->enabled() && opaque_shape(*s))
      (under(o, hud_root) ? hud : world).push_back(s);
    return true;
  });
  std::vector<Sample> out;
  for (hw::Sprite* h : hud) {
    if (h->color.a < 0.3f) continue;
    const Bounds hb = bounds_of(*h);
    for (hw::Sprite* w : world) {
      if (w->order < h->order || w->color.a < 0.5f) continue;
      const Bounds wb = bounds_of(*w);
      const Bounds o{std::max(hb.x0, wb.x0), std::max(hb.y0, wb.y0), std::min(hb.x1, wb.x1),
                     std::min(hb.y1, wb.y1)};
      if (o.x0 >= o.x1 || o.y0 >= o.y1) continue;
      // A point on both shapes (the threads of a web are thin and slanted).
      bool found = false;
      for (int i = 1; i < 16 && !found; ++i)
        for (int j = 1; j < 16 && !found; ++j) {
          const hw::Vec2 c{o.x0 + (o.x1 - o.x0) * static_cast<float>(i) / 16.0f,
                           o.y0 + (o.y1 - o.y0) * static_cast<float>(j) / 16.0f};
          found = covers(*h, c) && covers(*w, c);
          if (found) out.push_back({h, w, c});
        }
    }
  }
  return out;
}

class HudLayer : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "hw-hud-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // The real scene, started and one frame on.
  void load(hw::Engine& engine, hw::ContentSource& source, int index) {
    std::string error;
    ASSERT_TRUE(hw::set_up_engine(engine, source, hw::default_content_dir(), dir_, 1, false, error))
        << error;
    engine.log().set_echo(false);
    engine.load_scene_now(index);
    engine.run_frame(1.0f / 60.0f);
  }

  std::string dir_;
};

// Whether the HUD sprite, made opaque, hides the scene sprite at the world point: hiding
// the scene sprite changes nothing there.
bool hud_in_front(hw::Engine& engine, const Sample& s) {
  const hw::Vec2 px = engine.world_to_screen({s.at.x, s.at.y, 0.0f});
  const int x = static_cast<int>(px.x), y = static_cast<int>(px.y);
  auto pixel = [&](const hw::Texture& t) {
    const uint8_t* p = t.rgba.data() + (static_cast<size_t>(y) * t.width + x) * 4;
    return std::vector<int>{p[0], p[1], p[2]};
  };
  s.hud->color.a = 1.0f;
  s.hud->material_color.a = 1.0f;
  const auto both = pixel(hw::render_screen(engine));
  s.world->set_enabled(false);
  const auto hud_alone = pixel(hw::render_screen(engine));
  s.world->set_enabled(true);
  return both == hud_alone;
}

// The tutorial's web over the open inventory, level 3's front pipe over the "?", level 4's
// scenes: wherever a HUD sprite and a scene object overlap, the HUD shows.
TEST_F(HudLayer, TheHintButtonAndTheInventoryShowOverEverySceneObject) {
  struct Case {
    int scene;
    const char* hud;
    const char* shown;  // a scene object that play shows later, or null
  };
  const Case cases[] = {{2, "Inventar", "Pautina"}, {2, "Help", "Pautina"},
                        {10, "Help", nullptr},      {10, "Inventar", nullptr},
                        {11, "Help", nullptr},      {11, "Inventar", nullptr},
                        {12, "Inventar", nullptr},  {5, "Inventar", nullptr}};
  int contested = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE("scene " + std::to_string(k.scene) + ", " + k.hud);
    hw::ContentSource source(hw::default_content_dir());
    hw::Engine engine;
    load(engine, source, k.scene);
    hw::GameObject* root = find_any(engine, k.hud);
    ASSERT_NE(root, nullptr);
    root->set_active(true);  // the tutorial hides the inventory until the bag is taken
    if (k.shown)
      if (hw::GameObject* o = find_any(engine, k.shown)) o->set_active(true);
    // The inventory opened by its zipper: the strip and its mask at full width.
    for (const char* part : {"Inventar_fon", "inventar_mask"})
      if (hw::GameObject* o = find_any(engine, part, root))
        o->transform().set_local_scale({1, 1, 1});
    for (const Sample& s : contested_points(engine, *root)) {
      ++contested;
      EXPECT_TRUE(hud_in_front(engine, s))
          << s.hud->game_object().name() << " is hidden by " << s.world->game_object().name()
          << " at " << s.at.x << "," << s.at.y;
    }
  }
  EXPECT_GE(contested, 1) << "level 3's front pipe crosses the \"?\"";
}

// The machine's panel enlarged at the console is a close-up: the player standing in front
// of it (drawn at a higher order than the panel's parts) does not show through it, and
// shrunk again the panel is part of the room, behind him.
TEST_F(HudLayer, TheEnlargedMachinePanelCoversThePlayer) {
  hw::ContentSource source(hw::default_content_dir());
  hw::Engine engine;
  load(engine, source, 4);
  auto* big = engine.find_component<Gol_2_big>("Korpus");
  auto* bar = engine.find_component<Gol_2_knopka_3>("Knopka_3");
  auto* sensor = engine.find_component<Gol_2_sensor>("Knopki");
  hw::GameObject* player = engine.find("Player");
  ASSERT_TRUE(big && bar && sensor && player);
  bar->pult_vnizu = true;  // the bar lowered, the player at the console
  sensor->player_vblizi = true;
  big->on_press();
  ASSERT_TRUE(big->Golovolomka_big);
  // The player in the middle of the enlarged panel, body and head on it.
  const hw::Vec3 centre = big->transform().position();
  player->transform().set_position({centre.x, centre.y - 0.8f, player->transform().position().z});
  engine.run_frame(1.0f / 60.0f);
  std::vector<hw::Sprite*> body;
  for (hw::Sprite* s : player->get_components_in_children<hw::Sprite>())
    if (s->enabled()) body.push_back(s);
  ASSERT_FALSE(body.empty());
  auto screen_without_player = [&](bool without) {
    for (hw::Sprite* s : body) s->set_enabled(!without);
    return hw::render_screen(engine).rgba;
  };
  EXPECT_TRUE(screen_without_player(true) == screen_without_player(false))
      << "the player shows in front of the enlarged panel";
  for (const auto& part : big->Chasti) {
    if (part) {
      EXPECT_EQ(hw::layer_of(*part), hw::Layer::Hud) << part->name();
    }
  }
  big->Golovolomka_big = false;
  gol_2::poryadok_chastei(big->Chasti, big->sprite, 0);
  for (const auto& part : big->Chasti) {
    if (part) {
      EXPECT_EQ(hw::layer_of(*part), hw::Layer::World) << part->name();
    }
  }
}

}  // namespace
