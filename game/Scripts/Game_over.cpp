#include "game/Scripts/Game_over.h"

#include "engine/core/engine.h"
#include "engine/render/draw_layer.h"

namespace {
constexpr const char* kGolova = "Player/Telo/Golova";
}  // namespace

void Game_over::on_start() {
  vkl_umenshenie_kruga = false;
  slezhenie_za_golovoi = false;
  if (!Kvadrat || !Krug) engine().log().error(game_object().name() + ": no overlay or circle");
  // The black covers the HUD too: nothing but the hole around the head stays visible.
  if (Kvadrat) hw::set_draw_layer(*Kvadrat, hw::Layer::Overlay);
}

// `player` names who was caught; the circle finds his head by its path.
void Game_over::Game_Over(hw::GameObject* player) {
  (void)player;
  if (myFx) myFx->play_one_shot(Zvuk);
  if (Kvadrat) Kvadrat->set_active(true);
  if (Krug) Krug->set_active(true);
  // Places the circle at once instead of waiting for the next fixed step.
  na_golovu();
  vkl_umenshenie_kruga = true;
  slezhenie_za_golovoi = true;
}

void Game_over::na_golovu() {
  hw::GameObject* golova = engine().find_path(kGolova);
  if (!Krug || !golova) return;
  Krug->transform().set_position(golova->transform().position());
}

void Game_over::on_fixed_step() {
  if (vkl_umenshenie_kruga && Krug) {
    hw::Vec3 s = Krug->transform().local_scale();
    // `k` accumulates, so the shrinking gathers speed. Testing x is enough to decide, since x and
    // y lose the same amount.
    if (s.x > kKonecUmensheniya) {
      k += kUskorenie;
    } else {
      vkl_umenshenie_kruga = false;
    }
    s.x -= k;
    s.y -= k;
    Krug->transform().set_local_scale(s);
  }
  if (slezhenie_za_golovoi) na_golovu();
}

// clang-format off
HW_SCRIPT(Game_over,
    HW_FIELD(Kvadrat) HW_FIELD(Krug) HW_FIELD(vkl_umenshenie_kruga)
    HW_FIELD(slezhenie_za_golovoi) HW_FIELD(k) HW_FIELD(myFx) HW_FIELD(Zvuk)
    HW_METHOD(Game_Over))
// clang-format on
