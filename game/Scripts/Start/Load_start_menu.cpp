/*
 * Runs the load panel from start to close. At start each slot gets its picture, and every frame
 * the back input is polled to hand the screen back to the machine body. Loading a slot goes
 * straight from reading the record to changing the scene. Deleting takes two calls: the question
 * stores the slot in `Activ_slot`, and the yes answer uses it and clears it. The volume knobs work
 * apart from the slots and write to the settings levels and the mixer in the same drag call.
 */
#include "game/Scripts/Start/Load_start_menu.h"

#include <algorithm>
#include <exception>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data_sounds.h"
#include "game/Scripts/Menu/Menu_controls.h"
#include "game/Scripts/Menu/Menu_slots.h"

namespace {
constexpr const char* kLoadError = "Ошибка загрузки";

// The knobs' rail.
constexpr float kRailLeft = -1.93f;
constexpr float kRailRight = 2.02f;
// The return points lie 0.1 inside the rail's ends, so a knob put back there passes the range test
// of the next drag and follows the pointer again.
constexpr float kBackLeft = -1.83f;
constexpr float kBackRight = 1.92f;
}  // namespace

void Load_start_menu::on_start() {
  if (captureCamera) {
    width = captureCamera->pixel_width;
    height = captureCamera->pixel_height;
  }
  url = engine().data_dir();
  for (const hw::Ref<hw::GameObject>& slot : slots) {
    // One damaged picture must not keep the others from showing.
    engine().guard(this, "Menu_ini_load_panel", [&] { Menu_ini_load_panel(slot.get()); });
  }
  if (myFx) myFx->set_ignore_listener_volume(true);
  // A light already set is kept; if the lookup finds none the reference stays empty, and on_frame
  // then skips the light.
  if (!global_Light_2D) {
    if (hw::GameObject* o = engine().find("Global Light 2D"))
      global_Light_2D = o->get_component<hw::Light2D>();
  }
}

void Load_start_menu::on_frame() {
  if (!engine().input().back) return;
  game_object().set_active(false);
  hw::set_active(korpus_start, true);
  if (global_Light_2D) global_Light_2D->intensity = Game_data_sounds::Light_level;
}

void Load_start_menu::click() {
  if (myFx) myFx->play_one_shot(Zvuk);
}

void Load_start_menu::Menu_slot_load(hw::GameObject* slot_s) {
  hw::GameObject& slot = slot_button(slot_s, "Menu_slot_load");
  if (image_load_fon) image_load_fon->color = kLoadingGrey;
  // The read must come before load_scene, which takes its scene from Game_data. A failed read
  // returns here, with the mixer, the time scale and the scene untouched.
  if (!read_slot(engine(), url, slot, kLoadError)) return;
  engine().service<hw::Audio>().mixer().set_float("Sound_and_music", 0.0f);
  engine().set_time_scale(1.0f);
  engine().load_scene(Game_data::Scene);
}

void Load_start_menu::Menu_ini_load_panel(hw::GameObject* slot_s) {
  // The folder is fetched again, so a call does not depend on on_start having run.
  url = engine().data_dir();
  show_slot_picture(url, slot_button(slot_s, "Menu_ini_load_panel"));
}

void Load_start_menu::Menu_vopros_del_save(hw::GameObject* slot_s) {
  hw::GameObject& slot = slot_button(slot_s, "Menu_vopros_del_save");
  // An empty slot opens no question and makes no click.
  if (!slot_has_save(slot, sprite_zaglushka)) return;
  // The answer handlers receive no slot, so the choice is kept here until Menu_del_save_yes reads
  // it.
  Activ_slot = &slot;
  hw::set_active(vopros, true);
  click();
}

void Load_start_menu::Menu_del_save_yes() {
  hw::set_active(vopros, false);
  if (!Activ_slot) return;
  delete_slot_files(url, *Activ_slot, sprite_zaglushka);
  // Cleared so that a second yes stops at the test above and deletes nothing more.
  Activ_slot = nullptr;
  if (myFx) myFx->play_one_shot(Zvuk_udalenie);
}

void Load_start_menu::Menu_del_save_no() {
  hw::set_active(vopros, false);
  click();
}

void Load_start_menu::Idet_dvizhenie() {
  idet_dvizhenie = true;
  click();
}

void Load_start_menu::Strelka_nastrojka(hw::GameObject* obj) {
  if (!obj) return;
  hw::Transform& t = obj->transform();
  hw::Vec3 p = t.position();
  // The test looks at where the knob is, not at where the pointer is. One drag may therefore carry
  // the knob past an end, and the next call brings it back to -1.83 or 1.92.
  if (p.x >= kRailLeft && p.x <= kRailRight)
    p.x = engine().screen_to_world(engine().input().pointer).x;
  else if (p.x < kRailLeft)
    p.x = kBackLeft;
  else
    p.x = kBackRight;
  t.set_position(p);

  const bool sound = obj->name() == "Sound_level";
  if (!sound && obj->name() != "Muzic_level") return;
  // Maps the return points to 0 and 1: x -1.83 gives 0, and x 1.92 gives 3.75 / 3.75 = 1. The
  // middle, x 0.045, gives 0.5, which becomes level 1.5 and -20 dB.
  float a = (p.x - kRailLeft - 0.1f) / 3.75f;
  if (a > 0.95f) a = 1.0f;
  // Both ends snap: below 0.1 the level is 1 (-40 dB), and above 0.95 it is 2 (0 dB).
  const float level = a < 0.1f ? 1.0f : a + 1.0f;
  const float db = std::clamp(level - 1.0f, 0.0f, 1.0f) * 40.0f - 40.0f;
  hw::AudioMixer& mixer = engine().service<hw::Audio>().mixer();
  if (sound) {
    Game_data_sounds::Sound_level = level;
    mixer.set_float("Sound_level", db);
    mixer.set_float("Pause_level", db);
  } else {
    Game_data_sounds::Music_level = level;
    mixer.set_float("Music_level", db);
  }
}

// clang-format off
HW_SCRIPT(Load_start_menu,
    HW_FIELD(Game_dat) HW_FIELD(url) HW_FIELD(width) HW_FIELD(height) HW_FIELD(captureCamera)
    HW_FIELD(slots) HW_FIELD(sprite_zaglushka) HW_FIELD(vopros) HW_FIELD(Activ_slot)
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_udalenie) HW_FIELD(idet_dvizhenie)
    HW_FIELD(schtorka_podnyta) HW_FIELD(Nach_pol) HW_FIELD(Konc_pol) HW_FIELD(no_touch)
    HW_FIELD(nastroyka) HW_FIELD(speed) HW_FIELD(sound_pol) HW_FIELD(muzic_pol)
    HW_FIELD(Mixer_sound) HW_FIELD(Mixer_music) HW_FIELD(Mixer_pause)
    HW_FIELD(Mixer_sound_and_music) HW_FIELD(korpus_start) HW_FIELD(global_Light_2D)
    HW_FIELD(image_load_fon)
    HW_METHOD(Menu_slot_load) HW_METHOD(Menu_ini_load_panel) HW_METHOD(Menu_vopros_del_save)
    HW_METHOD(Menu_del_save_yes) HW_METHOD(Menu_del_save_no) HW_METHOD(Idet_dvizhenie)
    HW_METHOD(Strelka_nastrojka))
// clang-format on
