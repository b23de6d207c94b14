#include "engine/render/sprite.h"

#include <mutex>
#include <set>

#include "engine/core/log.h"
#include "engine/core/resource_store.h"

namespace engine {
namespace {

std::string NameFromPath(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

// A missing image is reported once per path: templates are cloned into thousands of objects, each with its
// own copy of the sprite.
void ReportMissing(const std::string& path) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> reported;
  std::lock_guard lock(mutex);
  if (reported.insert(path).second) log::Warning("Sprite image not found: {}", path);
}

}  // namespace

Sprite::Sprite(std::string path, float pixelsPerUnit)
    : _path(std::move(path)),
      _name(NameFromPath(_path)),
      _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit) {}

Sprite Sprite::FromImage(std::shared_ptr<const Image> image, float pixelsPerUnit, std::string name) {
  Sprite s;
  s._name = name.empty() && image ? image->name : std::move(name);
  s._pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
  s._image = std::move(image);
  s._loadTried = true;
  return s;
}

Vec2 Sprite::Size() const {
  if (_size.x > 0 && _size.y > 0) return _size;
  if (_image && !_image->Empty())
    return {static_cast<float>(_image->width) / _pixelsPerUnit,
            static_cast<float>(_image->height) / _pixelsPerUnit};
  return {1, 1};
}

const std::shared_ptr<const Image>& Sprite::Resolve(ResourceStore* store) const {
  if (!_image && !_loadTried && store && !_path.empty()) {
    _loadTried = true;
    _image = store->LoadImage(_path);
    if (!_image) ReportMissing(_path);
  }
  return _image;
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
  if (v._path.empty()) return v._name.empty() ? Json(nullptr) : Json(v._name);
  if (v._pixelsPerUnit == Sprite::kDefaultPixelsPerUnit && v._size == Vec2(0, 0)) return v._path;
  Json j = {{"path", v._path}, {"pixelsPerUnit", v._pixelsPerUnit}};
  if (v._size != Vec2(0, 0)) j["size"] = FieldCodec<Vec2>::Write(v._size);
  return j;
}

}  // namespace engine
