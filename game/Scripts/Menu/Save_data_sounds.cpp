/*
 * Converts the settings between three forms: the static fields of Game_data_sounds, a
 * Save_data_sounds object and the bytes of the settings file. One table, fields(), drives the
 * snapshot, the copy back and the conversion to and from file values. Writing goes from a snapshot
 * through to_bytes() to an atomic file replacement. Reading goes through from_bytes() to a
 * separate record, which reaches the live settings when copy_to_game_data_sounds() is called.
 */
#include "game/Scripts/Menu/Save_data_sounds.h"

#include <stdexcept>

#include "engine/io/atomic_file.h"
#include "engine/io/save_records.h"
#include "game/Scripts/Menu/Game_data_sounds.h"
#include "game/Scripts/Menu/Save_record.h"

namespace {

constexpr size_t kMaxSettingsBytes = 1u << 20;

// Registration runs during static initialisation, so a static initialiser elsewhere that calls
// layout() may come too early and get the logic_error.
const bool kRegistered = (hw::register_save_record("Save_data_sounds", "Game_data_sounds"), true);

#define HW_SAVE_FIELD(f) \
  Save_record_fields<Save_data_sounds>::entry(#f, &Save_data_sounds::f, &Game_data_sounds::f)
const Save_record_fields<Save_data_sounds>& fields() {
  // values() and set_values() work by position, so the order here must follow the layout's;
  // check() enforces it.
  static const Save_record_fields<Save_data_sounds> table({
      HW_SAVE_FIELD(Sound_level),
      HW_SAVE_FIELD(Music_level),
      HW_SAVE_FIELD(Light_level),
      HW_SAVE_FIELD(Sound_level_off),
      HW_SAVE_FIELD(Music_level_off),
      HW_SAVE_FIELD(Full_Screen_off),
      HW_SAVE_FIELD(Screen_Width_Auto),
      HW_SAVE_FIELD(Screen_Height_Auto),
      HW_SAVE_FIELD(Screen_N_dropdown),
      HW_SAVE_FIELD(Poslednia_scena),
      HW_SAVE_FIELD(Pokazanna_scena),
  });
  return table;
}
#undef HW_SAVE_FIELD

}  // namespace

Save_data_sounds::Save_data_sounds() { fields().snapshot(*this); }

const hw::RecordLayout& Save_data_sounds::layout() {
  // The lambda runs once; if it throws, the static stays uninitialised and the next call tries
  // again.
  static const hw::RecordLayout& checked = []() -> const hw::RecordLayout& {
    (void)kRegistered;
    const hw::RecordLayout* l = hw::save_record_layout("Save_data_sounds");
    if (!l) throw std::logic_error("Save_data_sounds is not registered");
    fields().check(*l);
    return *l;
  }();
  return checked;
}

std::vector<uint8_t> Save_data_sounds::to_bytes() const {
  const auto values = fields().values(*this);
  return hw::write_record(layout(), values);
}

Save_data_sounds Save_data_sounds::from_bytes(std::span<const uint8_t> bytes,
                                              std::string_view source) {
  auto contents = hw::read_record(bytes, layout(), source);
  // Blank skips the snapshot of the live settings; every member is then filled from the file.
  Save_data_sounds s{Blank{}};
  fields().set_values(s, contents.values);
  return s;
}

Save_data_sounds Save_data_sounds::read_file(const std::string& path) {
  return from_bytes(hw::read_whole_file(path, kMaxSettingsBytes), path);
}

void Save_data_sounds::write_file(const std::string& path) const {
  hw::write_file_atomic(path, to_bytes());
}

void Save_data_sounds::copy_to_game_data_sounds() const { fields().restore(*this); }

std::string Save_data_sounds::settings_file(const std::string& data_dir) {
  return data_dir + "/save sound_levels.txt";
}

void Save_data_sounds::write_settings(const std::string& data_dir) {
  Save_data_sounds().write_file(settings_file(data_dir));
}

void Save_data_sounds::read_settings(const std::string& data_dir) {
  Game_data_sounds::Load_data(settings_file(data_dir));
}
