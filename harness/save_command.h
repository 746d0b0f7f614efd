// `hellworks save`: the save and settings files as text.
//   hellworks save dump FILE               print the record as NAME=VALUE lines
//   hellworks save write OUT [--class C]   write a record from NAME=VALUE lines
//   on stdin
// The text is that of engine/io/nrbf_text.h; `dump` starts with `# class=` and
// `# library=` comment lines, so its output feeds `write` as it is. The class
// comes from
// --class or from the input's `# class=` line; the two must agree when both are
// given.
#pragma once

#include <iosfwd>

namespace hw {

// `args` are the words after "save". Returns the exit status: 0 done, 1 a file
// or its contents are bad, 2 the command is wrong.
int run_save_command(int argc, char** args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace hw
