/*
 * Converts materials to and from template JSON, with a null pointer and JSON null standing for
 * each other, and builds plain translucent ones.
 */
#include "engine/render/material.h"

#include "engine/core/field_codec.h"

namespace engine {

std::shared_ptr<Material> Material::Translucent(Color color) {
  auto m = std::make_shared<Material>();
  m->color = color;
  m->translucent = true;
  return m;
}

bool FieldCodec<std::shared_ptr<Material>>::Read(const Json& j, std::shared_ptr<Material>& out) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_object()) return false;
  // Keys are read into a fresh material, so missing ones keep the defaults of Material, and a key
  // that fails to read returns false with `out` untouched.
  auto m = std::make_shared<Material>();
  if (j.contains("name") && !FieldCodec<std::string>::Read(j["name"], m->name)) return false;
  if (j.contains("color") && !FieldCodec<Color>::Read(j["color"], m->color)) return false;
  if (j.contains("texture") && !FieldCodec<Sprite>::Read(j["texture"], m->texture)) return false;
  if (j.contains("tiling") && !FieldCodec<Vec2>::Read(j["tiling"], m->tiling)) return false;
  if (j.contains("translucent") && !FieldCodec<bool>::Read(j["translucent"], m->translucent)) return false;
  out = std::move(m);
  return true;
}

Json FieldCodec<std::shared_ptr<Material>>::Write(const std::shared_ptr<Material>& v) {
  if (!v) return nullptr;
  Json j = {{"color", FieldCodec<Color>::Write(v->color)},
            {"tiling", FieldCodec<Vec2>::Write(v->tiling)},
            {"translucent", v->translucent}};
  // Name and texture are written only when set; reading the result back leaves them at their empty
  // defaults.
  if (!v->name.empty()) j["name"] = v->name;
  if (!v->texture.Empty()) j["texture"] = FieldCodec<Sprite>::Write(v->texture);
  return j;
}

}  // namespace engine
