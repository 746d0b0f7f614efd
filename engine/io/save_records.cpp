/*
 * Maps the class name found in a save file to the layout of its record. Registration stores only
 * names; the first lookup builds the layout from the reflected fields, checks it and caches it.
 */
#include "engine/io/save_records.h"

#include <memory>
#include <stdexcept>

#include "engine/core/reflection.h"

namespace hw {

namespace {

struct Entry {
  std::string file_class;
  std::string record_name;
  std::unique_ptr<RecordLayout> layout;  // built on first use, after static initialisation
};

// A static local exists from its first use, so registration also works from static initialisers,
// whatever their order across files.
std::vector<Entry>& entries() {
  static std::vector<Entry> list;
  return list;
}

MemberKind kind_for(const FieldInfo& f, const std::string& record) {
  switch (f.kind) {
    case FieldKind::Int: return MemberKind::Int;
    case FieldKind::Bool: return MemberKind::Bool;
    case FieldKind::Float: return MemberKind::Float;
    case FieldKind::IntList: return MemberKind::IntList;
    default:
      throw std::logic_error(record + "." + f.name + " is a " + field_kind_name(f.kind) +
                             ", which a save file cannot hold");
  }
}

}  // namespace

// Registering a class again replaces its record and drops the cached layout, which ends the life
// of any pointer save_record_layout gave out for it.
void register_save_record(std::string file_class, std::string record_name) {
  for (auto& e : entries())
    if (e.file_class == file_class) {
      e.record_name = std::move(record_name);
      e.layout.reset();
      return;
    }
  entries().push_back({std::move(file_class), std::move(record_name), nullptr});
}

// Returns null for an unregistered class, but throws when a registered one names no known record.
// The layout has its own allocation, so the pointer survives later growth of the list.
const RecordLayout* save_record_layout(std::string_view file_class) {
  for (auto& e : entries()) {
    if (e.file_class != file_class) continue;
    if (!e.layout) {
      const ClassInfo* record = ClassRegistry::instance().record(e.record_name);
      if (!record)
        throw std::logic_error("save record " + e.file_class + ": no record " + e.record_name);
      auto layout = std::make_unique<RecordLayout>();
      layout->class_name = e.file_class;
      for (const FieldInfo& f : record->fields)
        layout->members.push_back({f.name, kind_for(f, e.record_name)});
      check_layout(*layout);
      e.layout = std::move(layout);
    }
    return e.layout.get();
  }
  return nullptr;
}

std::vector<std::string> save_record_classes() {
  std::vector<std::string> names;
  for (const auto& e : entries()) names.push_back(e.file_class);
  return names;
}

}  // namespace hw
