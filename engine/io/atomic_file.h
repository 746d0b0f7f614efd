// Whole-file reads and writes for files that must never be left half written
// (saves, settings). A write goes to a temporary name in the same folder, is
// flushed to the disk and then renamed over the old file, so a failed or
// interrupted write leaves the previous file as it was. Failures throw
// FileError naming the path and the system's reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hw {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool file_exists(const std::string& path);

// The whole file; a file longer than `max_bytes` is refused before it is read.
std::vector<uint8_t> read_whole_file(const std::string& path, size_t max_bytes);

// Replaces the file with `bytes`, or throws and leaves the old file untouched.
void write_file_atomic(const std::string& path, std::span<const uint8_t> bytes);

// Deletes the file; a file that does not exist is not an error.
void delete_file(const std::string& path);

// True for a name write_file_atomic gives its temporary file: ".NAME.tmpPID-N".
bool is_temp_file_name(std::string_view name);

// Deletes the temporary files that writers killed mid-write left in `folder` (not in its
// subfolders): regular files whose name has the temporary pattern and whose writing
// process is gone. Another running process's file is left alone; one under this
// process's own id is an earlier process's, so call this before this process writes
// there. Returns the names it deleted; a folder it cannot read gives none.
std::vector<std::string> remove_leftover_temp_files(const std::string& folder);

}  // namespace hw
