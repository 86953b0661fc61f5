/*
 * Composes a material to its file text at start and again at each query, and compares the two;
 * start must come first, as it sets the formatting and the text holdsChanges relies on.
 */
#include "usermats/UserMatSessionChanges.h"

#include "usermats/ReadWriteUserMats.h"

bool UserMatSessionChanges::written(const Material& material, OutputOptions::Formatting formatting,
                                    FXString* text) {
  FXArray<Material> one;
  one.append(material);
  return ReadWriteUserMats::composeUserMats(one, formatting, "version", "0", "0", text, nullptr);
}

void UserMatSessionChanges::start(const Material& given, OutputOptions::Formatting format) {
  formatting = format;
  givenWritten = written(given, formatting, &givenText);
}

bool UserMatSessionChanges::holdsChanges(const Material& now) const {
  FXString text;
  // A given material that could not be written leaves nothing to compare with, so that counts as
  // changed too.
  if (!written(now, formatting, &text) || !givenWritten) return true;
  return text != givenText;
}
