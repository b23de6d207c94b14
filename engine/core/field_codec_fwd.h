#pragma once
// The name of the field codec and of the JSON value, without the JSON library itself. Headers that
// declare a codec for their own type (and are included widely) include this; the definitions and the
// registration sources include field_codec.h, which brings the whole library in.

#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::json;

/// How a field's value of type T is read from and written to template JSON (see field_codec.h).
template <class T, class Enable = void>
struct FieldCodec;

}  // namespace engine
