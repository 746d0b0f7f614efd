/*
 * Turns a record's values into NAME=VALUE text and such text back into values. Formatting walks
 * the layout and the values in step. Parsing first files every recognised line under its member
 * and converts afterwards, so lines may come in any order and a conversion can check a member's
 * lines against each other. Two further scans need no layout: one finds the class name, the other
 * derives a layout from the text itself, which can then be handed to the parser. Refused text
 * raises RecordTextError; values that do not fit the layout in number raise std::invalid_argument.
 */
#include "engine/io/nrbf_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

#include "engine/core/printable.h"

namespace hw {

namespace {

// Far more than any save holds; keeps a typo in `.capacity` from asking for
// gigabytes.
constexpr int64_t kMaxListCapacity = 1 << 22;

// The order is shared with Given::list and with the fixed indexes 0 to 3 in parse_record_text; all
// three must change together.
const char* const kListSuffixes[] = {"count", "capacity", "version", "backing"};

// Writes the first n entries; n must not exceed v.size(), which is not checked here.
void append_list(std::string& out, const std::vector<int32_t>& v, size_t n) {
  out += '[';
  for (size_t i = 0; i < n; ++i) {
    if (i) out += ',';
    out += std::to_string(v[i]);
  }
  out += ']';
}

// Pads to eight digits, because parse_bits accepts exactly ten characters: 0.0 becomes 0x00000000.
std::string hex_bits(float f) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", std::bit_cast<uint32_t>(f));
  return buf;
}

// The value is a view into the text being parsed, so a Line must not outlive that text.
struct Line {
  std::string_view value;
  int number = 0;  // 0: not given
};

// The lines found for one member. Which slots can be filled depends on its kind: bits for a float,
// list for an int list.
struct Given {
  Line main;
  Line bits;
  Line list[4];  // count, capacity, version, backing
};

[[noreturn]] void fail_at(const Line& l, std::string_view name, const std::string& what) {
  throw RecordTextError("line " + std::to_string(l.number) + ": " + printable(name) + "=" +
                        printable(l.value) + ": " + what);
}

// The whole string must be the number, so "8x", " 8", "+8" and 2147483648 are refused. After a
// refusal `out` is not to be used: "8x" has already stored 8 in it.
bool parse_int(std::string_view s, int32_t& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

// The three words are matched exactly as format_float writes them. The word NaN gives one fixed
// quiet NaN; another NaN pattern can come back only through a .bits line.
bool parse_float(std::string_view s, float& out) {
  if (s == "NaN") {
    out = std::numeric_limits<float>::quiet_NaN();
    return true;
  }
  if (s == "Infinity" || s == "-Infinity") {
    out = s[0] == '-' ? -std::numeric_limits<float>::infinity()
                      : std::numeric_limits<float>::infinity();
    return true;
  }
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

// The prefix is skipped by hand because from_chars does not accept one in base 16. The length
// check refuses short forms such as 0x0.
bool parse_bits(std::string_view s, float& out) {
  if (s.size() != 10 || s[0] != '0' || (s[1] != 'x' && s[1] != 'X')) return false;
  uint32_t u = 0;
  const auto r = std::from_chars(s.data() + 2, s.data() + s.size(), u, 16);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  out = std::bit_cast<float>(u);
  return true;
}

// "[]" and "[ ]" give an empty list. An empty item reaches parse_int and fails, so "[1,,2]" and
// "[1,]" are refused. On failure `out` holds the items read so far.
bool parse_int_list(std::string_view s, std::vector<int32_t>& out) {
  if (s.size() < 2 || s.front() != '[' || s.back() != ']') return false;
  s = s.substr(1, s.size() - 2);
  out.clear();
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  if (s.empty()) return true;
  for (;;) {
    const size_t comma = s.find(',');
    // Without a further comma the length is npos, which takes the rest as the last item.
    std::string_view item = s.substr(0, comma);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    int32_t v = 0;
    if (!parse_int(item, v)) return false;
    out.push_back(v);
    if (comma == std::string_view::npos) return true;
    s.remove_prefix(comma + 1);
  }
}

}  // namespace

std::string format_float(float f) {
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, f);
  std::string s(buf, r.ptr);
  // NaN and the infinities have returned above, so an 'e' here can only be the exponent's: 1e+20
  // becomes 1E+20.
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

// Values and members are paired by position. The form written follows the type each value holds,
// not the kind the layout states.
std::string format_record_text(const RecordLayout& layout, std::span<const MemberValue> values) {
  if (values.size() != layout.members.size())
    throw std::invalid_argument(layout.class_name + ": values do not match the members");
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string& name = layout.members[i].name;
    const MemberValue& v = values[i];
    out += name;
    out += '=';
    if (const auto* n = std::get_if<int32_t>(&v)) {
      out += std::to_string(*n);
    } else if (const auto* b = std::get_if<bool>(&v)) {
      out += *b ? "true" : "false";
    } else if (const auto* f = std::get_if<float>(&v)) {
      out += format_float(*f) + "\n" + name + ".bits=" + hex_bits(*f);
    } else if (const auto& list = std::get<IntListRef>(v); !list) {
      // No detail lines follow, because parse_record_text refuses them beside null.
      out += "null";
    } else {
      // The first line stops at the count, while .backing shows the unused entries too, so
      // whatever they hold survives a round trip.
      append_list(out, list->backing(), static_cast<size_t>(list->count()));
      out += "\n" + name + ".count=" + std::to_string(list->count());
      out += "\n" + name + ".capacity=" + std::to_string(list->capacity());
      out += "\n" + name + ".version=" + std::to_string(list->version());
      out += "\n" + name + ".backing=";
      append_list(out, list->backing(), list->backing().size());
    }
    out += '\n';
  }
  return out;
}

// Reads to the end instead of stopping at the first match, so that a later, different class is
// noticed. Repeating the same name is accepted.
std::optional<std::string> class_in_record_text(std::string_view text) {
  std::optional<std::string> found;
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    constexpr std::string_view kKey = "# class=";
    // The prefix must match to the character; "#class=" is an ordinary comment. A bare "# class="
    // yields an empty name, not nullopt.
    if (line.substr(0, kKey.size()) != kKey) continue;
    std::string name(line.substr(kKey.size()));
    if (found && *found != name)
      throw RecordTextError("line " + std::to_string(number) + ": class " + printable(name) +
                            " after class " + printable(*found));
    found = std::move(name);
  }
  return found;
}

// The result is in the layout's member order, whatever the order of the lines.
std::vector<MemberValue> parse_record_text(const RecordLayout& layout, std::string_view text) {
  std::vector<Given> given(layout.members.size());
  // Returns the number of members when the name is unknown; callers compare against that.
  auto member_index = [&](std::string_view name) -> size_t {
    for (size_t i = 0; i < layout.members.size(); ++i)
      if (layout.members[i].name == name) return i;
    return layout.members.size();
  };
  // Line numbers start at 1, so a nonzero number means the slot is filled. A repeat is refused
  // even if its value is the same.
  auto take = [](Line& slot, std::string_view key, std::string_view value, int number) {
    if (slot.number)
      throw RecordTextError("line " + std::to_string(number) + ": " + printable(key) +
                            " is given twice (first on line " + std::to_string(slot.number) + ")");
    slot = {value, number};
  };

  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, eq);
    const std::string_view value = line.substr(eq + 1);
    // The whole key is tried before it is split at a dot, so a member whose own name contains a
    // dot is still found.
    if (const size_t i = member_index(key); i < layout.members.size()) {
      take(given[i].main, key, value, number);
      continue;
    }
    const size_t dot = key.rfind('.');
    if (dot == std::string_view::npos) continue;
    const size_t i = member_index(key.substr(0, dot));
    if (i == layout.members.size()) continue;
    const std::string_view suffix = key.substr(dot + 1);
    const MemberKind kind = layout.members[i].kind;
    // A suffix that does not belong to the member's kind, such as .bits on an int, is ignored like
    // an unknown name.
    if (kind == MemberKind::Float && suffix == "bits") take(given[i].bits, key, value, number);
    if (kind == MemberKind::IntList)
      for (int k = 0; k < 4; ++k)
        if (suffix == kListSuffixes[k]) take(given[i].list[k], key, value, number);
  }

  // Names all missing members in one message. Only a float can do without its main line, since
  // bits are stored for no other kind.
  std::string missing;
  for (size_t i = 0; i < layout.members.size(); ++i)
    if (!given[i].main.number && !given[i].bits.number)
      missing += (missing.empty() ? "" : ", ") + layout.members[i].name;
  if (!missing.empty()) throw RecordTextError("no line for " + missing);

  std::vector<MemberValue> values;
  values.reserve(layout.members.size());
  for (size_t i = 0; i < layout.members.size(); ++i) {
    const RecordMember& m = layout.members[i];
    const Given& g = given[i];
    switch (m.kind) {
      case MemberKind::Int: {
        int32_t v = 0;
        if (!parse_int(g.main.value, v)) fail_at(g.main, m.name, "not an Int32");
        values.emplace_back(v);
        break;
      }
      case MemberKind::Bool:
        if (g.main.value != "true" && g.main.value != "false")
          fail_at(g.main, m.name, "not true or false");
        values.emplace_back(g.main.value == "true");
        break;
      case MemberKind::Float: {
        float v = 0, bits = 0;
        if (g.main.number && !parse_float(g.main.value, v)) fail_at(g.main, m.name, "not a Single");
        if (g.bits.number && !parse_bits(g.bits.value, bits))
          fail_at(g.bits, m.name + ".bits", "not 0x and eight hex digits");
        // Compares bit patterns, so -0 beside 0x00000000 is refused although the two compare equal
        // as floats. Two NaNs pass whatever their bits, because the word NaN cannot tell them
        // apart.
        if (g.main.number && g.bits.number && !(std::isnan(v) && std::isnan(bits)) &&
            std::bit_cast<uint32_t>(v) != std::bit_cast<uint32_t>(bits))
          fail_at(g.main, m.name,
                  "does not match " + m.name + ".bits=" + std::string(g.bits.value));
        // The bits win when given, which preserves the exact NaN pattern.
        values.emplace_back(g.bits.number ? bits : v);
        break;
      }
      case MemberKind::IntList: {
        if (g.main.value == "null") {
          for (const Line& l : g.list)
            if (l.number) fail_at(l, m.name, "a detail of a list that is null");
          values.emplace_back(IntListRef());
          break;
        }
        std::vector<int32_t> items;
        if (!parse_int_list(g.main.value, items)) fail_at(g.main, m.name, "not null or [a,b,...]");
        const int32_t count = static_cast<int32_t>(items.size());
        int32_t n = 0;
        // A given count is only checked; the number of items decides.
        if (g.list[0].number && (!parse_int(g.list[0].value, n) || n != count))
          fail_at(g.list[0], m.name + ".count",
                  "not the number of items, " + std::to_string(count));
        std::vector<int32_t> backing;
        // -1 means not given. A given capacity is at least the count, so it cannot be negative.
        int32_t capacity = -1;
        if (g.list[1].number && (!parse_int(g.list[1].value, capacity) || capacity < count ||
                                 capacity > kMaxListCapacity))
          fail_at(g.list[1], m.name + ".capacity",
                  "not a capacity from " + std::to_string(count) + " to " +
                      std::to_string(kMaxListCapacity));
        // With a backing array its length is the capacity, and a .capacity line must agree with
        // it.
        if (g.list[3].number) {
          if (!parse_int_list(g.list[3].value, backing))
            fail_at(g.list[3], m.name + ".backing", "not [a,b,...]");
          if (backing.size() < items.size() ||
              !std::equal(items.begin(), items.end(), backing.begin()))
            fail_at(g.list[3], m.name + ".backing", "does not start with the items");
          if (capacity >= 0 && static_cast<size_t>(capacity) != backing.size())
            fail_at(g.list[3], m.name + ".backing", "does not hold the capacity's entries");
        } else {
          // Doubles from 4 until the items fit: 5 items give 8, 9 give 16, and an empty list gets
          // 0.
          if (capacity < 0) {
            capacity = count == 0 ? 0 : 4;
            while (capacity < count) capacity *= 2;
          }
          backing = items;
          // Fills the unused entries with 0: [1,5,6] with capacity 4 becomes [1,5,6,0].
          backing.resize(static_cast<size_t>(capacity), 0);
        }
        int32_t version = count;
        if (g.list[2].number && !parse_int(g.list[2].value, version))
          fail_at(g.list[2], m.name + ".version", "not an Int32");
        values.emplace_back(std::make_shared<ManagedIntList>(
            ManagedIntList::from_parts(std::move(backing), count, version)));
        break;
      }
    }
  }
  return values;
}

// Members are taken in line order. A .bits line changes the member added last, whatever name it
// carries, so it must come straight after its float's own line.
RecordLayout layout_in_record_text(std::string_view text) {
  RecordLayout layout;
  layout.class_name = class_in_record_text(text).value_or("");
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::string name = line.substr(0, line.find('='));
    const std::string value = line.substr(line.find('=') + 1);
    if (name.ends_with(".bits")) {
      if (!layout.members.empty()) layout.members.back().kind = MemberKind::Float;
    } else if (name.find('.') == std::string::npos) {
      // A float such as 12.75 also starts as Int and becomes Float at its .bits line.
      MemberKind kind = MemberKind::Int;
      if (value == "true" || value == "false") kind = MemberKind::Bool;
      if (value == "null" || value.starts_with("[")) kind = MemberKind::IntList;
      layout.members.push_back({name, kind});
    }
  }
  return layout;
}

}  // namespace hw
