// The end of the introduction (build index 1): the scene switches the object carrying this
// script on when its opening has played, and its start loads the tutorial at once.
#pragma once

#include "engine/core/script.h"

class Epilog : public hw::Script {
 public:
  void on_start() override;
};
