/*
 * Turns a flat byte buffer into typed member values and back. Reading goes through one
 * forward-only Reader: the header and libraries lead to the root's class name, the member
 * descriptions are matched to the layout, the inline values are stored, and the remaining records
 * are collected until the message end. References are resolved only after that, because an object
 * may come later than the record naming it. Names read on the way are views into the caller's
 * buffer, which has to outlive the call. Writing checks the values against the layout first and
 * then appends the same structure through a Writer with fixed object ids.
 */
#include "engine/io/nrbf.h"

#include <bit>
#include <cstring>
#include <optional>
#include <type_traits>

#include "engine/core/printable.h"

namespace hw {

namespace {

// Record types (MS-NRBF RecordTypeEnumeration) and the other enumerations these
// records use.
enum RecordType : uint8_t {
  // Only the records this code reads or writes have an enumerator; record_type_name covers the
  // other numbers for error messages.
  kSerializedStreamHeader = 0,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kArraySinglePrimitive = 15,
};
// Both enums are unscoped with a byte as base, so their values compare directly with bytes from
// the file and go to Writer::u8 without a cast.
enum BinaryType : uint8_t { kPrimitive = 0, kSystemClass = 3, kPrimitiveArray = 7 };
enum PrimitiveType : uint8_t { kBoolean = 1, kInt32 = 8, kSingle = 11 };

// A value's alternative index is its member kind.
static_assert(
    std::is_same_v<std::variant_alternative_t<size_t(MemberKind::Int), MemberValue>, int32_t>);
// write_record compares a variant's index() with the number of the MemberKind, so reordering only
// one of the two has to stop the build here.
static_assert(
    std::is_same_v<std::variant_alternative_t<size_t(MemberKind::Bool), MemberValue>, bool>);
static_assert(
    std::is_same_v<std::variant_alternative_t<size_t(MemberKind::Float), MemberValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<size_t(MemberKind::IntList), MemberValue>,
                             IntListRef>);

// The prefix stops before the assembly name, so the reader accepts the list class whatever library
// version the file gives; only the element type is fixed.
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[System.Int32, ";
// Ids used by the writer alone. The reader takes any positive object ids, as long as the root,
// list and array ids differ and the references agree with them.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kListId = 3;
constexpr int32_t kArrayId = 4;

// The position in the table is the record type number, so the "?" entries for 18 to 20 must stay
// for MethodCall to land on 21. Numbers past the end also give "?", which lets an error message
// take any byte from the file.
const char* record_type_name(uint8_t t) {
  static const char* const kNames[] = {"SerializedStreamHeader",
                                       "ClassWithId",
                                       "SystemClassWithMembers",
                                       "ClassWithMembers",
                                       "SystemClassWithMembersAndTypes",
                                       "ClassWithMembersAndTypes",
                                       "BinaryObjectString",
                                       "BinaryArray",
                                       "MemberPrimitiveTyped",
                                       "MemberReference",
                                       "ObjectNull",
                                       "MessageEnd",
                                       "BinaryLibrary",
                                       "ObjectNullMultiple256",
                                       "ObjectNullMultiple",
                                       "ArraySinglePrimitive",
                                       "ArraySingleObject",
                                       "ArraySingleString",
                                       "?",
                                       "?",
                                       "?",
                                       "MethodCall",
                                       "MethodReturn"};
  return t < std::size(kNames) ? kNames[t] : "?";
}

// Indexed by the type byte like the table above; read_members calls it with bytes it is about to
// refuse, hence the bounds check.
const char* binary_type_name(uint8_t t) {
  static const char* const kNames[] = {"Primitive", "String",      "Object",      "SystemClass",
                                       "Class",     "ObjectArray", "StringArray", "PrimitiveArray"};
  return t < std::size(kNames) ? kNames[t] : "?";
}

// Indexed by the type byte; the "?" at 0 and 4 keep the later names in place, such as Int32 at 8
// and Single at 11.
const char* primitive_type_name(uint8_t t) {
  static const char* const kNames[] = {"?",       "Boolean", "Byte",     "Char",     "?",
                                       "Decimal", "Double",  "Int16",    "Int32",    "Int64",
                                       "SByte",   "Single",  "TimeSpan", "DateTime", "UInt16",
                                       "UInt32",  "UInt64",  "Null",     "String"};
  return t < std::size(kNames) ? kNames[t] : "?";
}

// The size test comes first, so the two substr calls stay in range, and it demands at least one
// character between the prefix and the closing brackets: the prefix has 49 characters, so the
// shortest accepted name has 52.
bool is_int_list_class(std::string_view name) {
  return name.size() > kListPrefix.size() + 2 &&
         name.substr(0, kListPrefix.size()) == kListPrefix && name.substr(name.size() - 2) == "]]";
}

// A name from the file in quotes; bytes that are no text are escaped (printable()).
std::string quoted(std::string_view s) {
  std::string q;
  q.reserve(s.size() + 2);
  q += '"';
  q += printable(s);
  q += '"';
  return q;
}

// ---- reading
// ------------------------------------------------------------------------------

// What a read is for, put into words only when it fails: `text`, then `name` in
// quotes.
struct What {
  // Callers build one of these for each read, so it holds only a pointer and a view and allocates
  // nothing until str() is called. Both must stay valid for the duration of the read. An empty
  // name leaves the text alone in the message.
  const char* text;
  std::string_view name = {};
  std::string str() const {
    return name.empty() ? std::string(text) : std::string(text) + " " + quoted(name);
  }
};

// A cursor over bytes it does not own. Each read checks the remaining length before it touches the
// buffer and then moves pos_ past what it took, so pos_ stays within the buffer and left() cannot
// wrap below zero.
class Reader {
 public:
  Reader(std::span<const uint8_t> bytes, std::string_view source)
      : bytes_(bytes), source_(source) {}

  size_t pos() const { return pos_; }
  size_t left() const { return bytes_.size() - pos_; }

  // The offset goes both into the text and into the exception. Since this does not return, code
  // after a failed check may rely on the condition having held.
  [[noreturn]] void fail(const std::string& what, size_t at) const {
    throw NrbfError(std::string(source_) + ": " + what + " at byte " + std::to_string(at), at);
  }

  // Comparing with left() instead of adding n to pos_ keeps a huge n from overflowing the sum.
  void need(size_t n, const What& what) const {
    if (left() < n) [[unlikely]]
      fail_short(n, what);
  }

  uint8_t u8(const What& what) {
    need(1, what);
    return bytes_[pos_++];
  }

  // The bytes are combined lowest first, so the result depends neither on the host's byte order
  // nor on alignment: 2C 01 00 00 gives 300. Widening to unsigned before the shifts keeps a high
  // top byte from overflowing a signed int.
  int32_t i32(const What& what) {
    need(4, what);
    const uint8_t* p = bytes_.data() + pos_;
    pos_ += 4;
    return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                                uint32_t(p[3]) << 24);
  }

  // A length-prefixed UTF-8 string, as a view into the file; the 7-bit-encoded
  // length takes at most 5 bytes.
  std::string_view str(const What& what) {
    // Remembers where the length starts, so that an oversized length is reported there and not at
    // its last byte.
    const size_t at = pos_;
    uint32_t len = 0;
    // Each byte gives seven bits, lowest group first, and its top bit says that another follows:
    // AC 02 gives 0x2C + (2 << 7) = 300. The fifth byte may hold only three bits and no
    // continuation flag, which both ends the loop and keeps the length within 31 bits.
    for (int i = 0;; ++i) {
      need(1, what);
      const uint8_t b = bytes_[pos_++];
      if (i == 4 && (b & 0xF8))
        fail("the length of " + what.str() + " does not fit in 31 bits", at);
      len |= uint32_t(b & 0x7F) << (7 * i);
      if (!(b & 0x80)) break;
    }
    // The length is checked against the buffer before the view is made. A zero length passes and
    // gives an empty view.
    need(len, what);
    std::string_view s(reinterpret_cast<const char*>(bytes_.data() + pos_), len);
    pos_ += len;
    return s;
  }

  // Kept out of line and marked cold so that the message building does not weigh on the reads,
  // which call need() for every field. The reported offset is the start of the missing field,
  // since need() fails before pos_ moves.
  [[noreturn, gnu::noinline, gnu::cold]] void fail_short(size_t n, const What& what) const {
    fail("the file ends inside " + what.str() + " (" + std::to_string(n) + " bytes needed, " +
             std::to_string(left()) + " left)",
         pos_);
  }

  // Called once the message end has been read; a single extra byte makes the file invalid.
  void expect_end() const {
    if (left() != 0) fail(std::to_string(left()) + " bytes follow the end of the message", pos_);
  }

 private:
  std::span<const uint8_t> bytes_;
  std::string_view source_;
  size_t pos_ = 0;
};

// The member descriptions of a class record: names, binary types and additional
// infos. Names and class names are views into the file.
struct MemberInfo {
  std::string_view name;
  uint8_t binary_type = 0;
  uint8_t primitive = 0;        // Primitive and PrimitiveArray
  std::string_view class_name;  // SystemClass
  size_t at = 0;                // offset of the name
};

// `max` bounds the member count before anything is read, so that matching the
// names stays cheap whatever the file says.
std::vector<MemberInfo> read_members(Reader& r, std::string_view owner, size_t max) {
  // The format stores all names first, then all binary types, then all additional infos, so the
  // descriptions are filled in three passes over the same vector. A count below `max` is let
  // through here; the callers detect what is missing.
  const size_t count_at = r.pos();
  const int32_t count = r.i32({"the member count of", owner});
  if (count < 0 || static_cast<size_t>(count) > max)
    r.fail(quoted(owner) + " has " + std::to_string(count) + " members in the file, " +
               std::to_string(max) + " in the game",
           count_at);
  // Allocated only now that the count is known to lie between 0 and `max`.
  std::vector<MemberInfo> members(static_cast<size_t>(count));
  // Repeated names are found when the names are matched to the layout.
  for (auto& m : members) {
    m.at = r.pos();
    m.name = r.str({"a member name of", owner});
  }
  // Other types must be refused in this pass, before any additional info is read: the next pass
  // knows the form of the info for these three types only and would lose its place in the file.
  for (auto& m : members) {
    const size_t at = r.pos();
    m.binary_type = r.u8({"the binary type of member", m.name});
    if (m.binary_type != kPrimitive && m.binary_type != kSystemClass &&
        m.binary_type != kPrimitiveArray)
      r.fail("member " + quoted(m.name) + " has binary type " + std::to_string(m.binary_type) +
                 " (" + binary_type_name(m.binary_type) + "), which these records do not use",
             at);
  }
  // A system class is followed by its name as a string; the two primitive types are followed by
  // one byte for the element or value type.
  for (auto& m : members) {
    const size_t at = r.pos();
    if (m.binary_type == kSystemClass) {
      m.class_name = r.str({"the class name of member", m.name});
      continue;
    }
    m.primitive = r.u8({"the primitive type of member", m.name});
    if (m.primitive != kBoolean && m.primitive != kInt32 && m.primitive != kSingle)
      r.fail("member " + quoted(m.name) + " has primitive type " + std::to_string(m.primitive) +
                 " (" + primitive_type_name(m.primitive) + "), which these records do not use",
             at);
  }
  return members;
}

// What a member's description in the file says it is, in the layout's terms.
std::optional<MemberKind> kind_in_file(const MemberInfo& m) {
  // An array of primitives gives no kind, although read_members accepts it: only the list's own
  // _items may be one. Comparing the empty result with a layout kind counts as a mismatch.
  if (m.binary_type == kPrimitive) {
    if (m.primitive == kInt32) return MemberKind::Int;
    if (m.primitive == kBoolean) return MemberKind::Bool;
    if (m.primitive == kSingle) return MemberKind::Float;
  }
  if (m.binary_type == kSystemClass && is_int_list_class(m.class_name)) return MemberKind::IntList;
  return std::nullopt;
}

// The last return needs no test because read_members has let through only three binary types, so
// what remains is a primitive array.
std::string describe_in_file(const MemberInfo& m) {
  if (m.binary_type == kPrimitive) return primitive_type_name(m.primitive);
  if (m.binary_type == kSystemClass) return "the class " + quoted(m.class_name);
  return std::string("an array of ") + primitive_type_name(m.primitive);
}

// Takes the first 17 bytes: the type byte and four Int32. The type is tested before anything else,
// so a file of another format is reported as such and not as a wrong version. An empty buffer
// fails at the first read with 1 byte needed and 0 left.
int32_t read_header(Reader& r) {
  const uint8_t type = r.u8({"the serialization header"});
  if (type != kSerializedStreamHeader)
    r.fail("not an MS-NRBF file: the first record is type " + std::to_string(type) +
               ", not the serialization header",
           0);
  const size_t root_at = r.pos();
  const int32_t root_id = r.i32({"the serialization header"});
  r.i32({"the serialization header"});  // header id: -1 when there are no
                                        // headers; unused
  const size_t version_at = r.pos();
  const int32_t major = r.i32({"the serialization header"});
  const int32_t minor = r.i32({"the serialization header"});
  if (major != 1 || minor != 0)
    r.fail("format version " + std::to_string(major) + "." + std::to_string(minor) +
               " (only 1.0 exists)",
           version_at);
  if (root_id <= 0) r.fail("root object id " + std::to_string(root_id), root_at);
  return root_id;
}

// The name is a view into the file, so an entry is valid only as long as the input bytes are.
struct Library {
  int32_t id;
  std::string_view name;
};

// Libraries are few in any real file; a file that defines very many is rejected
// rather than searched.
constexpr size_t kMaxLibraries = 16;

void read_library(Reader& r, std::vector<Library>& libraries) {
  // The caller has already consumed the type byte, so the record started one byte back.
  const size_t at = r.pos() - 1;
  Library lib;
  lib.id = r.i32({"a library record"});
  lib.name = r.str({"a library name"});
  for (const auto& l : libraries)
    if (l.id == lib.id) r.fail("library id " + std::to_string(lib.id) + " is defined twice", at);
  // Tested before the push, so the sixteenth library is accepted and the seventeenth fails.
  if (libraries.size() == kMaxLibraries) r.fail("more than 16 library records", at);
  libraries.push_back(lib);
}

// Reads the header, the libraries before the root and the root record up to its
// class name. Leaves the reader after the name.
std::string_view read_to_root_name(Reader& r, std::vector<Library>& libraries, int32_t& root_id,
                                   size_t& name_at) {
  // Shared by root_class_name and read_record, so both apply the same checks up to the name. The
  // out parameters are set only on the way to a normal return or just before a failure is thrown.
  const int32_t header_root = read_header(r);
  for (;;) {
    const size_t at = r.pos();
    const uint8_t type = r.u8({"the root object's record"});
    if (type == kBinaryLibrary) {
      read_library(r, libraries);
      continue;
    }
    if (type != kClassWithMembersAndTypes)
      r.fail("the root object is a " + std::string(record_type_name(type)) + " record (type " +
                 std::to_string(type) + "), not a class with members and types",
             at);
    const size_t id_at = r.pos();
    root_id = r.i32({"the root object's id"});
    // The header's id is known to be positive, so this equality also rules out a zero or negative
    // root id.
    if (root_id != header_root)
      r.fail("the first object has id " + std::to_string(root_id) + " but the header names " +
                 std::to_string(header_root) + " as the root",
             id_at);
    name_at = r.pos();
    return r.str({"the root object's class name"});
  }
}

// The offsets are kept next to the values because the reference and size checks run after the
// whole file is read, when the Reader's position no longer points at the field at fault.
struct ListObject {
  size_t at = 0;
  int32_t id = 0;
  int32_t items_ref = 0;
  size_t items_ref_at = 0;
  int32_t size = 0;
  size_t size_at = 0;
  int32_t version = 0;
  bool referenced = false;
};

// `items` holds the full backing array, spare capacity included. `referenced` is set once a list
// has claimed the array, and an unclaimed one is an error.
struct ArrayObject {
  size_t at = 0;
  int32_t id = 0;
  std::vector<int32_t> items;
  bool referenced = false;
};

// `at` is the offset of the record's type byte, which the caller has consumed. The list's
// reference and size are only recorded here; read_record checks them against the array later.
ListObject read_list(Reader& r, size_t at) {
  ListObject list;
  list.at = at;
  list.id = r.i32({"the list's object id"});
  const size_t name_at = r.pos();
  const std::string_view name = r.str({"the list's class name"});
  if (!is_int_list_class(name))
    r.fail("the system class " + quoted(name) + " is not a list of Int32", name_at);
  // The limit refuses more than three members and the test below refuses fewer.
  const auto members = read_members(r, "the list", 3);
  if (members.size() != 3)
    r.fail("the list has " + std::to_string(members.size()) +
               " members, not _items, _size and _version",
           at);
  // With exactly three members, none unknown and none repeated, each of the three names must be
  // present, so no separate search for a missing one is needed.
  bool seen[3] = {};
  for (const auto& m : members) {
    const bool items = m.name == "_items";
    const int k = items ? 0 : m.name == "_size" ? 1 : m.name == "_version" ? 2 : -1;
    if (k < 0) r.fail("the list has an unknown member " + quoted(m.name), m.at);
    if (seen[k]) r.fail("the list names member " + quoted(m.name) + " twice", m.at);
    seen[k] = true;
    const bool ok = items ? m.binary_type == kPrimitiveArray && m.primitive == kInt32
                          : m.binary_type == kPrimitive && m.primitive == kInt32;
    if (!ok)
      r.fail("list member " + quoted(m.name) + " is " + describe_in_file(m) + ", not " +
                 (items ? "an array of Int32" : "Int32"),
             m.at);
  }
  // Values follow in the order of the descriptions, not in a fixed order, so each name decides how
  // its value is read. The array is not inline: _items holds a reference to a record of its own.
  for (const auto& m : members) {
    if (m.name == "_items") {
      const size_t vat = r.pos();
      const uint8_t type = r.u8({"the list's _items"});
      if (type != kMemberReference)
        r.fail("the list's _items is a " + std::string(record_type_name(type)) +
                   " record, not a reference to its array",
               vat);
      list.items_ref_at = r.pos();
      list.items_ref = r.i32({"the list's _items reference"});
    } else if (m.name == "_size") {
      list.size_at = r.pos();
      list.size = r.i32({"the list's _size"});
    } else {
      list.version = r.i32({"the list's _version"});
    }
  }
  return list;
}

ArrayObject read_array(Reader& r, size_t at) {
  ArrayObject array;
  array.at = at;
  array.id = r.i32({"the array's object id"});
  const size_t len_at = r.pos();
  const int32_t length = r.i32({"the array's length"});
  const size_t type_at = r.pos();
  const uint8_t type = r.u8({"the array's element type"});
  if (type != kInt32)
    r.fail("the array holds " + std::string(primitive_type_name(type)) + ", not Int32", type_at);
  // Runs after the element type is read, so left() counts only bytes that could be elements, and
  // before the resize, so a false length cannot cause a large allocation. With 100 bytes left, 25
  // is accepted and 26 is refused; dividing avoids the overflow that length * 4 could bring. Zero
  // is valid.
  if (length < 0 || static_cast<size_t>(length) > r.left() / 4)
    r.fail("array length " + std::to_string(length) + " is more than the file holds", len_at);
  array.items.resize(static_cast<size_t>(length));
  for (auto& v : array.items) v = r.i32({"the array"});
  return array;
}

}  // namespace

// The "?" after the switch answers a value outside the enumerators.
const char* member_kind_name(MemberKind kind) {
  switch (kind) {
    case MemberKind::Int:
      return "Int32";
    case MemberKind::Bool:
      return "Boolean";
    case MemberKind::Float:
      return "Single";
    case MemberKind::IntList:
      return "List<Int32>";
  }
  return "?";
}

// read_record and write_record do not call this, so a layout has to be checked before it is used
// with them.
void check_layout(const RecordLayout& layout) {
  if (layout.class_name.empty()) throw std::invalid_argument("a record layout needs a class name");
  int lists = 0;
  for (size_t i = 0; i < layout.members.size(); ++i) {
    const auto& m = layout.members[i];
    if (m.name.empty()) throw std::invalid_argument(layout.class_name + ": a member has no name");
    // Each name is compared with the ones before it, which covers every pair once.
    for (size_t j = 0; j < i; ++j)
      if (layout.members[j].name == m.name)
        throw std::invalid_argument(layout.class_name + ": member " + m.name + " appears twice");
    if (m.kind == MemberKind::IntList && ++lists > 1)
      throw std::invalid_argument(layout.class_name + ": more than one list member");
  }
}

// Returns a copy, so the result may outlive `bytes`. Nothing after the class name is looked at, so
// a result does not mean that read_record will accept the file.
std::string root_class_name(std::span<const uint8_t> bytes, std::string_view source) {
  Reader r(bytes, source);
  std::vector<Library> libraries;
  int32_t root_id = 0;
  size_t name_at = 0;
  return std::string(read_to_root_name(r, libraries, root_id, name_at));
}

RecordContents read_record(std::span<const uint8_t> bytes, const RecordLayout& layout,
                           std::string_view source) {
  Reader r(bytes, source);
  std::vector<Library> libraries;
  int32_t root_id = 0;
  size_t name_at = 0;
  const std::string_view class_name = read_to_root_name(r, libraries, root_id, name_at);
  if (class_name != layout.class_name)
    r.fail("the root object is a " + quoted(class_name) + ", not a " + quoted(layout.class_name),
           name_at);

  // Member descriptions, each matched by name to the layout.
  const auto members = read_members(r, layout.class_name, layout.members.size());
  // slot[i] is the layout index of the file's i-th member. For a layout of hp, gold and a file
  // with gold, hp it becomes {1, 0}, so the first value in the file goes to the second place in
  // the result.
  std::vector<size_t> slot(members.size());
  std::vector<bool> seen(layout.members.size(), false);
  for (size_t i = 0; i < members.size(); ++i) {
    const auto& m = members[i];
    // The same position is tried first, so a file in layout order needs no search. Otherwise the
    // loop below looks through the whole layout, and j staying at the member count means the name
    // was not found.
    size_t j =
        i < layout.members.size() && layout.members[i].name == m.name ? i : layout.members.size();
    for (size_t k = 0; j == layout.members.size() && k < layout.members.size(); ++k)
      if (layout.members[k].name == m.name) j = k;
    if (j == layout.members.size())
      r.fail(layout.class_name + " has no member " + quoted(m.name), m.at);
    if (seen[j])
      r.fail(quoted(layout.class_name) + " names member " + quoted(m.name) + " twice", m.at);
    // An empty optional differs from every kind, so a description these records cannot hold as a
    // root member fails here too.
    const auto kind = kind_in_file(m);
    if (kind != layout.members[j].kind)
      r.fail("member " + quoted(m.name) + " is " + describe_in_file(m) + " in the file, " +
                 member_kind_name(layout.members[j].kind) + " in " + layout.class_name,
             m.at);
    slot[i] = j;
    seen[j] = true;
  }
  // The file may name fewer members than the layout; the first one left unseen is reported at the
  // class name, as it has no offset of its own.
  for (size_t j = 0; j < layout.members.size(); ++j)
    if (!seen[j])
      r.fail(
          "member " + quoted(layout.members[j].name) + " of " + layout.class_name + " is missing",
          name_at);
  // The library id stands between the descriptions and the values, and only libraries read so far
  // count as defined.
  const size_t lib_at = r.pos();
  const int32_t library_id = r.i32({"the root object's library id"});
  const Library* library = nullptr;
  for (const auto& l : libraries)
    if (l.id == library_id) library = &l;
  if (!library)
    r.fail("the root object names library " + std::to_string(library_id) +
               ", which no earlier record defines",
           lib_at);
  RecordContents out;
  // Copied now because a later library record can grow the vector and leave `library` dangling.
  out.library = std::string(library->name);

  // Values, in the file's member order.
  out.values.resize(layout.members.size());
  // Stays empty when the list member is null or the layout has none. One slot is enough because a
  // layout has at most one list.
  std::optional<size_t> list_slot;
  int32_t list_ref = 0;
  size_t list_ref_at = 0;
  for (size_t i = 0; i < members.size(); ++i) {
    const auto& member = layout.members[slot[i]];
    const What what{"the value of member", member.name};
    auto& value = out.values[slot[i]];
    switch (member.kind) {
      case MemberKind::Int:
        value = r.i32(what);
        break;
      case MemberKind::Bool: {
        const size_t at = r.pos();
        const uint8_t b = r.u8(what);
        // Refusing other values keeps a misplaced read from passing as true.
        if (b > 1) r.fail(what.str() + " is " + std::to_string(b) + ", not a Boolean 0 or 1", at);
        value = b == 1;
        break;
      }
      case MemberKind::Float:
        // Reads the four bytes as an integer and reinterprets the bits, so no numeric conversion
        // takes place.
        value = std::bit_cast<float>(r.i32(what));
        break;
      case MemberKind::IntList: {
        const size_t at = r.pos();
        const uint8_t type = r.u8(what);
        // Sets the variant to its list alternative before the null test. Without it an absent list
        // would keep the default alternative, an Int32 of 0, and its index would no longer match
        // the member's kind.
        value = IntListRef();
        if (type == kObjectNull) break;
        if (type != kMemberReference)
          r.fail(what.str() + " is a " + record_type_name(type) + " record (type " +
                     std::to_string(type) + "), not a reference or null",
                 at);
        list_slot = slot[i];
        list_ref_at = r.pos();
        list_ref = r.i32(what);
        break;
      }
    }
  }

  // The objects the root refers to, then the message end.
  std::optional<ListObject> list;
  std::optional<ArrayObject> array;
  // Sees `list` and `array` as they are at the call, so it must run before the new object is
  // stored, or the object would clash with itself. The id follows the type byte directly, hence at
  // + 1.
  auto check_new_id = [&](int32_t id, size_t at) {
    if (id <= 0) r.fail("object id " + std::to_string(id), at + 1);
    if (id == root_id || (list && list->id == id) || (array && array->id == id))
      r.fail("object id " + std::to_string(id) + " is used twice", at + 1);
  };
  // Libraries, the list and the array may come in any order here; only the message end leaves the
  // loop normally. Running out of bytes first is an error raised by the read of the type.
  for (;;) {
    const size_t at = r.pos();
    const uint8_t type = r.u8({"a record (the message end is missing)"});
    if (type == kMessageEnd) break;
    if (type == kBinaryLibrary) {
      read_library(r, libraries);
    } else if (type == kSystemClassWithMembersAndTypes) {
      if (list) r.fail("a second list object (this record holds one list)", at);
      ListObject l = read_list(r, at);
      check_new_id(l.id, at);
      list = std::move(l);
    } else if (type == kArraySinglePrimitive) {
      if (array) r.fail("a second array (this record holds one list)", at);
      ArrayObject a = read_array(r, at);
      check_new_id(a.id, at);
      array = std::move(a);
    } else {
      r.fail("a " + std::string(record_type_name(type)) + " record (type " + std::to_string(type) +
                 "), which these records do not use",
             at);
    }
  }
  r.expect_end();

  // All objects are known now. The chain is followed from the root member to the list and from the
  // list to its array, so that each reference has a target and each object is used.
  if (list_slot) {
    if (!list || list->id != list_ref)
      r.fail("member " + quoted(layout.members[*list_slot].name) + " refers to object " +
                 std::to_string(list_ref) + ", which the file does not hold",
             list_ref_at);
    list->referenced = true;
  }
  if (list) {
    if (!list->referenced)
      r.fail("list object " + std::to_string(list->id) + " is never referenced", list->at);
    if (!array || array->id != list->items_ref)
      r.fail("the list's _items refers to object " + std::to_string(list->items_ref) +
                 ", which the file does not hold",
             list->items_ref_at);
    array->referenced = true;
    // _size counts the elements in use and the array length is the capacity: with an array of 4, a
    // size of 0 to 4 is valid and 5 is refused.
    if (list->size < 0 || static_cast<size_t>(list->size) > array->items.size())
      r.fail("the list's _size " + std::to_string(list->size) + " is outside its array of " +
                 std::to_string(array->items.size()),
             list->size_at);
  }
  // Catches an array in a file without a list, which the block above does not look at.
  if (array && !array->referenced)
    r.fail("array object " + std::to_string(array->id) + " is never referenced", array->at);

  // A set list_slot means the checks above have proved that both `list` and `array` hold a value,
  // so they can be dereferenced. The items are moved out, which makes this the last use of the
  // array.
  if (list_slot)
    out.values[*list_slot] = std::make_shared<ManagedIntList>(
        ManagedIntList::from_parts(std::move(array->items), list->size, list->version));
  return out;
}

// ---- writing
// ------------------------------------------------------------------------------

namespace {

// Builds the output in memory, with the same byte forms that Reader takes apart.
class Writer {
 public:
  explicit Writer(size_t reserve) { out_.reserve(reserve); }
  void u8(uint8_t v) { out_.push_back(v); }
  // Shifts an unsigned copy so that negative values split cleanly; 300 becomes 2C 01 00 00 on any
  // host.
  void i32(int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    const uint8_t b[4] = {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
    out_.insert(out_.end(), b, b + 4);
  }
  // Writes the length in groups of seven bits, lowest first, with the top bit set on all but the
  // last. A length below 128 takes one byte; 300 gives AC, then 300 >> 7 = 2 as the final byte.
  void str(std::string_view s) {
    size_t len = s.size();
    while (len >= 0x80) {
      u8(static_cast<uint8_t>(len | 0x80));
      len >>= 7;
    }
    u8(static_cast<uint8_t>(len));
    out_.insert(out_.end(), s.begin(), s.end());
  }
  // Moves the buffer out, so it is the last call on a Writer.
  std::vector<uint8_t> take() { return std::move(out_); }

 private:
  std::vector<uint8_t> out_;
};

}  // namespace

std::vector<uint8_t> write_record(const RecordLayout& layout, std::span<const MemberValue> values) {
  if (values.size() != layout.members.size())
    throw std::invalid_argument(layout.class_name + ": " + std::to_string(values.size()) +
                                " values for " + std::to_string(layout.members.size()) +
                                " members");
  // Stays null both for a layout without a list and for a list member whose value is null; either
  // way no list or array record is written.
  const ManagedIntList* list = nullptr;
  size_t names = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    const auto kind = layout.members[i].kind;
    // All values are checked before the first byte is produced, so the writing code below can rely
    // on the order and kinds.
    const size_t wanted = static_cast<size_t>(kind);  // the variant follows MemberKind's order
    if (values[i].index() != wanted)
      throw std::invalid_argument(layout.class_name + ": member " + layout.members[i].name +
                                  " needs a value of kind " + member_kind_name(kind));
    if (kind == MemberKind::IntList) {
      if (list) throw std::invalid_argument(layout.class_name + ": more than one list member");
      list = std::get<IntListRef>(values[i]).get();
    }
    names += layout.members[i].name.size() + 2;
  }

  // This is only a reservation: an estimate that is too low costs a reallocation and does not
  // change the bytes. The backing array is counted at four bytes per element.
  Writer w(128 + layout.class_name.size() + names * 2 + kIntListClassName.size() * 2 +
           (list ? list->backing().size() * 4 : 0));
  // The header fields are the root id, the header id, then major and minor version, in the order
  // read_header takes them.
  w.u8(kSerializedStreamHeader);
  w.i32(kRootId);
  w.i32(-1);
  w.i32(1);
  w.i32(0);
  // Must precede the root record, which names this library by its id.
  w.u8(kBinaryLibrary);
  w.i32(kLibraryId);
  w.str(kLibraryName);

  w.u8(kClassWithMembersAndTypes);
  w.i32(kRootId);
  w.str(layout.class_name);
  w.i32(static_cast<int32_t>(layout.members.size()));
  // Names, binary types and additional infos go out in three separate loops because the format
  // groups them that way; all three must walk the members in the same order.
  for (const auto& m : layout.members) w.str(m.name);
  for (const auto& m : layout.members)
    w.u8(m.kind == MemberKind::IntList ? kSystemClass : kPrimitive);
  for (const auto& m : layout.members) {
    switch (m.kind) {
      case MemberKind::Int:
        w.u8(kInt32);
        break;
      case MemberKind::Bool:
        w.u8(kBoolean);
        break;
      case MemberKind::Float:
        w.u8(kSingle);
        break;
      case MemberKind::IntList:
        w.str(kIntListClassName);
        break;
    }
  }
  w.i32(kLibraryId);
  // The values follow the layout order used for the descriptions. A list contributes only a
  // reference or a null here, and its contents come as separate records afterwards.
  for (const auto& v : values) {
    if (const auto* i = std::get_if<int32_t>(&v)) {
      w.i32(*i);
    } else if (const auto* b = std::get_if<bool>(&v)) {
      w.u8(*b ? 1 : 0);
    } else if (const auto* f = std::get_if<float>(&v)) {
      w.i32(std::bit_cast<int32_t>(*f));
    } else if (std::get<IntListRef>(v)) {
      w.u8(kMemberReference);
      w.i32(kListId);
    } else {
      w.u8(kObjectNull);
    }
  }

  // The reference written above has to be matched by an object with the same id, so this block
  // runs exactly when that reference was written for this list.
  if (list) {
    w.u8(kSystemClassWithMembersAndTypes);
    w.i32(kListId);
    w.str(kIntListClassName);
    w.i32(3);
    w.str("_items");
    w.str("_size");
    w.str("_version");
    // One binary type for each of the three names, then one primitive type for each: an array of
    // Int32 and two plain Int32.
    w.u8(kPrimitiveArray);
    w.u8(kPrimitive);
    w.u8(kPrimitive);
    w.u8(kInt32);
    w.u8(kInt32);
    w.u8(kInt32);
    w.u8(kMemberReference);
    w.i32(kArrayId);
    // The values keep the order of the names above: the array reference, the count in use, the
    // version.
    w.i32(list->count());
    w.i32(list->version());

    w.u8(kArraySinglePrimitive);
    w.i32(kArrayId);
    // The length is the capacity, not the count, and must equal the number of elements the loop
    // below writes. A list with 3 elements and room for 4 gets _size 3, an array length of 4 and
    // 16 bytes of elements.
    w.i32(list->capacity());
    w.u8(kInt32);
    for (int32_t v : list->backing()) w.i32(v);
  }
  // Written with or without a list; read_record accepts nothing after it.
  w.u8(kMessageEnd);
  return w.take();
}

}  // namespace hw
