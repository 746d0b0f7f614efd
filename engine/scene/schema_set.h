// The JSON schemas of the content files (content/schema/*.json), checked with valijson.
// Schemas may share definitions across files with "$ref": "object.schema.json#/...".
//
// A document that breaks its schema gets one message, for the most specific of the
// problems found: the deepest in the document, worded from the schema itself (a node's
// "description" says what it expects, else its type or its allowed values):
//
//   objects[3].collider.radius: expected a number, found "big"
//   objects[0]: unknown key "animator"
//   objects[2]: missing "name"
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace hw {

class SchemaSet {
 public:
  // Reads and compiles every *.json in the folder; `shown_as` is how messages name the
  // folder ("content/schema"). Throws ContentError for a broken or invalid schema.
  SchemaSet(const std::string& dir, const std::string& shown_as);
  ~SchemaSet();
  SchemaSet(const SchemaSet&) = delete;
  SchemaSet& operator=(const SchemaSet&) = delete;

  // Checks a document against one of the schemas ("scene.schema.json"). Throws
  // ContentError naming `file`, the path in the document and the problem.
  void validate(const nlohmann::json& doc, std::string_view schema, std::string_view file) const;

  bool has(std::string_view schema) const;

 private:
  struct Compiled;
  std::string describe_failure(const nlohmann::json& doc, std::string_view schema,
                               const void* results) const;

  std::map<std::string, nlohmann::json, std::less<>> documents_;
  std::map<std::string, std::unique_ptr<Compiled>, std::less<>> compiled_;
};

}  // namespace hw
