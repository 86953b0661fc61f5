#include "widgets/TextLineFit.h"

#include <vector>

namespace {

using Measure = std::function<int(const FXString&)>;

// Bytes of the character at `at` (1 for a byte that starts none).
int charLength(const FXString& s, int at) {
  const int k = FoxCompat::utf8CharLength(s.text() + at, s.length() - at);
  return k > 0 ? k : 1;
}

// The longest start of `s` (whole characters, at least one) within `width`.
int fittingStart(const FXString& s, int width, const Measure& widthOf) {
  int end = charLength(s, 0);
  while (end < s.length()) {
    const int next = end + charLength(s, end);
    if (widthOf(s.left(next)) > width) break;
    end = next;
  }
  return end;
}

// One paragraph (no line feed) broken at blanks into lines within `width`.
void breakParagraph(const FXString& paragraph, int width, const Measure& widthOf,
                    std::vector<FXString>* lines) {
  FXString line;
  for (int i = 0; i <= paragraph.contains(' '); ++i) {
    FXString word = paragraph.section(' ', i);
    const FXString joined = line.empty() ? word : line + " " + word;
    if (widthOf(joined) <= width) {
      line = joined;
      continue;
    }
    if (!line.empty()) lines->push_back(line);
    // A word wider than the whole line is broken where the line ends.
    while (!word.empty() && widthOf(word) > width) {
      const int n = fittingStart(word, width, widthOf);
      lines->push_back(word.left(n));
      word = word.mid(n, word.length() - n);
    }
    line = word;
  }
  lines->push_back(line);
}

}  // namespace

FXString TextLineFit::refill(const FXString& text, int width, int maxLines, const Measure& widthOf) {
  const FXString asWritten = fit(text, width, maxLines, widthOf);
  if (asWritten.contains('\n') == text.contains('\n')) return asWritten;
  FXString joined = text;
  return fit(joined.substitute('\n', ' ', true), width, maxLines, widthOf);
}

FXString TextLineFit::fit(const FXString& text, int width, int maxLines, const Measure& widthOf) {
  if (width <= 0 || text.empty()) return text;
  std::vector<FXString> lines;
  for (int p = 0; p <= text.contains('\n'); ++p) breakParagraph(text.section('\n', p), width, widthOf, &lines);
  if (maxLines < 1) maxLines = 1;
  if ((int)lines.size() > maxLines) {
    lines.resize(maxLines);
    FXString& last = lines.back();
    // Characters give way to the ellipsis, whole ones, from the end.
    while (!last.empty() && widthOf(last + ELLIPSIS) > width) {
      int start = last.length() - 1;
      while (start > 0 && (last[start] & 0xC0) == 0x80) --start;
      last.trunc(start);
    }
    last = last.trimEnd() + ELLIPSIS;
  }
  FXString out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
  return out;
}
