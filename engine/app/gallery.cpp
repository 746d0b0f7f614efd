/*
 * Draws every scene and close-up of the content with the software renderer and joins the pictures
 * into one captioned PNG. run_gallery sets up a single silent engine on a temporary data folder
 * and loads scene after scene into it. Each view is rendered at full size, shrunk to a tile and
 * added to a list, first the scenes with the close-ups inside them, then the close-up templates.
 * The sheet is composed at the end, while the engine still exists, because its text renderer draws
 * the captions. A scene that fails to load is logged and left out.
 */
#include "engine/app/gallery.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/app/headless.h"
#include "engine/core/engine.h"
#include "engine/io/png.h"
#include "engine/render/renderer.h"
#include "engine/render/software_target.h"
#include "engine/render/text.h"
#include "engine/scene/content_source.h"

namespace hw {

namespace fs = std::filesystem;

namespace {

constexpr int kFrameWidth = 1280, kFrameHeight = 720;  // the 720p layout
// Both sides are 3/8 of the frame's, so shrinking keeps the proportions; a change to one size
// needs the same change to the other.
constexpr int kTileWidth = 480, kTileHeight = 270;
constexpr int kCaption = 24, kGap = 8, kColumns = 5;
constexpr int kSettleFrames = 60;  // a second of play before a scene is shown

struct Tile {
  std::string caption;
  Texture picture;  // kTileWidth x kTileHeight
};

// The picture scaled down by averaging each tile pixel's footprint.
Texture shrink(const Texture& src, int w, int h) {
  Texture out;
  out.width = w;
  out.height = h;
  out.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
  for (int y = 0; y < h; ++y) {
    // Integer bounds make neighbouring footprints meet without gap or overlap: from 720 to 270
    // rows, tile rows 0, 1 and 2 average source rows 0-1, 2-4 and 5-7. The max keeps at least one
    // row, so the division by n below is never by zero, even when enlarging.
    const int y0 = y * src.height / h, y1 = std::max(y0 + 1, (y + 1) * src.height / h);
    for (int x = 0; x < w; ++x) {
      const int x0 = x * src.width / w, x1 = std::max(x0 + 1, (x + 1) * src.width / w);
      unsigned sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx)
          for (int k = 0; k < 4; ++k)
            sum[k] += src.rgba[(static_cast<size_t>(sy) * src.width + sx) * 4 + k];
      const unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
      for (int k = 0; k < 4; ++k)
        out.rgba[(static_cast<size_t>(y) * w + x) * 4 + k] = static_cast<uint8_t>(sum[k] / n);
    }
  }
  return out;
}

Texture frame(Engine& engine) {
  // Renders the engine's present state without running a frame, so changes made just before the
  // call show and game time stands still.
  SoftwareTarget target(kFrameWidth, kFrameHeight);
  render_frame(engine, main_camera(engine), target, true);
  return shrink(target.picture(), kTileWidth, kTileHeight);
}

void each_object(GameObject& o, const std::function<void(GameObject&)>& fn) {
  // The object comes before its children. fn runs while the child lists are being walked, so it
  // must not add or remove children.
  fn(o);
  for (const auto& c : o.children()) each_object(*c, fn);
}

bool ends_with(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The templates shown as close-ups (the HUD's hint button and puzzle parts are not).
bool close_up(const std::string& name) {
  // Needed before the prefix tests, which would otherwise accept "Help" itself and a part such as
  // "Gol_x_element".
  if (name == "Help" || name.find("_element") != std::string::npos) return false;
  return ends_with(name, "_big") || name.rfind("Help", 0) == 0 || name.rfind("Info", 0) == 0 ||
         name.rfind("Podskazka", 0) == 0 || name.rfind("Gol_", 0) == 0 || name == "Menu";
}

// The first scene whose file names the template (a "template:NAME" field, an instance),
// else the first scene there is.
int scene_naming(const fs::path& scenes, const std::string& name, const std::vector<int>& indices) {
  // The closing quote is part of both patterns, so "Info_1" does not match a scene that names
  // "Info_10".
  const std::string quoted = "\"" + name + "\"", ref = "\"template:" + name + "\"";
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(scenes, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json") files.push_back(it->path());
  // Directory order is unspecified; sorting makes the same scene win on every run.
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    std::ifstream in(f, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (text.find(ref) == std::string::npos && text.find(quoted) == std::string::npos) continue;
    // atoi reads the digits that lead the file name, so "03_x.json" gives 3; the index counts only
    // if it is one of the build's.
    const int index = std::atoi(f.filename().string().c_str());
    if (std::find(indices.begin(), indices.end(), index) != indices.end()) return index;
  }
  // -1 tells the caller that there is no scene at all, and it skips the template.
  return indices.empty() ? -1 : indices.front();
}

// Writes the tiles as one sheet, captions under the pictures.
Texture sheet(Engine& engine, const std::vector<Tile>& tiles) {
  // Rounds up, so a part-filled last row gets its space: 11 tiles in 5 columns make (11 + 4) / 5 =
  // 3 rows.
  const int rows = (static_cast<int>(tiles.size()) + kColumns - 1) / kColumns;
  Texture out;
  out.width = kGap + kColumns * (kTileWidth + kGap);
  out.height = kGap + rows * (kTileHeight + kCaption + kGap);
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  // The background is opaque, and `put` changes only the three colour bytes, so the whole sheet
  // stays opaque.
  for (size_t i = 0; i < out.rgba.size(); i += 4) {
    out.rgba[i] = 0x1d, out.rgba[i + 1] = 0x1a, out.rgba[i + 2] = 0x1f, out.rgba[i + 3] = 255;
  }
  // Blends one pixel over the sheet and drops those outside it. With a tint the colour comes from
  // there and p's own is ignored; without one p's colour is used.
  auto put = [&](int x, int y, const uint8_t* p, float alpha, const uint8_t* tint) {
    if (x < 0 || y < 0 || x >= out.width || y >= out.height) return;
    uint8_t* d = &out.rgba[(static_cast<size_t>(y) * out.width + x) * 4];
    for (int k = 0; k < 3; ++k) {
      const float s = tint ? tint[k] : p[k];
      d[k] = static_cast<uint8_t>(std::lround(s * alpha + d[k] * (1.0f - alpha)));
    }
  };
  const uint8_t bone[3] = {0xe9, 0xdc, 0xc0};
  for (size_t i = 0; i < tiles.size(); ++i) {
    // Tiles fill the rows from left to right: tile 6 is in column 1 of row 1, at x = 8 + 488 = 496
    // and y = 8 + 302 = 310.
    const int x0 = kGap + static_cast<int>(i % kColumns) * (kTileWidth + kGap);
    const int y0 = kGap + static_cast<int>(i / kColumns) * (kTileHeight + kCaption + kGap);
    const Texture& t = tiles[i].picture;
    for (int y = 0; y < t.height; ++y)
      for (int x = 0; x < t.width; ++x)
        put(x0 + x, y0 + y, &t.rgba[(static_cast<size_t>(y) * t.width + x) * 4], 1.0f, nullptr);
    TexturePtr text = engine.service<TextRenderer>().render(tiles[i].caption, 15);
    if (!text) continue;
    // Centres the caption in its strip; the loop below cuts it at the tile's width so that it
    // can't run into the next column.
    const int ty = y0 + kTileHeight + (kCaption - text->height) / 2;
    for (int y = 0; y < text->height; ++y)
      for (int x = 0; x < std::min(text->width, kTileWidth); ++x) {
        // The text's alpha serves as coverage, which keeps the edges of the letters smooth on the
        // background.
        const uint8_t* p = &text->rgba[(static_cast<size_t>(y) * text->width + x) * 4];
        put(x0 + x, ty + y, p, p[3] / 255.0f, bone);
      }
  }
  return out;
}

}  // namespace

int run_gallery(const std::string& content_dir, const std::string& out_png, std::ostream& log) {
  // The process id keeps galleries that run at the same time out of each other's folder.
  const fs::path data =
      fs::temp_directory_path() / ("hellworks-gallery-" + std::to_string(::getpid()));
  std::string error;
  ContentSource source(content_dir);
  Engine engine;
  engine.log().set_echo(false);
  if (!set_up_engine(engine, source, content_dir, data.string(), 1, false, error)) {
    log << "hellworks: " << error << "\n";
    return 1;
  }
  std::vector<Tile> tiles;
  const std::vector<int> indices = source.build_indices();
  auto load = [&](int index) {
    try {
      engine.load_scene_now(index);
      return true;
    } catch (const std::exception& e) {
      log << "gallery: scene " << index << " does not load: " << e.what() << "\n";
      return false;
    }
  };
  auto index_name = [](int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", i);
    return std::string(buf);
  };

  // Every scene after a second of play, then the close-ups inside it, switched on in place.
  for (int index : indices) {
    if (!load(index)) continue;
    for (int f = 0; f < kSettleFrames; ++f) engine.run_frame(kHeadlessFrameTime);
    if (engine.build_index() != index && !load(index)) continue;  // it moved on: shown as built
    tiles.push_back({"scene " + index_name(index), frame(engine)});
    // Gathered before any is switched on, so the walk over the scene is finished when objects
    // start to change.
    std::vector<GameObject*> inside;
    for (const auto& root : engine.scene()->roots())
      each_object(*root, [&](GameObject& o) {
        if (ends_with(o.name(), "_big") && !o.name().empty()) inside.push_back(&o);
      });
    Camera* camera = main_camera(engine);
    for (GameObject* o : inside) {
      if (!camera) break;
      std::vector<std::pair<GameObject*, bool>> was;
      // An object under an inactive parent stays hidden, so its whole chain up to the root is
      // switched on. Each one's own flag is kept and put back after the picture, so the next
      // close-up starts from the same scene.
      for (GameObject* p = o; p; p = p->parent()) was.emplace_back(p, p->active_self());
      for (auto& [p, on] : was) p->set_active(true);
      Transform& ct = camera->game_object().transform();
      const Vec3 keep = ct.position();
      const Vec3 at = o->transform().position();
      // Only x and y move; the camera keeps its depth.
      ct.set_position_xy(at.x, at.y);
      tiles.push_back({"scene " + index_name(index) + ": " + o->name(), frame(engine)});
      ct.set_position(keep);
      for (auto& [p, on] : was) p->set_active(on);
    }
  }

  // The close-up templates, each at the main camera of a scene that uses it.
  for (const std::string& name : source.template_names()) {
    if (!close_up(name)) continue;
    const int index = scene_naming(fs::path(content_dir) / "scenes", name, indices);
    // The scene is loaded anew for each template, so nothing left from the one before shows in the
    // picture.
    if (index < 0 || !load(index)) continue;
    Camera* camera = main_camera(engine);
    TemplateRef t(source.find_template(name));
    if (!camera || !t) continue;
    // The copy is centred on the camera's x and y but placed at z 0, not at the camera's own
    // depth.
    const Vec3 at = camera->game_object().transform().position();
    if (GameObject* copy = engine.instantiate(t, {at.x, at.y, 0.0f})) {
      tiles.push_back({name + " (scene " + index_name(index) + ")", frame(engine)});
      engine.destroy(*copy);
    }
  }

  // The error code keeps a failed removal from throwing; the sheet is still written.
  std::error_code ec;
  fs::remove_all(data, ec);
  if (tiles.empty()) {
    log << "gallery: nothing to show\n";
    return 1;
  }
  try {
    write_png_file(sheet(engine, tiles), out_png);
  } catch (const PngError& e) {
    log << "hellworks: " << e.what() << "\n";
    return 1;
  }
  log << "gallery: " << tiles.size() << " pictures in " << out_png << "\n";
  return 0;
}

}  // namespace hw
