/*
 * Shows the autosave's screenshot on the start screen and continues from that autosave on Mouse(),
 * which dims the lights that on_start() has looked up.
 */
#include "game/Scripts/Start/Image_autosave.h"

#include "engine/core/engine.h"
#include "engine/ui/ui.h"
#include "game/Scripts/Load_autosave.h"
#include "game/Scripts/Menu/Save_data.h"
#include "game/Scripts/Start/Start_lights.h"

void Image_autosave::on_start() {
  find_start_lights(engine(), global_Light_2D, light2_point);
  if (captureCamera) {
    width = captureCamera->pixel_width;
    height = captureCamera->pixel_height;
  }
  url = engine().data_dir();
  hw::Image* image = game_object().get_component<hw::Image>();
  if (!image) throw hw::MissingReferenceError("\"" + game_object().name() + "\" has no image");
  // Null means there is no screenshot, and the image then keeps the picture it has.
  if (hw::TexturePtr picture = Save_data::read_screenshot(url, Save_data::kAutosaveSlot))
    image->set_texture(std::move(picture));
}

void Image_autosave::Mouse() {
  Zatemnenie_start(global_Light_2D, light2_point);
  // The room is dimmed before loading starts; a false result means nothing is loading, so the
  // dimming is undone.
  if (!Continue_autosave(engine())) Norm_svet_start(global_Light_2D, light2_point);
}

// clang-format off
HW_SCRIPT(Image_autosave,
    HW_FIELD(url) HW_FIELD(width) HW_FIELD(height) HW_FIELD(captureCamera) HW_FIELD(Game_dat)
    HW_FIELD(global_Light_2D) HW_FIELD(light2_point)
    HW_METHOD(Mouse))
// clang-format on
