// Fuzz target of the Search/Report settings texts read from the settings
// file: any text restores 52 property states or nothing, and at most the 18
// class checks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "search/SearchSettingsText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t limit = 1 << 16;
  if (size > limit) size = limit;
  const FXString text(reinterpret_cast<const char*>(data), (FXint)size);
  std::vector<SearchSettingsText::PropertyState> states;
  bool limits = false;
  const bool read = SearchSettingsText::readProperties(text, &states, &limits);
  if (read && states.size() != (size_t)SearchSettingsText::NUM_PROPERTIES) std::abort();
  if (!read && limits) std::abort();
  bool checks[SearchSettingsText::NUM_CLASS_CHECKS];
  SearchSettingsText::readClassChecks(text, checks);
  // What is read back writes out in the settings form again.
  if (read && SearchSettingsText::writeProperties(states).find('Z') != 2 * SearchSettingsText::NUM_PROPERTIES)
    std::abort();
  return 0;
}
