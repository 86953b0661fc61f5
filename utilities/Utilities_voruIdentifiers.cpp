// Data-set identifiers, add/edit history codes and links in references.
#include "utilities/Utilities_voru.h"

#include <cstring>

namespace {

bool isLinkEnd(FXchar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Punctuation of the sentence around an address, which ends before it: a
// comma, a semicolon, a full stop, a closing bracket the address did not
// open, a quote mark.
const char* const TRAILING_QUOTES[] = {"\"", "'", "\xe2\x80\x9d", "\xe2\x80\x99", "\xc2\xbb"};

// The end of the address from start to end once trailing punctuation is
// left out.  The brackets are counted once and then as characters go, so
// that an address of a hundred thousand of them ends at once.
int withoutTrailingPunctuation(const FXString& s, int start, int end) {
  int round = 0, square = 0;  // opened less closed
  for (int i = start; i < end; ++i) {
    round += (s[i] == '(') - (s[i] == ')');
    square += (s[i] == '[') - (s[i] == ']');
  }
  while (end > start) {
    const FXchar c = s[end - 1];
    if (c == ',' || c == ';' || c == '.') {
      --end;
      continue;
    }
    if ((c == ')' && round < 0) || (c == ']' && square < 0)) {
      (c == ')' ? round : square) += 1;
      --end;
      continue;
    }
    int quote = 0;
    for (const char* q : TRAILING_QUOTES) {
      const int n = (int)strlen(q);
      if (end - start >= n && s.mid(end - n, n) == q) quote = n;
    }
    if (quote == 0) break;
    end -= quote;
  }
  return end;
}

// Start of the last occurrence of prefix that begins at or before position.
int lastStartAtOrBefore(const FXString& upper, const char* prefix, int position) {
  int found = -1;
  for (int at = upper.find(prefix); at >= 0 && at <= position; at = upper.find(prefix, at + 1))
    found = at;
  return found;
}

}  // namespace

bool Utilities_voru::isStringValidUniqueID(FXString text, long materialCount) {
  if (text.contains('|') != 3 || text.empty()) return false;
  int minusSigns = 0;
  for (int i = 0; i < text.length(); ++i) {
    const FXchar c = text[i];
    if (c == '-') ++minusSigns;
    else if (c != '|' && !(c >= '0' && c <= '9')) return false;
  }
  if (minusSigns > 1) return false;
  const int firstBar = text.find('|');
  const int secondBar = text.find('|', firstBar + 1);
  const int thirdBar = text.find('|', secondBar + 1);
  if (secondBar == firstBar + 1 || thirdBar == secondBar + 1) return false;

  const int uniqueID = FoxCompat::toInt(text.section('|', 0));
  const int property = FoxCompat::toInt(text.section('|', 1));
  const int phase = FoxCompat::toInt(text.section('|', 2));
  const int orientation = FoxCompat::toInt(text.section('|', 3));
  return uniqueID >= 0 && uniqueID < materialCount && property >= 0 && property <= 51 &&
         phase >= 0 && phase <= 85 && orientation >= -1 && orientation <= 63;
}

int Utilities_voru::getNumAddEditHistoryVersions(FXString history) {
  return history.contains(' ') + 1;
}

FXString Utilities_voru::getURLFromReference(FXString reference, int position) {
  if (position < 0 || position > reference.length()) return FXString();
  // Upper-cased byte for byte, so positions in it are positions in the reference.
  const FXString upper = FoxCompat::upperAscii(reference);
  // The nearest address that begins at or before the position.
  const int httpStart = lastStartAtOrBefore(upper, "HTTP://", position);
  const int httpsStart = lastStartAtOrBefore(upper, "HTTPS://", position);
  const int start = httpStart > httpsStart ? httpStart : httpsStart;
  if (start < 0) return FXString();
  int end = start;
  while (end < reference.length() && !isLinkEnd(reference[end])) ++end;
  end = withoutTrailingPunctuation(reference, start, end);
  // A text cursor right behind the last character still touches the link.
  if (position > end) return FXString();
  return reference.mid(start, end - start);
}
