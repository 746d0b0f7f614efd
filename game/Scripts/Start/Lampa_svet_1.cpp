/*
 * A routine begun at start redraws the lamp after each wait of kStep. A press changes no picture
 * itself: it only raises `lampa_razbita`, which the routine reads after its current wait, so the
 * break shows up to 0.2 s after the tap.
 */
#include "game/Scripts/Start/Lampa_svet_1.h"

#include <string>

#include "engine/core/engine.h"

namespace {
constexpr int kFlash = 5;
}  // namespace

void Lampa_svet_1::on_start() { start_routine(Mercanie()); }

void Lampa_svet_1::on_press() { lampa_razbita = true; }

void Lampa_svet_1::pokazat(size_t i) {
  hw::Sprite* own = game_object().get_component<hw::Sprite>();
  if (!own) throw hw::MissingReferenceError("\"" + game_object().name() + "\" has no sprite");
  if (i >= lamp.size() || !lamp[i])
    throw hw::MissingReferenceError("\"" + game_object().name() + "\": no lamp picture " +
                                    std::to_string(i));
  own->take_look(*lamp[i]);
}

hw::Routine Lampa_svet_1::Mercanie() {
  while (true) {
    co_await hw::wait_seconds(kStep);
    if (lampa_razbita) {
      pokazat(2);
      if (myFx) myFx->play_one_shot(Zvuk);
      // Ending the routine keeps the broken picture up, since no later draw can replace it.
      co_return;
    }
    // 0 to 5 inclusive: the flash is one draw in six.
    pokazat(engine().random().range(0, kFlash + 1) == kFlash ? 1 : 0);
  }
}

HW_SCRIPT(Lampa_svet_1, HW_FIELD(lamp) HW_FIELD(lampa_razbita) HW_FIELD(myFx) HW_FIELD(Zvuk))
