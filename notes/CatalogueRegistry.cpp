/*
 * Finds a catalogue entry by binary search, which works only while the table stays sorted in
 * strcmp's byte order.
 */
#include "notes/CatalogueRegistry.h"

#include <cstring>

bool CatalogueEntry::isAlias() const { return std::strcmp(name, canonical) != 0; }

const CatalogueEntry* CatalogueRegistry::find(const char* qualifiedName) {
  const CatalogueEntry* entries = table();
  // An empty table gives hi = -1, which skips the loop.
  int lo = 0, hi = count() - 1;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    int c = std::strcmp(entries[mid].name, qualifiedName);
    if (c == 0) return &entries[mid];
    if (c < 0) lo = mid + 1;
    else hi = mid - 1;
  }
  return nullptr;
}
