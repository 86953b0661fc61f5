// What the benchmarks share: loading the real database as the program does,
// counting the data sets written into records, measuring the memory they
// take.
#pragma once

#include <malloc.h>

#include <cstddef>

#include "app/VoruConstants.h"
#include "catalog/ListBoxIDs.h"
#include "loader/DatabaseLoader.h"
#include "loader/SetUpTabsAndListboxes.h"
#include "model/LargeNodeBlock.h"

#include "model/Material.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"

namespace BenchSupport {

/// The bytes allocated and not freed: malloc's heap and the large node
/// blocks, which lie outside it.
inline std::size_t bytesInUse() { return mallinfo2().uordblks + LargeNodeBlock::bytesTaken(); }
/// The bytes of the blocks malloc maps on their own (the material arrays),
/// which bytesInUse() leaves out.
inline std::size_t bytesMapped() { return mallinfo2().hblkhd; }

/// The list boxes of the main window, as the program defines them.
struct ListBoxes {
  ListBoxStruct boxes[ListBoxIDs::NUM_LIST_BOXES];
  ListBoxes() {
    TabIDs::TabStruct tabs[TabIDs::NUM_TABS];
    SetUpTabsAndListboxes::defineTabs(tabs);
    SetUpTabsAndListboxes::defineListBoxes(tabs, boxes);
  }
};

/// One load of the whole built-in database, by the program's loader, in its
/// load order: every class once.
inline MaterialDatabase loadRealDatabase() {
  static const ListBoxes lists;
  return DatabaseLoader(VoruConstants::EXPECTED_DATABASE_ENTRIES).load(lists.boxes);
}

/// The data sets of records 0 to n - 1, at phase and orientation level,
/// built or still deferred (counting builds none).
inline long countSets(const FXArray<Material>& m, long n) {
  long sets = 0;
  for (long i = 0; i < n; ++i)
    for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
      const Property* prop = m[(FXint)i].getProperty(p);
      if (!prop) continue;
      for (int q = 0; q < Property::MAX_PHASES; ++q) {
        const Phase* ph = prop->getPhase(q);
        if (!ph) continue;
        if (ph->phaseData) ++sets;
        for (int r = 0; r < Phase::MAX_ORIENTATIONS; ++r)
          if (ph->getOrientation(r) && ph->getOrientation(r)->dataSet) ++sets;
      }
    }
  return sets;
}

}  // namespace BenchSupport
