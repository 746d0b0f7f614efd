// A footprint copy: fades out (its material colour's alpha falls by 0.5 a second) and
// destroys itself 1 s after it was placed.
#pragma once

#include "engine/core/script.h"

class Sled_time : public hw::Script {
 public:
  void on_start() override;
  void on_frame() override;

  void Vykl();
};
