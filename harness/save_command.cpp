/*
 * Converts save records between their binary file form and editable text. run_save_command checks
 * the words of the command and hands over to dump or write; both find the record's field layout by
 * class name and refuse a class that has none. dump takes the name from the file's root object,
 * write from the option or from the text itself. Errors thrown while reading, parsing or writing
 * end up in run_save_command, which prints them and turns them into an exit status.
 */
#include "harness/save_command.h"

#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/io/atomic_file.h"
#include "engine/io/nrbf.h"
#include "engine/io/nrbf_text.h"
#include "engine/io/save_records.h"

namespace hw {

namespace {

// Far above any save or settings file (they are a few kilobytes).
constexpr size_t kMaxFileBytes = 16u << 20;

// Joins the names for error messages; an empty registry gives "none", so the brackets around the
// list are not left empty.
std::string known_classes() {
  std::string names;
  for (const auto& c : save_record_classes()) names += (names.empty() ? "" : ", ") + c;
  return names.empty() ? "none" : names;
}

int usage(std::ostream& err, const std::string& message) {
  err << "hellworks save: " << message
      << "\nusage: hellworks save dump FILE\n       hellworks save write OUT "
         "[--class NAME] < TEXT\n";
  return 2;
}

int dump(const std::string& path, std::ostream& out, std::ostream& err) {
  const std::vector<uint8_t> bytes = read_whole_file(path, kMaxFileBytes);
  const std::string name = root_class_name(bytes, path);
  const RecordLayout* layout = save_record_layout(name);
  if (!layout) {
    err << path << ": the root object is a \"" << name << "\", not a save record ("
        << known_classes() << ")\n";
    return 1;
  }
  const RecordContents record = read_record(bytes, *layout, path);
  out << "# class=" << name << "\n# library=" << record.library << "\n"
      << format_record_text(*layout, record.values);
  return 0;
}

int write(const std::string& path, std::optional<std::string> class_name, std::istream& in,
          std::ostream& err) {
  std::string text;
  char buf[65536];
  // A short last read sets the stream's fail state but still delivers bytes, so gcount decides.
  // With 70000 bytes the first pass takes 65536, the second fails with 4464 that are still
  // appended, and the third gets 0 and ends the loop.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    text.append(buf, static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) {
      err << "hellworks save write: the input is longer than " << kMaxFileBytes << " bytes\n";
      return 1;
    }
  }
  const auto in_text = class_in_record_text(text);
  if (class_name && in_text && *class_name != *in_text) {
    err << "hellworks save write: --class " << *class_name
        << " but the input says class=" << *in_text << "\n";
    return 1;
  }
  if (!class_name) class_name = in_text;
  if (!class_name) {
    err << "hellworks save write: no class: give --class NAME or a '# "
           "class=NAME' line ("
        << known_classes() << ")\n";
    return 1;
  }
  const RecordLayout* layout = save_record_layout(*class_name);
  if (!layout) {
    err << "hellworks save write: " << *class_name << " is not a save record (" << known_classes()
        << ")\n";
    return 1;
  }
  // Parsing and encoding both finish before write_file_atomic is called, so text that does not
  // parse leaves an existing output file as it was.
  const auto values = parse_record_text(*layout, text);
  write_file_atomic(path, write_record(*layout, values));
  return 0;
}

}  // namespace

int run_save_command(int argc, char** args, std::istream& in, std::ostream& out,
                     std::ostream& err) {
  if (argc < 1) return usage(err, "dump or write?");
  const std::string verb = args[0];
  try {
    if (verb == "dump") {
      if (argc != 2) return usage(err, "dump takes one file");
      return dump(args[1], out, err);
    }
    if (verb == "write") {
      std::optional<std::string> path, class_name;
      for (int i = 1; i < argc; ++i) {
        const std::string a = args[i];
        if (a == "--class") {
          if (i + 1 >= argc || !*args[i + 1]) return usage(err, "--class needs a class name");
          class_name = args[++i];
        } else if (!path && !a.empty() && a.rfind("--", 0) != 0) {
          // The first plain word is the output; a second one, like an unknown option, falls
          // through to the usage error.
          path = a;
        } else {
          return usage(err, "unexpected " + a);
        }
      }
      if (!path) return usage(err, "write needs an output file");
      return write(*path, class_name, in, err);
    }
  } catch (const RecordTextError& e) {
    err << "hellworks save write: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    err << e.what() << "\n";
    return 1;
  }
  return usage(err, "unknown command " + verb + " (dump or write)");
}

}  // namespace hw
