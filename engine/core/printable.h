// Outside bytes made safe to quote in a message or the log.
#pragma once

#include <string>
#include <string_view>

namespace hw {

// Bytes from outside (a file's names and text) as messages and the log quote them: valid
// UTF-8 stays as it is; every other byte, every control character and DEL become \xNN
// (two upper-case hex digits), so the result is always one line of text. What it returns
// it returns unchanged.
std::string printable(std::string_view bytes);

}  // namespace hw
