/*
 * Sets up the scene once, in layers: it finds its partner scripts, brings the player in by the
 * saved first-arrival flag, then goes by the saved spawn number. Spawn 1 comes last because
 * seating him replaces the position given just before. Without an AgentScript it stops after the
 * lookups, so neither the minimap nor the vehicle is touched.
 */
#include "game/Scripts/Level_4/Level_4_1/Ini_scene_4_1.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_4/Level_4_1/Mehanizm.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
const hw::Vec3 kKameraUVozvrata{-0.89f, -13.17f, -10.0f};

// Keeps an object at its offset from the camera while the camera moves to `kuda`.
void sledovat(const hw::Ref<hw::GameObject>& o, hw::Vec3 bylo, hw::Vec3 kuda) {
  if (!o) return;
  const hw::Vec3 p = o->transform().position();
  // The offset is taken from the camera's old position: with the camera going from (0, 0) to
  // (-0.89, -13.17), an object at (5, 3) ends at (4.11, -10.17).
  o->transform().set_position(kuda + (p - bylo));
}
}  // namespace

void Ini_scene_4_1::on_start() {
  AgScr = find_AgentScript(engine());
  mehanizm_script = find_Mehanizm(engine());
  if (hw::GameObject* h = engine().find("Help")) help_script = h->get_component<Help>();
  if (!AgScr) return;

  if (Game_data::L4_pervyi_zapusk == 1) {
    AgScr->Player_v_tochku(tochka.get());
  } else if (Game_data::L4_pervyi_zapusk == 0) {
    AgScr->Dvizh_k_tochke(tochka.get());
    myFx->play_one_shot(Zvuk);
    Game_data::L4_pervyi_zapusk = 1;
  }

  // Mehanizm::Ukaz_off shows it again, 3 s after he has sat down.
  if (Game_data::Gde_poyavitca == 0 && mini_karta) mini_karta->set_active(false);

  if (Game_data::Gde_poyavitca != 1) return;
  if (mehanizm_script)
    mehanizm_script->transform().set_position(Tochka_iz_level_4_2->transform().position());
  Posadit_v_mehanizm(*AgScr, *player_sidit);
  if (napravlenie) napravlenie->set_active(true);
  if (sensor_gabarity) sensor_gabarity->set_active(true);
  if (stenka) stenka->set_active(false);
  if (main_camera) {
    // Read before the camera moves, as both calls below need the old position.
    const hw::Vec3 bylo = main_camera->transform().position();
    main_camera->transform().set_position(kKameraUVozvrata);
    sledovat(inventar_, bylo, kKameraUVozvrata);
    sledovat(help_, bylo, kKameraUVozvrata);
  }
  if (mehanizm_script && mehanizm_script->anim) {
    mehanizm_script->anim->play("Mehanizm_stop");
    mehanizm_script->anim->play("Mehanizm_stolknovenie");
  }
  // Set here because this start skips the boarding stage that otherwise sets it; climbing out
  // clears it.
  if (help_script) help_script->obhod_proverok = true;
}

// clang-format off
HW_SCRIPT(Ini_scene_4_1,
    HW_FIELD(tochka) HW_FIELD(AgScr) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(mini_karta)
    HW_FIELD(mehanizm_script) HW_FIELD(player_sidit) HW_FIELD(Tochka_iz_level_4_2)
    HW_FIELD(napravlenie) HW_FIELD(sensor_gabarity) HW_FIELD(stenka) HW_FIELD(main_camera)
    HW_FIELD(inventar_) HW_FIELD(help_) HW_FIELD(help_script))
// clang-format on
