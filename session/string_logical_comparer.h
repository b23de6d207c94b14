#pragma once
// The natural order of level names: digit runs compare as numbers (Level2 before Level10), a run
// with leading zeros before the same number without (Level01 before Level1), letters without regard
// to case. Only the sign of a result matters.

#include <any>
#include <string>

class StringLogicalComparer {
 public:
  /// Negative when `s1` comes first, positive when `s2` does, 0 when equal. nullptr is a missing string,
  /// which comes before any present one.
  static int Compare(const std::string* s1, const std::string* s2);
  static int Compare(const std::string& s1, const std::string& s2) { return Compare(&s1, &s2); }
};

class NumericComparer {
 public:
  /// StringLogicalComparer's order when both hold a std::string; otherwise -1.
  static int Compare(const std::any& x, const std::any& y);
};
