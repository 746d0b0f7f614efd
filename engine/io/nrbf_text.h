// The text form of a record, for people and tools (`hellworks save dump` and
// `save write`): one NAME=VALUE line per member in declaration order.
//   int    decimal                             Scene=8
//   bool   true or false                       L1_Gol_3_OK=true
//   float  shortest round-trip decimal, then   Fon_music_time=12.75
//          its exact bits                      Fon_music_time.bits=0x414C0000
//          (NaN, Infinity, -Infinity and -0 are written so)
//   list   null, or the items, then            Inventar_spisok_N=[1,5,6]
//          the count, the capacity, the        Inventar_spisok_N.count=3
//          version and the whole backing       Inventar_spisok_N.capacity=4
//          array as the file stores it         Inventar_spisok_N.version=3
//                                              Inventar_spisok_N.backing=[1,5,6,0]
// Lines starting with '#' are comments; `# class=NAME` names the record's
// class.
//
// Reading takes every member's line, ignores comments and lines of names it
// does not know, and refuses a missing member, a repeated line, a malformed
// value and lines that contradict each other (a float and bits that differ,
// items that are not the start of the backing array). A float may be given by
// its value, its bits or both. A list given only by its items is built as
// adding them one by one builds it (capacity 4, 8, 16..., version = number of
// items); `.capacity` and `.version` alone override those.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/nrbf.h"

namespace hw {

// Bad text; the message names the line.
class RecordTextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string format_record_text(const RecordLayout& layout, std::span<const MemberValue> values);

std::vector<MemberValue> parse_record_text(const RecordLayout& layout, std::string_view text);

// The class a `# class=NAME` line names; throws RecordTextError if two lines
// disagree.
std::optional<std::string> class_in_record_text(std::string_view text);

// The layout a record text describes on its own: the class of its `# class=` line (empty
// without one) and a member per NAME=VALUE line, its kind read off the value (a `.bits`
// line makes a float, `true`/`false` a bool, `null` or `[...]` a list, else an int).
RecordLayout layout_in_record_text(std::string_view text);

// Shortest text that reads back as the same float, in the form described above.
std::string format_float(float f);

}  // namespace hw
