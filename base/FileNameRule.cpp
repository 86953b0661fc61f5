/*
 * Builds a file name from free text and judges names typed by the user, working byte by byte on
 * UTF-8. A suggested title goes through fixed steps: repair the encoding, replace or drop
 * characters, trim the ends, cut to the byte budget, trim again. A typed name is only classified,
 * never altered, and the resulting problem code is what gets turned into a message.
 */
#include "base/FileNameRule.h"

#include <string>

#include "base/Utilities_zrk1.h"

namespace {

bool refusedByTheDialogs(char c) {
  for (int k = 0; k < Utilities_zrk1::numIllegalCharFilenameArray; ++k)
    if (c == Utilities_zrk1::illegalCharFilenameArray[k]) return true;
  return false;
}

// Takes an unsigned char because a signed one would make every byte from 0x80 negative, and so a
// control.
bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// U+0080 to U+009F, the second set of control characters, in UTF-8.
bool isSecondControl(const FXString& text, int i) {
  // The second byte decides: 0xc2 also leads printable characters, such as the degree sign (0xc2
  // 0xb0), which must stay.
  return (unsigned char)text[i] == 0xc2 && i + 1 < text.length() && (unsigned char)text[i + 1] >= 0x80 &&
         (unsigned char)text[i + 1] <= 0x9f;
}

// Points and blanks off both ends: a leading point hides the file, a
// trailing one runs into the extension's.
void trimEnds(std::string* s) {
  const auto end = [](char c) { return c == '.' || c == ' '; };
  size_t first = 0;
  while (first < s->size() && end((*s)[first])) ++first;
  size_t last = s->size();
  while (last > first && end((*s)[last - 1])) --last;
  *s = s->substr(first, last - first);
}

}  // namespace

FXString FileNameRule::suggestTitle(const FXString& name, const FXString& extension, bool blanksToUnderscores) {
  const FXString text = FoxCompat::validUtf8(name);
  std::string out;
  out.reserve((size_t)text.length());
  for (int i = 0; i < text.length(); ++i) {
    const char c = text[i];
    if (isSecondControl(text, i)) {
      out += '_';
      // Both bytes of the character give one "_".
      ++i;
    } else if (isControl((unsigned char)c) || refusedByTheDialogs(c)) {
      out += '_';
    } else if (c == '.' && !out.empty() && out.back() == '.') {
      // Compares with the output, so "a...b" becomes "a.b".
      continue;  // no "..": one point of each run
    } else {
      out += c;
    }
  }
  // Must come before blanks turn into "_", or " steel " would end up as "_steel_".
  trimEnds(&out);
  if (blanksToUnderscores)
    for (char& c : out)
      if (c == ' ') c = '_';
  // The budget is in bytes: ".f3d_dbs" takes 8 and leaves 247 for the title.
  FXString title = FoxCompat::utf8Prefix(FXString(out.data(), (FXint)out.size()), MAX_BYTES - extension.length());
  std::string cut(title.text(), (size_t)title.length());
  // The cut may have left a new point or blank at the end.
  trimEnds(&cut);
  return FXString(cut.data(), (FXint)cut.size());
}

FXString FileNameRule::suggest(const FXString& name, const FXString& extension, bool blanksToUnderscores) {
  const FXString title = suggestTitle(name, extension, blanksToUnderscores);
  // An extension alone would make a hidden file's name.
  return title.empty() ? title : title + extension;
}

FileNameRule::Problem FileNameRule::check(const FXString& fileName) {
  if (fileName == "." || fileName == "..") return FOLDER_NAME;
  for (int i = 0; i < fileName.length(); ++i)
    if (isControl((unsigned char)fileName[i]) || isSecondControl(fileName, i)) return CONTROL_CHARACTER;
  // Exactly 255 bytes still fits; so does an empty name.
  return fileName.length() > MAX_BYTES ? TOO_LONG : FITS;
}

FXString FileNameRule::reason(Problem problem, const FXString& fileName) {
  switch (problem) {
    case FOLDER_NAME: return "\".\" and \"..\" are the names of folders, not of files.";
    case CONTROL_CHARACTER: return "A file name cannot hold a line break, a tab or another control character.";
    case TOO_LONG:
      return FXString().format("A folder takes file names of at most %d bytes, and this one has %d.", MAX_BYTES,
                               fileName.length());
    default: return FXString();
  }
}
