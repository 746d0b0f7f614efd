// The start screen's continue button, "Image_autosave": an image on the machine
// body that shows the picture of the last autosave ("Screenshot_autosave.png"
// in the data folder) when there is one, else the picture the scene gives it.
//
// Mouse() continues: it dims the room and loads the autosave's record and its
// scene, or, without an autosave, writes "Ошибка загрузки" and starts a new
// game (the introduction). An autosave that cannot be read loads nothing; the
// room then lights up again so that the player can choose a new game or a slot.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/script.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/Scripts/Menu/Game_data.h"

class Image_autosave : public hw::Script {
 public:
  std::string url;    // the persistent data folder
  int32_t width = 0;  // the capture camera's pixel size
  int32_t height = 0;
  hw::Ref<hw::Camera> captureCamera;
  hw::Ref<Game_data> Game_dat;
  hw::Ref<hw::Light2D> global_Light_2D;
  hw::Ref<hw::Light2D> light2_point;

  void on_start() override;

  void Mouse();
};
