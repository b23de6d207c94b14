/*
 * Finds assets below the root folder by trimmed, extensionless path and turns them into templates,
 * images or text. LoadTemplate and LoadAllTemplates both end in ParseTemplateFile, which reads,
 * parses and caches one file. Failures go through ReportBroken, whose record keeps a path from
 * being tried twice. Both use the path relative to the root as key, so a template reached either
 * way is the same object. Images have their own cache, while text is read from disk on each call.
 */
#include "engine/core/resource_store.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // An empty file yields an empty string, not nullopt, which is kept for files that cannot be
  // opened.
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Trimmed(std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  // "/Blocks/StoneBlock/" becomes "Blocks/StoneBlock", so both spellings share one cache entry.
  return std::string(path);
}

// The parser's own words without its "[json.exception.parse_error.101] " prefix: where and what.
std::string ParseErrorReason(const nlohmann::json::parse_error& e) {
  std::string_view what = e.what();
  if (const size_t end = what.find("] "); what.starts_with("[") && end != std::string_view::npos)
    what.remove_prefix(end + 2);
  return std::string(what);
}

// Resource paths come from content and from map files: refuse anything that would leave the root.
bool SafeRelative(std::string_view path) {
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  const fs::path p(path);
  if (p.is_absolute()) return false;
  // Compares whole path parts: "Blocks/../x" is refused, but a name such as "a..b" passes.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace

ResourceStore::ResourceStore(fs::path root) : _root(std::move(root)) {}

std::optional<fs::path> ResourceStore::FileFor(std::string_view path) const {
  const std::string rel = Trimmed(path);
  if (rel.empty() || !SafeRelative(rel)) return std::nullopt;
  // The order decides when several files share a path: with both a .json and a .png, the .json is
  // returned.
  for (const char* ext : {".json", ".png", ".txt", ".xml", ".wav", ".ogg"}) {
    // The extension is appended, not replaced, so a name with a dot in it, such as "v1.2", stays
    // whole.
    fs::path f = _root / (rel + ext);
    std::error_code ec;
    if (fs::is_regular_file(f, ec)) return f;
  }
  return std::nullopt;
}

bool ResourceStore::Exists(std::string_view path) const {
  return FileFor(path).has_value();
}

const ObjectTemplate* ResourceStore::ParseTemplateFile(const std::string& path, const fs::path& file) {
  // Repeated from LoadTemplate because LoadAllTemplates comes here directly.
  if (auto it = _templates.find(path); it != _templates.end()) return it->second.get();
  if (_brokenTemplates.count(path)) return nullptr;
  auto text = ReadWhole(file);
  if (!text) return ReportBroken(path, "Template " + file.string() + ": cannot be read");
  Json json;
  try {
    json = Json::parse(*text);
  } catch (const Json::parse_error& e) {
    return ReportBroken(path, "Template " + file.string() + ": not valid JSON (" + ParseErrorReason(e) + ")");
  }
  std::string error;
  std::optional<ObjectTemplate> t = ObjectTemplate::FromJson(path, file.stem().string(), json, error);
  if (!t) return ReportBroken(path, error + " (" + file.string() + ")");
  // The map owns each template through a pointer, so addresses handed out earlier hold while more
  // are added.
  auto [it, inserted] = _templates.emplace(path, std::make_unique<ObjectTemplate>(std::move(*t)));
  return it->second.get();
}

const ObjectTemplate* ResourceStore::ReportBroken(const std::string& path, const std::string& error) {
  log::Error(error);
  // Only the key's presence is tested. A file corrected later is not picked up by this store.
  _brokenTemplates[path] = true;
  return nullptr;
}

const ObjectTemplate* ResourceStore::LoadTemplate(std::string_view path) {
  const std::string rel = Trimmed(path);
  if (auto it = _templates.find(rel); it != _templates.end()) return it->second.get();
  if (_brokenTemplates.count(rel)) return nullptr;
  // The empty path is recorded as broken too, so it is logged once like the others.
  if (rel.empty()) return ReportBroken(rel, "Template path is empty");
  if (!SafeRelative(rel))
    return ReportBroken(rel, "Template " + rel + ": the path leaves the resource folder");
  const fs::path file = _root / (rel + ".json");
  std::error_code ec;
  if (!fs::is_regular_file(file, ec))
    return ReportBroken(rel, "Template " + rel + ": no such file " + file.string());
  return ParseTemplateFile(rel, file);
}

std::vector<const ObjectTemplate*> ResourceStore::LoadAllTemplates(std::string_view folder) {
  std::vector<const ObjectTemplate*> out;
  const std::string rel = Trimmed(folder);
  if (!SafeRelative(rel)) return out;
  // An empty folder name means the whole root.
  const fs::path dir = rel.empty() ? _root : _root / rel;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  std::vector<std::string> paths;
  // An error while stepping to the next entry ends the walk; the paths gathered so far are still
  // loaded.
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    // Taken relative to the root, not to `dir`, so that the result is the key LoadTemplate would
    // use.
    fs::path relative = fs::relative(it->path(), _root, ec);
    relative.replace_extension();
    paths.push_back(relative.generic_string());
  }
  // Directory iteration has no defined order; sorting makes the result, and the order of error
  // messages, repeatable.
  std::sort(paths.begin(), paths.end());
  for (const std::string& p : paths)
    if (const ObjectTemplate* t = ParseTemplateFile(p, _root / (p + ".json"))) out.push_back(t);
  return out;
}

std::shared_ptr<const Image> ResourceStore::LoadImage(std::string_view path) {
  const std::string rel = Trimmed(path);
  if (auto it = _images.find(rel); it != _images.end()) return it->second;
  if (rel.empty() || !SafeRelative(rel)) return nullptr;
  const fs::path file = _root / (rel + ".png");
  std::error_code ec;
  // An absent file is neither logged nor cached, so one that appears later will be found.
  if (!fs::is_regular_file(file, ec)) return nullptr;
  std::shared_ptr<Image> image = DecodePngFile(file);
  // A failed decode is cached as nullptr as well, so its error is logged once and later calls
  // return nullptr at once.
  _images[rel] = image;
  return image;
}

std::optional<std::string> ResourceStore::LoadText(std::string_view path) const {
  const std::string rel = Trimmed(path);
  if (rel.empty() || !SafeRelative(rel)) return std::nullopt;
  for (const char* ext : {".json", ".txt", ".xml"}) {
    std::error_code ec;
    // The first file that exists settles it: if it cannot be read, the other extensions are not
    // tried.
    if (fs::is_regular_file(_root / (rel + ext), ec)) return ReadWhole(_root / (rel + ext));
  }
  return std::nullopt;
}

std::shared_ptr<Image> DecodePngFile(const fs::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) {
    log::Error("Image {} cannot be read: {}", file.string(), IMG_GetError());
    return nullptr;
  }
  // RGBA32 means the byte order R, G, B, A in memory on any platform, which is the layout Image
  // uses.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // The converted surface is a separate one, so the source is released before the check and
  // neither path leaks it.
  SDL_FreeSurface(loaded);
  if (!rgba) {
    log::Error("Image {} cannot be converted: {}", file.string(), SDL_GetError());
    return nullptr;
  }
  auto image = std::make_shared<Image>(rgba->w, rgba->h);
  image->name = file.stem().string();
  const auto* src = static_cast<const uint8_t*>(rgba->pixels);
  // Rows are copied one at a time because a surface row may be padded: its pitch can exceed width
  // * 4, while Image rows are packed.
  for (int y = 0; y < rgba->h; ++y)
    std::copy_n(
        src + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch), static_cast<size_t>(rgba->w) * 4,
        image->rgba.begin() + static_cast<long>(static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4));
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace engine
