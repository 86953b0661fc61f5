// Splitting a salt mixture's name into its components.
#include "app/SaltMixtureName.h"

#include "base/Utilities_zrk1.h"

namespace {

// Picks the component names out of a mixture's name by counting its separators, then collecting
// that many words.
const char* const COMPONENT_SEPARATOR = " - ";

} // namespace

std::vector<FXString> SaltMixtureName::components(const FXString& name) {
  const FXString separator = COMPONENT_SEPARATOR;
  // One more than the separators: "LiF - NaF (40-60 mol%)" gives 2, so the scan stops before
  // "mol%)".
  int n = 1;
  for (FXint at = name.find(separator); at >= 0; at = name.find(separator, at + separator.length()))
    ++n;
  std::vector<FXString> words;
  FXString word;
  bool inWord = false;
  for (FXint i = 0; i < name.length() && (int)words.size() < n; ++i) {
    const char c = name[i];
    if (!inWord) {
      if (!Utilities_zrk1::characterIsALetter(c)) continue;
      inWord = true;
    } else if (c == ' ') {
      words.push_back(word);
      word = FXString();
      inWord = false;
      continue;
    }
    word.append(c);
  }
  // A name that ends inside a word has no blank to store it.
  if (inWord && (int)words.size() < n) words.push_back(word);
  return words;
}
