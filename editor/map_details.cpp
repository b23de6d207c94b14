/*
 * Keeps a map's author, description and picture in two files whose names are derived from the map
 * file's path. Writing stops at the first failure and reports it; reading carries on past a bad
 * file, so an unreadable details file does not cost the picture, and the reasons are gathered in
 * one error text.
 */
#include "editor/map_details.h"

#include <nlohmann/json.hpp>

#include "engine/core/png_codec.h"
#include "engine/platform/files.h"

namespace Tesk {
namespace {

// A details file holds two short texts; a picture is a few hundred kilobytes. Anything much larger is
// not one of ours and is not read.
constexpr std::uint64_t kMaxDetailsBytes = 1u << 20;
// 32u << 20 is 33,554,432 bytes; the limit applies to the encoded file, not to the decoded
// picture.
constexpr std::uint64_t kMaxPictureBytes = 32u << 20;

// Only the last extension is replaced: "Hill.v2.xml" with ".png" becomes "Hill.v2.png".
std::filesystem::path Beside(const std::filesystem::path& mapFile, const char* extension) {
  std::filesystem::path file = mapFile;
  file.replace_extension(extension);
  return file;
}

// Appends instead of overwriting, so a failed details file and a failed picture are both named,
// parted by "; ".
void Note(std::string& error, const std::string& what) {
  error += (error.empty() ? "" : "; ") + what;
}

}  // namespace

std::filesystem::path MapDetailsFile(const std::filesystem::path& mapFile) {
  return Beside(mapFile, ".details.json");
}

std::filesystem::path MapPictureFile(const std::filesystem::path& mapFile) {
  return Beside(mapFile, ".png");
}

bool WriteMapDetails(const std::filesystem::path& mapFile, const MapDetails& details, std::string& error) {
  const nlohmann::json text = {{"author", details.author}, {"description", details.description}};
  if (engine::FileResult written = engine::WriteFileAtomic(MapDetailsFile(mapFile), text.dump(2) + "\n");
      !written) {
    error = written.error;
    return false;
  }
  // Without a picture the work ends here, and a picture file already beside the map is not
  // touched.
  if (!details.picture) return true;
  const std::optional<std::string> png = engine::EncodePng(*details.picture, error);
  if (!png) return false;
  if (engine::FileResult written = engine::WriteFileAtomic(MapPictureFile(mapFile), *png); !written) {
    error = written.error;
    return false;
  }
  return true;
}

MapDetails ReadMapDetails(const std::filesystem::path& mapFile, std::string& error) {
  MapDetails details;
  const std::filesystem::path detailsFile = MapDetailsFile(mapFile);
  if (engine::FileExists(detailsFile)) {
    std::string reason;
    const std::optional<std::string> bytes = engine::ReadFile(detailsFile, kMaxDetailsBytes, reason);
    // With exceptions off, malformed JSON yields a discarded value. That is not an object, so it
    // ends in the same branch as a file holding, say, an array.
    const nlohmann::json text =
        bytes ? nlohmann::json::parse(*bytes, nullptr, /*allow_exceptions=*/false) : nlohmann::json();
    if (!bytes) {
      Note(error, detailsFile.filename().string() + " cannot be read: " + reason);
    } else if (!text.is_object()) {
      Note(error, detailsFile.filename().string() + " is not a details file");
    } else {
      // A field that is missing or not a string stays empty and is not reported.
      if (const auto a = text.find("author"); a != text.end() && a->is_string()) details.author = *a;
      if (const auto d = text.find("description"); d != text.end() && d->is_string())
        details.description = *d;
    }
  }
  const std::filesystem::path pictureFile = MapPictureFile(mapFile);
  if (engine::FileExists(pictureFile)) {
    std::string reason;
    const std::optional<std::string> bytes = engine::ReadFile(pictureFile, kMaxPictureBytes, reason);
    // A failed read and a failed decode both leave the picture null with the cause in reason, so
    // the one check below covers both.
    if (bytes) details.picture = engine::DecodePng(*bytes, reason);
    if (!details.picture) Note(error, pictureFile.filename().string() + " cannot be read: " + reason);
  }
  return details;
}

}  // namespace Tesk
