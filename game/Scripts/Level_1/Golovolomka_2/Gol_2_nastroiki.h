// What the machine's scripts share: the two setting tables that the console's selectors
// write (`L1_Gol_2_X`, `L1_Gol_2_Y`) and the shuttle and the mechanism read when their
// scenes load, and the look-up of a script on a scene object by name.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace gol_2 {

// The console buttons' tap lock ("vkl_player") and re-press lock ("Blokirovka").
inline constexpr float kTapLock = 0.3f;
inline constexpr float kBlokirovka = 0.5f;

// One entry per setting value 0, 1, 2.
struct Nastroika {
  float X_ogran;       // half swing of the shuttle, by X
  float uroven;        // height offset of the shuttle, by Y
  float vert_lev;      // the mechanism's left bar moved inward, by X
  float vert_pra;      // the mechanism's right bar moved inward, by X
  float gorizont;      // the mechanism's rail and stops moved up, by Y
};

inline constexpr Nastroika kNastroiki[3] = {
    {1.6f, 0.0f, 1.25f, 1.25f, 1.2f},
    {2.3f, -1.3f, 0.9f, 0.8f, 0.0f},
    {3.4f, -2.0f, 0.0f, 0.0f, -0.7f},
};

// The table entry of a setting, or null for a value outside 0..2 (which leaves the
// scene's own values in place).
inline const Nastroika* nastroika(int32_t value) {
  return value >= 0 && value <= 2 ? &kNastroiki[value] : nullptr;
}


}  // namespace gol_2
