// How a file record (Save_data, Save_data_sounds) copies the fields of its
// process-wide record (Game_data, Game_data_sounds): one entry per member in
// declaration order, pairing the file record's member with the static field of
// the same name. The same table makes the snapshot, copies a loaded record
// back, and turns the record into file values.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/managed_list.h"
#include "engine/io/nrbf.h"

template <class File>
class Save_record_fields {
 public:
  template <class T>
  struct Pair {
    T File::*member;
    T* field;
  };
  // The alternatives follow hw::MemberKind (and so hw::MemberValue).
  using Link = std::variant<Pair<int32_t>, Pair<bool>, Pair<float>, Pair<hw::IntListRef>>;
  struct Entry {
    const char* name;
    Link link;
  };

  template <class T>
  static Entry entry(const char* name, T File::*member, T* field) {
    return {name, Pair<T>{member, field}};
  }

  explicit Save_record_fields(std::vector<Entry> entries) : entries_(std::move(entries)) {}

  // Every field into the record; the list by reference.
  void snapshot(File& file) const {
    for (const auto& e : entries_) std::visit([&](auto p) { file.*p.member = *p.field; }, e.link);
  }
  // Every member back into the fields; a list is taken over as the record holds
  // it.
  void restore(const File& file) const {
    for (const auto& e : entries_) std::visit([&](auto p) { *p.field = file.*p.member; }, e.link);
  }
  std::vector<hw::MemberValue> values(const File& file) const {
    std::vector<hw::MemberValue> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_)
      std::visit([&](auto p) { out.emplace_back(file.*p.member); }, e.link);
    return out;
  }
  void set_values(File& file, std::vector<hw::MemberValue>& values) const {
    for (size_t i = 0; i < entries_.size(); ++i)
      std::visit(
          [&](auto p) {
            using T = std::remove_reference_t<decltype(file.*p.member)>;
            file.*p.member = std::move(std::get<T>(values[i]));
          },
          entries_[i].link);
  }
  // The table must name the layout's members, in its order, with its kinds.
  void check(const hw::RecordLayout& layout) const {
    bool ok = layout.members.size() == entries_.size();
    for (size_t i = 0; ok && i < entries_.size(); ++i)
      ok = layout.members[i].name == entries_[i].name &&
           static_cast<size_t>(layout.members[i].kind) == entries_[i].link.index();
    if (!ok)
      throw std::logic_error(layout.class_name +
                             ": the copy table does not match the record's fields");
  }

 private:
  std::vector<Entry> entries_;
};
