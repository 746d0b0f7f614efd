/*
 * Turns a session into scenario text, one line at a time. The constructor writes the header,
 * start_from slips the copy lines into it, and before_frame then appends input lines, counting
 * uneventful frames in idle_ until an event flushes them. The order matters: start_from has to run
 * before the first before_frame, because it inserts just ahead of the last line, which must still
 * be the load. text and save can be called at any point, as they change nothing.
 */
#include "engine/app/recorder.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/core/engine.h"

namespace hw {

std::string scenario_number(float v) {
  if (v == 0.0f) return "0";
  char buf[32];
  // to_chars writes no terminating null, so r.ptr marks the end of the text.
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

namespace {

namespace fs = std::filesystem;

std::string world_at(const Engine& engine, Vec2 px) {
  const Vec3 w = engine.screen_to_world(px);
  return scenario_number(w.x) + " " + scenario_number(w.y);
}

// A quoted scenario string: quotes and backslashes escaped, and braces doubled where the
// string is text (where {TARGET} would stand for an object's name).
std::string quoted(std::string_view s, bool text) {
  // As text, a{b" becomes "a{{b\"" with its outer quotes; otherwise the brace stays single.
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (text && (c == '{' || c == '}')) out += c;
    out += c;
  }
  return out + "\"";
}

// The atomic writer's temporary files (".NAME.tmpPID-N") and the log are not game data.
bool is_game_data(const std::string& name) {
  return name != "hellworks.log" && !(name.size() > 1 && name[0] == '.');
}

}  // namespace

Recorder::Recorder(uint64_t seed, int build_index) {
  lines_.push_back("# Recorded with hellworks --record; replay it with hellworks --scenario");
  lines_.push_back("seed " + std::to_string(seed));
  lines_.push_back("load " + std::to_string(build_index));
}

bool Recorder::start_from(const std::string& data_dir, const std::string& scenario_path,
                          std::string& error) {
  std::error_code ec;
  // No folder, like an empty one, means there is nothing to copy, which is not a failure.
  if (!fs::is_directory(data_dir, ec)) return true;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(data_dir, ec))
    if (entry.is_regular_file(ec) && is_game_data(entry.path().filename().string()))
      names.push_back(entry.path().filename().string());
  if (names.empty()) return true;
  // Directory order is unspecified; sorting gives the same copy lines for the same files.
  std::sort(names.begin(), names.end());
  const fs::path scenario(scenario_path);
  // For runs/a.scn the files go to runs/a.data, while the copy lines name them a.data/NAME,
  // relative to the scenario.
  const std::string folder = scenario.stem().string() + ".data";
  const fs::path copies = scenario.parent_path() / folder;
  fs::create_directories(copies, ec);
  // Kept apart until every copy succeeds, so a failure leaves lines_ as it was.
  std::vector<std::string> copy_lines;
  for (const std::string& name : names) {
    fs::copy_file(fs::path(data_dir) / name, copies / name, fs::copy_options::overwrite_existing,
                  ec);
    if (ec) {
      error = "cannot copy " + (fs::path(data_dir) / name).string() + " to " +
              (copies / name).string() + ": " + ec.message();
      return false;
    }
    // Quoted: the game's own names have spaces ("save autosave.txt").
    copy_lines.push_back("copy " + quoted(folder + "/" + name, false) + " AS " +
                         quoted(name, true));
  }
  // Before the load: the scene's start handlers read them.
  lines_.insert(lines_.end() - 1, copy_lines.begin(), copy_lines.end());
  return true;
}

void Recorder::flush_idle() {
  if (idle_ > 0) lines_.push_back("frames " + std::to_string(idle_));
  idle_ = 0;
}

void Recorder::before_frame(const Engine& engine) {
  const InputState& in = engine.input();
  // Needs the button down in both frames: the press line already carries the first position.
  const bool moved =
      in.held && was_held_ && (in.pointer.x != last_pointer_.x || in.pointer.y != last_pointer_.y);
  if (in.pressed) {
    flush_idle();
    lines_.push_back("press " + world_at(engine, in.pointer));
  } else if (in.released) {
    flush_idle();
    // Carries no position, so a move to that point must have been recorded in an earlier frame.
    lines_.push_back("release");
  } else if (moved) {
    flush_idle();
    lines_.push_back("move " + world_at(engine, in.pointer) + " in 1");
  } else if (in.back) {
    flush_idle();
    lines_.push_back("key escape");
  } else {
    ++idle_;
  }
  last_pointer_ = in.pointer;
  was_held_ = in.held;
}

std::string Recorder::text() const {
  std::string out;
  for (const std::string& line : lines_) out += line + "\n";
  // Adds the pending count without resetting it, so recording can go on afterwards.
  if (idle_ > 0) out += "frames " + std::to_string(idle_) + "\n";
  return out;
}

bool Recorder::save(const std::string& path, std::string& error) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text();
  // Closing flushes the buffer, so the check below also catches late write errors.
  out.close();
  if (!out) {
    error = "cannot write the recording " + path;
    return false;
  }
  return true;
}

}  // namespace hw
