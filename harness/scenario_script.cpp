/*
 * Turns the text of a scenario script into a list of commands, checking class, field, method and
 * property names against the registries while it parses. parse_program cuts the source into lines,
 * tokenize cuts a line into words, and LineParser::command offers the first word to five command
 * groups in turn until one accepts it. Targets, fields, values and conditions are parsed by small
 * methods that call each other, some recursively. Errors are thrown as ParseError and become a
 * line-numbered failure in parse_program. Names defined by let are kept in one set for the whole
 * program, so a variable must be defined on an earlier line than its use.
 */
#include "harness/scenario_script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <set>

#include "engine/core/properties.h"

namespace hw::scenario {

namespace {


// Returns a view into the caller's buffer, so the result lives only as long as that text. The
// casts matter because std::isspace is undefined for negative char values, which non-ASCII bytes
// can be.
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool is_identifier(std::string_view s) {
  // The empty test has to come first, since s[0] is read right after it.
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

std::string in_quotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// A decimal number: optional sign, digits with an optional point and exponent.
bool parse_double(std::string_view s, double& out) {
  if (s.empty()) return false;
  std::string_view body = s;
  bool negative = false;
  // The sign is taken off by hand because std::from_chars does not accept a leading plus.
  if (body[0] == '+' || body[0] == '-') {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  // Demanding a digit or a point here keeps out "inf" and "nan", which std::from_chars would read,
  // and a second sign as in "+-5".
  if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body[0])) || body[0] == '.'))
    return false;
  double v = 0;
  auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
  // The whole text must be consumed, so "1.5x" fails, and a number too large for a double, such as
  // "1e999", fails as well. `out` is written only on success.
  if (ec != std::errc() || end != body.data() + body.size() || !std::isfinite(v)) return false;
  out = negative ? -v : v;
  return true;
}

bool parse_count(std::string_view s, int64_t& out) {
  if (s.empty()) return false;
  // Parses straight into `out`, so `out` may change even when the result is false: "12x" leaves 12
  // behind. A minus sign is read by from_chars and then refused by the range test; a plus sign is
  // not accepted.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

// The index of the quote closing the string that opens at `open`, or npos.
size_t closing_quote(std::string_view s, size_t open) {
  // A backslash hides the character after it, so an escaped quote does not close the string. For
  // "a\"b" opening at 0 the result is 5, not 3.
  for (size_t i = open + 1; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      ++i;
    } else if (s[i] == '"') {
      return i;
    }
  }
  return std::string_view::npos;
}

// Splits at `sep` outside quotes and brackets.
std::vector<std::string> split_outside(std::string_view s, char sep) {
  // Quotes and brackets stay in the parts, so later steps can still tell a quoted name from a bare
  // one. Empty parts are kept too: "a..b" gives "a", "" and "b", and empty input gives one empty
  // part, so the result has at least one entry.
  std::vector<std::string> parts;
  std::string cur;
  int depth = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') {
      const size_t end = closing_quote(s, i);
      if (end == std::string_view::npos)
        throw ParseError("unterminated string in " + std::string(s));
      // The quoted run is copied whole, which keeps separators and brackets inside it from being
      // counted.
      cur.append(s.substr(i, end - i + 1));
      i = end;
      continue;
    }
    if (c == '[') ++depth;
    if (c == ']') --depth;
    if (c == sep && depth == 0) {
      parts.push_back(cur);
      cur.clear();
      continue;
    }
    cur.push_back(c);
  }
  parts.push_back(cur);
  return parts;
}

std::string unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\')) ++i;
    out.push_back(s[i]);
  }
  return out;
}

bool is_quoted(std::string_view s) {
  // The first closing quote must be the last character, so "a"b" and "a" "b" are not one quoted
  // string.
  return s.size() >= 2 && s[0] == '"' && closing_quote(s, 0) == s.size() - 1;
}

// Splits trailing [..] groups off: "A[1][$H]" gives "A" and {"1", "$H"}.
std::string_view strip_indices(std::string_view s, std::vector<std::string>& indices) {
  // Groups are peeled from the right and inserted at the front, which leaves them in reading
  // order. The caller's vector is replaced, not appended to, and the returned view points into
  // `s`.
  std::vector<std::string> found;
  while (!s.empty() && s.back() == ']') {
    const size_t open = s.rfind('[');
    if (open == std::string_view::npos) throw ParseError("unmatched ] in " + std::string(s));
    found.insert(found.begin(), std::string(s.substr(open + 1, s.size() - open - 2)));
    s = s.substr(0, open);
  }
  indices = std::move(found);
  return s;
}

// Works on the half-open range [begin, end); an empty range gives an empty string. With '.' it
// puts back together what split_outside took apart, which is how a dotted target is recovered from
// its parts.
std::string join(const std::vector<std::string>& parts, size_t begin, size_t end, char sep) {
  std::string out;
  for (size_t i = begin; i < end; ++i) {
    if (i > begin) out.push_back(sep);
    out += parts[i];
  }
  return out;
}

std::string names_of_fields(const ClassInfo& c) {
  std::string out;
  for (const auto& f : c.fields) out += (out.empty() ? "" : ", ") + f.name;
  return out.empty() ? "none" : out;
}

std::string names_of_methods(const ClassInfo& c) {
  std::string out;
  for (const auto& m : c.methods) out += (out.empty() ? "" : ", ") + m.name;
  return out.empty() ? "none" : out;
}

std::string names_of_properties(const ComponentType& t) {
  std::string out;
  for (const auto& p : t.properties) out += (out.empty() ? "" : ", ") + p.name;
  return out.empty() ? "none" : out;
}

bool is_reference(FieldKind k) { return k == FieldKind::Object || k == FieldKind::Component; }

bool parse_op(std::string_view s, Op& op) {
  // `op` is left as it was when nothing matches, so callers must test the result before using it.
  static const std::pair<std::string_view, Op> kOps[] = {
      {"==", Op::Eq}, {"!=", Op::Ne}, {"<", Op::Lt},   {"<=", Op::Le},
      {">", Op::Gt},  {">=", Op::Ge}, {"~=", Op::Near}};
  for (const auto& [text, o] : kOps)
    if (s == text) {
      op = o;
      return true;
    }
  return false;
}

using Tokens = std::vector<std::string>;

// Copies the half-open range [begin, end), so a caller can shorten the result without touching the
// original tokens.
Tokens slice(const Tokens& t, size_t begin, size_t end) {
  return Tokens(t.begin() + static_cast<std::ptrdiff_t>(begin),
                t.begin() + static_cast<std::ptrdiff_t>(end));
}

std::string joined(const Tokens& t) { return join(t, 0, t.size(), ' '); }

// Parses one tokenized line per call to command(). It keeps references to the variable set and the
// game names, so both must outlive it, and the set carries over from one line to the next.
class LineParser {
 public:
  LineParser(std::set<std::string>& vars, const GameNames& names) : vars_(vars), names_(names) {}

  Command command(const Tokens& t);

 private:
  // One group of commands each: false when the word is none of theirs.
  bool setup_command(const std::string& w, const Tokens& a, Command& c);
  // The tokens come by value because a trailing `within T` is cut off the copy before the rest is
  // parsed; pointer_command does the same with `in N`.
  bool timing_command(const std::string& w, Tokens a, Command& c);
  bool pointer_command(const std::string& w, Tokens a, Command& c);
  bool field_command(const std::string& w, const Tokens& a, Command& c);
  bool check_command(const std::string& w, const Tokens& a, Command& c);
  void call(const Tokens& a, Command& c);

  Index index(std::string_view raw);
  Target target(std::string_view raw);
  Field field(std::string_view raw);
  ValueExpr value(std::string_view raw);
  ValueExpr number(std::string_view raw);
  Text text(std::string_view raw, bool bare_word_allowed);
  Text text_content(std::string_view s);
  Condition condition(const Tokens& t);
  void comparison(const Tokens& t, Condition& c);
  Point point(const Tokens& t, const char* command);
  int steps(Tokens& t);
  std::string plain(std::string_view raw);

  std::set<std::string>& vars_;
  const GameNames& names_;
};

// An index is either $NAME, looked up without its $ among the variables seen so far, or a whole
// number from 0 to 1000000. The upper limit keeps the narrowing to int exact.
Index LineParser::index(std::string_view raw) {
  raw = trim(raw);
  Index ix;
  if (!raw.empty() && raw[0] == '$') {
    ix.var = std::string(raw.substr(1));
    if (!vars_.count(ix.var)) throw ParseError("unknown variable $" + ix.var + " (no earlier let)");
    return ix;
  }
  int64_t n = 0;
  if (!parse_count(raw, n) || n > 1000000) throw ParseError("bad index [" + std::string(raw) + "]");
  ix.value = static_cast<int>(n);
  return ix;
}

// The first characters pick the form: a quote, then @, then bound:, and otherwise a bare name or
// path. `text` keeps the raw spelling for messages, while indices are stripped from the name and
// parsed apart.
Target LineParser::target(std::string_view raw) {
  Target t;
  t.text = std::string(raw);
  if (raw.empty()) throw ParseError("expected a target");
  std::vector<std::string> ix;
  // For forms that take a single index, it selects among matches; with no index, `match` keeps its
  // default.
  auto one_match = [&](const std::vector<std::string>& list) {
    if (list.size() > 1) throw ParseError("too many indices in target " + t.text);
    if (!list.empty()) t.match = index(list[0]);
  };

  if (raw[0] == '"') {
    const size_t end = closing_quote(raw, 0);
    if (end == std::string_view::npos) throw ParseError("unterminated string in " + t.text);
    t.name = unescape(raw.substr(1, end - 1));
    // Brackets inside the quotes belong to the name: "A[1]"[2] has the name A[1] and the match
    // index 2. Whatever follows the closing quote must consist of index groups alone.
    if (!strip_indices(raw.substr(end + 1), ix).empty())
      throw ParseError("unexpected text after the quoted name in " + t.text);
    one_match(ix);
  } else if (raw[0] == '@') {
    const auto parts = split_outside(raw.substr(1), '.');
    if (parts.size() > 2) throw ParseError("expected @Class or @Class.field, found " + t.text);
    const std::string cls(strip_indices(parts[0], ix));
    const ClassInfo* info = ClassRegistry::instance().script(cls);
    if (!info) throw ParseError("no script class " + cls + " in this build");
    t.name = cls;
    t.form = Target::Form::Script;
    if (parts.size() == 1) {
      one_match(ix);
      return t;
    }
    // Here `ix` still holds the indices of the class part. The next strip_indices call overwrites
    // it with those of the field part, so this test must come first.
    if (!ix.empty()) throw ParseError("@Class[k].field is not a target form (in " + t.text + ")");
    t.form = Target::Form::ScriptField;
    t.field = std::string(strip_indices(parts[1], ix));
    const FieldInfo* f = info->field(t.field);
    if (!f) throw ParseError("no field " + t.field + " in script class " + cls);
    // For a list of references the first index picks the entry and an optional second one picks
    // the match: @A.b[2][1] means entry 2, match 1. For a single reference the one index allowed
    // is the match.
    if (f->kind == FieldKind::List && is_reference(f->element)) {
      if (ix.empty())
        throw ParseError(cls + "." + t.field + " is a list: name an entry, " + t.text + "[k]");
      if (ix.size() > 2) throw ParseError("too many indices in target " + t.text);
      t.entry = index(ix[0]);
      if (ix.size() == 2) t.match = index(ix[1]);
    } else if (is_reference(f->kind)) {
      one_match(ix);
    } else {
      throw ParseError(cls + "." + t.field + " holds no object reference (it is " +
                       field_kind_name(f->kind) + ")");
    }
    return t;
  } else if (raw.substr(0, 6) == "bound:") {
    t.form = Target::Form::Bound;
    t.name = std::string(strip_indices(raw.substr(6), ix));
    if (!is_identifier(t.name)) throw ParseError("expected bound:Method, found " + t.text);
    one_match(ix);
    return t;
  } else {
    t.name = std::string(strip_indices(raw, ix));
    // Indices at the end are already gone, so a bracket still in the name means misplaced text, as
    // in A[1]b.
    if (t.name.empty() || t.name.find_first_of("\"[]") != std::string::npos)
      throw ParseError("bad target " + t.text);
    one_match(ix);
  }
  // Reached by both quoted and bare names, so quoting a name does not stop a slash from making it
  // a path. A/B/C yields three segments, while /A and A//B are refused for their empty parts.
  if (t.name.find('/') != std::string::npos) {
    t.form = Target::Form::Path;
    t.segments = split_outside(t.name, '/');
    for (const auto& s : t.segments)
      if (s.empty()) throw ParseError("empty part in path " + t.text);
  }
  return t;
}

// Two dotted parts name a record or engine property; three or more name a target, then a class,
// then a field. For @A.b[0].C.d the target is @A.b[0], the owner is C and the name is d, because
// the split is counted from the right.
Field LineParser::field(std::string_view raw) {
  Field f;
  f.text = std::string(raw);
  const auto parts = split_outside(raw, '.');
  if (parts.size() < 2)
    throw ParseError("expected a field (Record.field or TARGET.Class.field), found " + f.text);
  std::vector<std::string> ix;
  // An index on the last part selects an entry of the field itself, not one of the target.
  f.name = std::string(strip_indices(parts.back(), ix));
  if (ix.size() > 1) throw ParseError("too many indices in " + f.text);
  if (!ix.empty()) f.entry = index(ix[0]);
  if (!is_identifier(f.name)) throw ParseError("bad field name in " + f.text);
  const auto& classes = ClassRegistry::instance();
  const auto& props = PropertyRegistry::instance();
  // Reads f.name through the captured reference, so it may be called only after the name has been
  // set. The error lists the fields that do exist, to help the script's writer.
  auto field_of = [&f](const ClassInfo& c, const char* what) {
    const FieldInfo* info = c.field(f.name);
    if (!info)
      throw ParseError("no field " + f.name + " in " + what + " " + c.name + " (it has " +
                       names_of_fields(c) + ")");
    return info;
  };

  if (parts.size() == 2) {
    f.owner = parts[0];
    // Records are tried before engine groups, so a record wins if both have the same name. `info`
    // is filled for records and script classes but not for engine or component properties.
    if (const ClassInfo* rec = classes.record(f.owner)) {
      f.kind = Field::Kind::Record;
      f.info = field_of(*rec, "record");
      return f;
    }
    if (const EngineGroup* g = props.find_engine_group(f.owner)) {
      if (!g->property(f.name))
        throw ParseError("no engine property " + f.owner + "." + f.name + " in this build");
      f.kind = Field::Kind::Engine;
      return f;
    }
    throw ParseError("no record or engine property " + f.owner + "." + f.name + " in this build");
  }

  f.owner = parts[parts.size() - 2];
  f.target = target(join(parts, 0, parts.size() - 2, '.'));
  // Script classes are tried before component types, and once the owner matches a script class, a
  // missing field is an error, not a reason to try the component types.
  if (const ClassInfo* cls = classes.script(f.owner)) {
    f.kind = Field::Kind::Script;
    f.info = field_of(*cls, "script class");
    return f;
  }
  if (const ComponentType* type = props.find_component_type(f.owner)) {
    if (!type->property(f.name))
      throw ParseError("no component property " + f.owner + "." + f.name + " in this build (" +
                       f.owner + " has " + names_of_properties(*type) + ")");
    f.kind = Field::Kind::Property;
    return f;
  }
  throw ParseError("no script class or component property " + f.owner + "." + f.name +
                   " in this build");
}

// The order of the tests matters. Numbers come before fields because 1.5 also splits into two
// parts at its point and would otherwise be taken for a field.
ValueExpr LineParser::value(std::string_view raw) {
  ValueExpr v;
  v.text = std::string(raw);
  if (raw.empty()) throw ParseError("expected a value");
  double d = 0;
  if (raw[0] == '"') {
    v.kind = ValueExpr::Kind::String;
    // Goes through text(), so a string value may hold {TARGET} parts; bare words are refused.
    v.string = text(raw, false);
  } else if (raw[0] == '[') {
    if (raw.back() != ']') throw ParseError("bad list " + v.text);
    v.kind = ValueExpr::Kind::List;
    const std::string_view inner = trim(raw.substr(1, raw.size() - 2));
    // An empty list is valid and gives no items, but an empty entry, as in [1,,2], is an error.
    // Entries go back through value(), so lists can nest: [[1,2],3] splits into [1,2] and 3.
    if (!inner.empty())
      for (const auto& item : split_outside(inner, ',')) {
        const std::string_view it = trim(item);
        if (it.empty()) throw ParseError("empty entry in list " + v.text);
        v.items.push_back(value(it));
      }
  } else if (raw[0] == '$') {
    v.kind = ValueExpr::Kind::Variable;
    v.var = std::string(raw.substr(1));
    if (!vars_.count(v.var)) throw ParseError("unknown variable " + v.text + " (no earlier let)");
  } else if (raw == "true" || raw == "false") {
    v.literal = Value::of(raw == "true");
  } else if (parse_double(raw, d)) {
    v.literal = Value::of(d);
  } else if (split_outside(raw, '.').size() >= 2) {
    v.kind = ValueExpr::Kind::Field;
    v.field = field(raw);
  } else {
    throw ParseError(
        "expected a value (a number, true, false, \"text\", [list], $NAME or a "
        "field), found " +
        v.text);
  }
  return v;
}

ValueExpr LineParser::number(std::string_view raw) {
  ValueExpr v = value(raw);
  // A variable or a field passes without a check that it holds a number, because its value is not
  // known during parsing. Literals must already be numbers.
  if (v.kind == ValueExpr::Kind::Variable || v.kind == ValueExpr::Kind::Field ||
      (v.kind == ValueExpr::Kind::Literal && v.literal.kind == Value::Kind::Number))
    return v;
  throw ParseError("expected a number, found " + v.text);
}

Text LineParser::text(std::string_view raw, bool bare_word_allowed) {
  // Escapes are removed before braces are looked for, so a quoted target inside a string needs
  // escaped quotes: "{\"A B\"}" becomes {"A B"}, whose target is "A B".
  if (is_quoted(raw)) return text_content(unescape(raw.substr(1, raw.size() - 2)));
  // Braces are refused in a bare word, so substitution needs the quoted form.
  if (bare_word_allowed && !raw.empty() && raw.find_first_of("\"[]{}") == std::string_view::npos) {
    Text t;
    t.pieces.push_back({std::string(raw), std::nullopt});
    return t;
  }
  throw ParseError("expected a \"quoted string\", found " + std::string(raw));
}

// Cuts a string into literal pieces and target pieces in reading order: Score {A/B}! gives "Score
// ", the target A/B and "!".
Text LineParser::text_content(std::string_view s) {
  Text t;
  std::string literal;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    // Doubled braces are tested first, so {{ and }} become single literal braces before either one
    // can open a target or count as an error.
    if ((c == '{' || c == '}') && i + 1 < s.size() && s[i + 1] == c) {
      literal.push_back(c);
      ++i;
    } else if (c == '}') {
      throw ParseError("a lone } in a string (write }} for a brace)");
    } else if (c == '{') {
      size_t end = i + 1;
      while (end < s.size() && s[end] != '}') {
        // Skips quoted names inside the braces, so a } within quotes does not end the target. An
        // unclosed quote sets `end` to npos, which the size check below reports as a missing }.
        if (s[end] == '"') {
          end = closing_quote(s, end);
          if (end == std::string_view::npos) break;
        }
        ++end;
      }
      if (end >= s.size()) throw ParseError("a { without its } in a string");
      if (!literal.empty()) t.pieces.push_back({literal, std::nullopt});
      literal.clear();
      t.pieces.push_back({"", target(trim(s.substr(i + 1, end - i - 1)))});
      i = end;
    } else {
      literal.push_back(c);
    }
  }
  // An empty string still yields one empty literal piece, so `pieces` is never empty.
  if (!literal.empty() || t.pieces.empty()) t.pieces.push_back({literal, std::nullopt});
  return t;
}

// Unlike text(), this leaves braces as they are, so a file name cannot contain a target
// substitution.
std::string LineParser::plain(std::string_view raw) {
  if (is_quoted(raw)) return unescape(raw.substr(1, raw.size() - 2));
  if (raw.empty() || raw.find('"') != std::string_view::npos)
    throw ParseError("expected a file name, found " + std::string(raw));
  return std::string(raw);
}

// Expects the operator as the first token, with the subject already removed. c.text must be set
// beforehand because the error messages quote it.
void LineParser::comparison(const Tokens& t, Condition& c) {
  if (t.empty() || !parse_op(t[0], c.op))
    throw ParseError("expected a comparison (==, !=, <, <=, >, >=, ~=) in " + c.text);
  if (c.op == Op::Near) {
    // This length also arises when `until` has taken the single `within` as its timeout. In `until
    // A.b ~= 5 within 0.1 within 20` the 20 is the timeout and 0.1 remains as the tolerance.
    if (t.size() == 2)
      throw ParseError("~= needs `within D` (in `until`, the last `within` is the timeout)");
    if (t.size() != 4 || t[2] != "within") throw ParseError("expected FIELD ~= VALUE within D");
    c.value = value(t[1]);
    c.tolerance = number(t[3]);
    return;
  }
  if (t.size() != 2) throw ParseError("expected one value after " + t[0] + " in " + c.text);
  c.value = value(t[1]);
}

// The first word selects the condition; anything that is no keyword must be a $variable or a
// dotted field. The value or target parsers it calls throw on bad input, so a returned condition
// has passed the checks for its form.
Condition LineParser::condition(const Tokens& t) {
  Condition c;
  c.text = joined(t);
  if (t.empty()) throw ParseError("expected a condition");
  const std::string& w = t[0];
  auto need = [&](size_t n, const char* form) {
    if (t.size() != n) throw ParseError(std::string("expected ") + form + ", found " + c.text);
  };
  if (w == "not") {
    if (t.size() < 2) throw ParseError("expected a condition after not");
    c.kind = Condition::Kind::Not;
    // Parses the rest as a complete condition, so `not` can be repeated and can stand before any
    // other form.
    c.inner.push_back(condition(slice(t, 1, t.size())));
  } else if (w == "active" || w == "inactive" || w == "exists" || w == "missing") {
    // The temporary string lives until the call ends, so the pointer stays valid inside need().
    need(2, (w + " TARGET").c_str());
    c.kind = w == "active"     ? Condition::Kind::Active
             : w == "inactive" ? Condition::Kind::Inactive
             : w == "exists"   ? Condition::Kind::Exists
                               : Condition::Kind::Missing;
    c.target = target(t[1]);
  } else if (w == "pos") {
    if (t.size() < 4 || t[2] != "near")
      throw ParseError("expected pos T near X Y [within D] or pos T near T2 [within D]");
    c.kind = Condition::Kind::Pos;
    c.target = target(t[1]);
    Tokens rest = slice(t, 3, t.size());
    // The tolerance comes off first, so that the number of tokens left tells the two forms apart:
    // two are coordinates, one is another target.
    if (rest.size() >= 2 && rest[rest.size() - 2] == "within") {
      c.tolerance = number(rest.back());
      rest.resize(rest.size() - 2);
    }
    if (rest.size() == 2) {
      c.x = number(rest[0]);
      c.y = number(rest[1]);
    } else if (rest.size() == 1) {
      c.other = target(rest[0]);
    } else {
      throw ParseError("expected pos T near X Y [within D] or pos T near T2 [within D]");
    }
  } else if (w == "anim") {
    need(4, "anim T == \"State\"");
    c.kind = Condition::Kind::Anim;
    c.target = target(t[1]);
    // Animation states can be compared for equality or inequality only; ordering operators and ~=
    // are refused here, as they are for the inventory.
    if (!parse_op(t[2], c.op) || (c.op != Op::Eq && c.op != Op::Ne))
      throw ParseError("expected anim T == \"State\" or anim T != \"State\"");
    c.name = text(t[3], true);
  } else if (w == "inventory") {
    need(3, "inventory == [codes] or inventory == absent");
    c.kind = Condition::Kind::Inventory;
    if (!parse_op(t[1], c.op) || (c.op != Op::Eq && c.op != Op::Ne))
      throw ParseError("expected inventory == [codes] or inventory != [codes]");
    if (names_.progress_record.empty() || names_.inventory_field.empty())
      throw ParseError("inventory needs the game's progress record and inventory field names");
    const ClassInfo* rec = ClassRegistry::instance().record(names_.progress_record);
    if (!rec || !rec->field(names_.inventory_field))
      throw ParseError("inventory reads " + names_.progress_record + "." + names_.inventory_field +
                       ", which this build does not have");
    // Builds by hand the same kind of record field that field() would give, with the record and
    // field names taken from the game's settings instead of the script.
    c.field.kind = Field::Kind::Record;
    c.field.owner = names_.progress_record;
    c.field.name = names_.inventory_field;
    c.field.info = rec->field(names_.inventory_field);
    c.field.text = c.field.owner + "." + c.field.name;
    if (t[2] == "absent")
      c.absent = true;
    else
      c.value = value(t[2]);
  } else if (w == "log") {
    if (t.size() != 3 || t[1] != "has") throw ParseError("expected log has \"text\"");
    c.kind = Condition::Kind::LogHas;
    c.name = text(t[2], false);
  } else if (w == "file") {
    if (t.size() != 3 || (t[2] != "exists" && t[2] != "missing"))
      throw ParseError("expected file \"NAME\" exists or file \"NAME\" missing");
    c.kind = t[2] == "exists" ? Condition::Kind::FileExists : Condition::Kind::FileMissing;
    c.name = text(t[1], true);
  } else if (w == "achievement" || w == "played") {
    if (t.size() != 2 && t.size() != 3) throw ParseError("expected " + w + " \"NAME\" [N]");
    c.kind = w == "played" ? Condition::Kind::Played : Condition::Kind::Achievement;
    c.name = text(t[1], true);
    if (t.size() == 3) {
      int64_t n = 0;
      // The limit keeps the cast to int exact.
      if (!parse_count(t[2], n) || n > 1000000000) throw ParseError("bad count " + t[2]);
      c.count = static_cast<int>(n);
    }
  } else if (w == "scene" || w == "timescale") {
    c.subject = w == "scene" ? Condition::Subject::Scene : Condition::Subject::TimeScale;
    comparison(slice(t, 1, t.size()), c);
  } else if (w[0] == '$') {
    c.subject = Condition::Subject::Variable;
    c.var = w.substr(1);
    if (!vars_.count(c.var)) throw ParseError("unknown variable " + w + " (no earlier let)");
    comparison(slice(t, 1, t.size()), c);
  } else if (split_outside(w, '.').size() >= 2) {
    c.field = field(w);
    comparison(slice(t, 1, t.size()), c);
  } else {
    throw ParseError("expected a condition, found " + c.text);
  }
  return c;
}

// The token count alone decides the form: one token is a target, two are x and y. `command` serves
// only the error message.
Point LineParser::point(const Tokens& t, const char* command) {
  Point p;
  if (t.size() == 1) {
    p.target = target(t[0]);
  } else if (t.size() == 2) {
    p.x = number(t[0]);
    p.y = number(t[1]);
  } else {
    throw ParseError(std::string(command) + " wants TARGET or X Y");
  }
  return p;
}

// Takes a trailing `in N` off the tokens.
int LineParser::steps(Tokens& t) {
  // Without a trailing `in N` the default is 10. When it is present, both tokens are removed, so
  // this must run before the rest is parsed: `move 3 4 in 20` leaves 3 and 4 for point().
  if (t.size() < 2 || t[t.size() - 2] != "in") return 10;
  int64_t n = 0;
  if (!parse_count(t.back(), n) || n < 1 || n > 1000000)
    throw ParseError("`in N` wants a whole number of frames, at least 1, found " + t.back());
  t.resize(t.size() - 2);
  return static_cast<int>(n);
}

void need(const Tokens& a, size_t n, const char* form) {
  if (a.size() != n) throw ParseError(std::string("expected ") + form);
}

int64_t count(const std::string& s) {
  // Accepts the whole non-negative int64_t range; callers that need a smaller limit check it
  // themselves.
  int64_t n = 0;
  if (!parse_count(s, n)) throw ParseError("expected a whole number, found " + s);
  return n;
}

double seconds(const std::string& s) {
  double d = 0;
  // Zero is allowed, negative values are not, and the upper limit is one million seconds.
  if (!parse_double(s, d) || d < 0 || d > 1e6)
    throw ParseError("expected a number of seconds, found " + s);
  return d;
}

Command LineParser::command(const Tokens& tokens) {
  Command c;
  const std::string& w = tokens[0];
  Tokens a = slice(tokens, 1, tokens.size());
  // The groups are tried left to right and the || stops at the first that accepts. A group that
  // returns false has not touched `c`, while bad arguments to a known word throw at once. At least
  // one token is required.
  if (setup_command(w, a, c) || timing_command(w, a, c) || pointer_command(w, a, c) ||
      field_command(w, a, c) || check_command(w, a, c))
    return c;
  throw ParseError("unknown command " + in_quotes(w));
}

// seed, copy, remove, load.
bool LineParser::setup_command(const std::string& w, const Tokens& a, Command& c) {
  if (w == "seed") {
    need(a, 1, "seed N");
    c.kind = Command::Kind::Seed;
    c.number = count(a[0]);
  } else if (w == "copy") {
    // The separator is accepted as AS or as, but not in mixed case.
    if (a.size() != 3 || (a[1] != "AS" && a[1] != "as"))
      throw ParseError("expected copy FIXTURE AS NAME");
    c.kind = Command::Kind::Copy;
    c.path = plain(a[0]);
    // The new name goes through text() and may contain {TARGET} parts, whereas the fixture path is
    // taken literally by plain().
    c.name = text(a[2], true);
  } else if (w == "remove") {
    need(a, 1, "remove NAME");
    c.kind = Command::Kind::Remove;
    c.name = text(a[0], true);
  } else if (w == "load") {
    need(a, 1, "load N");
    c.kind = Command::Kind::Load;
    c.number = count(a[0]);
    if (c.number > 1000000) throw ParseError("bad build index " + a[0]);
  } else {
    return false;
  }
  return true;
}

// frames, wait, until.
bool LineParser::timing_command(const std::string& w, Tokens a, Command& c) {
  if (w == "frames") {
    need(a, 1, "frames N");
    c.kind = Command::Kind::Frames;
    c.number = count(a[0]);
    if (c.number > 100000000) throw ParseError("too many frames: " + a[0]);
  } else if (w == "wait") {
    need(a, 1, "wait SECONDS");
    c.kind = Command::Kind::Wait;
    c.seconds = seconds(a[0]);
  } else if (w == "until") {
    c.kind = Command::Kind::Until;
    // The timeout is 10 seconds unless a trailing `within` gives another.
    c.seconds = 10;
    // The last `within` is always read as the timeout and removed before the condition is parsed.
    // A condition that has its own tolerance therefore needs a second one: `pos T near 3 4 within
    // 1 within 20`.
    if (a.size() >= 2 && a[a.size() - 2] == "within") {
      c.seconds = seconds(a.back());
      a.resize(a.size() - 2);
    }
    c.condition = condition(a);
  } else {
    return false;
  }
  return true;
}

// press, tap, walk, move, release, drag, key.
bool LineParser::pointer_command(const std::string& w, Tokens a, Command& c) {
  if (w == "press" || w == "tap" || w == "walk") {
    c.kind = w == "press" ? Command::Kind::Press
             : w == "tap" ? Command::Kind::Tap
                          : Command::Kind::Walk;
    c.from = point(a, w.c_str());
  } else if (w == "move") {
    c.steps = steps(a);
    // In the relative form x and y of `to` hold offsets, not a position, and a target is not
    // accepted there.
    if (!a.empty() && a[0] == "by") {
      if (a.size() != 3) throw ParseError("expected move by DX DY [in N]");
      c.kind = Command::Kind::MoveBy;
      c.to.x = number(a[1]);
      c.to.y = number(a[2]);
    } else {
      c.kind = Command::Kind::Move;
      c.to = point(a, "move");
    }
  } else if (w == "release") {
    need(a, 0, "release with nothing after it");
    c.kind = Command::Kind::Release;
  } else if (w == "drag") {
    c.kind = Command::Kind::Drag;
    c.steps = steps(a);
    // The search starts at 1, so the first token is always part of the source, even when it is
    // itself `to`. Either side may be a target or two numbers: `drag 1 2 to 3 4` gives the slices
    // 1 2 and 3 4.
    size_t to = 1;
    while (to < a.size() && a[to] != "to") ++to;
    if (to >= a.size()) throw ParseError("expected drag TARGET to TARGET|X Y [in N]");
    c.from = point(slice(a, 0, to), "drag");
    c.to = point(slice(a, to + 1, a.size()), "drag ... to");
  } else if (w == "key") {
    need(a, 1, "key escape");
    if (a[0] != "escape") throw ParseError("unknown key " + a[0] + " (the one key is escape)");
    c.kind = Command::Kind::Key;
  } else {
    return false;
  }
  return true;
}

// input, set, let, call.
bool LineParser::field_command(const std::string& w, const Tokens& a, Command& c) {
  if (w == "input") {
    need(a, 2, "input TARGET VALUE");
    c.kind = Command::Kind::Input;
    c.target = target(a[0]);
    c.value = value(a[1]);
  } else if (w == "set") {
    need(a, 2, "set FIELD VALUE");
    c.kind = Command::Kind::Set;
    c.field = field(a[0]);
    c.value = value(a[1]);
  } else if (w == "let") {
    // The sign must be a token of its own, because tokenize does not split at + or -. `let H A.b -
    // 2` has four arguments and stores an offset of -2.
    if (a.size() != 2 && a.size() != 4) throw ParseError("expected let NAME FIELD [+|- NUMBER]");
    c.kind = Command::Kind::Let;
    c.var = a[0];
    if (!is_identifier(c.var)) throw ParseError("bad variable name " + c.var);
    c.field = field(a[1]);
    if (a.size() == 4) {
      double d = 0;
      if ((a[2] != "+" && a[2] != "-") || !parse_double(a[3], d))
        throw ParseError("expected let NAME FIELD [+|- NUMBER]");
      c.offset = a[2] == "+" ? d : -d;
    }
    // The name is added after the field has been parsed, so a let cannot use its own variable as
    // an index unless an earlier line defined it. Defining a name again is allowed and leaves the
    // set unchanged.
    vars_.insert(c.var);
  } else if (w == "call") {
    call(a, c);
  } else {
    return false;
  }
  return true;
}

void LineParser::call(const Tokens& a, Command& c) {
  if (a.size() != 1 && a.size() != 2) throw ParseError("expected call TARGET.Class.Method [ARG]");
  c.kind = Command::Kind::Call;
  // Splits from the right as field() does: in @A.b.C.Run the method is Run, the class is C and the
  // target is @A.b.
  const auto parts = split_outside(a[0], '.');
  if (parts.size() < 3) throw ParseError("expected call TARGET.Class.Method [ARG]");
  c.method = parts.back();
  c.class_name = parts[parts.size() - 2];
  c.target = target(join(parts, 0, parts.size() - 2, '.'));
  const ClassInfo* cls = ClassRegistry::instance().script(c.class_name);
  if (!cls) throw ParseError("no script class " + c.class_name + " in this build");
  const MethodInfo* m = cls->method(c.method);
  if (!m)
    throw ParseError("no method " + c.method + " in script class " + c.class_name + " (it has " +
                     names_of_methods(*cls) + ")");
  c.arg_kind = m->arg;
  // The method's declared argument kind sets the rule: None forbids an argument, Object makes a
  // target optional, and every other kind requires a value.
  if (m->arg == MethodArg::None) {
    if (a.size() == 2) throw ParseError(c.class_name + "." + c.method + " takes no argument");
  } else if (m->arg == MethodArg::Object) {
    if (a.size() == 2) c.arg_target = target(a[1]);
  } else {
    if (a.size() != 2) throw ParseError(c.class_name + "." + c.method + " takes an argument");
    c.arg_value = value(a[1]);
  }
}

// expect, screenshot.
bool LineParser::check_command(const std::string& w, const Tokens& a, Command& c) {
  if (w == "expect") {
    c.kind = Command::Kind::Expect;
    c.condition = condition(a);
  } else if (w == "screenshot") {
    need(a, 1, "screenshot FILE.png");
    c.kind = Command::Kind::Screenshot;
    c.path = plain(a[0]);
    // The length test keeps the subtraction from wrapping for names under four characters, which
    // get an empty extension and are refused.
    const std::string ext = c.path.size() >= 4 ? c.path.substr(c.path.size() - 4) : "";
    if (ext != ".png" && ext != ".PNG")
      throw ParseError("a screenshot is a .png file, not " + c.path);
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> tokenize(std::string_view line) {
  // The two-character operators stand before < and >, so that <= is not cut into < and a stray =.
  // Operators split without spaces around them: A.b>=3 gives A.b, >= and 3.
  static constexpr std::string_view kOps[] = {"==", "!=", "<=", ">=", "~=", "<", ">"};
  std::vector<std::string> tokens;
  std::string cur;
  int depth = 0;
  auto flush = [&] {
    if (!cur.empty()) tokens.push_back(cur);
    cur.clear();
  };
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      const size_t end = closing_quote(line, i);
      if (end == std::string_view::npos) throw ParseError("unterminated string");
      // A quoted run keeps its quotes and joins the text touching it, so "A B".C.d stays one token
      // and later steps can see which part was quoted.
      cur.append(line.substr(i, end - i + 1));
      i = end;
      continue;
    }
    if (c == '[') ++depth;
    if (c == ']' && --depth < 0) throw ParseError("unmatched ]");
    // Inside brackets neither spaces nor operators split, which keeps a list such as [1, 2] in one
    // token.
    if (depth == 0) {
      if (std::isspace(static_cast<unsigned char>(c))) {
        flush();
        continue;
      }
      bool was_op = false;
      for (std::string_view op : kOps)
        if (line.substr(i, op.size()) == op) {
          flush();
          tokens.emplace_back(op);
          // Moves to the operator's last character; the loop's own increment then steps past it.
          i += op.size() - 1;
          was_op = true;
          break;
        }
      if (was_op) continue;
    }
    cur.push_back(c);
  }
  if (depth > 0) throw ParseError("unclosed [");
  flush();
  return tokens;
}

// Appends to `out` without clearing it and stops at the first bad line. Commands parsed before the
// failure stay in `out`, and `failure` is written only when the result is false.
bool parse_program(std::string_view source, Program& out, ParseFailure& failure,
                   const GameNames& names) {
  // Drops a UTF-8 byte order mark, which would otherwise become part of the first word.
  if (source.substr(0, 3) == "\xEF\xBB\xBF") source.remove_prefix(3);
  std::set<std::string> vars;
  LineParser parser(vars, names);
  int line_no = 0;
  // The second test lets an empty source pass through once; its single empty line is skipped and
  // parsing succeeds with no commands.
  while (!source.empty() || line_no == 0) {
    ++line_no;
    const size_t nl = source.find('\n');
    const std::string_view raw = source.substr(0, nl);
    source = nl == std::string_view::npos ? std::string_view() : source.substr(nl + 1);
    const std::string_view line = trim(raw);
    // A # starts a comment only as the first non-blank character of a line; later in a line it is
    // ordinary text. Skipped lines are still counted, so reported numbers match the source.
    // Trimming has also removed the carriage return of a CRLF ending.
    if (line.empty() || line[0] == '#') continue;
    try {
      const auto tokens = tokenize(line);
      Command c = parser.command(tokens);
      c.line = line_no;
      c.text = std::string(line);
      out.commands.push_back(std::move(c));
    } catch (const ParseError& e) {
      failure = {line_no, std::string(line), e.what()};
      return false;
    }
  }
  return true;
}

}  // namespace hw::scenario
