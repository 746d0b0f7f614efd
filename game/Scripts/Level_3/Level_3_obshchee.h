// Small helpers shared by the level-3 scripts: the move-towards step of scripted motion
// and swapping a sprite's look.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace level3 {

// One move-towards step of `o` to `target` by at most `max_step` in x and y, z set to 0;
// never overshoots. Returns the distance (x and y) left afterwards.
float shag_k(hw::GameObject& o, hw::Vec3 target, float max_step);

// `obj`'s own sprite takes on the look `look`; nothing when either is missing.
void pokazat(hw::GameObject* obj, const hw::Sprite* look);

// The picture name `obj`'s sprite shows now ("" without a sprite).
const std::string& kartinka(const hw::GameObject* obj);

}  // namespace level3
