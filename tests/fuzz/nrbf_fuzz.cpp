// Fuzz target of the MS-NRBF reader (libFuzzer; built and run by tools/fuzz-nrbf.sh).
// Whatever the bytes, reading either fails with NrbfError or gives values that write,
// read back, print and parse to the same record; the text reader either fails with
// RecordTextError or gives values the writer accepts. Anything else (a crash, a sanitizer
// report, another exception) is a finding.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/nrbf.h"
#include "engine/io/nrbf_text.h"

namespace {

std::vector<hw::RecordLayout> layouts;

// The layout a golden file's text describes (its class line and member lines).
hw::RecordLayout layout_of(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  hw::RecordLayout layout = hw::layout_in_record_text(s.str());
  hw::check_layout(layout);
  return layout;
}

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  layouts.push_back(layout_of(HW_FIXTURE_DIR "/save_mixed.txt"));
  layouts.push_back(layout_of(HW_FIXTURE_DIR "/sounds_muted.txt"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  try {
    (void)hw::root_class_name(bytes, "fuzz");
  } catch (const hw::NrbfError&) {
  }
  for (const auto& layout : layouts) {
    try {
      const auto read = hw::read_record(bytes, layout, "fuzz");
      const auto written = hw::write_record(layout, read.values);
      const auto again = hw::read_record(written, layout, "again");
      const std::string text = hw::format_record_text(layout, read.values);
      check(hw::format_record_text(layout, again.values) == text);
      check(hw::write_record(layout, again.values) == written);
      check(hw::write_record(layout, hw::parse_record_text(layout, text)) == written);
    } catch (const hw::NrbfError&) {
    }
    try {
      const auto values = hw::parse_record_text(
          layout, std::string_view(reinterpret_cast<const char*>(data), size));
      const auto written = hw::write_record(layout, values);
      check(hw::read_record(written, layout, "text").values.size() == values.size());
    } catch (const hw::RecordTextError&) {
    }
  }
  return 0;
}
