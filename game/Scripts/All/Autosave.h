// The automatic save on scene entry. Its start handler (the first of the scene to start)
// takes a screenshot through the scene's capture camera and writes the autosave: the
// progress record as it is on entry, with `Game_data.Scene` set to this scene, into
// "save autosave.txt", and the picture into "Screenshot_autosave.png". Level 3 (build
// index 10) skips the entry autosave; its skull calls Autosave_maker itself when it
// catches the player, so death there keeps the progress made in the scene.
//
// The capture camera is the camera the field `cam` names, or else the first camera of the
// scene with a pixel size of its own. Before it renders it moves to the main camera, so
// the picture shows what the player saw.
#pragma once

#include <string>

#include "engine/core/script.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

class Autosave : public hw::Script {
 public:
  hw::Ref<hw::Camera> cam;  // the capture camera (empty: looked up)
  hw::Ref<hw::GameObject> Main_camera;  // "Main Camera", looked up at start

  void on_start() override;

  // The autosave itself: screenshot, `Scene` = this build index, the save file, then the
  // picture. A failure is logged and leaves the previous files as they were; the save is
  // written even when no picture can be taken.
  void Autosave_maker();
  // The same; true when the save file was written.
  bool write_autosave();

  // The capture camera's picture, at its pixel size, after moving it to the main camera.
  // Throws std::runtime_error when the scene has no capture camera.
  hw::TexturePtr Screen_Shot();

  // The capture camera in use: `cam`, else the first camera with a pixel size; null when
  // the scene has none.
  hw::Camera* capture_camera();
};
