#include "game/Scripts/To_be_continued/To_Be_Continued.h"

#include <string>

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

// The text is fetched first because the routine writes to it before its first wait.
void To_Be_Continued::on_start() {
  TimeText = game_object().get_component<hw::Text>();
  start_routine(Zagruzka_sceny());
}

hw::Routine To_Be_Continued::Zagruzka_sceny() {
  int counter = 10;
  while (true) {
    TimeText->text = std::to_string(counter);
    --counter;
    co_await hw::wait_seconds(1.0f);
    // The counter is already lowered, so the 1 stays up for its full second before 0 ends the
    // loop.
    if (counter <= 0) {
      engine().load_scene(Scenes::kStartScreen);
      co_return;
    }
  }
}

HW_SCRIPT(To_Be_Continued, HW_FIELD(TimeText))
