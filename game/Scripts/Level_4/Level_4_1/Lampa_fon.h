// A background lamp of level 4: at start its sprite takes a red of 0.5, the other
// channels as they are.
#pragma once

#include "engine/core/script.h"
#include "engine/render/sprite.h"

class Lampa_fon : public hw::Script {
 public:
  hw::Ref<hw::Sprite> color_fon;

  void on_start() override;
};
