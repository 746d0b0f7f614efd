// A scenario file in parsed form, and the parser that makes it. The language itself is
// described in scenario.h. Parsing checks everything that does not depend on the running
// game: the syntax, that classes, fields, methods and properties exist in this build, and
// that every $NAME was defined by an earlier `let`.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/core/value.h"
#include "harness/game_names.h"

namespace hw::scenario {

// A line that cannot be parsed; the message says what is wrong with it.
class ParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An index written [k] or [$NAME].
struct Index {
  int value = 0;
  std::string var;  // non-empty: the variable holding the index
};

struct Target {
  enum class Form { Name, Path, Script, ScriptField, Bound };
  Form form = Form::Name;
  std::string name;                   // object name, path, script class or method
  std::vector<std::string> segments;  // Path
  std::string field;                  // ScriptField: the reference field
  std::optional<Index> entry;         // ScriptField over a list: the entry
  std::optional<Index> match;         // T[k]
  std::string text;                   // as written
};

struct Field {
  enum class Kind { Record, Engine, Script, Property };
  Kind kind = Kind::Record;
  std::string owner;  // record, engine group, script class or component type
  std::string name;   // field or property
  Target target;      // Script and Property
  std::optional<Index> entry;
  const FieldInfo* info = nullptr;  // Record and Script
  std::string text;
};

// A quoted string: literal text and {TARGET} pieces.
struct Text {
  struct Piece {
    std::string literal;
    std::optional<Target> target;
  };
  std::vector<Piece> pieces;
};

struct ValueExpr {
  enum class Kind { Literal, String, List, Variable, Field };
  Kind kind = Kind::Literal;
  Value literal;
  Text string;
  std::vector<ValueExpr> items;
  std::string var;
  Field field;
  std::string text;
};

enum class Op { Eq, Ne, Lt, Le, Gt, Ge, Near };

struct Condition {
  enum class Kind {
    Compare,
    Not,
    Active,
    Inactive,
    Exists,
    Missing,
    Pos,
    Anim,
    Inventory,
    LogHas,
    FileExists,
    FileMissing,
    Achievement,
    Played
  };
  enum class Subject { Field, Variable, Scene, TimeScale };
  Kind kind = Kind::Compare;
  Subject subject = Subject::Field;
  Field field;
  std::string var;  // Subject::Variable
  Op op = Op::Eq;
  ValueExpr value;                     // Compare, Inventory (unless absent)
  std::optional<ValueExpr> tolerance;  // ~=, pos
  std::vector<Condition> inner;        // Not
  Target target;                       // existence, pos, anim
  std::optional<Target> other;         // pos T near T2
  std::optional<ValueExpr> x, y;       // pos T near X Y
  Text name;                           // anim state, log text, file, achievement, clip
  std::optional<int> count;            // achievement, played
  bool absent = false;                 // inventory == absent
  std::string text;                    // as written
};

// Where a pointer command goes: a target, or a world point X Y.
struct Point {
  std::optional<Target> target;
  ValueExpr x, y;
};

struct Command {
  enum class Kind {
    Seed,
    Copy,
    Remove,
    Load,
    Frames,
    Wait,
    Until,
    Press,
    Move,
    MoveBy,
    Release,
    Tap,
    Drag,
    Key,
    Input,
    Walk,
    Set,
    Let,
    Call,
    Expect,
    Screenshot
  };
  Kind kind = Kind::Frames;
  int line = 0;
  std::string text;                // the line as written, trimmed
  int64_t number = 0;              // seed, load, frames
  double seconds = 0;              // wait; until's timeout
  int steps = 10;                  // `in N`
  std::string path;                // copy's fixture, screenshot's file
  Text name;                       // copy's and remove's data file
  Point from, to;                  // pointer commands (press, tap, walk, move: `to`; drag: both)
  Condition condition;             // until, expect
  Field field;                     // set, let
  ValueExpr value;                 // set, input, move by (as x, y in `to`)
  std::string var;                 // let
  double offset = 0;               // let
  Target target;                   // input, call
  std::string class_name, method;  // call
  MethodArg arg_kind = MethodArg::None;
  std::optional<Target> arg_target;
  std::optional<ValueExpr> arg_value;
};

struct Program {
  std::vector<Command> commands;
};

// A parse failure with the line it happened on.
struct ParseFailure {
  int line = 0;
  std::string text;
  std::string message;
};

// Parses a whole file with the game's names. Returns false and fills `failure` at the first
// bad line.
bool parse_program(std::string_view source, Program& out, ParseFailure& failure,
                   const GameNames& names = {});

// The pieces of one line: words, "quoted strings" and [bracketed] parts stay whole;
// comparison operators stand alone. Exposed for tests.
std::vector<std::string> tokenize(std::string_view line);

}  // namespace hw::scenario
