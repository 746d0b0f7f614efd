// The scenes and templates of a content folder:
//
//   DIR/scenes/NN_name.json      the scene of build index NN ("build_index" must say NN)
//   DIR/templates/Name.json      the template "Name"
//   DIR/schema/*.json            their schemas (or another folder, given explicitly)
//
// Each file is read, checked against its schema and turned into its parsed form once, on
// first use, and kept: loading a scene again only builds objects. Messages name files
// relative to the folder that holds DIR ("content/scenes/04_level1_b.json"). The format
// itself is described in scene_loader.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"

namespace hw {

class Log;

class ContentSource : public SceneSource {
 public:
  // With no schema folder given: DIR/schema if it exists, else the repository's
  // content/schema.
  explicit ContentSource(const std::string& content_dir, const std::string& schema_dir = {});
  ~ContentSource() override;
  ContentSource(const ContentSource&) = delete;
  ContentSource& operator=(const ContentSource&) = delete;

  // Creates the scene's objects in `scene` (not woken). Throws ContentError.
  void build_scene(int build_index, Scene& scene) override;
  // Null when there is no such template; throws ContentError when its file is broken.
  std::shared_ptr<const ObjectTemplate> find_template(std::string_view name) override;

  // The content folder it reads (absolute), where other modules find their own files.
  std::string content_dir() const;

  // The build indices that have a scene file, and the template names, in order.
  std::vector<int> build_indices() const;
  std::vector<std::string> template_names() const;

  // Reads the schemas, then every scene and template, and builds each into a scratch
  // engine (nothing woken), stopping at the first problem. False with its message.
  bool check_all(std::string& error);

 private:
  class Library;
  std::shared_ptr<Library> lib_;
};

// The repository's content folder.
std::string default_content_dir();

// Checks a whole content folder as ContentSource::check_all does, then runs every
// registered file check, and logs the outcome: one summary line, or the first problem of
// the files as an error and each problem of the file checks. True when all is well.
bool check_content(const std::string& content_dir, Log& log);

// A check of a content folder's own files that a module adds to check_content (decoding
// every picture and sound): the problems found, each naming its file; empty when all is
// well. Registered from a static initialiser.
using ContentFileCheck = std::function<std::vector<std::string>(const std::string& content_dir)>;
bool register_content_file_check(ContentFileCheck check);
const std::vector<ContentFileCheck>& content_file_checks();

}  // namespace hw
