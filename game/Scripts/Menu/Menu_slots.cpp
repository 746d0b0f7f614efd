#include "game/Scripts/Menu/Menu_slots.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/io/atomic_file.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Save_data.h"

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

void show_slot_picture(const std::string& url, hw::GameObject& slot) {
  hw::Image& image = slot_image(slot);
  if (hw::TexturePtr picture = Save_data::read_screenshot(url, slot.name()))
    image.set_texture(std::move(picture));
}

bool slot_has_save(hw::GameObject& slot, std::string_view placeholder) {
  return !slot_image(slot).shows(placeholder);
}

void delete_slot_files(const std::string& url, hw::GameObject& slot, std::string_view placeholder) {
  Save_data::delete_slot(url, slot.name());
  slot_image(slot).set_picture(std::string(placeholder));
}

bool read_slot(hw::Engine& engine, const std::string& url, hw::GameObject& slot,
               std::string_view missing_line) {
  if (!Save_data::slot_exists(url, slot.name())) {
    engine.log().write(missing_line);
    return false;
  }
  const std::string path = Save_data::slot_file(url, slot.name());
  const Save_data save = Save_data::read_file(path);
  if (save.Scene < 0 || save.Scene >= Scenes::kCount)
    throw hw::FileError(path + ": the save names build index " + std::to_string(save.Scene) +
                        ", which is no scene of the game");
  // The scene is built once, and thrown away, before Game_data changes: a save whose
  // scene cannot load leaves the record, the pause and the menu as they are.
  hw::SceneSource* source = engine.source();
  if (!source) throw hw::FileError(path + ": no scenes to load the save into");
  try {
    hw::Scene probe(engine, save.Scene);
    source->build_scene(save.Scene, probe);
  } catch (const std::exception& e) {
    throw hw::FileError(path + ": the save's scene, build index " + std::to_string(save.Scene) +
                        ", cannot load: " + e.what());
  }
  save.copy_to_game_data();
  return true;
}
