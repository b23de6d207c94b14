/*
 * Builds sprites from a path or an in-memory image, loads path images on demand and converts
 * sprites to and from JSON. Copies share one data block, so an image cached by Resolve shows up in
 * all of them, while SetSize first detaches its sprite. Size depends on that cache: without a
 * fixed size it changes once the image is loaded.
 */
#include "engine/render/sprite.h"

#include <mutex>
#include <set>

#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "engine/core/resource_store.h"

namespace engine {
namespace {

std::string NameFromPath(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  // A dot in first place is kept, so "Art/lurd.png" gives "lurd" but ".png" stays ".png" instead
  // of becoming empty.
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

// A missing image is reported once per path: one path may stand in many templates and sprite lists, each
// read into a sprite of its own.
void ReportMissing(const std::string& path) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> reported;
  std::lock_guard lock(mutex);
  // insert reports true only for a path not yet in the set, which limits the warning to the first
  // miss.
  if (reported.insert(path).second) log::Warning("Sprite image not found: {}", path);
}

}  // namespace

Sprite::Sprite(std::string path, float pixelsPerUnit) {
  auto data = std::make_shared<Data>();
  // The name must be taken before the next line moves the path away.
  data->name = NameFromPath(path);
  data->path = std::move(path);
  data->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
  _data = std::move(data);
}

Sprite Sprite::FromImage(std::shared_ptr<const Image> image, float pixelsPerUnit, std::string name) {
  auto data = std::make_shared<Data>();
  data->name = name.empty() && image ? image->name : std::move(name);
  data->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
  data->image = std::move(image);
  // There is no path to load from, so Resolve just returns the image given here, even when it is
  // null.
  data->loadTried = true;
  Sprite s;
  s._data = std::move(data);
  return s;
}

const std::string& Sprite::NoText() {
  static const std::string empty;
  return empty;
}

const std::shared_ptr<const Image>& Sprite::NoImage() {
  static const std::shared_ptr<const Image> none;
  return none;
}

void Sprite::SetSize(Vec2 worldSize) {
  // Copies share the data, so the change goes into data of this sprite's own.
  auto data = _data ? std::make_shared<Data>(*_data) : std::make_shared<Data>();
  // The copy also takes over the cached image and loadTried, so an image already loaded is not
  // fetched again.
  data->size = worldSize;
  _data = std::move(data);
}

Vec2 Sprite::Size() const {
  if (!_data) return {1, 1};
  const Data& d = *_data;
  // Both sides must be positive for the fixed size to count; otherwise a 200 × 100 pixel image at
  // 100 pixels per unit gives 2 × 1.
  if (d.size.x > 0 && d.size.y > 0) return d.size;
  if (d.image && !d.image->Empty())
    return {static_cast<float>(d.image->width) / d.pixelsPerUnit,
            static_cast<float>(d.image->height) / d.pixelsPerUnit};
  return {1, 1};
}

const std::shared_ptr<const Image>& Sprite::Resolve(ResourceStore* store) const {
  if (!_data) return NoImage();
  const Data& d = *_data;
  // A null store leaves loadTried unset, so a later call with a store can still load the image.
  if (!d.image && !d.loadTried && store && !d.path.empty()) {
    // Set before the load so that a failed path is tried once for all copies sharing this data,
    // not on every draw.
    d.loadTried = true;
    d.image = store->LoadImage(d.path);
    if (!d.image) ReportMissing(d.path);
  }
  return d.image;
}

// Sprites of a path are the same sprite whether or not their image has been loaded yet; sprites made from
// an image in memory are the same when they show the same image.
bool Sprite::operator==(const Sprite& other) const {
  if (_data == other._data) return true;
  // Only paths and images are compared; size and pixels per unit take no part.
  if (Path() != other.Path()) return false;
  return !Path().empty() ||
         (_data ? _data->image : NoImage()) == (other._data ? other._data->image : NoImage());
}

bool FieldCodec<Sprite>::Read(const Json& j, Sprite& out) {
  if (j.is_null()) {
    out = Sprite();
    return true;
  }
  if (j.is_string()) {
    const std::string path = j.get<std::string>();
    out = path.empty() ? Sprite() : Sprite(path);
    return true;
  }
  // From here on `out` is assigned only at the end, so a rejected object leaves the caller's
  // sprite as it was.
  if (!j.is_object() || !j.contains("path") || !j["path"].is_string()) return false;
  float ppu = Sprite::kDefaultPixelsPerUnit;
  if (j.contains("pixelsPerUnit")) {
    if (!j["pixelsPerUnit"].is_number() || j["pixelsPerUnit"].get<float>() <= 0) return false;
    ppu = j["pixelsPerUnit"].get<float>();
  }
  Sprite s(j["path"].get<std::string>(), ppu);
  if (j.contains("size")) {
    Vec2 size;
    if (!FieldCodec<Vec2>::Read(j["size"], size) || size.x <= 0 || size.y <= 0) return false;
    s.SetSize(size);
  }
  out = std::move(s);
  return true;
}

Json FieldCodec<Sprite>::Write(const Sprite& v) {
  if (v.Path().empty()) return v.Name().empty() ? Json(nullptr) : Json(v.Name());
  // A non-empty path implies that _data is set, so it can be dereferenced here.
  const Vec2 size = v._data->size;
  // The short string form is used only when reading it back would restore the same scale and unset
  // size.
  if (v.PixelsPerUnit() == Sprite::kDefaultPixelsPerUnit && size == Vec2(0, 0)) return v.Path();
  Json j = {{"path", v.Path()}, {"pixelsPerUnit", v.PixelsPerUnit()}};
  if (size != Vec2(0, 0)) j["size"] = FieldCodec<Vec2>::Write(size);
  return j;
}

}  // namespace engine
