// The save and settings records: snapshots of Game_data and Game_data_sounds, their files
// (byte for byte those BinaryFormatter writes), Load_data that changes nothing unless the
// whole file is sound, and the save-slot and settings files of the data folder.
#include "game/Scripts/Menu/Save_data.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/io/atomic_file.h"
#include "engine/io/nrbf.h"
#include "engine/io/nrbf_text.h"
#include "engine/io/png.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Game_data_sounds.h"
#include "game/Scripts/Menu/Save_data_sounds.h"
#include "tests/game/file_size_limit.h"
#include "tests/game/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Moves game state between the static records, their snapshots, bytes and files, and compares the
// result at each stage with golden files or with the state before. Most tests set a recognisable
// state, save or load, and then compare a text of all fields, the raw bytes or the folder's file
// names. The static records are shared by the whole process, so a test must reset them or set what
// it relies on; the SaveData fixture does so before and after its tests, while the plain tests do
// it themselves where it matters.
const std::string kFixtures = std::string(HW_TEST_DIR) + "/fixtures/nrbf/";

std::vector<uint8_t> bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Leaves out blank lines and those starting with #, and ends each remaining line with one newline,
// so the listing can be compared directly with format_record_text.
std::string value_lines(const std::string& path) {
  std::ifstream in(path);
  std::string line, out;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') out += line + "\n";
  return out;
}

// Every field of a record as text, through the reflection table (the list by its items).
std::string fields_of(const char* record) {
  std::string out;
  // The records' fields are static, so get needs no object and takes a null pointer. Going through
  // the table means a newly registered field is compared without a change here.
  for (const auto& f : hw::ClassRegistry::instance().record(record)->fields)
    out += f.name + "=" + f.get(nullptr).describe() + "\n";
  return out;
}

// The current Game_data as the value lines of a dump.
std::string game_data_text() {
  // Takes the long way on purpose: snapshot, bytes, parsed values, text. The result therefore
  // shows what a save would contain and not merely what the static fields hold.
  return hw::format_record_text(
      Save_data::layout(),
      hw::read_record(Save_data().to_bytes(), Save_data::layout(), "snapshot").values);
}

// A mid-game state unlike every fixture.
void set_distinct_state() {
  // Reset first, so the fields not named below have known values whatever ran before.
  Game_data::reset();
  Game_data::Scene = 5;
  Game_data::Gde_poyavitca = 3;
  Game_data::Inventar_spisok_N = std::make_shared<hw::ManagedIntList>();
  for (int v : {4, 2, 7, 1, 3}) Game_data::Inventar_spisok_N->add(v);
  Game_data::Fon_music_time = 99.25f;
  Game_data::L1_Gol_4_kran_na_dush_slom = true;
  Game_data::L3_Gol_1_OK = true;
  Game_data::L4_Labirint_OK = true;
  Game_data::L3_L_1_mesto_ustanovki = 4;
}


class SaveData : public ::testing::Test {
 protected:
  void SetUp() override {
    Game_data::reset();
    Game_data_sounds::reset();
  }
  void TearDown() override {
    Game_data::reset();
    Game_data_sounds::reset();
  }
};

TEST_F(SaveData, LoadDataOfEveryFixtureGivesItsListedValuesAndWritesItAgainByteForByte) {
  for (const char* name :
       {"save_defaults_nulllist", "save_list3_cap4", "save_list3_cap8", "save_mixed"}) {
    SCOPED_TRACE(name);
    // Set again before each file, so a field that the load left alone would keep a foreign value
    // and show up in the comparison.
    set_distinct_state();
    Game_data::Load_data(kFixtures + name + ".bin");
    EXPECT_EQ(game_data_text(), value_lines(kFixtures + name + ".txt"));
    // The text check covers reading and this one covers writing; together they also catch list
    // details, such as spare capacity, that a listing by items would hide.
    EXPECT_EQ(Save_data().to_bytes(), bytes_of(kFixtures + name + ".bin"));
  }
  // Typed reads of the mid-game save.
  Game_data::Load_data(kFixtures + "save_mixed.bin");
  EXPECT_EQ(Game_data::Scene, Scenes::kLevel2Second);
  EXPECT_EQ(Game_data::Gde_poyavitca, 2);
  EXPECT_EQ(Game_data::Fon_music_time, 12.75f);
  EXPECT_EQ(Game_data::Inventar_spisok_N->items(), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(Game_data::L2_Konteiner_v_greifere, 3);
  EXPECT_TRUE(Game_data::L2_Gol_vesy_OK);
  EXPECT_FALSE(Game_data::L4_Labirint_OK);

  for (const char* name : {"sounds_defaults", "sounds_muted"}) {
    SCOPED_TRACE(name);
    // A marker value that the load has to replace; after the loop the field is expected to be 0.
    Game_data_sounds::Pokazanna_scena = 77;
    Game_data_sounds::Load_data(kFixtures + name + ".bin");
    EXPECT_EQ(Save_data_sounds().to_bytes(), bytes_of(kFixtures + name + ".bin"));
  }
  // These values belong to sounds_muted, the last file of the loop, so the order of the names
  // above matters.
  EXPECT_EQ(Game_data_sounds::Sound_level, 88.5f);
  EXPECT_EQ(Game_data_sounds::Music_level, 60.0f);
  EXPECT_TRUE(Game_data_sounds::Sound_level_off);
  EXPECT_EQ(Game_data_sounds::Screen_Width_Auto, 1920);
  EXPECT_EQ(Game_data_sounds::Poslednia_scena, 13);
  EXPECT_EQ(Game_data_sounds::Pokazanna_scena, 0);
}

TEST_F(SaveData, TheRecordsFollowTheFieldTablesOfTheProcessWideRecords) {
  // The names are compared as ordered lists, so a member that is present but in another place
  // fails too. Order counts because the layout decides the sequence in the file.
  auto names = [](const hw::RecordLayout& l) {
    std::vector<std::string> n;
    for (const auto& m : l.members) n.push_back(m.name);
    return n;
  };
  std::vector<std::string> game, sounds;
  for (const auto& f : hw::ClassRegistry::instance().record("Game_data")->fields)
    game.push_back(f.name);
  for (const auto& f : hw::ClassRegistry::instance().record("Game_data_sounds")->fields)
    sounds.push_back(f.name);
  EXPECT_EQ(names(Save_data::layout()), game);
  EXPECT_EQ(names(Save_data_sounds::layout()), sounds);
  EXPECT_EQ(Save_data::layout().class_name, "Save_data");
  EXPECT_EQ(Save_data_sounds::layout().class_name, "Save_data_sounds");
}

TEST_F(SaveData, ASaveInBuildIndex8ReloadsEveryFlagAndTheInventory) {
  TempDir dir;
  // In the crane cabin of build index 8, with an inventory that has lost an item.
  Game_data::Scene = Scenes::kLevel2Second;
  Game_data::Gde_poyavitca = 2;
  Game_data::Inventar_spisok_N = std::make_shared<hw::ManagedIntList>();
  for (int v : {0, 3, 5}) Game_data::Inventar_spisok_N->add(v);
  // The items go from 0, 3, 5 to 0, 5, while the old 5 remains in the third place of the array
  // behind them.
  Game_data::Inventar_spisok_N->remove(3);  // a stale 5 stays past the count
  Game_data::Fon_music_time = 41.3f;
  Game_data::L1_Gol_3_OK = true;
  Game_data::L1_Gol_4_kran_open = 3;
  Game_data::L1_Gol_4_Chert_1_etap = 7;
  Game_data::L2_pervyi_zapusk = 1;
  Game_data::L2_Konteiner_v_greifere = 4;
  Game_data::L2_Kreslo = 2;
  Game_data::L2_Gol_vesy_OK = true;
  const std::string saved = fields_of("Game_data");
  // fields_of describes the list by its items only, so the array behind it and its version are
  // kept separately. Both are copies and do not change when the load brings in another list.
  const auto saved_backing = Game_data::Inventar_spisok_N->backing();
  const int32_t saved_version = Game_data::Inventar_spisok_N->version();
  Save_data::save_slot(dir.path(), "Slot_2");
  const auto file = bytes_of(dir.path() + "/save Slot_2.txt");

  // Without this the load could do nothing and the comparisons below would still pass.
  set_distinct_state();
  const auto before = Game_data::Inventar_spisok_N;
  ASSERT_TRUE(Save_data::slot_exists(dir.path(), "Slot_2"));
  Save_data::load_slot(dir.path(), "Slot_2");
  EXPECT_EQ(fields_of("Game_data"), saved);
  ASSERT_TRUE(Game_data::Inventar_spisok_N);
  EXPECT_NE(Game_data::Inventar_spisok_N, before);  // the list read from the file
  EXPECT_EQ(Game_data::Inventar_spisok_N->items(), (std::vector<int32_t>{0, 5}));
  EXPECT_EQ(Game_data::Inventar_spisok_N->backing(), saved_backing);
  EXPECT_EQ(Game_data::Inventar_spisok_N->version(), saved_version);
  // Saving the loaded state again must give the same bytes, including the stale entry past the
  // count.
  EXPECT_EQ(Save_data().to_bytes(), file);
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"save Slot_2.txt"}));
}

TEST_F(SaveData, ListsRoundTripAsTheyAre) {
  TempDir dir;
  // Absent list: stays absent.
  Game_data::L2_Gol_5_OK = true;
  Save_data::save_slot(dir.path(), "a");
  EXPECT_EQ(bytes_of(dir.path() + "/save a.txt").size(), 1384u);
  // A list is put in place first, so the load has to set the pointer back to null and cannot pass
  // by leaving it alone.
  Game_data::Inventar_spisok_N = std::make_shared<hw::ManagedIntList>();
  Save_data::load_slot(dir.path(), "a");
  EXPECT_EQ(Game_data::Inventar_spisok_N, nullptr);
  EXPECT_TRUE(Game_data::L2_Gol_5_OK);

  // Capacity 8 with 3 items: an 8-entry array with _size 3, the golden file exactly.
  Game_data::reset();
  Game_data::Inventar_spisok_N = std::make_shared<hw::ManagedIntList>();
  for (int v : {1, 5, 6}) Game_data::Inventar_spisok_N->add(v);
  // The capacity is part of the saved bytes, because the whole array is written and not just the
  // three items. It is set explicitly to match the golden file.
  Game_data::Inventar_spisok_N->set_capacity(8);
  Save_data::save_slot(dir.path(), "b");
  EXPECT_EQ(bytes_of(dir.path() + "/save b.txt"), bytes_of(kFixtures + "save_list3_cap8.bin"));
  Game_data::reset();
  Save_data::load_slot(dir.path(), "b");
  EXPECT_EQ(Game_data::Inventar_spisok_N->items(), (std::vector<int32_t>{1, 5, 6}));
  EXPECT_EQ(Game_data::Inventar_spisok_N->capacity(), 8);

  // The snapshot holds the list by reference: a change after the snapshot is written too.
  Save_data snapshot;
  Game_data::Inventar_spisok_N->add(2);
  // Compares the pointers, so it holds only while snapshot and record share one list; a copy with
  // equal items would fail.
  EXPECT_EQ(snapshot.Inventar_spisok_N, Game_data::Inventar_spisok_N);
  EXPECT_EQ(hw::read_record(snapshot.to_bytes(), Save_data::layout(), "s").values.size(), 57u);
}

TEST_F(SaveData, LoadingOverwritesFlagsSetSinceStart) {
  set_distinct_state();
  Game_data::Load_data(kFixtures + "save_defaults_nulllist.bin");
  Game_data::reset();
  // The expected text comes from reset() and not from the loaded file, so the test also ties the
  // defaults file to the defaults in the code.
  const std::string defaults = fields_of("Game_data");
  set_distinct_state();
  Game_data::Load_data(kFixtures + "save_defaults_nulllist.bin");
  EXPECT_EQ(fields_of("Game_data"), defaults);
  EXPECT_FALSE(Game_data::L3_Gol_1_OK);
  EXPECT_EQ(Game_data::Inventar_spisok_N, nullptr);
}

TEST_F(SaveData, AFileThatCannotBeLoadedChangesNothing) {
  TempDir dir;
  set_distinct_state();
  Game_data_sounds::Light_level = 0.5f;
  const std::string game = fields_of("Game_data");
  const std::string sounds = fields_of("Game_data_sounds");
  const auto list = Game_data::Inventar_spisok_N;
  const auto list_backing = list->backing();
  // The pointer comparison catches a list replaced by an equal one, and the array comparison
  // catches a list changed in place. The settings are checked along with the game data, since the
  // loads below go to both.
  auto unchanged = [&](const std::string& what) {
    EXPECT_EQ(fields_of("Game_data"), game) << what;
    EXPECT_EQ(fields_of("Game_data_sounds"), sounds) << what;
    EXPECT_EQ(Game_data::Inventar_spisok_N, list) << what;
    EXPECT_EQ(list->backing(), list_backing) << what;
  };
  auto write = [&](const std::string& name, const std::vector<uint8_t>& b) {
    const std::string p = dir.path() + "/" + name;
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
    return p;
  };

  // Another record type, each way round.
  try {
    Game_data::Load_data(kFixtures + "sounds_muted.bin");
    ADD_FAILURE() << "a settings file loaded as a save";
  } catch (const hw::NrbfError& e) {
    EXPECT_NE(
        std::string(e.what()).find("sounds_muted.bin: the root object is a \"Save_data_sounds\""),
        std::string::npos)
        << e.what();
  }
  unchanged("settings file as a save");
  EXPECT_THROW(Game_data_sounds::Load_data(kFixtures + "save_mixed.bin"), hw::NrbfError);
  unchanged("save as a settings file");

  // Missing, a folder, empty, and every truncation of a real save.
  EXPECT_THROW(Game_data::Load_data(dir.path() + "/save none.txt"), hw::FileError);
  EXPECT_THROW(Game_data::Load_data(dir.path()), hw::FileError);
  EXPECT_THROW(Game_data::Load_data(write("empty", {})), hw::NrbfError);
  unchanged("missing, folder, empty");
  const auto mixed = bytes_of(kFixtures + "save_mixed.bin");
  const std::string cut = dir.path() + "/cut";
  // Starts at 1 because the empty file was tried above, and stops one byte short of the whole. The
  // same file is rewritten for each length, and the state is compared once after the loop.
  for (size_t n = 1; n < mixed.size(); ++n) {
    write("cut", {mixed.begin(), mixed.begin() + n});
    EXPECT_THROW(Game_data::Load_data(cut), hw::NrbfError) << n;
  }
  unchanged("truncated saves");
  const auto muted = bytes_of(kFixtures + "sounds_muted.bin");
  for (size_t n = 1; n < muted.size(); ++n) {
    write("cut", {muted.begin(), muted.begin() + n});
    EXPECT_THROW(Game_data_sounds::Load_data(cut), hw::NrbfError) << n;
  }
  unchanged("truncated settings");

  // Damage past the last member's value: found before any field changes.
  auto bad_tail = mixed;
  // The member values before this byte are intact, so a loader that assigned fields while reading
  // would already have changed them when it met the damage.
  bad_tail.back() = 0x00;  // a header record where the message end belongs
  EXPECT_THROW(Game_data::Load_data(write("tail", bad_tail)), hw::NrbfError);
  unchanged("damaged end");
}

TEST(SaveSlots, SlotNamesThatCouldLeaveTheDataFolderAreRefused) {
  // The explicit length 5 keeps the zero byte inside the name; built from the literal alone, the
  // string would end at "nul". "sound_levels" is refused because its slot file would be "save
  // sound_levels.txt", the settings file.
  for (std::string bad :
       {std::string(), std::string("a/b"), std::string("../x"), std::string(".."),
        std::string("a\\b"), std::string("x\ny"), std::string("tab\there"),
        std::string("nul\0l", 5), std::string("sound_levels"), std::string(201, 's')}) {
    EXPECT_FALSE(Save_data::slot_name_problem(bad).empty()) << bad;
    EXPECT_THROW(Save_data::slot_file("/data", bad), std::invalid_argument) << bad;
    EXPECT_THROW(Save_data::delete_slot("/data", bad), std::invalid_argument) << bad;
  }
  // Dots inside a name, spaces and letters outside ASCII are allowed. An empty result means that
  // there is no problem.
  for (std::string good : {"Slot_1", "autosave", "a.b", "Слот 3", "s"}) {
    EXPECT_EQ(Save_data::slot_name_problem(good), "") << good;
  }
  EXPECT_EQ(Save_data::slot_file("/data", "Slot_1"), "/data/save Slot_1.txt");
  EXPECT_EQ(Save_data::slot_file("/data", Save_data::kAutosaveSlot), "/data/save autosave.txt");
  EXPECT_EQ(Save_data::screenshot_file("/data", "Slot_1"), "/data/Screenshot_Slot_1.png");
  EXPECT_EQ(Save_data_sounds::settings_file("/data"), "/data/save sound_levels.txt");
}

TEST(SaveSlots, DeletingRemovesTheSaveAndItsScreenshotAndAMissingSlotIsFine) {
  TempDir dir;
  Game_data::reset();
  Save_data::save_slot(dir.path(), "Slot_1");
  Save_data::save_slot(dir.path(), "Slot_2");
  // The content does not matter here, since only the file's removal is checked.
  std::ofstream(Save_data::screenshot_file(dir.path(), "Slot_1")) << "png";
  Save_data::delete_slot(dir.path(), "Slot_1");
  EXPECT_EQ(dir.files(), (std::vector<std::string>{"save Slot_2.txt"}));
  // The slot is already gone, so this second call meets neither a save nor a screenshot.
  EXPECT_NO_THROW(Save_data::delete_slot(dir.path(), "Slot_1"));
  EXPECT_FALSE(Save_data::slot_exists(dir.path(), "Slot_1"));
  EXPECT_TRUE(Save_data::slot_exists(dir.path(), "Slot_2"));
}

TEST(SaveSlots, AScreenshotReadsBackAtItsOwnSizeAndAMissingOneIsNone) {
  TempDir dir;
  hw::Texture shot;
  shot.width = 3;
  shot.height = 2;
  shot.rgba.assign(3 * 2 * 4, 0);
  // With a width of 3, pixel (1, 1) is number 1 * 3 + 1 = 4, and at four bytes a pixel its red is
  // byte 16 and its alpha byte 19. The position is off both diagonals of symmetry, so swapped rows
  // or columns would show.
  shot.rgba[4 * 4 + 0] = 200;  // pixel (1, 1) red
  shot.rgba[4 * 4 + 3] = 255;
  Save_data::write_screenshot(dir.path(), "Slot_1", shot);
  hw::TexturePtr back = Save_data::read_screenshot(dir.path(), "Slot_1");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->rgba, shot.rgba);
  EXPECT_EQ(Save_data::read_screenshot(dir.path(), "Slot_2"), nullptr);
  // A missing picture gives a null pointer, but one that is present and unreadable must throw, so
  // callers can tell the two apart.
  std::ofstream(Save_data::screenshot_file(dir.path(), "Slot_3")) << "not a picture";
  EXPECT_THROW(Save_data::read_screenshot(dir.path(), "Slot_3"), hw::PngError);
}

TEST(SaveSlots, AScreenshotClaimingMoreThanAnyScreenIsRefusedBeforeItsPixels) {
  // A tiny picture whose header claims 16384x16384 pixels (a gigabyte once decoded).
  TempDir dir;
  hw::Texture small;
  small.width = small.height = 2;
  small.rgba.assign(2 * 2 * 4, 255);
  std::vector<uint8_t> bytes = hw::encode_png(small);
  // In a PNG, the 8-byte signature and the first chunk's length and type take 16 bytes; width and
  // height follow, high byte first. Their upper two bytes are already 0 for a size of 2, so
  // writing 0x40 and 0 gives 16384.
  for (size_t at : {16, 20}) {  // width and height 0x00004000
    bytes[at + 2] = 0x40;
    bytes[at + 3] = 0;
  }
  // The header chunk's checksum covers its type and 13 data bytes, 12 to 28 here, and is stored in
  // bytes 29 to 32. It has to be worked out again, or a reader could refuse the picture for its
  // checksum and the size limit would go untested.
  uint32_t crc = 0xffffffffu;
  for (size_t i = 12; i < 29; ++i) {
    crc ^= bytes[i];
    // The bracket 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the
    // polynomial is mixed in only for a set bit.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  crc = ~crc;
  // Stored high byte first: the shifts are 24, 16, 8 and 0.
  for (int i = 0; i < 4; ++i) bytes[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
  std::ofstream(Save_data::screenshot_file(dir.path(), "Slot_1"), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  try {
    Save_data::read_screenshot(dir.path(), "Slot_1");
    ADD_FAILURE() << "a 16384x16384 screenshot was decoded";
  } catch (const hw::PngError& e) {
    EXPECT_NE(std::string(e.what()).find("Screenshot_Slot_1.png: a PNG of 16384x16384 pixels is "
                                         "outside 1..7680 by 1..4320 pixels"),
              std::string::npos)
        << e.what();
  }
}

TEST(SaveSlots, AFailedWriteKeepsTheOldSaveAndIsReported) {
  TempDir dir;
  Game_data::reset();
  Game_data::Scene = 4;
  Save_data::save_slot(dir.path(), "Slot_1");
  const auto old_file = bytes_of(Save_data::slot_file(dir.path(), "Slot_1"));
  Game_data::Scene = 9;
  Game_data::Inventar_spisok_N = std::make_shared<hw::ManagedIntList>();
  // Makes the new save differ from the old one in length as well as in Scene.
  Game_data::Inventar_spisok_N->set_capacity(64);

  auto expect_old_save_intact = [&](const char* what) {
    EXPECT_EQ(bytes_of(Save_data::slot_file(dir.path(), "Slot_1")), old_file) << what;
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"save Slot_1.txt"}))
        << what;  // no temporary left
    // Scene goes to 0 first, so the 4 can come only from the file. The load also brings back the
    // old absent list; Scene is then set to 9 again so that the next attempt still has something
    // new to write.
    Game_data::Scene = 0;
    Save_data::load_slot(dir.path(), "Slot_1");
    EXPECT_EQ(Game_data::Scene, 4) << what;
    Game_data::Scene = 9;
  };

  // A write cut short (the disk full, the process limited): the old save stays whole.
  {
    // A save without a list is already 1384 bytes, so a limit of 600 stops the write part way. The
    // surrounding block ends the limit's lifetime before the old save is checked.
    FileSizeLimit limit(600);
    ASSERT_TRUE(limit.ok());
    try {
      Save_data::save_slot(dir.path(), "Slot_1");
      ADD_FAILURE() << "a write past the file-size limit succeeded";
    } catch (const hw::FileError& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find(dir.path() + "/save Slot_1.txt: cannot write: File too large"),
                std::string::npos)
          << m;
    }
  }
  expect_old_save_intact("interrupted write");

  // A data folder that is not a folder.
  const std::string not_a_folder = dir.path() + "/save Slot_1.txt";
  try {
    Save_data::save_slot(not_a_folder, "Slot_1");
    ADD_FAILURE() << "a save under a regular file succeeded";
  } catch (const hw::FileError& e) {
    EXPECT_NE(std::string(e.what()).find(not_a_folder + "/save Slot_1.txt: cannot create"),
              std::string::npos)
        << e.what();
    EXPECT_NE(std::string(e.what()).find("Not a directory"), std::string::npos) << e.what();
  }
  expect_old_save_intact("parent is a file");
}

TEST(SaveSlots, AReadOnlyDataFolderKeepsTheOldSave) {
  if (geteuid() == 0)
    GTEST_SKIP() << "running as root, where a read-only folder still takes writes; "
                    "the interrupted-write test covers the same guarantee";
  TempDir dir;
  Game_data::reset();
  Save_data::save_slot(dir.path(), "Slot_1");
  const auto old_file = bytes_of(Save_data::slot_file(dir.path(), "Slot_1"));
  // Takes away the right to write in the folder, not in the file: creating or renaming an entry
  // needs the former. Reading and entering stay allowed, so the old save can still be compared.
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  Game_data::Scene = 9;
  EXPECT_THROW(Save_data::save_slot(dir.path(), "Slot_1"), hw::FileError);
  EXPECT_EQ(bytes_of(Save_data::slot_file(dir.path(), "Slot_1")), old_file);
}

TEST(Settings, TheSettingsFileRoundTripsAndMatchesTheGoldenFile) {
  TempDir dir;
  Game_data_sounds::reset();
  // These values are the ones stored in sounds_muted, which makes a comparison byte for byte
  // possible; changing one means changing the golden file too.
  Game_data_sounds::Sound_level = 88.5f;
  Game_data_sounds::Music_level = 60.0f;
  Game_data_sounds::Light_level = 1.0f;
  Game_data_sounds::Sound_level_off = true;
  Game_data_sounds::Screen_Width_Auto = 1920;
  Game_data_sounds::Screen_Height_Auto = 1080;
  Game_data_sounds::Screen_N_dropdown = 4;
  Game_data_sounds::Poslednia_scena = 13;
  const std::string saved = fields_of("Game_data_sounds");
  Save_data_sounds::write_settings(dir.path());
  EXPECT_EQ(bytes_of(dir.path() + "/save sound_levels.txt"),
            bytes_of(kFixtures + "sounds_muted.bin"));
  Game_data_sounds::reset();
  // Set after the file was written, so it may survive the read only if the file holds the same
  // value.
  Game_data_sounds::Full_Screen_off = true;
  Save_data_sounds::read_settings(dir.path());
  EXPECT_EQ(fields_of("Game_data_sounds"), saved);
  Game_data_sounds::reset();
  // A missing settings file is reported by an exception and not taken as default settings, so a
  // caller has to decide what a first start means.
  EXPECT_THROW(Save_data_sounds::read_settings(dir.path() + "/nowhere"), hw::FileError);
}

}  // namespace
