#include "game/Scripts/Level_1/Golovolomka_3/Knopka_help.h"

namespace {
constexpr float kSpryatana = -2.9f;  // the hidden panel rests below this
constexpr float kPokazana = 0.37f;   // the shown panel rests above this
}  // namespace

void Knopka_help::on_press() {
  const float y = panel_help->transform().position().y;
  if (!perecluchatel && y < kSpryatana) {
    myFx->play_one_shot(Zvuk);
    perecluchatel = true;
    animator->play("Golovolomka_3_big");
  } else if (perecluchatel && y > kPokazana) {
    myFx->play_one_shot(Zvuk);
    perecluchatel = false;
    animator->play("Golovolomka_3_big_n");
  }
}

// clang-format off
HW_SCRIPT(Knopka_help,
    HW_FIELD(perecluchatel) HW_FIELD(animator) HW_FIELD(panel_help) HW_FIELD(myFx)
    HW_FIELD(Zvuk))
// clang-format on
