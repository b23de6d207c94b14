// The typed map name loses the white space at both ends, Unicode's as well as ASCII's, before it becomes a
// file name, so "Hill" and "Hill" with an ideographic space after it are one map.

#include <gtest/gtest.h>

#include <string>

#include "map/map_file_name.h"

namespace {

TEST(MapNameTrim, WhiteSpaceOfEveryKindGoesAtBothEndsAndStaysInside) {
  struct Case {
    const char* typed;
    const char* trimmed;
  };
  const Case cases[] = {
      {"  Hill\t", "Hill"},
      {"Hill\u00a0", "Hill"},  // no-break space
      {"\u2003Hill", "Hill"},  // em space
      {"Hill\u3000", "Hill"},  // ideographic space
      {"\u3000\u00a0 \u2003Hill\u2003 \u3000", "Hill"},
      {"\u202fHill\u205f\u2028", "Hill"},      // narrow no-break, mathematical, line separator
      {"Green\u3000Hill", "Green\u3000Hill"},  // inside, a space is part of the name
      {"\u00e9t\u00e9", "\u00e9t\u00e9"},      // letters of two bytes are no space
      {"\u4e18", "\u4e18"},                    // nor of three
      {"Hill\u200b", "Hill\u200b"},            // zero-width space is not white space
      {"\u3000", ""},
      {"Hill\xe3\x80", "Hill\xe3\x80"},  // a cut sequence is kept for the file-name check
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(Tesk::TrimMapName(c.typed), c.trimmed);
  }
}

TEST(MapNameTrim, TheFileStemIsTheTrimmedNameAndAnOnlySpaceNameIsRefused) {
  std::string reason;
  EXPECT_EQ(Tesk::MapFileStem("Hill\u3000", reason), "Hill");
  EXPECT_EQ(Tesk::MapFileStem("\u00a0\u2003", reason), std::nullopt);
  EXPECT_EQ(reason, "the name is empty");
}

}  // namespace
