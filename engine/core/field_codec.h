#pragma once
// How a field's value is read from and written to template JSON. Specialise FieldCodec<T> for a new
// field type (the render module does so for sprite references); a widely included header declares its
// specialisation against field_codec_fwd.h and defines it in its source.
//
// Numbers that do not fit the field's type are refused like values of the wrong kind: a template that
// says 300 for an 8-bit field, or -1 for an unsigned one, is reported, never wrapped.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/field_codec_fwd.h"
#include "engine/core/math.h"

namespace engine {

namespace detail {
/// The JSON integer as a T, when it is one and fits.
template <class T>
bool ReadInteger(const Json& j, T& out) {
  if (j.is_number_unsigned()) {
    const auto v = j.get<std::uint64_t>();
    if (!std::in_range<T>(v)) return false;
    out = static_cast<T>(v);
    return true;
  }
  if (!j.is_number_integer()) return false;
  const auto v = j.get<std::int64_t>();
  if (!std::in_range<T>(v)) return false;
  out = static_cast<T>(v);
  return true;
}

/// The JSON number as a T, when it is one and lies inside T's finite range (a double beyond it would
/// have no float value at all).
template <class T>
bool ReadFloating(const Json& j, T& out) {
  if (!j.is_number()) return false;
  const auto v = j.get<double>();
  if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max())) return false;
  out = static_cast<T>(v);
  return true;
}
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static constexpr const char* kTypeName = "bool";
  static bool Read(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  }
  static Json Write(bool v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static constexpr const char* kTypeName = "integer";
  static bool Read(const Json& j, T& out) { return detail::ReadInteger(j, out); }
  static Json Write(T v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static constexpr const char* kTypeName = "number";
  static bool Read(const Json& j, T& out) { return detail::ReadFloating(j, out); }
  static Json Write(T v) { return v; }
};

/// Enumerations are stored as their integer value.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static constexpr const char* kTypeName = "integer (enumeration)";
  static bool Read(const Json& j, T& out) {
    std::underlying_type_t<T> value{};
    if (!detail::ReadInteger(j, value)) return false;
    out = static_cast<T>(value);
    return true;
  }
  static Json Write(T v) { return static_cast<std::underlying_type_t<T>>(v); }
};

template <>
struct FieldCodec<std::string> {
  static constexpr const char* kTypeName = "string";
  static bool Read(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  }
  static Json Write(const std::string& v) { return v; }
};

namespace detail {
template <int N>
bool ReadFloats(const Json& j, float* out) {
  if (!j.is_array() || j.size() != static_cast<size_t>(N)) return false;
  float values[N];
  for (int i = 0; i < N; ++i)
    if (!ReadFloating(j[static_cast<size_t>(i)], values[i])) return false;
  std::copy_n(values, N, out);
  return true;
}
}  // namespace detail

template <>
struct FieldCodec<Vec2> {
  static constexpr const char* kTypeName = "array of 2 numbers";
  static bool Read(const Json& j, Vec2& out) { return detail::ReadFloats<2>(j, &out.x); }
  static Json Write(Vec2 v) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> {
  static constexpr const char* kTypeName = "array of 3 numbers";
  static bool Read(const Json& j, Vec3& out) { return detail::ReadFloats<3>(j, &out.x); }
  static Json Write(Vec3 v) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldCodec<Color> {
  static constexpr const char* kTypeName = "array of 4 numbers (r, g, b, a)";
  static bool Read(const Json& j, Color& out) { return detail::ReadFloats<4>(j, &out.r); }
  static Json Write(Color v) { return Json::array({v.r, v.g, v.b, v.a}); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static constexpr const char* kTypeName = "array";
  static bool Read(const Json& j, std::vector<T>& out) {
    if (!j.is_array()) return false;
    std::vector<T> values(j.size());
    for (size_t i = 0; i < j.size(); ++i)
      if (!FieldCodec<T>::Read(j[i], values[i])) return false;
    out = std::move(values);
    return true;
  }
  static Json Write(const std::vector<T>& v) {
    Json a = Json::array();
    for (const T& e : v) a.push_back(FieldCodec<T>::Write(e));
    return a;
  }
};

}  // namespace engine
