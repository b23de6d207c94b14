#pragma once
// A walk over the heads of one CBOR data item that reads nothing into memory and keeps its own stack,
// so that a hostile file can be refused before a recursive reader builds a document from it.

#include <string_view>

enum class CborShape {
  WellFormed,  ///< one complete data item, containers no deeper than asked; trailing bytes are not looked at
  TooDeep,     ///< a container sits deeper than asked
  Malformed,   ///< cut short, a reserved head, a stray break, a tag, or a string chunk that is not definite
};

/// The shape of the data item at the start of `bytes`. Tags are refused (a progress file has none), and
/// so is a chunk of an indefinite-length string that is not a definite string of the same kind, as the
/// format requires: a reader that follows such chunks recursively would otherwise run out of stack.
CborShape CheckCborShape(std::string_view bytes, int maxNesting);
