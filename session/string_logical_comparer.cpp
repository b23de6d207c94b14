/*
 * Orders strings naturally by walking both in step, one character or one whole digit run at a
 * time, until a step differs or a string ends. Digit runs are compared in place by length and then
 * digit by digit, so no number is parsed and a long run cannot overflow. NumericComparer unwraps
 * its two values and hands them to the same walk.
 */
#include "session/string_logical_comparer.h"

#include <cctype>

namespace {

bool IsDigit(char c) {
  // The cast matters: passing a negative char to the cctype functions is undefined behaviour.
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsLetterOrDigit(char c) {
  return IsLetter(c) || IsDigit(c);
}
char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

struct DigitRun {
  std::size_t start;
  std::size_t significant;  ///< index of the first digit that is not '0' (== end when all are)
  std::size_t end;          ///< one past the last digit
};

// For "007" at 0 this gives start 0, significant 2, end 3; for "000" significant reaches 3, so the
// run has no significant digits and counts as zero.
DigitRun ScanDigitRun(const std::string& s, std::size_t start) {
  DigitRun run{start, start, start};
  bool leadingZeros = true;
  for (; run.end < s.size() && IsDigit(s[run.end]); ++run.end) {
    if (leadingZeros && s[run.end] == '0')
      ++run.significant;
    else
      leadingZeros = false;
  }
  return run;
}

/// Compares the digit runs at `i1` and `i2` as numbers and leaves each index on its run's last digit.
int CompareDigitRuns(const std::string& s1, std::size_t& i1, const std::string& s2, std::size_t& i2) {
  const DigitRun a = ScanDigitRun(s1, i1);
  const DigitRun b = ScanDigitRun(s2, i2);
  // The caller steps both indexes forward once after every comparison, so stopping on the last
  // digit makes that step leave the run. The subtraction cannot wrap, because the caller has seen
  // a digit at each index.
  i1 = a.end - 1;
  i2 = b.end - 1;
  const std::size_t significant1 = a.end - a.significant;
  const std::size_t significant2 = b.end - b.significant;
  // Without leading zeros the longer run is the larger number: "10" against "9" is 2 digits
  // against 1 and returns 1.
  if (significant1 != significant2) return significant1 < significant2 ? -1 : 1;
  for (std::size_t j = 0; j < significant1; ++j) {
    const char d1 = s1[a.significant + j];
    const char d2 = s2[b.significant + j];
    if (d1 != d2) return d1 < d2 ? -1 : 1;
  }
  const std::size_t length1 = a.end - a.start;
  const std::size_t length2 = b.end - b.start;
  if (length1 == length2) return 0;
  return length1 > length2 ? -1 : 1;  // more leading zeros first
}

/// Two characters that are not digits.
int CompareOthers(char c1, char c2) {
  const bool letter1 = IsLetter(c1);
  const bool letter2 = IsLetter(c2);
  // Symbols and spaces sort before letters, so '_' against 'a' returns -1.
  if (letter1 != letter2) return letter1 ? 1 : -1;
  if (letter1) {
    c1 = Lower(c1);
    c2 = Lower(c2);
  }
  const auto u1 = static_cast<unsigned char>(c1);
  const auto u2 = static_cast<unsigned char>(c2);
  return u1 == u2 ? 0 : (u1 < u2 ? -1 : 1);
}

}  // namespace

int StringLogicalComparer::Compare(const std::string* s1, const std::string* s2) {
  if (!s1 || !s2) return !s1 && !s2 ? 0 : (!s1 ? -1 : 1);
  if (s1->empty() || s2->empty()) return s1->empty() && s2->empty() ? 0 : (s1->empty() ? -1 : 1);
  const std::string& a = *s1;
  const std::string& b = *s2;
  // Decides the first character separately, because the loop ranks digits before everything else.
  // Here "_a" comes before "1a", while further on "a1" comes before "a_".
  if (IsLetterOrDigit(a[0]) != IsLetterOrDigit(b[0])) return IsLetterOrDigit(a[0]) ? 1 : -1;

  std::size_t i1 = 0;
  std::size_t i2 = 0;
  while (true) {
    const bool digit1 = IsDigit(a[i1]);
    const bool digit2 = IsDigit(b[i2]);
    if (digit1 != digit2) return digit1 ? -1 : 1;
    const int result = digit1 ? CompareDigitRuns(a, i1, b, i2) : CompareOthers(a[i1], b[i2]);
    if (result != 0) return result;
    ++i1;
    ++i2;
    const bool end1 = i1 >= a.size();
    const bool end2 = i2 >= b.size();
    // When one string is used up, it is a prefix of the other as far as this order goes and comes
    // first: "Level" before "Level1".
    if (end1 || end2) return end1 && end2 ? 0 : (end1 ? -1 : 1);
  }
}

int NumericComparer::Compare(const std::any& x, const std::any& y) {
  const auto* s1 = std::any_cast<std::string>(&x);
  const auto* s2 = std::any_cast<std::string>(&y);
  // The pointer form of any_cast yields nullptr instead of throwing when the value is empty or
  // holds another type, a const char* included.
  if (!s1 || !s2) return -1;
  return StringLogicalComparer::Compare(s1, s2);
}
