/*
 * Moves the game's progress between Game_data and save files through one table of field links.
 * Saving takes a snapshot, turns it into values in table order, encodes them against the
 * registered layout and replaces the file; loading decodes into a blank record, which
 * copy_to_game_data can then put back. The layout is compared with the table before its first use,
 * so the two cannot disagree silently. The slot functions build their paths through a name check,
 * so a bad name throws before a file is touched.
 */
#include "game/Scripts/Menu/Save_data.h"

#include <stdexcept>

#include "engine/io/atomic_file.h"
#include "engine/io/png.h"
#include "engine/io/save_records.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Save_record.h"

namespace {

// A save file is under 2 KB; anything far larger is not one.
constexpr size_t kMaxSaveBytes = 1u << 20;

// The comma expression makes a bool out of the call, so the registration can run as the
// initialiser of a namespace-scope constant.
const bool kRegistered = (hw::register_save_record("Save_data", "Game_data"), true);

// One token gives the stored name, the member and the static field, so a row cannot pair different
// names; entry() does not compile when the two types differ.
#define HW_SAVE_FIELD(f) Save_record_fields<Save_data>::entry(#f, &Save_data::f, &Game_data::f)
// The order of the rows is the order of the values in the file. A new field needs its row at the
// place it has in the registered layout, or check() throws.
const Save_record_fields<Save_data>& fields() {
  static const Save_record_fields<Save_data> table({
      HW_SAVE_FIELD(Scene),
      HW_SAVE_FIELD(Gde_poyavitca),
      HW_SAVE_FIELD(Inventar_spisok_N),
      HW_SAVE_FIELD(Fon_music_time),
      HW_SAVE_FIELD(L1_pervyi_zapusk),
      HW_SAVE_FIELD(L1_Gol_1),
      HW_SAVE_FIELD(L1_Gol_2_rychag),
      HW_SAVE_FIELD(L1_Gol_2_X),
      HW_SAVE_FIELD(L1_Gol_2_Y),
      HW_SAVE_FIELD(L1_Gol_3_OK),
      HW_SAVE_FIELD(L1_Gol_4_probka_vykl),
      HW_SAVE_FIELD(L1_Gol_4_probka_na_dush_vkl),
      HW_SAVE_FIELD(L1_Gol_4_kran_na_dush_vkl),
      HW_SAVE_FIELD(L1_Gol_4_kran_na_dush_slom),
      HW_SAVE_FIELD(L1_Gol_4_kran_open),
      HW_SAVE_FIELD(L1_Gol_4_schkaf_open),
      HW_SAVE_FIELD(L1_Gol_4_Chert_1_etap),
      HW_SAVE_FIELD(L1_Gol_4_kran_vykl),
      HW_SAVE_FIELD(L1_pervyi_zapusk_1_2),
      HW_SAVE_FIELD(L1_pervyi_zapusk_1_3),
      HW_SAVE_FIELD(L1_pervyi_zapusk_1_4),
      HW_SAVE_FIELD(L1_knopka_1_vkl),
      HW_SAVE_FIELD(L1_knopka_2_vkl),
      HW_SAVE_FIELD(L1_knopka_3_vkl),
      HW_SAVE_FIELD(L1_knopka_4_vkl),
      HW_SAVE_FIELD(L1_Monitor_razbit),
      HW_SAVE_FIELD(L1_Pers_1_prikuril),
      HW_SAVE_FIELD(L2_pervyi_zapusk),
      HW_SAVE_FIELD(L2_Gol_1_OK),
      HW_SAVE_FIELD(L2_Gol_2_OK),
      HW_SAVE_FIELD(L2_Gol_3_OK),
      HW_SAVE_FIELD(L2_Gol_4_OK),
      HW_SAVE_FIELD(L2_Konteiner_v_greifere),
      HW_SAVE_FIELD(L2_Dvig),
      HW_SAVE_FIELD(L2_Kreslo),
      HW_SAVE_FIELD(L2_Bak),
      HW_SAVE_FIELD(L2_Rul),
      HW_SAVE_FIELD(L2_Gol_vesy_OK),
      HW_SAVE_FIELD(L2_Gol_5_OK),
      HW_SAVE_FIELD(L2_Gol_6_OK),
      HW_SAVE_FIELD(L2_kluch_vykl),
      HW_SAVE_FIELD(L2_kluch_v_avto),
      HW_SAVE_FIELD(L3_pervyi_zapusk),
      HW_SAVE_FIELD(L3_Gol_1_OK),
      HW_SAVE_FIELD(L3_Gol_2_OK),
      HW_SAVE_FIELD(L3_Gol_3_OK),
      HW_SAVE_FIELD(L3_Gol_4_OK),
      HW_SAVE_FIELD(L3_perchatka_snyta),
      HW_SAVE_FIELD(L3_skrutka_on),
      HW_SAVE_FIELD(L3_Chert_zahvachen),
      HW_SAVE_FIELD(L3_Lampa_0_vykl),
      HW_SAVE_FIELD(L3_Lampa_1_vykl),
      HW_SAVE_FIELD(L3_L_0_mesto_ustanovki),
      HW_SAVE_FIELD(L3_L_1_mesto_ustanovki),
      HW_SAVE_FIELD(L4_pervyi_zapusk),
      HW_SAVE_FIELD(L4_Gol_0_OK),
      HW_SAVE_FIELD(L4_Labirint_OK),
  });
  return table;
}
#undef HW_SAVE_FIELD

}  // namespace

Save_data::Save_data() { fields().snapshot(*this); }

// The lambda runs once, on first use. If it throws, the static stays uninitialised and the next
// call tries again, so a mismatch stops later reads and writes too, not just the first.
const hw::RecordLayout& Save_data::layout() {
  static const hw::RecordLayout& checked = []() -> const hw::RecordLayout& {
    (void)kRegistered;
    const hw::RecordLayout* l = hw::save_record_layout("Save_data");
    if (!l) throw std::logic_error("Save_data is not registered");
    fields().check(*l);
    return *l;
  }();
  return checked;
}

// The values carry positions but no names; they fit the layout because check() has compared order
// and kinds.
std::vector<uint8_t> Save_data::to_bytes() const {
  const auto values = fields().values(*this);
  return hw::write_record(layout(), values);
}

Save_data Save_data::from_bytes(std::span<const uint8_t> bytes, std::string_view source) {
  auto contents = hw::read_record(bytes, layout(), source);
  // The default constructor would copy the running game into the record, so the Blank one is used
  // and the members hold their defaults until set_values fills them.
  Save_data s{Blank{}};
  // Takes each value by index with std::get of the member's type, so this relies on the order and
  // kinds that layout() has checked.
  fields().set_values(s, contents.values);
  return s;
}

Save_data Save_data::read_file(const std::string& path) {
  return from_bytes(hw::read_whole_file(path, kMaxSaveBytes), path);
}

void Save_data::write_file(const std::string& path) const {
  hw::write_file_atomic(path, to_bytes());
}

void Save_data::copy_to_game_data() const { fields().restore(*this); }

// ---- save slots ----

std::string Save_data::slot_name_problem(std::string_view slot) {
  if (slot.empty()) return "a slot needs a name";
  // size() counts bytes: a Cyrillic letter takes two in UTF-8, so a name of such letters ends at
  // 100.
  if (slot.size() > 200) return "a slot name is at most 200 bytes";
  // The bytes must be unsigned: where plain char is signed, UTF-8 bytes from 0x80 up would be
  // negative, fall below 0x20 and be refused as control characters.
  for (unsigned char c : slot) {
    if (c == '/' || c == '\\') return "a slot name cannot hold '/' or '\\'";
    if (c < 0x20 || c == 0x7F) return "a slot name cannot hold control characters";
  }
  if (slot.find("..") != std::string_view::npos) return "a slot name cannot hold \"..\"";
  if (slot == "sound_levels") return "the slot \"sound_levels\" would be the settings file";
  return {};
}

namespace {
// Turns the reason into an exception for the path builders; a caller that wants to show the reason
// can ask slot_name_problem directly.
void check_slot(std::string_view slot) {
  const std::string problem = Save_data::slot_name_problem(slot);
  if (!problem.empty())
    throw std::invalid_argument("save slot \"" + std::string(slot) + "\": " + problem);
}
}  // namespace

std::string Save_data::slot_file(const std::string& data_dir, std::string_view slot) {
  check_slot(slot);
  return data_dir + "/save " + std::string(slot) + ".txt";
}

std::string Save_data::screenshot_file(const std::string& data_dir, std::string_view slot) {
  check_slot(slot);
  return data_dir + "/Screenshot_" + std::string(slot) + ".png";
}

// A bad name throws here as well, so false means that a well-named slot has no file.
bool Save_data::slot_exists(const std::string& data_dir, std::string_view slot) {
  return hw::file_exists(slot_file(data_dir, slot));
}

void Save_data::save_slot(const std::string& data_dir, std::string_view slot) {
  Save_data().write_file(slot_file(data_dir, slot));
}

void Save_data::load_slot(const std::string& data_dir, std::string_view slot) {
  Game_data::Load_data(slot_file(data_dir, slot));
}

// The picture goes first: if the work stops between the two calls, what is left is a save without
// a picture, which read_screenshot answers with null.
void Save_data::delete_slot(const std::string& data_dir, std::string_view slot) {
  hw::delete_file(screenshot_file(data_dir, slot));
  hw::delete_file(slot_file(data_dir, slot));
}

void Save_data::write_screenshot(const std::string& data_dir, std::string_view slot,
                                 const hw::Texture& picture) {
  hw::write_png_file(picture, screenshot_file(data_dir, slot));
}

hw::TexturePtr Save_data::read_screenshot(const std::string& data_dir, std::string_view slot) {
  const std::string path = screenshot_file(data_dir, slot);
  if (!hw::file_exists(path)) return nullptr;
  // (The pixels are assigned: clang before 16 cannot make an aggregate from parentheses.)
  auto picture = std::make_shared<hw::Texture>();
  // The cast assigns just the pixel part of the texture; its other members stay as make_shared
  // built them.
  static_cast<hw::Pixels&>(*picture) = hw::read_png_file(path, hw::kScreenshotBound);
  return picture;
}
