#pragma once
// The shipped resources: templates (JSON), images (PNG) and other assets under one root folder
// (content/Resources). Resource paths use "/" and no extension: "Blocks/StoneBlock".
// Loaded templates and images are cached for the store's lifetime; pointers stay valid that long.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/image.h"
#include "engine/core/object_template.h"

namespace engine {

class ResourceStore {
 public:
  explicit ResourceStore(std::filesystem::path root);

  const std::filesystem::path& Root() const { return _root; }

  /// The template at `path`, or nullptr when there is none or it is broken (no such file, not valid
  /// JSON, unknown component or field...): that is logged as an error naming the path and the reason,
  /// once per path however often it is asked for.
  const ObjectTemplate* LoadTemplate(std::string_view path);
  /// Every template under `folder` and its subfolders, ordered by resource path. Broken ones are
  /// reported with file and field, and left out; an empty or missing folder gives an empty list.
  std::vector<const ObjectTemplate*> LoadAllTemplates(std::string_view folder);
  /// True when any asset (template, image or other file) is stored under `path`.
  bool Exists(std::string_view path) const;
  /// The PNG image at `path`, or nullptr.
  std::shared_ptr<const Image> LoadImage(std::string_view path);
  /// The text of the asset at `path` (first match of .json, .txt, .xml), or nothing.
  std::optional<std::string> LoadText(std::string_view path) const;

 private:
  std::optional<std::filesystem::path> FileFor(std::string_view path) const;
  const ObjectTemplate* ParseTemplateFile(const std::string& path, const std::filesystem::path& file);
  /// Logs `error` and remembers `path` as broken, so it is neither read nor reported again.
  const ObjectTemplate* ReportBroken(const std::string& path, const std::string& error);

  std::filesystem::path _root;
  std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>> _templates;
  std::map<std::string, bool, std::less<>> _brokenTemplates;
  std::map<std::string, std::shared_ptr<const Image>, std::less<>> _images;
};

/// Decodes a PNG file into RGBA; nullptr (with a logged error) when it cannot.
std::shared_ptr<Image> DecodePngFile(const std::filesystem::path& file);

}  // namespace engine
