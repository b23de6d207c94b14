#pragma once
// What the save dialog asks of a map besides its objects: who made it, what it is about, and its
// picture. The map file keeps none of them (its format stays as the game reads it); they are kept beside
// it in the map directory: "Hill.xml" has "Hill.details.json" (author and description) and
// "Hill.png" (the picture). A map without them (a shipped level, a file copied in) simply has none.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/image.h"

namespace Tesk {

struct MapDetails {
  std::string author;
  std::string description;
  std::shared_ptr<const engine::Image> picture;
};

/// The details file and the picture of the map file `mapFile` ("<dir>/Hill.xml").
std::filesystem::path MapDetailsFile(const std::filesystem::path& mapFile);
std::filesystem::path MapPictureFile(const std::filesystem::path& mapFile);

/// Writes the details beside `mapFile` (each file whole, so a failed write leaves the old one). False,
/// with `error` set, when one cannot be written.
bool WriteMapDetails(const std::filesystem::path& mapFile, const MapDetails& details, std::string& error);

/// The details kept beside `mapFile`: empty ones when it has none. A details file or picture that cannot
/// be read gives what could be read, with `error` saying what could not.
MapDetails ReadMapDetails(const std::filesystem::path& mapFile, std::string& error);

}  // namespace Tesk
