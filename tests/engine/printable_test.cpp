// Bytes from files as messages quote them: text stays, everything else becomes \xNN.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/printable.h"

namespace {

// The table's strings are std::string so that a NUL byte can sit inside one. The controls case
// passes its length, 8, because building from the literal alone would stop at the NUL.
TEST(Printable, TextStaysAndEveryOtherByteIsEscaped) {
  struct Case {
    const char* what;
    std::string in, out;
  };
  // Literals such as "a\xFF" "b\x80" are split because a hex escape runs on through following hex
  // digits, so \xFFb would be read as one escape.
  const Case cases[] = {
      {"plain", "L1_Gol_3_OK", "L1_Gol_3_OK"},
      {"empty", "", ""},
      {"two, three and four byte UTF-8", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
       "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"highest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
      {"stray bytes",
       "a\xFF"
       "b\x80",
       "a\\xFFb\\x80"},
      {"sequence cut by the end", "x\xE2\x82", "x\\xE2\\x82"},
      {"sequence cut by ASCII", "\xC3(", "\\xC3("},
      {"overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
      {"overlong three bytes", "\xE0\x80\xAF", "\\xE0\\x80\\xAF"},
      {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"controls and DEL", std::string("a\nb\r\t\0c\x7F", 8), "a\\x0Ab\\x0D\\x09\\x00c\\x7F"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hw::printable(c.in), c.out) << c.what;
    // The output goes in again and must come back unchanged: a backslash counts as plain text, so
    // \x0A stays \x0A.
    EXPECT_EQ(hw::printable(c.out), c.out) << c.what << ": escaped twice";
  }
}

}  // namespace
