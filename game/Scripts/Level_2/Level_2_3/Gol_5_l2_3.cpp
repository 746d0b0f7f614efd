/*
 * Runs the scales puzzle: it fills the shelves with containers, picks a heavy one per shelf, and
 * handles shelf handles, dragging and weighing. Slots 0 to 7 are on the scales and the rest on the
 * shelves; where a container lies is worked out from its distance to the slots, not stored. A drag
 * goes through point down, begin, drag and end, sharing Konteiner_nach_pos_nomer as the slot to
 * return to. Weighing takes a snapshot of the scales, and coroutines then move the pans and keep
 * the containers on them. Blokirovka holds off input during these moves.
 */
#include "game/Scripts/Level_2/Level_2_3/Gol_5_l2_3.h"

#include <string>

#include "engine/core/engine.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_2/Kran_most_obshchee.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kSpeed = 3.0f;
constexpr int32_t kZaryadov = 8;
constexpr int32_t kVes = 2;
constexpr int32_t kTyazhelee = 1;
constexpr float kNaSlote = 0.1f;       // a container this close to a slot lies on it
constexpr float kVSlote = 0.2f;        // ...for the draw orders and for an occupied slot
constexpr float kPritiagivaet = 0.4f;  // a dragged container this close to a slot snaps in
constexpr float kSdvinut = 0.5f;       // a container pressed on moves freely past this
constexpr float kNaUrovne = 0.05f;
constexpr float kShagChashi = 0.02f;
constexpr float kBlokSnap = 0.5f;
constexpr float kBlokVesy = 2.0f;
constexpr float kBlokPolka = 1.2f;
constexpr float kVyhod = 0.5f;
constexpr float kVzveshivanie = 2.0f;
constexpr int32_t kTashchitsy = -30;
constexpr int32_t kVstal_v_budke = 3;
constexpr size_t kNomerPolkiVImeni = 6;  // "Polka_N": the shelf's digit
}  // namespace

void Gol_5_l2_3::on_start() {
  speed = kSpeed;
  Blokirovka = false;
  Blokirovka_begin_drag = false;
  anim = game_object().get_component<hw::Animator>();
  Polka_otkryta.insert(Polka_otkryta.end(), kPolok, false);
  if (Konteinery_na_vesah.size() < kSlotov_na_vesah)
    Konteinery_na_vesah.resize(kSlotov_na_vesah, kPustoi_slot);
  // Container k is created at slot k + 8, so its number fixes both its home slot and its shelf:
  // container 19 belongs to slot 27 on shelf 2. A null entry is stored when the slot is missing,
  // because skipping it would shift every later number.
  for (size_t s = kSlotov_na_vesah; s < kSlotov; ++s) {
    hw::GameObject* slot = Slot(s);
    hw::GameObject* c =
        slot ? engine().instantiate(Element_Konteiner, slot->transform().position(), slot)
             : nullptr;
    Konteiner.emplace_back(c);
    if (c) Order_vse(*c, Order_slota(s));
  }
  hw::Random& r = engine().random();
  for (size_t g = 0; g < kPolok; ++g) {
    const int lo = static_cast<int>(g * kVPolke);
    // Entries are pushed in shelf order, which Tyazhelyi relies on when it looks up entry k /
    // kVPolke.
    Nomer_true_konteiner.push_back(r.range(lo, lo + static_cast<int>(kVPolke)));
  }
  Zaryd = kZaryadov;
  knopka_vesy_nazhata = false;
}

// On the scales the order falls with the slot number, from -60 to -67; on the shelves it rises.
// Shelves 0 and 1 both use -52 to -45, and shelves 2 and 3 both use -62 to -55.
int32_t Gol_5_l2_3::Order_slota(size_t s) {
  const int32_t n = static_cast<int32_t>(s);
  if (s < kSlotov_na_vesah) return -60 - n;
  if (s < 16) return n - 60;
  if (s < 24) return n - 68;
  if (s < 32) return n - 86;
  return n - 94;
}

// Container 19 is heavy only if entry 19 / 8 = 2 of the list is 19. A number beyond the shelves
// gives false.
bool Gol_5_l2_3::Tyazhelyi(size_t k) const {
  const size_t g = k / kVPolke;
  return g < Nomer_true_konteiner.size() && Nomer_true_konteiner[g] == static_cast<int32_t>(k);
}

int32_t Gol_5_l2_3::Nomer(const hw::GameObject* container) const {
  if (!container) return -1;
  for (size_t k = 0; k < Konteiner.size(); ++k)
    if (Konteiner[k].get() == container) return static_cast<int32_t>(k);
  return -1;
}

hw::GameObject* Gol_5_l2_3::Slot(size_t s) const {
  return s < Tochka_vesy.size() ? Tochka_vesy[s].get() : nullptr;
}

// A missing object is never near anything, so the loops can pass empty slots and absent containers
// without testing them first.
bool Gol_5_l2_3::Ryadom(const hw::GameObject* a, const hw::GameObject* b, float d) const {
  return a && b && hw::distance_xy(a->transform().position(), b->transform().position()) < d;
}

void Gol_5_l2_3::Na_slot(hw::GameObject* container, size_t s) {
  hw::GameObject* slot = Slot(s);
  if (container && slot) container->transform().set_position(slot->transform().position());
}

// ---- locks -----------------------------------------------------------------------------

void Gol_5_l2_3::Blokirovka_time(float t) {
  Blokirovka = true;
  invoke(&Gol_5_l2_3::Zaderzhka_Blokirovka_false, t);
}

void Gol_5_l2_3::Zaderzhka_Blokirovka_false() { Blokirovka = false; }

void Gol_5_l2_3::Vyhod_na_level_2_2() {
  Game_data::Gde_poyavitca = kVstal_v_budke;
  engine().load_scene(Scenes::kLevel2Second);
}

// ---- shelves ---------------------------------------------------------------------------

void Gol_5_l2_3::Polka_otktytie(hw::GameObject* handle) {
  if (Blokirovka || !handle) return;
  const std::string& imya = handle->name();
  // A name of six characters or fewer has no digit to read at that index.
  if (imya.size() <= kNomerPolkiVImeni) return;
  // "Polka_2" gives '2' - '0' = 2. A character that is not a shelf digit falls outside the range
  // and is refused by the next test.
  const int k = imya[kNomerPolkiVImeni] - '0';
  if (k < 0 || k >= static_cast<int>(kPolok) || Polka_otkryta.size() < kPolok) return;
  if (myFx) myFx->play_one_shot(Zvuk);
  if (Game_data::L2_Konteiner_v_greifere > kran::kKonteiner) Blokirovka_time(kBlokPolka);
  if (Polka_otkryta[k]) {
    if (anim) anim->play("Gol_5_l2_3_" + imya + "_minus");
    // Closing a shelf sends every container home, those on the scales and those of other shelves
    // included.
    Ishodnoe_polozhenie_konteiner();
    Polka_otkryta[k] = false;
  } else {
    if (anim) anim->play("Gol_5_l2_3_" + imya);
    Polka_otkryta[k] = true;
  }
  // Keeps at most one shelf open, which Proverka_dostupa_konteinera depends on. Pressing shelf 0
  // while shelf 2 is open opens 0, then closes 2 and sends the containers home; with no other
  // shelf open, the containers on the scales stay there.
  for (size_t j = 0; j < kPolok; ++j) {
    if (static_cast<int>(j) == k || !Polka_otkryta[j]) continue;
    if (anim) anim->play("Gol_5_l2_3_Polka_" + std::to_string(j) + "_minus");
    Ishodnoe_polozhenie_konteiner();
    Polka_otkryta[j] = false;
  }
  // Read after both changes above, so the highlights match the final state of the shelves.
  for (size_t j = 0; j < kPolok && j < Konteiner_podsvetka.size(); ++j)
    hw::set_active(Konteiner_podsvetka[j].get(), Polka_otkryta[j]);
  // Any accepted handle press levels the pans, which clears the result of the last weighing from
  // view.
  Chasha_k(Chasha_lev.get(), Tochka_null.get());
  Chasha_k(Chasha_pra.get(), Tochka_null.get());
}

void Gol_5_l2_3::Ishodnoe_polozhenie_konteiner() {
  for (size_t k = 0; k < Konteiner.size(); ++k) Na_slot(Konteiner[k].get(), k + kSlotov_na_vesah);
}

// Gives each container the order of the slot it is near. Closed shelves are passed over, so
// containers there keep the order they had.
void Gol_5_l2_3::Vyravnivanie_po_orderu() {
  for (size_t s = 0; s < kSlotov_na_vesah; ++s)
    for (auto& c : Konteiner)
      if (Ryadom(c.get(), Slot(s), kVSlote)) Order_vse(*c, Order_slota(s));
  for (size_t p = 0; p < kPolok && p < Polka_otkryta.size(); ++p) {
    if (!Polka_otkryta[p]) continue;
    const size_t pervyi = kSlotov_na_vesah + p * kVPolke;
    for (size_t s = pervyi; s < pervyi + kVPolke; ++s)
      for (auto& c : Konteiner)
        if (Ryadom(c.get(), Slot(s), kVSlote)) Order_vse(*c, Order_slota(s));
  }
}

// ---- dragging --------------------------------------------------------------------------

bool Gol_5_l2_3::Proverka_dostupa_konteinera() const {
  if (Polka_otkryta.size() < kPolok) return false;
  const bool otkryta = Polka_otkryta[0] || Polka_otkryta[1] || Polka_otkryta[2] || Polka_otkryta[3];
  if (!otkryta) return false;
  const int32_t n = Konteiner_nach_pos_nomer;
  // A container on the scales can be moved whichever shelf is open, but not when all are closed.
  if (n <= 7) return true;
  // Each test refuses slots outside its open shelf: with shelf 1 open, slot 18 passes and slot 10
  // does not. Shelf 0 needs no lower bound, as slots up to 7 have already returned.
  if (Polka_otkryta[0] && n > 15) return false;
  if (Polka_otkryta[1] && (n < 16 || n > 23)) return false;
  if (Polka_otkryta[2] && (n < 24 || n > 31)) return false;
  if (Polka_otkryta[3] && (n < 32 || n > 39)) return false;
  return true;
}

void Gol_5_l2_3::Konteiner_point_down() { Blokirovka_begin_drag = true; }

void Gol_5_l2_3::Konteiner_begin_drag(hw::GameObject* container) {
  if (!container) return;
  // Must run before the access check, which judges the slot number found here.
  for (size_t s = 0; s < kSlotov; ++s) {
    if (Ryadom(container, Slot(s), kNaSlote)) {
      Konteiner_nach_pos_nomer = static_cast<int32_t>(s);
      break;
    }
  }
  // -30 is above the highest slot order, -45, so the dragged container is drawn over all the
  // resting ones.
  if (Proverka_dostupa_konteinera()) Order_vse(*container, kTashchitsy);
}

void Gol_5_l2_3::Konteiner_drag(hw::GameObject* container) {
  if (!container || Game_data::L2_Gol_vesy_OK || Blokirovka || !Proverka_dostupa_konteinera())
    return;
  hw::Vec3 p = engine().screen_to_world(engine().input().pointer);
  p.z = 0.0f;
  container->transform().set_position(p);
  // Right after the press the container is still within 0.4 of its own slot and would snap
  // straight back. Snapping therefore stays off until it has been pulled 0.5 away, and begins with
  // the drag call after that.
  if (Blokirovka_begin_drag) {
    hw::GameObject* nach = Slot(static_cast<size_t>(Konteiner_nach_pos_nomer));
    if (nach && !Ryadom(container, nach, kSdvinut)) Blokirovka_begin_drag = false;
    return;
  }
  for (size_t s = 0; s < kSlotov; ++s) {
    hw::GameObject* slot = Slot(s);
    if (!Ryadom(container, slot, kPritiagivaet)) continue;
    bool zanyat = false;
    for (auto& drugoi : Konteiner)
      if (drugoi.get() != container && Ryadom(drugoi.get(), slot, kVSlote)) zanyat = true;
    // A slot with another container within 0.2 is taken: nothing snaps in this call, and the
    // container keeps following the pointer.
    if (zanyat) break;
    if (myFx) myFx->play_one_shot(Zvuk_2);
    // The lock makes the test at the top refuse further drag calls for 0.5 s, so the pointer does
    // not pull the container off the slot it has just reached.
    Blokirovka_time(kBlokSnap);
    Na_slot(container, s);
    // From here on this is the slot to return to, so letting go leaves the container where it
    // snapped.
    Konteiner_nach_pos_nomer = static_cast<int32_t>(s);
    Vyravnivanie_po_orderu();
  }
}

void Gol_5_l2_3::Konteiner_end_grag(hw::GameObject* container) {
  if (!container || !Proverka_dostupa_konteinera()) return;
  // A release away from a free slot puts the container back on the last slot it held.
  Na_slot(container, static_cast<size_t>(Konteiner_nach_pos_nomer));
  Vyravnivanie_po_orderu();
}

// ---- weighing --------------------------------------------------------------------------

void Gol_5_l2_3::Kakie_konteinery_na_vesah() {
  if (Konteinery_na_vesah.size() < kSlotov_na_vesah)
    Konteinery_na_vesah.resize(kSlotov_na_vesah, kPustoi_slot);
  // Rebuilds the whole record, clearing each slot first, so containers taken off since the last
  // weighing leave no trace.
  for (size_t s = 0; s < kSlotov_na_vesah; ++s) {
    Konteinery_na_vesah[s] = kPustoi_slot;
    for (size_t k = 0; k < Konteiner.size(); ++k)
      if (Ryadom(Konteiner[k].get(), Slot(s), kNaSlote))
        Konteinery_na_vesah[s] = static_cast<int32_t>(k);
  }
}

// Places the recorded containers at their slots' present positions without measuring distance, so
// they cannot be lost while the pans move.
void Gol_5_l2_3::Zapisannye_na_slotah() {
  for (size_t s = 0; s < kSlotov_na_vesah && s < Konteinery_na_vesah.size(); ++s) {
    const int32_t k = Konteinery_na_vesah[s];
    if (k >= 0 && static_cast<size_t>(k) < Konteiner.size()) Na_slot(Konteiner[k].get(), s);
  }
}

void Gol_5_l2_3::Knopka_vesy(hw::GameObject* button) {
  if (Game_data::L2_Gol_vesy_OK || Blokirovka) return;
  Blokirovka_time(kBlokVesy);
  // The snapshot is taken before any pan moves, while the containers still lie on their slots.
  Kakie_konteinery_na_vesah();
  kran::Vid(button, Sr_vesy_on.get());
  Zaryd -= 1;
  // Eight charges: the first press leaves 7 and puts out lamp 7, the eighth leaves 0 and puts out
  // lamp 0. The ninth gives -1, weighs nothing and leaves for scene 8 after 0.5 s, before the 2 s
  // lock runs out.
  if (Zaryd < 0) {
    Blokirovka = true;
    if (myFx) myFx->play_one_shot(Zvuk_4);
    invoke(&Gol_5_l2_3::Vyhod_na_level_2_2, kVyhod);
    return;
  }
  // Set before the pan routines start, so from their first step they hold the containers by the
  // snapshot.
  knopka_vesy_nazhata = true;
  if (static_cast<size_t>(Zaryd) < Lampa_zaryd.size())
    kran::Vid(Lampa_zaryd[Zaryd].get(), Sr_zaryd_off.get());
  start_routine(Knopka_vesy_up(button));
  if (myFx) myFx->play_one_shot(Zvuk_3);

  Lev_chasha_summa = 0;
  Pra_chasha_summa = 0;
  for (size_t s = 0; s < kSlotov_na_vesah; ++s) {
    for (size_t k = 0; k < Konteiner.size(); ++k) {
      if (!Ryadom(Konteiner[k].get(), Slot(s), kNaSlote)) continue;
      // An ordinary container weighs 2 and a heavy one 3; slots 0 to 3 count for the left pan and
      // 4 to 7 for the right. Four against four with the heavy one on the left gives 9 to 8, and
      // the left pan sinks. Two ordinary ones (4) still outweigh a single heavy one (3), so
      // unequal numbers mislead.
      const int32_t ves = kVes + (Tyazhelyi(k) ? kTyazhelee : 0);
      (s < 4 ? Lev_chasha_summa : Pra_chasha_summa) += ves;
    }
  }
  if (Lev_chasha_summa > Pra_chasha_summa) {
    Chasha_k(Chasha_lev.get(), Tochka_niz.get());
    Chasha_k(Chasha_pra.get(), Tochka_verh.get());
  } else if (Lev_chasha_summa < Pra_chasha_summa) {
    Chasha_k(Chasha_lev.get(), Tochka_verh.get());
    Chasha_k(Chasha_pra.get(), Tochka_niz.get());
  } else {
    // Equal sums level the pans, and two empty pans count as equal.
    Chasha_k(Chasha_lev.get(), Tochka_null.get());
    Chasha_k(Chasha_pra.get(), Tochka_null.get());
  }
}

hw::Routine Gol_5_l2_3::Knopka_vesy_up(hw::Ref<hw::GameObject> button) {
  co_await hw::wait_seconds(kVzveshivanie);
  kran::Vid(button.get(), Sr_vesy_off.get());
  if (myFx) myFx->play_one_shot(Zvuk_3);
  // One last placement while the snapshot still applies; once the flag below is cleared, the pan
  // routines go by distance again.
  Zapisannye_na_slotah();
  knopka_vesy_nazhata = false;
}

void Gol_5_l2_3::Chasha_k(hw::GameObject* pan, hw::GameObject* level) {
  if (pan && level) start_routine(Otobrazhenie_urovny(pan, level));
}

hw::Routine Gol_5_l2_3::Otobrazhenie_urovny(hw::Ref<hw::GameObject> pan,
                                            hw::Ref<hw::GameObject> level) {
  // The references are tested again after every wait, so the routine ends if the pan or the level
  // object goes away in between.
  while (pan && level) {
    // The target keeps the pan's own x and takes only the height of the level object.
    const hw::Vec3 cel(pan->transform().position().x, level->transform().position().y, 0.0f);
    const hw::Vec3 p =
        hw::move_towards(pan->transform().position(), cel, speed * engine().delta_time());
    pan->transform().set_position(p);
    // During a weighing the snapshot decides, since a step may carry a slot further than 0.1 from
    // its container. At other times distance decides, so a container that is being dragged away is
    // not pulled back to the scales.
    if (knopka_vesy_nazhata) {
      Zapisannye_na_slotah();
    } else {
      for (size_t s = 0; s < kSlotov_na_vesah; ++s)
        for (auto& c : Konteiner)
          if (Ryadom(c.get(), Slot(s), kNaSlote)) Na_slot(c.get(), s);
    }
    if (hw::distance_xy(p, cel) < kNaUrovne) {
      // Sets the exact height once the pan is within 0.05, so small remainders do not add up over
      // several weighings.
      pan->transform().set_position(hw::Vec3(p.x, cel.y, 0.0f));
      co_await hw::wait_seconds(kShagChashi);
      // The final adjustment came after the containers were placed, so they are set on their slots
      // once more.
      if (knopka_vesy_nazhata) Zapisannye_na_slotah();
      co_return;
    }
    co_await hw::wait_seconds(kShagChashi);
  }
}

// Starts before the scene's initialiser (Ini_scene_2_3), which reads its state.
// clang-format off
HW_SCRIPT(Gol_5_l2_3, HW_START_ORDER(-1)
    HW_FIELD(anim) HW_FIELD(Polka_otkryta) HW_FIELD(Tochka_vesy) HW_FIELD(Konteinery_na_vesah)
    HW_FIELD(knopka_vesy_nazhata) HW_FIELD(Konteiner) HW_FIELD(Element_Konteiner)
    HW_FIELD(Konteiner_podsvetka) HW_FIELD(Blokirovka) HW_FIELD(Blokirovka_begin_drag)
    HW_FIELD(Konteiner_nach_pos_nomer) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_2)
    HW_FIELD(Zvuk_3) HW_FIELD(Zvuk_4) HW_FIELD(Nomer_true_konteiner) HW_FIELD(Lev_chasha_summa)
    HW_FIELD(Pra_chasha_summa) HW_FIELD(speed) HW_FIELD(Tochka_verh) HW_FIELD(Tochka_null)
    HW_FIELD(Tochka_niz) HW_FIELD(Chasha_lev) HW_FIELD(Chasha_pra) HW_FIELD(Sr_vesy_on)
    HW_FIELD(Sr_vesy_off) HW_FIELD(Sr_zaryd_off) HW_FIELD(Lampa_zaryd) HW_FIELD(Zaryd)
    HW_METHOD(Knopka_vesy) HW_METHOD(Polka_otktytie) HW_METHOD(Konteiner_drag)
    HW_METHOD(Konteiner_begin_drag) HW_METHOD(Konteiner_end_grag) HW_METHOD(Konteiner_point_down)
    HW_METHOD(Vyhod_na_level_2_2) HW_METHOD(Blokirovka_time)
    HW_METHOD(Zaderzhka_Blokirovka_false) HW_METHOD(Ishodnoe_polozhenie_konteiner)
    HW_METHOD(Vyravnivanie_po_orderu) HW_METHOD(Kakie_konteinery_na_vesah))
// clang-format on
