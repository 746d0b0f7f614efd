/*
 * Puts lamps from the inventory into sockets and lets installed lamps be dragged from one socket
 * to another. Mesto_magnit is a single socket that reacts to a lamp touching it; Gol_L3_1_5
 * handles the group, restoring the lamps at scene start and serving the pointer events. The two
 * share the saved socket numbers in Game_data, where 1 to 4 name a socket and 0 means none. After
 * a lamp is installed or dropped, the bed panel is told to refresh its button.
 */
#include "game/Scripts/Level_3/Gol3_level_3_1/Mesto_magnit.h"

#include "engine/core/engine.h"
#include "game/Scripts/Inventory_item.h"
#include "game/Scripts/Level_3/Krovat/Gol_level_3_1_4.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {

hw::Vec3 poz(const hw::GameObject& o) { return o.transform().position(); }

// An installed lamp that shows and stands within `r` of `mesto`.
bool stoit_na(const hw::GameObject* lampa, const hw::GameObject& mesto, float r) {
  return lampa && lampa->active_in_hierarchy() && hw::distance_xy(poz(*lampa), poz(mesto)) < r;
}

Gol_level_3_1_4* find_panel(hw::Engine& e) {
  hw::GameObject* o = e.find("Gol_level_3_1_4");
  return o ? o->get_component<Gol_level_3_1_4>() : nullptr;
}

Inventar* find_inventar(hw::Engine& e) {
  hw::GameObject* o = e.find("Inventar");
  return o ? o->get_component<Inventar>() : nullptr;
}

}  // namespace

// ---- a socket -----------------------------------------------------------------------------

int32_t Mesto_magnit::nomer_mesta(const std::string& imya) {
  if (imya == "Mesto_0") return 1;
  if (imya == "Mesto_1") return 2;
  if (imya == "Mesto_2") return 3;
  if (imya == "Mesto_3") return 4;
  return 0;
}

void Mesta_lamp::najti() {
  inventar_ = find_inventar(engine());
  molnia_Begunok = find_Molnia_begunok(engine());
  gol_Level_3_1_4 = find_panel(engine());
}

void Mesto_magnit::on_start() { najti(); }

void Mesto_magnit::on_contact_enter(hw::GameObject& other) {
  if (!inventar_ || !tochka_predoh_invent) return;
  // Contacts count only while the inventory object is level with this point or above it.
  if (poz(inventar_->game_object()).y < poz(*tochka_predoh_invent).y) return;
  // A hidden lamp is not installed, wherever it stands.
  if (stoit_na(l0.get(), game_object(), kZanyato) || stoit_na(l1.get(), game_object(), kZanyato))
    return;
  if (other.tag() == "Lampa_0")
    ustanovit(l0.get(), "iLampa_0(Clone)");
  else if (other.tag() == "Lampa_1")
    ustanovit(l1.get(), "iLampa_1(Clone)");
}

// Uses inventar_ without a test, because on_contact_enter has already returned if it is null. The
// other references are optional and tested here.
void Mesto_magnit::ustanovit(hw::GameObject* lampa, const std::string& kopiya) {
  if (myFx) myFx->play_one_shot(Zvuk);
  Sohranenie_lampy(kopiya);
  inventar_->Udalenie(kopiya);
  if (lampa) {
    const hw::Vec3 p = poz(game_object());
    // Moved while still hidden, so that the lamp appears already in its socket.
    lampa->transform().set_position_xy(p.x, p.y);
    lampa->set_active(true);
  }
  if (molnia_Begunok) molnia_Begunok->Zakrytie();
  if (gol_Level_3_1_4) gol_Level_3_1_4->Otobrazhenie_knopki_on();
}

void Mesto_magnit::Sohranenie_lampy(const std::string& imya) {
  const int32_t n = nomer_mesta(game_object().name());
  // A socket with an unknown name must not overwrite the saved number with 0, which would read as
  // not installed.
  if (n == 0) return;
  if (imya == "iLampa_0(Clone)") Game_data::L3_L_0_mesto_ustanovki = n;
  if (imya == "iLampa_1(Clone)") Game_data::L3_L_1_mesto_ustanovki = n;
}

// ---- the group ----------------------------------------------------------------------------

void Gol_L3_1_5::postavit(hw::GameObject* lampa, int32_t mesto) const {
  if (!lampa || mesto < 1 || mesto > static_cast<int32_t>(mesta_ustanovki.size())) return;
  const hw::GameObject* m = mesta_ustanovki[static_cast<size_t>(mesto - 1)].get();
  if (!m) return;
  const hw::Vec3 p = poz(*m);
  lampa->transform().set_position_xy(p.x, p.y);
  lampa->set_active(true);
}

void Gol_L3_1_5::on_start() {
  if (lampa_0 && Game_data::L3_Lampa_0_vykl) lampa_0->set_active(false);
  if (lampa_1 && Game_data::L3_Lampa_1_vykl) lampa_1->set_active(false);
  postavit(l0.get(), Game_data::L3_L_0_mesto_ustanovki);
  postavit(l1.get(), Game_data::L3_L_1_mesto_ustanovki);
  najti();
  AgScr = find_AgentScript(engine());
  if (mesta_ustanovki.size() != 4 || !l0 || !l1)
    engine().log().error(game_object().name() + ": the sockets need four points and both lamps");
}

// Measures from tochka_predoh_invent, not from the lamp. A true result also guarantees that AgScr
// is set, which L0_L1_Point_Down relies on when it dereferences it.
bool Gol_L3_1_5::ryadom() const {
  if (!AgScr || !tochka_predoh_invent) return false;
  return player_within(*tochka_predoh_invent, AgScr->game_object(), kRuka);
}

// Gives the saved socket number of a lamp for writing. It also serves as the handlers' filter:
// null means the object is neither l0 nor l1, and the event is ignored.
int32_t* Gol_L3_1_5::flag_of(const hw::GameObject* obj) const {
  if (!obj) return nullptr;
  if (obj == l0.get()) return &Game_data::L3_L_0_mesto_ustanovki;
  if (obj == l1.get()) return &Game_data::L3_L_1_mesto_ustanovki;
  return nullptr;
}

hw::GameObject* Gol_L3_1_5::svet_of(const hw::GameObject* obj) const {
  if (obj && obj == l0.get()) return l0_light_2D.get();
  if (obj && obj == l1.get()) return l1_light_2D.get();
  return nullptr;
}

// Releases only a lock this script took itself. Clearing zamorozil_ makes a second call do
// nothing, so the end of a drag and the pointer release can both call it in either order.
void Gol_L3_1_5::otpustit() {
  if (!zamorozil_ || !AgScr) return;
  release_player(*AgScr, Lock::Moves);
  zamorozil_ = false;
}

void Gol_L3_1_5::obnovit_panel() {
  if (gol_Level_3_1_4) gol_Level_3_1_4->Otobrazhenie_knopki_on();
}

void Gol_L3_1_5::L0_L1_Point_Down(hw::GameObject* obj) {
  int32_t* flag = flag_of(obj);
  if (!flag) return;
  for (size_t i = 0; i < mesta_ustanovki.size(); ++i) {
    hw::GameObject* m = mesta_ustanovki[i].get();
    if (m && hw::distance_xy(poz(*obj), poz(*m)) < kNa_meste) {
      start_pos = m;
      *flag = static_cast<int32_t>(i) + 1;
      break;
    }
  }
  if (!ryadom()) return;
  // A player another script holds (seated in the skull by the sockets) stays held.
  if (!player_locked(*AgScr, Lock::Moves)) {
    lock_player(*AgScr, Lock::Moves);
    zamorozil_ = true;
  }
  if (hw::GameObject* s = svet_of(obj)) s->set_active(false);
}

void Gol_L3_1_5::L0_L1_Drag(hw::GameObject* obj) {
  if (!flag_of(obj) || !ryadom()) return;
  move_to_pointer(engine(), *obj, 0.0f);
}

void Gol_L3_1_5::L0_L1_End_Drag(hw::GameObject* obj) {
  int32_t* flag = flag_of(obj);
  if (!flag || !ryadom()) return;
  if (myFx) myFx->play_one_shot(Zvuk);
  otpustit();
  const hw::Vec3 p = poz(*obj);
  for (size_t i = 0; i < mesta_ustanovki.size(); ++i) {
    hw::GameObject* m = mesta_ustanovki[i].get();
    if (!m) continue;
    const float d = hw::distance_xy(p, poz(*m));
    if (d >= kPritagivanie) continue;
    // start_pos moves to each better socket in turn, so later ones must beat the best so far. Let
    // go 0.5 from its start, with free sockets 0.4 and 0.2 away inside kPritagivanie, the lamp
    // takes the first and then the second. If none qualifies, start_pos is still the old socket
    // and the lamp returns there.
    if (start_pos && d >= hw::distance_xy(p, poz(*start_pos))) continue;
    // Only the other lamp can take a socket: the held one may be let go right on it.
    const hw::GameObject* drugaya = obj == l0.get() ? l1.get() : l0.get();
    if (stoit_na(drugaya, *m, kNa_meste)) continue;
    start_pos = m;
    *flag = static_cast<int32_t>(i) + 1;
  }
  if (start_pos) {
    const hw::Vec3 q = poz(*start_pos);
    obj->transform().set_position({q.x, q.y, 0.0f});
  }
  // Turns back on the light that L0_L1_Point_Down switched off when the lamp was picked up.
  if (hw::GameObject* s = svet_of(obj)) s->set_active(true);
  obnovit_panel();
}

// Covers a press without a drag: the lamp has not moved, so only the player and the light are
// restored.
void Gol_L3_1_5::L0_L1_Point_Up(hw::GameObject* obj) {
  if (!flag_of(obj) || !ryadom()) return;
  otpustit();
  if (hw::GameObject* s = svet_of(obj)) s->set_active(true);
}

// clang-format off
HW_SCRIPT(Mesto_magnit,
    MESTA_LAMP_POLYA HW_FINDS("Inventar") HW_FINDS("Molnia_beg") HW_FINDS("Gol_level_3_1_4"))
HW_SCRIPT(Gol_L3_1_5,
    MESTA_LAMP_POLYA HW_FIELD(lampa_0) HW_FIELD(lampa_1) HW_FIELD(l0_light_2D)
    HW_FIELD(l1_light_2D) HW_FIELD(mesta_ustanovki) HW_FIELD(AgScr) HW_FIELD(start_pos)
    HW_METHOD(L0_L1_Point_Down) HW_METHOD(L0_L1_Drag) HW_METHOD(L0_L1_End_Drag)
    HW_METHOD(L0_L1_Point_Up)
    HW_FINDS("Inventar") HW_FINDS("Molnia_beg") HW_FINDS("Player")
    HW_FINDS("Gol_level_3_1_4"))
// clang-format on
