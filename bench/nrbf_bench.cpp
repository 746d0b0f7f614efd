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
hw::RecordLayout layout_of(const std::string& txt) { return hw::layout_in_record_text(text_of(txt)); }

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
