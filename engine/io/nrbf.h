// MS-NRBF, the binary format of the .NET BinaryFormatter, for the small records
// the game keeps in files: one root class whose members are Int32, Boolean or
// Single values or a generic list of Int32 (List<int>, kept as its backing
// array, count and version).
//
// A file holds, in order: the serialization header (root id 1, header id -1,
// version 1.0); a BinaryLibrary record; the root's ClassWithMembersAndTypes
// record with its values inline, a list member being a MemberReference or an
// ObjectNull; for a present list a SystemClassWithMembersAndTypes record
// (`_items`, `_size`, `_version`) followed by an ArraySinglePrimitive of Int32
// holding the whole capacity; then MessageEnd. The writer produces exactly the
// bytes BinaryFormatter writes for such a record.
//
// The reader is strict: any structure the format does not allow, or that these
// records never hold, is an NrbfError naming the problem and its byte offset,
// before the caller sees any value. Members are matched by name (their order in
// the file is free); a missing, unknown, repeated or wrongly typed member and a
// root class other than the layout's are errors. Any library name is accepted.
// Every length is checked against the bytes left before anything is allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/managed_list.h"

namespace hw {

// A file that is not a valid record; the message says what is wrong and where.
class NrbfError : public std::runtime_error {
 public:
  NrbfError(const std::string& message, size_t offset)
      : std::runtime_error(message), offset_(offset) {}
  // Byte offset in the file at which the problem was found.
  size_t offset() const { return offset_; }

 private:
  size_t offset_;
};

enum class MemberKind { Int, Bool, Float, IntList };
const char* member_kind_name(MemberKind kind);  // "Int32", "Boolean", "Single", "List<Int32>"

struct RecordMember {
  std::string name;
  MemberKind kind = MemberKind::Int;
};

// A record's class name and its members in declaration order. A layout has at
// most one list member (a second object of the same class would need records
// these files never use).
struct RecordLayout {
  std::string class_name;
  std::vector<RecordMember> members;
};

// A member's value; a null list is an absent list. The reader hands over the
// list object it built; the writer writes the list it is given.
using IntListRef = std::shared_ptr<ManagedIntList>;
using MemberValue = std::variant<int32_t, bool, float, IntListRef>;

// The library name every file of this game carries.
inline constexpr std::string_view kLibraryName =
    "GameScripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The class name of the generic Int32 list as the standard class library names
// it.
inline constexpr std::string_view kIntListClassName =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, "
    "Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

// The bytes of a record. `values` follow the layout's members; throws
// std::invalid_argument when their number or kinds do not match.
std::vector<uint8_t> write_record(const RecordLayout& layout, std::span<const MemberValue> values);

struct RecordContents {
  std::string library;              // the library name the file gives
  std::vector<MemberValue> values;  // in the layout's member order
};

// Reads a whole file. `source` (a path) starts every message. Throws NrbfError.
RecordContents read_record(std::span<const uint8_t> bytes, const RecordLayout& layout,
                           std::string_view source);

// The root class name of a file, read from its first records only (to pick the
// layout).
std::string root_class_name(std::span<const uint8_t> bytes, std::string_view source);

// Throws std::invalid_argument when a layout breaks the rules above (no class
// name, an empty or repeated member name, more than one list).
void check_layout(const RecordLayout& layout);

}  // namespace hw
