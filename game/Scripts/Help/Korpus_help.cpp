/*
 * Runs the paged hint screen in two forms that share one start, one page counter and one picture
 * lookup. nachalo has to run first: it sets the range that listat keeps the page inside, and kadr
 * turns the page into the picture that each device's own pokazat puts on its screen. The first
 * device acts on a button's down event; the second only clicks and changes the button's look
 * there, and acts on the up event. Both close through zakryt before the device is destroyed.
 */
#include "game/Scripts/Help/Korpus_help.h"

#include <string>

#include "engine/core/engine.h"

namespace {
constexpr float kZakrytie = 0.1f;

// A missing button, look or sprite is passed over, so the press still pages or closes without its
// picture.
void pokazat_knopku(hw::GameObject* knopka, const hw::Ref<hw::Sprite>& vid) {
  if (!knopka || !vid) return;
  if (hw::Sprite* s = knopka->get_component<hw::Sprite>()) s->take_look(*vid);
}

// Null when no angel is out or the object lacks the script; zakryt then has only the time scale to
// restore.
Angel_help* najti_angela(hw::Engine& engine) {
  hw::GameObject* a = engine.find("Angel_help(Clone)");
  return a ? a->get_component<Angel_help>() : nullptr;
}

// Back to the game: time runs again and the angel flies away.
void zakryt(hw::Engine& engine, const hw::Ref<Angel_help>& angel_help) {
  engine.set_time_scale(1.0f);
  if (angel_help) angel_help->etap = 4;
}
}  // namespace

// The ranges index one list shared by all levels and do not overlap. The fallback {0, 0} holds a
// single page: from 0 a step back gives -1 < 0 and a step on gives 1 > 0, so listat refuses both.
Kadry_urovnya kadry_urovnya(int build_index, bool v_2) {
  if (build_index >= 3 && build_index <= 6) return {0, 8};
  if (build_index >= 7 && build_index <= 9) return {9, 20};
  if (build_index == 10) return {21, 32};
  if (build_index == 11 || build_index == 12) return {33, v_2 ? 38 : 37};
  return {0, 0};
}

// ---- both devices ----------------------------------------------------------------------

void Korpus_help_osnova::nachalo(bool v_2) {
  if (myFx) myFx->play_one_shot(Zvuk_2);
  angel_help = najti_angela(engine());
  const Kadry_urovnya k = kadry_urovnya(engine().build_index(), v_2);
  // Whatever page and range the scene data held are overwritten here.
  Activ_ekran = Nach_kadr = k.nach;
  Konch_kadr = k.konch;
}

bool Korpus_help_osnova::listat(int32_t shag) {
  // The target page is tested before anything changes, and only against the end it moves towards.
  // In the range 9 to 20, a step back from 9 gives 8 and a step on from 20 gives 21, and both are
  // refused.
  if (shag < 0 ? Activ_ekran + shag < Nach_kadr : Activ_ekran + shag > Konch_kadr) return false;
  Activ_ekran += shag;
  return true;
}

const hw::Sprite* Korpus_help_osnova::kadr() {
  const int32_t i = Activ_ekran;
  // The index is checked against the list as well as the range, because a device may hold fewer
  // pictures than its level's range asks for. The page has already moved by then, so the screen
  // keeps its former picture while the page number goes on.
  if (i >= 0 && i < static_cast<int32_t>(kadry.size()) && kadry[static_cast<size_t>(i)])
    return kadry[static_cast<size_t>(i)].get();
  engine().log().error("hint screen: no hint picture " + std::to_string(i));
  return nullptr;
}

// ---- Korpus_help ------------------------------------------------------------------------

// One device serves every level: it opens at this level's first page, not at the picture
// the template happens to hold.
void Korpus_help::on_start() {
  nachalo(false);
  pokazat();
}

void Korpus_help::pokazat() {
  const hw::Sprite* s = kadr();
  if (!s || !kadr_ekran) return;
  // The screen is a UI image and the hint a sprite, so picture and colour are copied one by one
  // instead of with take_look.
  kadr_ekran->set_picture(s->picture);
  kadr_ekran->color = s->color;
}

void Korpus_help::Button_Up_down() {
  if (myFx) myFx->play_one_shot(Zvuk);
  if (listat(-1)) pokazat();
}

void Korpus_help::Button_Down_down() {
  if (myFx) myFx->play_one_shot(Zvuk);
  if (listat(+1)) pokazat();
}

void Korpus_help::Button_Exit_down() {
  if (myFx) myFx->play_one_shot(Zvuk);
  zakryt(engine(), angel_help);
  invoke(&Korpus_help::Zaderzhka, kZakrytie);
}

void Korpus_help::Zaderzhka() { engine().destroy(game_object()); }

// ---- Korpus_help_v_2 --------------------------------------------------------------------

void Korpus_help_v_2::on_start() {
  nachalo(true);
  pokazat();
}

void Korpus_help_v_2::pokazat() {
  const hw::Sprite* s = kadr();
  if (s && kadr_ekran) kadr_ekran->take_look(*s);
}

void Korpus_help_v_2::Button_Up_down(hw::GameObject* knopka) {
  if (myFx) myFx->play_one_shot(Zvuk);
  pokazat_knopku(knopka, Sr_vverh_down);
}

void Korpus_help_v_2::Button_Up_up(hw::GameObject* knopka) {
  pokazat_knopku(knopka, Sr_vverh_up);
  if (listat(-1)) pokazat();
}

void Korpus_help_v_2::Button_Down_down(hw::GameObject* knopka) {
  if (myFx) myFx->play_one_shot(Zvuk);
  pokazat_knopku(knopka, Sr_down_down);
}

void Korpus_help_v_2::Button_Down_up(hw::GameObject* knopka) {
  pokazat_knopku(knopka, Sr_down_up);
  if (listat(+1)) pokazat();
}

void Korpus_help_v_2::Button_Exit_down(hw::GameObject* knopka) {
  if (myFx) myFx->play_one_shot(Zvuk);
  pokazat_knopku(knopka, Sr_exit_down);
}

void Korpus_help_v_2::Button_Exit_up(hw::GameObject* knopka) {
  pokazat_knopku(knopka, Sr_exit_up);
  zakryt(engine(), angel_help);
  engine().destroy(game_object());
}

// clang-format off
HW_SCRIPT(Korpus_help,
    KORPUS_HELP_POLYA HW_FIELD(kadr_ekran)
    HW_METHOD(Button_Up_down) HW_METHOD(Button_Down_down) HW_METHOD(Button_Exit_down)
    HW_METHOD(Zaderzhka))
HW_SCRIPT(Korpus_help_v_2,
    KORPUS_HELP_POLYA HW_FIELD(kadr_ekran)
    HW_FIELD(Sr_vverh_down) HW_FIELD(Sr_vverh_up) HW_FIELD(Sr_exit_down) HW_FIELD(Sr_exit_up)
    HW_FIELD(Sr_down_down) HW_FIELD(Sr_down_up)
    HW_METHOD(Button_Up_down) HW_METHOD(Button_Up_up) HW_METHOD(Button_Down_down)
    HW_METHOD(Button_Down_up) HW_METHOD(Button_Exit_down) HW_METHOD(Button_Exit_up))
// clang-format on
