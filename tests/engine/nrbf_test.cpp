// The MS-NRBF reader and writer against the golden files BinaryFormatter wrote, and the
// reader's refusal of every damaged or hostile file, with the offset of the problem. The
// layouts come from the golden files' own text, so these tests need nothing of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/nrbf.h"
#include "engine/io/nrbf_text.h"
#include "engine/scene/content_error.h"

namespace {

// The trailing slash matters, because the helpers below append a bare file name to this path.
const std::string kDir = std::string(HW_TEST_DIR) + "/fixtures/nrbf/";

// Reads in binary mode, so that no newline translation shifts the bytes; the tests patch and
// compare exact offsets. A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> bytes_of(const std::string& file) {
  std::ifstream in(kDir + file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A file that cannot be opened gives an empty string here too, so a wrong name shows up later as a
// failed parse or comparison.
std::string text_of(const std::string& file) {
  std::ifstream in(kDir + file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Keeps what format_record_text is expected to print: blank lines and "#" lines go, and each line
// kept ends in a newline even if the file's last line had none.
std::string value_lines(const std::string& text) {
  std::istringstream in(text);
  std::string line, out;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') out += line + "\n";
  return out;
}

// The layout a golden file's text describes: its class line and its members' lines.
hw::RecordLayout layout_of(const std::string& txt) { return hw::layout_in_record_text(text_of(txt)); }

// The stem of each .bin file; the tests append ".bin" and ".txt" to it, so a fixture needs both.
// Sorted because directory_iterator gives no fixed order.
std::vector<std::string> fixtures() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(kDir))
    if (e.path().extension() == ".bin") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The Save_data layout shared by the tests below. They count on its positions: member 0 is an
// Int32, member 2 is the list, and there are 57 members.
hw::RecordLayout save_layout() { return layout_of("save_list3_cap4.txt"); }

TEST(NrbfGolden, EveryFixtureIsWrittenByteForByteAndReadBackAsListed) {
  const auto names = fixtures();
  // Without this an empty or misplaced directory would pass, as the loop would have nothing to
  // check. Adding or removing a fixture means changing the number.
  ASSERT_EQ(names.size(), 6u);
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const auto layout = layout_of(name + ".txt");
    const auto bin = bytes_of(name + ".bin");
    // The values come from the text alone, so the write below tests the writer without help from
    // the reader.
    const auto values = hw::parse_record_text(layout, text_of(name + ".txt"));
    EXPECT_EQ(hw::write_record(layout, values), bin);

    // Now the other way round: the bytes are read, printed and compared with the text, then
    // written again. An error made in the same way by reader and writer still shows, since each is
    // held against the golden files.
    const auto read = hw::read_record(bin, layout, name);
    EXPECT_EQ(read.library, hw::kLibraryName);
    EXPECT_EQ(hw::format_record_text(layout, read.values), value_lines(text_of(name + ".txt")));
    EXPECT_EQ(hw::write_record(layout, read.values), bin);
    // The class name can be had from the bytes without a layout.
    EXPECT_EQ(hw::root_class_name(bin, name), layout.class_name);
  }
}

TEST(NrbfRead, MembersAreMatchedByNameInAnyOrder) {
  const auto layout = save_layout();
  const auto values = hw::read_record(bytes_of("save_mixed.bin"), layout, "mixed").values;
  // Layout and values are reversed together, so each value still belongs to its own member and
  // only the order in the file changes.
  hw::RecordLayout reversed = layout;
  std::reverse(reversed.members.begin(), reversed.members.end());
  std::vector<hw::MemberValue> reversed_values(values.rbegin(), values.rend());
  const auto bytes = hw::write_record(reversed, reversed_values);
  // Proves that the order really differs in the bytes; otherwise reading them back would show
  // nothing.
  EXPECT_NE(bytes, bytes_of("save_mixed.bin"));
  // Read with the unreversed layout: the values must come back in the order of the layout, not of
  // the file.
  const auto back = hw::read_record(bytes, layout, "reversed").values;
  EXPECT_EQ(hw::format_record_text(layout, back), hw::format_record_text(layout, values));
}

TEST(NrbfRead, AnyLibraryNameIsAccepted) {
  const auto layout = save_layout();
  const auto bin = bytes_of("save_list3_cap4.bin");
  for (std::string library : {"GameScripts", "Another.Library, Version=1.2.3.4", ""}) {
    // Header and library id, the new name with its one-byte length, then the rest from the
    // root record on (offset 0x59).
    std::vector<uint8_t> b(bin.begin(), bin.begin() + 0x16);
    // One byte is enough for lengths below 128, and the longest name here has 32 characters. The
    // empty name is a lone zero byte.
    b.push_back(static_cast<uint8_t>(library.size()));
    b.insert(b.end(), library.begin(), library.end());
    // The old length byte and name fill 0x16 to 0x58, 67 bytes, and are left out. The rest moves
    // by the difference in length, which does no harm because records refer to each other by id
    // and not by position.
    b.insert(b.end(), bin.begin() + 0x59, bin.end());
    const auto read = hw::read_record(b, layout, "patched");
    EXPECT_EQ(read.library, library);
    EXPECT_EQ(hw::format_record_text(layout, read.values),
              value_lines(text_of("save_list3_cap4.txt")));
  }
}

TEST(NrbfRead, EveryTruncationIsRefusedWithinTheBytesGiven) {
  for (const auto& name : fixtures()) {
    const auto layout = layout_of(name + ".txt");
    const auto bin = bytes_of(name + ".bin");
    // Stops one short of the full size, since the whole file is valid. Length 0, an empty input,
    // is included.
    for (size_t n = 0; n < bin.size(); ++n) {
      const std::vector<uint8_t> cut(bin.begin(), bin.begin() + n);
      try {
        hw::read_record(cut, layout, "cut");
        // Reached only if the reader did not throw. The failure is recorded and the loop goes on,
        // so one run lists each bad length.
        ADD_FAILURE() << name << " cut to " << n << " bytes was read";
      } catch (const hw::NrbfError& e) {
        // The problem lies within the bytes given: the end itself, or a length beyond it.
        const std::string m = e.what();
        // The offset may equal n, which is the position just past the last byte given, but may not
        // lie beyond it.
        EXPECT_LE(e.offset(), n) << name << " cut to " << n << ": " << m;
        EXPECT_TRUE(m.find("the file ends inside") != std::string::npos ||
                    m.find("more than the file holds") != std::string::npos)
            << m;
      }
    }
  }
}

// Overwrites four bytes in place, lowest byte first, as the format stores an Int32. The cast to
// unsigned keeps the shift well defined for negatives: -1 becomes FF FF FF FF. The caller must
// keep at + 4 within the vector.
void put_i32(std::vector<uint8_t>& b, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

TEST(NrbfRead, DamagedAndHostileFilesAreRefusedWithWhatAndWhere) {
  // Offsets in save_list3_cap4.bin (see its .hex): root name 0x5E, member count 0x68,
  // binary types from 0x3F5, root library id 0x4E5, values from 0x4E9 (the list reference
  // at 0x4F1, L1_Gol_3_OK at 0x50E), list record 0x56B (_items 0x60F, _size 0x614),
  // array record 0x61C (id 0x61D, length 0x621, element type 0x625).
  struct Case {
    const char* what;
    // Gets a private copy of the intact bytes and may also change their length, as the last two
    // kinds of damage at the end of the file show.
    std::function<void(std::vector<uint8_t>&)> damage;
    // Where the reader must report the problem, which need not be the byte that was changed.
    // Changing a member's type at 0x4B5 is reported at 0xE1, and a string length of FF 7F (16383)
    // at 0x60, after its two length bytes.
    size_t offset;
    // Only a part of the expected message; the loop searches for it.
    const char* message;
  };
  // Two numbers are worth tracing. The overlong length has four bytes FF and then 0F, which is 28
  // + 4 = 32 set bits, one more than allowed. The intact file has 1575 + 4 * 4 = 1591 bytes, so
  // 1591 is both the place of an appended byte and the end met after a cut-off record.
  const Case cases[] = {
      {"not NRBF", [](auto& b) { b[0] = 'P'; }, 0, "not an MS-NRBF file"},
      {"format version", [](auto& b) { put_i32(b, 9, 2); }, 9, "format version 2.0"},
      {"root id mismatch", [](auto& b) { put_i32(b, 0x5A, 7); }, 0x5A, "header names 1"},
      {"root is a list", [](auto& b) { b[0x59] = 4; }, 0x59, "not a class with members"},
      {"huge member count", [](auto& b) { put_i32(b, 0x68, 0x7FFFFFFF); }, 0x68,
       "has 2147483647 members in the file, 57 in the game"},
      {"negative member count", [](auto& b) { put_i32(b, 0x68, -1); }, 0x68, "has -1 members"},
      {"overlong string length", [](auto& b) { std::fill_n(b.begin() + 0x5E, 4, 0xFF); b[0x62] = 0x0F; },
       0x5E, "does not fit in 31 bits"},
      {"string past the end", [](auto& b) { b[0x5E] = 0xFF; b[0x5F] = 0x7F; }, 0x60,
       "the file ends inside the root object's class name"},
      {"renamed member", [](auto& b) { b[0x6D] = 's'; }, 0x6C, "has no member \"scene\""},
      {"member name not text", [](auto& b) { b[0x6D] = 0xFF; }, 0x6C, "has no member \"\\xFFcene\""},
      {"class name with a newline", [](auto& b) { b[0x63] = '\n'; }, 0x5E, "\"Save\\x0Adata\""},
      {"repeated member", [](auto& b) { std::copy_n("L1_Gol_2_X", 10, b.begin() + 0xD7); }, 0xD6,
       "names member \"L1_Gol_2_X\" twice"},
      {"String member", [](auto& b) { b[0x3F5] = 1; }, 0x3F5, "binary type 1 (String)"},
      {"Int64 member", [](auto& b) { b[0x42E] = 9; }, 0x42E, "primitive type 9 (Int64)"},
      {"Int32 where the layout has Boolean", [](auto& b) { b[0x4B5] = 8; }, 0xE1,
       "member \"L1_Gol_3_OK\" is Int32 in the file, Boolean in Save_data"},
      {"list class of another type", [](auto& b) { b[0x430 + 0x2C] = 'X'; }, 0x80,
       "member \"Inventar_spisok_N\" is the class"},
      {"undefined library", [](auto& b) { put_i32(b, 0x4E5, 9); }, 0x4E5, "names library 9"},
      {"Boolean 2", [](auto& b) { b[0x50E] = 2; }, 0x50E, "is 2, not a Boolean 0 or 1"},
      {"list slot holds a string record", [](auto& b) { b[0x4F1] = 6; }, 0x4F1,
       "BinaryObjectString record (type 6), not a reference or null"},
      {"reference to nothing", [](auto& b) { put_i32(b, 0x4F2, 7); }, 0x4F2,
       "refers to object 7, which the file does not hold"},
      {"unknown record after the root", [](auto& b) { b[0x56B] = 7; }, 0x56B,
       "BinaryArray record (type 7), which these records do not use"},
      {"object id used twice", [](auto& b) { put_i32(b, 0x61D, 3); }, 0x61D, "object id 3 is used twice"},
      {"object id 0", [](auto& b) { put_i32(b, 0x61D, 0); }, 0x61D, "object id 0"},
      {"_items null", [](auto& b) { b[0x60F] = 10; }, 0x60F, "_items is a ObjectNull record"},
      {"_items to nothing", [](auto& b) { put_i32(b, 0x610, 5); }, 0x610,
       "_items refers to object 5"},
      {"_size past the array", [](auto& b) { put_i32(b, 0x614, 5); }, 0x614,
       "_size 5 is outside its array of 4"},
      {"_size negative", [](auto& b) { put_i32(b, 0x614, -1); }, 0x614, "_size -1"},
      {"huge array", [](auto& b) { put_i32(b, 0x621, 0x7FFFFFFF); }, 0x621,
       "array length 2147483647 is more than the file holds"},
      {"negative array length", [](auto& b) { put_i32(b, 0x621, -4); }, 0x621, "array length -4"},
      {"array of Int64", [](auto& b) { b[0x625] = 9; }, 0x625, "the array holds Int64"},
      {"bytes after the end", [](auto& b) { b.push_back(0); }, 1591, "1 bytes follow the end"},
      {"no message end", [](auto& b) { b.back() = 0x0C; }, 1591, "the file ends inside a library"},
  };
  const auto layout = save_layout();
  const auto bin = bytes_of("save_list3_cap4.bin");
  // The undamaged bytes must be readable, or the refusals below would prove nothing about the
  // damage.
  ASSERT_NO_THROW(hw::read_record(bin, layout, "intact"));
  for (const Case& c : cases) {
    auto b = bin;
    c.damage(b);
    try {
      hw::read_record(b, layout, "damaged.bin");
      ADD_FAILURE() << c.what << ": read";
    } catch (const hw::NrbfError& e) {
      const std::string m = e.what();
      EXPECT_EQ(e.offset(), c.offset) << c.what << ": " << m;
      EXPECT_NE(m.find(c.message), std::string::npos) << c.what << ": " << m;
      // rfind with position 0 matches only at the start, so the message must open with the name
      // given to read_record.
      EXPECT_EQ(m.rfind("damaged.bin: ", 0), 0u) << m;
      EXPECT_NE(m.find("at byte " + std::to_string(e.offset())), std::string::npos) << m;
      // Whatever the file held, the message is one line of text.
      EXPECT_EQ(hw::printable(m), m) << c.what;
    }
  }
}

// The reverse of the damage test: the bytes stay intact and the expected layout changes, so a file
// that does not fit the layout is refused and not read in part.
TEST(NrbfRead, LayoutMismatchesAreRefused) {
  const auto bin = bytes_of("save_list3_cap4.bin");
  struct Case {
    const char* what;
    std::function<void(hw::RecordLayout&)> change;
    const char* message;
  };
  const Case cases[] = {
      {"another class", [](auto& l) { l.class_name = "Save_data_sounds"; },
       "the root object is a \"Save_data\", not a \"Save_data_sounds\""},
      {"a member the file lacks", [](auto& l) { l.members.push_back({"Extra", hw::MemberKind::Int}); },
       "member \"Extra\" of Save_data is missing"},
      {"one member fewer", [](auto& l) { l.members.pop_back(); }, "57 members in the file, 56"},
      {"another type", [](auto& l) { l.members[0].kind = hw::MemberKind::Float; },
       "member \"Scene\" is Int32 in the file, Single in Save_data"},
      {"a list read as an int", [](auto& l) { l.members[2].kind = hw::MemberKind::Int; },
       "is the class \"System.Collections.Generic.List`1[[System.Int32"},
  };
  for (const Case& c : cases) {
    // A fresh layout for each case, so that one change does not carry over into the next.
    auto layout = save_layout();
    c.change(layout);
    try {
      hw::read_record(bin, layout, "f");
      ADD_FAILURE() << c.what;
    } catch (const hw::NrbfError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST(NrbfWrite, ListKeepsItsCapacityStaleEntriesAndVersion) {
  const auto layout = save_layout();
  auto values = hw::read_record(bytes_of("save_list3_cap8.bin"), layout, "cap8").values;
  // A reference into `values`, so both the removal and the new list assigned further down change
  // what write_record is given.
  auto& list = std::get<hw::IntListRef>(values[2]);
  ASSERT_TRUE(list);
  // Only the three live items, although the array behind them has eight entries.
  EXPECT_EQ(list->items(), (std::vector<int32_t>{1, 5, 6}));
  EXPECT_EQ(list->capacity(), 8);
  EXPECT_EQ(list->version(), 3);
  list->remove_at(0);  // leaves a stale 6 past the count
  const auto bytes = hw::write_record(layout, values);
  // 1575 bytes for all but the array entries, then 4 for each of the 8 entries. The size follows
  // the capacity, not the count, so removing an item does not shorten the file.
  EXPECT_EQ(bytes.size(), 1575u + 4 * 8);
  const auto back = hw::read_record(bytes, layout, "written").values;
  const auto& l2 = std::get<hw::IntListRef>(back[2]);
  // Removing index 0 moves 5 and 6 down one place and leaves the old 6 where it was: 1,5,6 becomes
  // 5,6,6 with a count of 2.
  EXPECT_EQ(l2->backing(), (std::vector<int32_t>{5, 6, 6, 0, 0, 0, 0, 0}));
  EXPECT_EQ(l2->count(), 2);
  // The removal counts as a change, so the version read as 3 is now 4.
  EXPECT_EQ(l2->version(), 4);
  EXPECT_EQ(hw::write_record(layout, back), bytes);

  // A new, empty list is a reference and an empty array, never a null.
  list = std::make_shared<hw::ManagedIntList>();
  const auto empty = hw::write_record(layout, values);
  const std::vector<uint8_t> tail(empty.end() - 11, empty.end());
  // The array record, then the end of the message: record type 0x0F, object id 4, length 0 and
  // element type 8 (Int32), closed by 0x0B. That is 1 + 4 + 4 + 1 + 1 = 11 bytes.
  EXPECT_EQ(tail, (std::vector<uint8_t>{0x0F, 4, 0, 0, 0, 0, 0, 0, 0, 0x08, 0x0B}));
  EXPECT_EQ(std::get<hw::IntListRef>(hw::read_record(empty, layout, "e").values[2])->capacity(), 0);
}

TEST(NrbfWrite, ValuesThatDoNotFitTheLayoutAreRefused) {
  const auto layout = save_layout();
  auto values = hw::read_record(bytes_of("save_mixed.bin"), layout, "m").values;
  auto fewer = values;
  fewer.pop_back();
  EXPECT_THROW(hw::write_record(layout, fewer), std::invalid_argument);
  auto wrong = values;
  // Member 0 is an Int32, so a float there has the right count but the wrong kind.
  wrong[0] = 1.0f;
  EXPECT_THROW(hw::write_record(layout, wrong), std::invalid_argument);

  // A layout may hold one list at most, and member names must be unique even when their kinds
  // differ.
  hw::RecordLayout two_lists{"R", {{"a", hw::MemberKind::IntList}, {"b", hw::MemberKind::IntList}}};
  EXPECT_THROW(hw::check_layout(two_lists), std::invalid_argument);
  hw::RecordLayout repeated{"R", {{"a", hw::MemberKind::Int}, {"a", hw::MemberKind::Bool}}};
  EXPECT_THROW(hw::check_layout(repeated), std::invalid_argument);
  EXPECT_NO_THROW(hw::check_layout(layout));
}

TEST(RecordText, FloatsInShortestRoundTripForm) {
  struct Case {
    // Given as bits because -0, NaN and the infinities are hard to tell apart or compare as float
    // values.
    uint32_t bits;
    const char* text;
  };
  for (Case c : {Case{0x414C0000, "12.75"}, {0x42B10000, "88.5"}, {0x3F800000, "1"}, {0, "0"},
                 {0x80000000, "-0"}, {0x7FC00000, "NaN"}, {0x7F800000, "Infinity"},
                 {0xFF800000, "-Infinity"}, {0x3DCCCCCD, "0.1"}, {0x60AD78EC, "1E+20"}}) {
    const float f = std::bit_cast<float>(c.bits);
    EXPECT_EQ(hw::format_float(f), c.text);
    hw::RecordLayout l{"R", {{"F", hw::MemberKind::Float}}};
    const auto v = hw::parse_record_text(l, std::string("F=") + c.text + "\n");
    const float back = std::get<float>(v[0]);
    // NaN is unequal to itself, so it is only asked to be NaN again; its exact bits are not
    // checked.
    if (std::isnan(f)) {
      EXPECT_TRUE(std::isnan(back));
    } else {
      // Compares bits, since 0 == -0 would let a lost sign pass.
      EXPECT_EQ(std::bit_cast<uint32_t>(back), c.bits) << c.text;
    }
  }
}

TEST(RecordText, ListsBuiltFromTheirItemsAsAddingBuildsThem) {
  const hw::RecordLayout l{"R", {{"L", hw::MemberKind::IntList}}};
  struct Case {
    const char* text;
    // The whole array with its spare entries. Without a capacity line it grows as adding would: 4
    // entries at first, then doubled, so three items give 4 and five give 8. The version equals
    // the number of items added.
    std::vector<int32_t> backing;
    int32_t count, version;
  };
  // The last case shows that detail lines may come in any order and that they replace the derived
  // values: version 9 instead of 1, and a stale 3 after the single item.
  const Case cases[] = {
      {"L=[]", {}, 0, 0},
      {"L=[1,5,6]", {1, 5, 6, 0}, 3, 3},
      {"L=[1,2,3,4,5]", {1, 2, 3, 4, 5, 0, 0, 0}, 5, 5},
      {"L=[1,5,6]\nL.capacity=8\n", {1, 5, 6, 0, 0, 0, 0, 0}, 3, 3},
      {"L=[7]\nL.version=9\nL.backing=[7,3]\nL.count=1\nL.capacity=2", {7, 3}, 1, 9},
  };
  for (const Case& c : cases) {
    const auto v = hw::parse_record_text(l, c.text);
    const auto& list = std::get<hw::IntListRef>(v[0]);
    ASSERT_TRUE(list) << c.text;
    EXPECT_EQ(list->backing(), c.backing) << c.text;
    EXPECT_EQ(list->count(), c.count) << c.text;
    EXPECT_EQ(list->version(), c.version) << c.text;
  }
  // "null" gives an empty pointer, which differs from "[]", a list that exists with no items.
  EXPECT_FALSE(std::get<hw::IntListRef>(hw::parse_record_text(l, "L=null")[0]));
}

TEST(RecordText, BadOrContradictoryLinesAreRefused) {
  const hw::RecordLayout l{"R",
                           {{"I", hw::MemberKind::Int},
                            {"B", hw::MemberKind::Bool},
                            {"F", hw::MemberKind::Float},
                            {"L", hw::MemberKind::IntList}}};
  const std::string good = "I=1\nB=true\nF=2.5\nL=[1]\n";
  ASSERT_NO_THROW(hw::parse_record_text(l, good));
  // Comments, unknown names and details a member does not have are ignored.
  EXPECT_NO_THROW(hw::parse_record_text(l, "# c\nX=5\nI.bits=3\nnot a line\n" + good));
  // The bits alone may stand in for the plain line: 0x40200000 is 1.25 * 2 = 2.5. When both are
  // given they must agree, as a case below checks with the next float up.
  EXPECT_EQ(std::get<float>(hw::parse_record_text(l, "I=1\nB=true\nF.bits=0x40200000\nL=null")[2]),
            2.5f);
  struct Case {
    std::string text;
    const char* message;
  };
  // Both limits and spelling are tested: 2147483648 is one more than an Int32 can hold, and "True"
  // with a capital is refused. Bytes that are not text must appear escaped in the message.
  const Case cases[] = {
      {"B=true\nF=2.5\nL=[1]\n", "no line for I"},
      {good + "I=2\n", "line 5: I is given twice (first on line 1)"},
      {"I=2147483648\nB=true\nF=2.5\nL=[1]\n", "line 1: I=2147483648: not an Int32"},
      {"I=1\nB=True\nF=2.5\nL=[1]\n", "not true or false"},
      {"I=1\nB=true\nF=2.5x\nL=[1]\n", "F=2.5x: not a Single"},
      {good + "F.bits=0x40200001\n", "does not match F.bits=0x40200001"},
      {good + "F.bits=0x4020\n", "not 0x and eight hex digits"},
      {"I=1\nB=true\nF=2.5\nL=[1,x]\n", "not null or [a,b,...]"},
      {"I=1\nB=true\nF=2.5\nL=null\nL.count=0\n", "a detail of a list that is null"},
      {good + "L.count=2\n", "not the number of items, 1"},
      {good + "L.capacity=0\n", "not a capacity from 1"},
      {good + "L.capacity=99999999\n", "not a capacity from 1"},
      {good + "L.backing=[2,1]\n", "does not start with the items"},
      {good + "L.backing=[1,0]\nL.capacity=4\n", "does not hold the capacity's entries"},
      {"I=\xC3(\xFF\nB=true\nF=2.5\nL=[1]\n", "line 1: I=\\xC3(\\xFF: not an Int32"},
  };
  for (const Case& c : cases) {
    try {
      hw::parse_record_text(l, c.text);
      ADD_FAILURE() << c.text;
    } catch (const hw::RecordTextError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << ": " << e.what();
    }
  }
  EXPECT_THROW(hw::class_in_record_text("# class=A\n# class=B\n"), hw::RecordTextError);
  // Other lines may come first, and the carriage return of a Windows line end is not part of the
  // name.
  EXPECT_EQ(hw::class_in_record_text("x\n# class=A\r\n").value(), "A");
}

}  // namespace
