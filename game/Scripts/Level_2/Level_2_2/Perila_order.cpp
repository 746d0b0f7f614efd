/*
 * Compares the player's height with the railing's every frame and rewrites the sprite's draw order
 * from that alone; equal heights count as lower.
 */
#include "game/Scripts/Level_2/Level_2_2/Perila_order.h"

#include "engine/core/engine.h"

void Perila_order::on_start() {
  AgScr = find_AgentScript(engine());
  // The fallback to this object has to precede the sprite lookup.
  if (!Perila) Perila = &game_object();
  myRenderer = Perila->get_component<hw::Sprite>();
}

void Perila_order::on_frame() {
  if (!AgScr || !Perila || !myRenderer) return;
  const bool vyshe = AgScr->transform().position().y > Perila->transform().position().y;
  myRenderer->order = vyshe ? kPered_igrokom : kZa_igrokom;
}

// clang-format off
HW_SCRIPT(Perila_order, HW_FIELD(AgScr) HW_FIELD(Perila) HW_FIELD(myRenderer))
// clang-format on
