/*
 * Turns a slot button into files and back: the button's object name picks the save and screenshot
 * under url, and the files decide its caption, picture and delete button. Showing a slot tolerates
 * an unreadable save and says so in the caption, while read_slot refuses it with an exception.
 * Game_data is changed in one place, at the end of read_slot, after each check has passed.
 */
#include "game/Scripts/Menu/Menu_slots.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/io/atomic_file.h"
#include "engine/ui/text.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Save_data.h"

// The name becomes part of file names, so callers pass a button through here before using it. The
// null test comes first because the name is read from the object.
hw::GameObject& slot_button(hw::GameObject* slot_s, std::string_view who) {
  if (!slot_s) throw std::invalid_argument(std::string(who) + ": no slot button given");
  const std::string problem = Save_data::slot_name_problem(slot_s->name());
  if (!problem.empty())
    throw std::invalid_argument(std::string(who) + ": slot \"" + slot_s->name() + "\": " + problem);
  return *slot_s;
}

hw::Image& slot_image(hw::GameObject& slot) {
  hw::Image* image = slot.get_component<hw::Image>();
  if (!image) throw std::invalid_argument("slot button \"" + slot.name() + "\" has no image");
  return *image;
}

// Relies on the scenes of a level having consecutive build indices, since levels are matched by
// their first and last. The empty result is what the captions turn into "Damaged save".
std::string scene_place(int32_t scene) {
  if (scene >= Scenes::kLevel1First && scene <= Scenes::kLevel1Fourth) return "Level 1";
  if (scene >= Scenes::kLevel2First && scene <= Scenes::kLevel2Third) return "Level 2";
  if (scene == Scenes::kLevel3) return "Level 3";
  if (scene >= Scenes::kLevel4First && scene <= Scenes::kLevel4Labyrinth) return "Level 4";
  if (scene == Scenes::kTutorial) return "Tutorial";
  if (scene == Scenes::kIntroduction) return "Introduction";
  if (scene == Scenes::kClosing) return "Ending";
  if (scene == Scenes::kStartScreen) return "Start";
  return "";
}

std::string slot_caption(const std::tm& saved, int32_t scene) {
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Keeps the index inside kMonths whatever the caller passes; a month out of range reads as Jan.
  const int month = saved.tm_mon >= 0 && saved.tm_mon < 12 ? saved.tm_mon : 0;
  char when[64];
  // tm counts years from 1900 and months from 0: tm_year 127, tm_mon 0, tm_mday 4 at 5:12 gives "4
  // Jan 2027 05:12".
  std::snprintf(when, sizeof when, "%d %s %d %02d:%02d", saved.tm_mday, kMonths[month],
                saved.tm_year + 1900, saved.tm_hour, saved.tm_min);
  const std::string place = scene_place(scene);
  // The escaped bytes are the UTF-8 form of the middle dot.
  return std::string(when) + " \xc2\xb7 " + (place.empty() ? "Damaged save" : place);
}

namespace {

// The save file's time of writing as local time; false when it cannot be read.
bool file_time(const std::string& path, std::tm& out) {
  // With an error code the call reports a missing or unreadable file without throwing, so a
  // caption can still be made.
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(path, ec);
  if (ec) return false;
#ifdef __EMSCRIPTEN__
  // The browser build's C++ library has no file_clock::to_sys; its file clock counts from
  // the Unix epoch, as the system clock does.
  const auto sys = std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(written.time_since_epoch()));
#else
  // The file clock may have another epoch and tick than the system clock, so the time is converted
  // and then cut to the tick that to_time_t takes.
  const auto sys = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      std::chrono::file_clock::to_sys(written));
#endif
  const std::time_t t = std::chrono::system_clock::to_time_t(sys);
  return localtime_r(&t, &out) != nullptr;
}

}  // namespace

std::string slot_caption_of(const std::string& url, std::string_view slot) {
  if (!Save_data::slot_exists(url, slot)) return std::string(kSlotEmpty);
  const std::string path = Save_data::slot_file(url, slot);
  // Stays -1 when reading throws. scene_place knows no such scene, so the caption becomes the
  // file's time followed by "Damaged save".
  int32_t scene = -1;
  try {
    scene = Save_data::read_file(path).Scene;
  } catch (const std::exception&) {
    // A save that cannot be read says so; loading it is refused with its reason.
  }
  std::tm written{};
  if (file_time(path, written)) return slot_caption(written, scene);
  const std::string place = scene_place(scene);  // no time to tell: the place alone
  return place.empty() ? "Damaged save" : place;
}

void show_slot_caption(const std::string& url, hw::GameObject& slot) {
  // Goes by the file's existence, not its content, so a damaged save keeps its delete button.
  const bool has_save = Save_data::slot_exists(url, slot.name());
  const std::string caption = slot_caption_of(url, slot.name());
  if (hw::GameObject* podpis = slot.find_child("Podpis"))
    if (hw::Text* text = podpis->get_component<hw::Text>()) text->text = caption;
  if (hw::GameObject* parent = slot.parent())
    if (hw::GameObject* udalit = parent->find_child("Udalit_" + slot.name()))
      udalit->set_active(has_save);
}

void show_slot_picture(const std::string& url, hw::GameObject& slot) {
  // Done before the image is touched, so the caption is right even if a missing image or a damaged
  // picture throws below.
  show_slot_caption(url, slot);
  hw::Image& image = slot_image(slot);
  if (hw::TexturePtr picture = Save_data::read_screenshot(url, slot.name()))
    image.set_texture(std::move(picture));
}

bool slot_has_save(hw::GameObject& slot, std::string_view placeholder) {
  return !slot_image(slot).shows(placeholder);
}

void delete_slot_files(const std::string& url, hw::GameObject& slot, std::string_view placeholder) {
  // The files must go first: show_slot_caption looks at the disk, and would otherwise still
  // describe the old save and keep the delete button.
  Save_data::delete_slot(url, slot.name());
  // The placeholder is also what slot_has_save tests, so from here on the slot counts as having
  // nothing to delete.
  slot_image(slot).set_picture(std::string(placeholder));
  show_slot_caption(url, slot);
}

// Works on a local copy of the save until the end. False means only that there is no save; a save
// that exists but cannot be used throws.
bool read_slot(hw::Engine& engine, const std::string& url, hw::GameObject& slot,
               std::string_view missing_line) {
  if (!Save_data::slot_exists(url, slot.name())) {
    engine.log().write(missing_line);
    return false;
  }
  const std::string path = Save_data::slot_file(url, slot.name());
  const Save_data save = Save_data::read_file(path);
  // Valid indices run from 0 to kCount - 1. Checked before the build below, so that a bad number
  // gets its own message.
  if (save.Scene < 0 || save.Scene >= Scenes::kCount)
    throw hw::FileError(path + ": the save names build index " + std::to_string(save.Scene) +
                        ", which is no scene of the game");
  // The scene is built once, and thrown away, before Game_data changes: a save whose
  // scene cannot load leaves the record, the pause and the menu as they are.
  hw::SceneSource* source = engine.source();
  if (!source) throw hw::FileError(path + ": no scenes to load the save into");
  try {
    // A local trial scene, destroyed when the try block ends, whether or not the build succeeds.
    hw::Scene probe(engine, save.Scene);
    source->build_scene(save.Scene, probe);
  } catch (const std::exception& e) {
    // Rewrapped so that callers get one exception type naming the file, with the original reason
    // at the end.
    throw hw::FileError(path + ": the save's scene, build index " + std::to_string(save.Scene) +
                        ", cannot load: " + e.what());
  }
  // The first change to Game_data; nothing after it can fail, so the record is not left changed by
  // a refused load.
  save.copy_to_game_data();
  return true;
}
