#include "game/Scripts/All/Autosave.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/io/png.h"
#include "engine/render/renderer.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Save_data.h"

// First to start in its scene, so that the autosave is the state on entry.
HW_SCRIPT(Autosave, HW_START_ORDER(-3) HW_FIELD(cam) HW_FIELD(Main_camera) HW_METHOD(Autosave_maker))

void Autosave::on_start() {
  Main_camera = engine().find("Main Camera");
  if (engine().build_index() != Scenes::kLevel3) Autosave_maker();
}

hw::Camera* Autosave::capture_camera() {
  if (cam) return cam.get();
  hw::Camera* found = nullptr;
  hw::Camera* main = hw::main_camera(engine());
  engine().scene()->visit([&](hw::GameObject& o) {
    if (o.destroyed()) return true;
    for (hw::Camera* c : o.get_components<hw::Camera>())
      if (c != main && c->pixel_width > 0 && c->pixel_height > 0) {
        found = c;
        return false;
      }
    return true;
  });
  cam = found;
  return found;
}

hw::TexturePtr Autosave::Screen_Shot() {
  hw::Camera* capture = capture_camera();
  if (!capture)
    throw std::runtime_error("the scene has no capture camera (a camera with a pixel_size)");
  // The lookup by name covers a call made while `Main_camera` is empty, such as one before
  // on_start.
  hw::GameObject* main = Main_camera ? Main_camera.get() : engine().find("Main Camera");
  if (main) capture->game_object().transform().set_position(main->transform().position());
  return hw::capture(engine(), *capture);
}

void Autosave::Autosave_maker() { write_autosave(); }

bool Autosave::write_autosave() {
  hw::Log& log = engine().log();
  hw::TexturePtr shot;
  try {
    shot = Screen_Shot();
  } catch (const std::exception& e) {
    // A scene without a picture still gets its save: dying must not send the player back
    // to an older scene.
    log.error(std::string("Autosave: no screenshot: ") + e.what());
  }

  // Set before write_file, so the saved record names this scene.
  Game_data::Scene = engine().build_index();
  const std::string& dir = engine().data_dir();
  try {
    Save_data().write_file(Save_data::slot_file(dir, Save_data::kAutosaveSlot));
  } catch (const std::exception& e) {
    // The previous autosave and its picture stay together as they were.
    log.error(std::string("Autosave: the save was not written: ") + e.what());
    return false;
  }
  if (shot) {
    try {
      hw::write_png_file(*shot, Save_data::screenshot_file(dir, Save_data::kAutosaveSlot));
    } catch (const std::exception& e) {
      log.error(std::string("Autosave: the screenshot was not written: ") + e.what());
    }
  }
  // Reached even when the picture failed, as the result speaks for the save file alone.
  return true;
}
