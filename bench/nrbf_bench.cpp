// Writing and reading a save record and a settings record in memory (the budget: under
// 5 microseconds each). The records are the golden files' own: the mid-game save with its
// 57 members and a list, and the settings file.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/nrbf.h"
#include "engine/io/nrbf_text.h"

namespace {

const std::string kDir = std::string(HW_TEST_DIR) + "/fixtures/nrbf/";

std::string text_of(const std::string& file) {
  std::ifstream in(kDir + file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The layout a golden file's text describes.
hw::RecordLayout layout_of(const std::string& txt) {
  const std::string text = text_of(txt);
  hw::RecordLayout layout;
  layout.class_name = hw::class_in_record_text(text).value();
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::string name = line.substr(0, line.find('='));
    const std::string value = line.substr(line.find('=') + 1);
    if (name.ends_with(".bits")) {
      layout.members.back().kind = hw::MemberKind::Float;
    } else if (name.find('.') == std::string::npos) {
      hw::MemberKind kind = hw::MemberKind::Int;
      if (value == "true" || value == "false") kind = hw::MemberKind::Bool;
      if (value == "null" || value.starts_with("[")) kind = hw::MemberKind::IntList;
      layout.members.push_back({name, kind});
    }
  }
  return layout;
}

struct Record {
  hw::RecordLayout layout;
  std::vector<hw::MemberValue> values;
  std::vector<uint8_t> bytes;
  explicit Record(const std::string& name) : layout(layout_of(name + ".txt")) {
    values = hw::parse_record_text(layout, text_of(name + ".txt"));
    bytes = hw::write_record(layout, values);
  }
};

void BM_WriteSave(benchmark::State& state) {
  const Record r("save_mixed");
  for (auto _ : state) benchmark::DoNotOptimize(hw::write_record(r.layout, r.values));
}
BENCHMARK(BM_WriteSave);

void BM_ReadSave(benchmark::State& state) {
  const Record r("save_mixed");
  for (auto _ : state) benchmark::DoNotOptimize(hw::read_record(r.bytes, r.layout, "save"));
}
BENCHMARK(BM_ReadSave);

void BM_WriteSettings(benchmark::State& state) {
  const Record r("sounds_muted");
  for (auto _ : state) benchmark::DoNotOptimize(hw::write_record(r.layout, r.values));
}
BENCHMARK(BM_WriteSettings);

void BM_ReadSettings(benchmark::State& state) {
  const Record r("sounds_muted");
  for (auto _ : state) benchmark::DoNotOptimize(hw::read_record(r.bytes, r.layout, "settings"));
}
BENCHMARK(BM_ReadSettings);

}  // namespace
