// Building, checking and parsing composition query strings; reference years.
#include "search/CompositionQuery.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "base/TypedNumber.h"

namespace {

// The bounds lie a little outside 0 to 100, so that a limit that is off by a rounding error still
// passes.
const double LOWEST_PERCENT = -1e-6;
const double HIGHEST_PERCENT = 100.000001;

// Writes one row and closes it with the separator, as getElementsAndRanges expects. Four decimals
// are kept, so a limit of 0.00004 is written as 0.0000.
FXString section(const FXString& minText, double minimum, double maximum, bool exclude) {
  FXString s = minText;
  s += FXString().format(" %.4lf %.4lf %d %c", minimum, maximum, exclude ? 1 : 0,
                         CompositionQuery::SECTION_SEPARATOR);
  return s;
}

// The positions of every "|" in the text.
std::vector<int> separators(const FXString& text) {
  std::vector<int> at;
  for (int i = 0; i < text.length(); ++i)
    if (text[i] == CompositionQuery::SECTION_SEPARATOR) at.push_back(i);
  return at;
}

}  // namespace

FXString CompositionQuery::baseWord(const FXString& baseCaption) {
  FXString word = baseCaption;
  word.substitute('-', ' ');
  word.trim();
  return word.before(' ').trim();
}

double CompositionQuery::readLimitField(const FXString& text, bool whole) {
  FXString t = text;
  t.trim();
  if (t.empty()) return EMPTY_VALUE;
  if (whole) {
    long v = 0;
    // NaN marks a text that is no whole number; build then refuses the row as out of range.
    return TypedNumber::readInteger(t, {LONG_MIN, LONG_MAX}, &v) == TypedNumber::ACCEPTED ? (double)v : NAN;
  }
  return FoxCompat::toDouble(t);
}

// Rows are checked in order and the first bad one ends the work. The query is cleared at the start
// and set only at the end, so a failed build cannot leave a partial text.
CompositionQuery::BuildResult CompositionQuery::build(const FXString& baseCaption, const Row* rows,
                                                      int numRows, FXString* query,
                                                      int* failingRow) {
  if (failingRow) *failingRow = -1;
  if (query) *query = FXString();
  const FXString base = baseWord(baseCaption);
  FXString text = base;
  text += SECTION_SEPARATOR;
  int filled = 0;
  for (int r = 0; r < numRows && rows; ++r) {
    const Row& row = rows[r];
    // Applies to excluded rows too: the base element can be neither asked for nor ruled out.
    if (row.searchText == base) {
      if (failingRow) *failingRow = r;
      return MAIN_ELEMENT_PICKED;
    }
    double lo = row.minimum, hi = row.maximum;
    // No value, or one beyond a double, is no limit to write or search by.
    if (!std::isfinite(lo) || !std::isfinite(hi)) {
      if (failingRow) *failingRow = r;
      return MIN_MAX_OUT_OF_RANGE;
    }
    // An empty row is still written, which keeps the row positions in the text, but it does not
    // count as filled and its limits are not held against the percent range.
    if (row.searchText.find(NO_ELEMENT_STR) >= 0) {
      text += section(NO_ELEMENT_STR, lo, hi, row.exclude);
      continue;
    }
    // Limits typed the wrong way round are accepted: 25 and 15 become 15 to 25.
    if (lo > hi) std::swap(lo, hi);
    // An empty field stands for -10, so a row that is not excluded needs both limits filled in. An
    // excluded row may leave them empty.
    if (!row.exclude && (lo < LOWEST_PERCENT || hi > HIGHEST_PERCENT)) {
      if (failingRow) *failingRow = r;
      return MIN_MAX_OUT_OF_RANGE;
    }
    text += section(row.searchText, lo, hi, row.exclude);
    ++filled;
  }
  if (filled == 0) return NO_ELEMENT_PICKED;
  text.simplify();
  if (query) *query = text;
  return BUILT;
}

FXString CompositionQuery::buildMessage(BuildResult result, const FXString& base, int failingRow) {
  switch (result) {
    case MAIN_ELEMENT_PICKED:
      return FXString().format(
          "You cannot pick the main element as an alloying element, deselect \"%s\" in #%d.",
          base.text(), failingRow + 1);
    case MIN_MAX_OUT_OF_RANGE:
      return FXString().format("Check your min/max compositions for addition #%d.", failingRow + 1);
    case NO_ELEMENT_PICKED:
      return "You must pick at least 1 element/compound to check for.";
    default:
      return FXString();
  }
}

FXString CompositionQuery::buildMessageTitle(BuildResult result) {
  if (result == NO_ELEMENT_PICKED) return "Composition error";
  return result == BUILT ? FXString() : FXString("Alloy error");
}

int CompositionQuery::getNumElements(const FXString& query) {
  int n = (int)separators(query).size() - 1;
  return n > MAX_ROWS ? MAX_ROWS : n;
}

int CompositionQuery::countEmptySections(const FXString& query) {
  int count = 0;
  // The step of 2 is the length of NO_ELEMENT_STR and has to change with it.
  for (int at = query.find(NO_ELEMENT_STR); at >= 0; at = query.find(NO_ELEMENT_STR, at + 2))
    ++count;
  return count;
}

int CompositionQuery::getElementsAndRanges(bool keepEmpty, const FXString& query, int capacity,
                                           FXString* names, double* mins, double* maxs,
                                           bool* excludes) {
  const std::vector<int> at = separators(query);
  if (at.size() < 2 || capacity <= 0 || !names || !mins || !maxs || !excludes) return 0;
  int n = (int)at.size() - 1;
  if (n > MAX_ROWS) n = MAX_ROWS;
  int k = 0;
  // Section i lies between separators i - 1 and i, so the base word before the first one and any
  // text after the last one are left out. In "Ni|Cr 15.0000 25.0000 0 |" the separators are at 2
  // and 24, which gives Cr, 15, 25 and not excluded.
  for (int i = 1; i <= n && k < capacity; ++i) {
    FXString s = query.mid(at[i - 1] + 1, at[i] - at[i - 1] - 1);
    if (s.find(NO_ELEMENT_STR) >= 0 && !keepEmpty) continue;
    s.trim();
    // The name ends at the first blank and the numbers are read from there, so a name must not
    // contain a blank.
    names[k] = s.before(' ');
    const FXString rest = s.after(' ');
    double lo = 0, hi = 0;
    int flag = 0;
    // The numbers are written by this program in the C locale.
    const char* p = rest.text();
    const char* end = p;
    // Each number is read from where the one before it ended, so the order of minimum, maximum and
    // flag is fixed.
    lo = FoxCompat::scanDouble(p, &end);
    p = end;
    hi = FoxCompat::scanDouble(p, &end);
    p = end;
    long f = strtol(p, nullptr, 10);
    flag = (f == 1) ? 1 : 0;
    mins[k] = lo;
    maxs[k] = hi;
    excludes[k] = flag == 1;
    ++k;
  }
  return k;
}

// Cuts the reference into pieces that each end at a year in brackets, then looks for one piece
// that has both the search text and a fitting year. Text and year from different cited works do
// not add up to a match.
bool CompositionQuery::getYearFromReference(const FXString& reference, bool startGiven,
                                            bool endGiven, int startYear, int endYear,
                                            const FXString& searchText) {
  const int length = reference.length();
  // A bracketed year takes six characters, so a shorter text cannot hold one.
  if (length <= 5) return false;
  struct Piece {
    FXString text;
    int year;
  };
  std::vector<Piece> pieces;
  int pieceStart = 0;
  int j = 0;
  while (j < length - 5 && (int)pieces.size() < MAX_REFERENCE_PIECES) {
    const char c = reference[j + 1];
    if (reference[j] == '(' && reference[j + 5] == ')' && (c == '1' || c == '2')) {
      int year = 0;
      for (int d = j + 1; d <= j + 4 && reference[d] >= '0' && reference[d] <= '9'; ++d)
        year = year * 10 + (reference[d] - '0');
      // The piece runs from the end of the previous year up to this one, without the closing
      // bracket. For "Book A (1998) Book B (2005)" the second piece is " Book B (2005". Text after
      // the last year belongs to no piece and is not searched.
      pieces.push_back({reference.mid(pieceStart, j + 5 - pieceStart), year});
      pieceStart = j + 6;
      j += 6;
    } else {
      ++j;
    }
  }
  for (const Piece& p : pieces) {
    // An empty search text lets every piece through to the year test.
    if (!searchText.empty() && p.text.find(searchText) < 0) continue;
    // Stays false when neither limit is given, so such a call finds nothing.
    bool passes = false;
    if (startGiven && !endGiven) passes = p.year >= startYear;
    else if (endGiven && !startGiven) passes = p.year <= endYear;
    else if (startGiven && endGiven) passes = startYear <= p.year && p.year <= endYear;
    if (passes) return true;
  }
  return false;
}
