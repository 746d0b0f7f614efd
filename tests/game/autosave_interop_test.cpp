// Our save and settings files read by a real .NET reader: tests/interop/ReadSave.cs,
// compiled with Mono's mcs against the records of tests/interop/GameScripts.cs, reads
// them with the standard BinaryFormatter and prints every field as `hellworks save dump`
// does. Skipped when Mono (Debian's mono-devel) is not installed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/scene/content_source.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Game_data_sounds.h"
#include "game/Scripts/Menu/Save_data_sounds.h"

namespace fs = std::filesystem;

namespace {

const std::string kInterop = std::string(HW_TEST_DIR) + "/interop";

// Needed for names such as "save autosave.txt", which the shell would otherwise split at the space
// into two arguments.
std::string shell_quoted(const std::string& s) { return "'" + s + "'"; }

// Runs a shell command; its standard output and error together, and its exit status.
int run(const std::string& command, std::string& out) {
  // SetUp passes the same string to two commands, so the output of the first must not stay in
  // front of the second.
  out.clear();
  // The pclose deleter closes the pipe if an append throws.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  if (!pipe) return -1;
  std::array<char, 4096> buf{};
  size_t n = 0;
  while ((n = fread(buf.data(), 1, buf.size(), pipe.get())) > 0) out.append(buf.data(), n);
  // release() gives up the pointer first, so the deleter does not close the pipe a second time;
  // the exit status comes from this pclose.
  const int status = pclose(pipe.release());
  // A command ended by a signal has no exit code and gives -1, like a pipe that did not open.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The shell's own command -v exits with 0 only when it finds the name.
bool on_path(const char* tool) {
  std::string out;
  return run(std::string("command -v ") + tool, out) == 0;
}

class DotNetReader : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping returns from SetUp at once, but TearDown still runs, with dir_ empty.
    if (!on_path("mcs") || !on_path("mono"))
      GTEST_SKIP() << "Mono is not installed (apt-get install mono-devel): the .NET reader "
                      "check of our save files did not run";
    // mkdtemp replaces the XXXXXX in place, so it needs a string it can write to.
    std::string pattern = (fs::temp_directory_path() / "hw-interop-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    std::string out;
    // The library comes first because the reader is compiled against it. A failed ASSERT here also
    // keeps the test body from running.
    ASSERT_EQ(run("mcs -target:library -out:" + shell_quoted(dir_ + "/GameScripts.dll") + " " +
                      shell_quoted(kInterop + "/GameScripts.cs"),
                  out),
              0)
        << out;
    // Placed beside GameScripts.dll, since the runtime looks for referenced assemblies in the
    // program's own folder.
    ASSERT_EQ(run("mcs -out:" + shell_quoted(dir_ + "/ReadSave.exe") + " -r:" +
                      shell_quoted(dir_ + "/GameScripts.dll") + " " + shell_quoted(kInterop + "/ReadSave.cs"),
                  out),
              0)
        << out;
    // These values are static and shared by the whole test binary, so they are reset before and
    // after each test.
    Game_data::reset();
    Game_data_sounds::reset();
  }
  void TearDown() override {
    Game_data::reset();
    Game_data_sounds::reset();
    std::error_code ec;
    // The error_code form does not throw when the removal fails.
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  // What the .NET reader prints for the file; fails the test when it cannot read it.
  std::string dotnet_read(const std::string& file) {
    std::string out;
    // The cd lets mono find ReadSave.exe, so file must be an absolute path. EXPECT is used because
    // ASSERT cannot return from a function with a result.
    EXPECT_EQ(run("cd " + shell_quoted(dir_) + " && mono ReadSave.exe " + shell_quoted(file), out), 0) << out;
    return out;
  }
  std::string our_dump(const std::string& file) {
    std::string out;
    EXPECT_EQ(run(std::string(HW_PROGRAM) + " save dump " + shell_quoted(file), out), 0) << out;
    return out;
  }

  std::string dir_;
};

// Matches whole lines: "Scene=1" is not found in "Scene=11". The line needs a newline on both
// sides, so a caller that wants the first line puts a newline in front of the text.
void expect_line(const std::string& text, const std::string& line) {
  EXPECT_NE(text.find("\n" + line + "\n"), std::string::npos) << "no line " << line << " in\n" << text;
}

}  // namespace

TEST_F(DotNetReader, ReadsTheAutosaveAsWeWroteIt) {
  // A mid-game state: a list with spare capacity and changes behind it, odd floats.
  auto list = std::make_shared<hw::ManagedIntList>();
  // Four of the eight slots stay unused and show as the trailing zeros of the backing array.
  list->set_capacity(8);
  for (int code : {2, 0, 7, 5}) list->add(code);
  // Removes the value 5, not index 5. The count drops to 3 while the old 5 stays in the fourth
  // backing slot; four adds and this removal make version 5.
  list->remove(5);
  Game_data::Inventar_spisok_N = list;
  Game_data::Gde_poyavitca = 2;
  Game_data::Fon_music_time = 47.125f;
  Game_data::L1_Gol_4_kran_open = 3;
  Game_data::L2_Gol_vesy_OK = true;
  Game_data::L4_Labirint_OK = true;

  // Written by the real autosave on entering a fixture scene.
  hw::ContentSource source(std::string(HW_TEST_DIR) + "/fixtures/autosave/content");
  {
    hw::Engine engine;
    engine.log().set_echo(false);
    engine.set_source(&source);
    engine.set_data_dir(dir_);
    // The scene number passed here is the one expected as Scene=11 in the file.
    engine.load_scene_now(11);
  }
  const std::string file = dir_ + "/save autosave.txt";
  const std::string read = dotnet_read(file);
  // Equal dumps cover every printed field, but both readers could agree on a wrong value, so the
  // list below pins some of them.
  EXPECT_EQ(read, our_dump(file));
  for (const char* line :
       {"# class=Save_data", "Scene=11", "Gde_poyavitca=2", "Inventar_spisok_N=[2,0,7]",
        "Inventar_spisok_N.count=3", "Inventar_spisok_N.capacity=8",
        "Inventar_spisok_N.version=5", "Inventar_spisok_N.backing=[2,0,7,5,0,0,0,0]",
        "Fon_music_time=47.125", "L1_Gol_4_kran_open=3", "L2_Gol_vesy_OK=true",
        "L3_Gol_1_OK=false", "L4_Labirint_OK=true"})
    expect_line("\n" + read, line);
}

// Nothing sets the list after the reset in SetUp, so the save holds null instead of an empty list.
TEST_F(DotNetReader, ReadsAnAbsentListAndTheSettingsFile) {
  hw::ContentSource source(std::string(HW_TEST_DIR) + "/fixtures/autosave/content");
  {
    hw::Engine engine;
    engine.log().set_echo(false);
    engine.set_source(&source);
    engine.set_data_dir(dir_);
    engine.load_scene_now(3);
  }
  const std::string save = dotnet_read(dir_ + "/save autosave.txt");
  expect_line(save, "Inventar_spisok_N=null");
  expect_line(save, "Scene=3");

  Game_data_sounds::Sound_level = 72.25f;
  Game_data_sounds::Music_level = 88.5f;
  Game_data_sounds::Light_level = 0.75f;
  Game_data_sounds::Music_level_off = true;
  Game_data_sounds::Screen_Width_Auto = 1920;
  Game_data_sounds::Screen_Height_Auto = 1080;
  Game_data_sounds::Screen_N_dropdown = 8;
  Game_data_sounds::Poslednia_scena = 13;
  // Called directly, so this half of the test needs no engine or scene.
  Save_data_sounds::write_settings(dir_);
  const std::string file = Save_data_sounds::settings_file(dir_);
  const std::string read = dotnet_read(file);
  EXPECT_EQ(read, our_dump(file));
  // The bits line checks the exact float: 72.25 is 1.12890625 * 64, giving exponent 133 and
  // fraction 0x108000, together 0x42908000. The false and 0 lines are fields left as reset() set
  // them.
  for (const char* line :
       {"Sound_level=72.25", "Sound_level.bits=0x42908000", "Music_level=88.5",
        "Light_level=0.75", "Sound_level_off=false", "Music_level_off=true",
        "Full_Screen_off=false", "Screen_Width_Auto=1920", "Screen_Height_Auto=1080",
        "Screen_N_dropdown=8", "Poslednia_scena=13", "Pokazanna_scena=0"})
    expect_line(read, line);
}
