#include "game/Scripts/Help/Help.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

namespace {
constexpr int32_t kTaktStart = 60;
constexpr int32_t kTaktNazhatie = 40;
constexpr float kShagAlfa = 0.014f;
constexpr float kPolprozrachnyi = 0.5f;
constexpr float kPauzaShaga = 0.05f;
constexpr float kZaderzhkaAngela = 2.0f;
constexpr float kVysotaAngela = 10.0f;

// The level-4 mechanism's red square: the object in the field `Square_kras` of the
// "Mehanizm" script on the scene object "Mehanizm", read through the script table so that
// the button needs none of that level's code. Null when there is no such script.
hw::GameObject* kvadrat_mehanizma(hw::Engine& engine) {
  hw::GameObject* o = engine.find("Mehanizm");
  if (!o) return nullptr;
  for (hw::Script* s : o->get_components<hw::Script>()) {
    if (s->type_name() != "Mehanizm") continue;
    const hw::FieldInfo* f = s->class_info().field("Square_kras");
    if (!f) return nullptr;
    const hw::Value v = f->get(s);
    return v.kind == hw::Value::Kind::Object ? v.object.get() : nullptr;
  }
  return nullptr;
}
}  // namespace

void Help::on_start() {
  Angel_vyletel = false;
  AgScr = find_AgentScript(engine());
  camera_ = engine().find("Main Camera");
  inventar = engine().find_with_tag("Inventar");
  sr = game_object().get_component<hw::Sprite>();
  start_routine(Zatuhanie(kTaktStart));
}

hw::Routine Help::Zatuhanie(int32_t takt) {
  if (!sr) co_return;
  color = sr->color;
  for (int32_t shag = 0; shag < takt && color.a > kPolprozrachnyi; ++shag) {
    color.a = std::clamp(color.a - kShagAlfa, 0.0f, 1.0f);
    sr->color = color;
    co_await hw::wait_seconds(kPauzaShaga);
  }
}

void Help::on_press() {
  if (!AgScr) return;
  if (obhod_proverok && !Angel_vyletel) {
    hw::GameObject* kvadrat = kvadrat_mehanizma(engine());
    if (kvadrat && kvadrat->active_self()) return;
    if (kvadrat) kvadrat->set_active(true);
    skryt_inventar();
    zvuk_i_vylet();
    Angel_vyletel = true;
    return;
  }

  if (Angel_vyletel || !player_free(*AgScr)) return;
  skryt_inventar();
  AgScr->Player_molitsy = true;
  AgScr->Povorot_k_centru();
  zvuk_i_vylet();
  lock_player(*AgScr, Lock::Taps, AgScr_Otkluchit_lev_kn);
  lock_player(*AgScr, Lock::Moves, AgScr_Stop_player);
  Angel_vyletel = true;
}

void Help::zvuk_i_vylet() {
  if (myFx) myFx->play_one_shot(Zvuk);
  if (sr) sr->color.a = 1.0f;
  start_routine(Zatuhanie(kTaktNazhatie));
  invoke(&Help::Zaderzhka_vyleta_angela, kZaderzhkaAngela);
}

void Help::Zaderzhka_vyleta_angela() {
  hw::Vec3 p = camera_ ? camera_->transform().position() : hw::Vec3{};
  p.y += kVysotaAngela;
  angel_help_ = engine().instantiate(angel_help, p);
  report_achievement(engine(), "ACHIEVEMENT_SUPPORT_CALL");
}

void Help::Razblock_player() {
  if (obhod_proverok) {
    // Without the mechanism there is no square to hide; the inventory comes back all the
    // same, or it would stay hidden for the rest of the scene.
    hw::GameObject* kvadrat = kvadrat_mehanizma(engine());
    if (kvadrat) kvadrat->set_active(false);
  } else if (AgScr) {
    AgScr->Player_molitsy = false;
    release_player(*AgScr, Lock::Taps, AgScr_Otkluchit_lev_kn);
    release_player(*AgScr, Lock::Moves, AgScr_Stop_player);
  }
  vernut_inventar();
}

void Help::skryt_inventar() {
  // The inventory may have been hidden when the scene started (the tutorial shows it only
  // once the bag is taken), so it is looked up again if it was not found then.
  if (!inventar) inventar = engine().find_with_tag("Inventar");
  inventar_skryt_podskazkoi = inventar && inventar->active_self();
  if (inventar) inventar->set_active(false);
}

void Help::vernut_inventar() {
  if (inventar_skryt_podskazkoi && inventar) inventar->set_active(true);
  inventar_skryt_podskazkoi = false;
}

// clang-format off
HW_SCRIPT(Help,
    HW_FIELD(sr) HW_FIELD(color) HW_FIELD(angel_help) HW_FIELD(angel_help_)
    HW_FIELD(tochka_angel_help) HW_FIELD(AgScr) HW_FIELD(AgScr_Otkluchit_lev_kn)
    HW_FIELD(AgScr_Stop_player) HW_FIELD(Angel_vyletel) HW_FIELD(myFx) HW_FIELD(Zvuk)
    HW_FIELD(inventar) HW_FIELD(camera_) HW_FIELD(obhod_proverok)
    HW_FIELD(inventar_skryt_podskazkoi)
    HW_METHOD(Zaderzhka_vyleta_angela) HW_METHOD(Razblock_player))
// clang-format on
