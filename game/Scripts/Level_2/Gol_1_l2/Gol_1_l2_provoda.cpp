/*
 * Small scripts that turn engine events on the wires, border and connectors into calls to provoda,
 * handing over the puzzle script each looked up in on_start. They keep no state besides that
 * reference, so tear flags and connections live in the puzzle.
 */
#include "game/Scripts/Level_2/Gol_1_l2/Gol_1_l2_provoda.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_2/Gol_1_l2/Provoda.h"

namespace {
// Must match the name of the copy the pillar spawns, since the lookup goes by this name.
constexpr std::string_view kKopiya = "Gol_1_l2_big(Clone)";

Gol_1_l2* Gol(hw::Engine& e) { return e.find_component<Gol_1_l2>(kKopiya); }
}  // namespace

void Gol_1_l2_red_provod::on_start() { gol_1_l2 = Gol(engine()); }
// Only the two other colours' tags are passed, so a wire's own colour is not among those it is
// tested against.
void Gol_1_l2_red_provod::on_contact_enter(hw::GameObject& other) {
  provoda::Kontakt(gol_1_l2.get(), other, provoda::kTegBlue, provoda::kTegGreen);
}

void Gol_1_l2_blue_provod::on_start() { gol_1_l2 = Gol(engine()); }
void Gol_1_l2_blue_provod::on_contact_enter(hw::GameObject& other) {
  provoda::Kontakt(gol_1_l2.get(), other, provoda::kTegRed, provoda::kTegGreen);
}

void Gol_1_l2_green_provod::on_start() { gol_1_l2 = Gol(engine()); }
void Gol_1_l2_green_provod::on_contact_enter(hw::GameObject& other) {
  provoda::Kontakt(gol_1_l2.get(), other, provoda::kTegRed, provoda::kTegBlue);
}

void Gol_1_l2_granica::on_start() { gol_1_l2 = Gol(engine()); }
void Gol_1_l2_granica::on_contact_enter(hw::GameObject& other) {
  provoda::Granica_sryv(gol_1_l2.get(), other);
}

void Gol_1_l2_provoda::on_start() { gol_1_l2 = Gol(engine()); }
void Gol_1_l2_provoda::on_press() { provoda::Provod_nazhat(gol_1_l2.get(), game_object()); }
// Same call as on press, so the wire is freed at both ends of a drag.
void Gol_1_l2_provoda::on_release() { provoda::Provod_nazhat(gol_1_l2.get(), game_object()); }

HW_SCRIPT(Gol_1_l2_red_provod, HW_FIELD(gol_1_l2))
HW_SCRIPT(Gol_1_l2_blue_provod, HW_FIELD(gol_1_l2))
HW_SCRIPT(Gol_1_l2_green_provod, HW_FIELD(gol_1_l2))
HW_SCRIPT(Gol_1_l2_granica, HW_FIELD(gol_1_l2))
HW_SCRIPT(Gol_1_l2_provoda, HW_FIELD(gol_1_l2))
HW_SCRIPT(Gol_1_l2_exit, )
