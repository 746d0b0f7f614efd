/*
 * Wires a container to the scales puzzle at run time. The bindings name the puzzle's script and
 * methods as strings, so renaming a method there, even the oddly spelt "Konteiner_end_grag", needs
 * the same change here.
 */
#include "game/Scripts/Level_2/Level_2_3/Konteiner.h"

#include "engine/core/engine.h"
#include "engine/ui/pointer_events.h"

void Konteiner::on_start() {
  gol_5_L2_3 = engine().find_component<Gol_5_l2_3>("Gol_5_l2_3");
  if (!gol_5_L2_3) return;
  hw::PointerEvents* events = game_object().get_component<hw::PointerEvents>();
  if (!events) events = &game_object().add<hw::PointerEvents>();
  // The container is passed as argument just for the drag events, because `Konteiner_point_down`
  // takes no parameter.
  auto bind = [&](hw::PointerEvent e, const char* method, bool s_konteinerom) {
    hw::PointerBinding b;
    b.event = e;
    b.target = hw::Ref<hw::GameObject>(&gol_5_L2_3->game_object());
    b.script = "Gol_5_l2_3";
    b.method = method;
    if (s_konteinerom) b.argument = hw::Value::of_object(&game_object());
    events->bindings.push_back(b);
  };
  bind(hw::PointerEvent::Drag, "Konteiner_drag", true);
  bind(hw::PointerEvent::Down, "Konteiner_point_down", false);
  bind(hw::PointerEvent::BeginDrag, "Konteiner_begin_drag", true);
  bind(hw::PointerEvent::EndDrag, "Konteiner_end_grag", true);
}

HW_SCRIPT(Konteiner, HW_FIELD(gol_5_L2_3) HW_FINDS("Gol_5_l2_3"))
