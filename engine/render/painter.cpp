/*
 * Holds the registered screen passes in a function-local static, so registration works even during
 * static initialisation of other source files.
 */
#include "engine/render/painter.h"

#include <vector>

namespace hw {

namespace {
std::vector<ScreenPass>& passes() {
  static std::vector<ScreenPass> list;
  return list;
}
}  // namespace

bool register_screen_pass(ScreenPass pass) {
  passes().push_back(std::move(pass));
  return true;
}

const std::vector<ScreenPass>& screen_passes() { return passes(); }

}  // namespace hw
