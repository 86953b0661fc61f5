// Fuzz target of a data-set identifier typed into the quick search or the
// search dialog, searched over the whole built-in database
// (search/TextSearchEngine, which reads the records' data sets from the
// compiled record index): a hit is the material whose data set has the
// identifier typed, or, when none has, a data set of the material and
// property the text names; a text that names neither finds nothing.
#include <cstddef>
#include <cstdint>

#include "catalog/ListBoxIDs.h"
#include "catalog/MaterialStandardsEnums.h"
#include "model/DataSetOrder.h"
#include "data/DataSetWriter.h"
#include "fuzz/FuzzInput.h"
#include "loader/DatabaseLoader.h"
#include "model/MatsToExcludeEnum.h"
#include "search/TextSearchEngine.h"

namespace {

// The database with texts of their own: the program reads the tables'
// strings in place, whose lengths lie unaligned, which the sanitizer would
// stop at before the search runs.  The records are linked to the index all
// the same.
const MaterialDatabase& database() {
  static const MaterialDatabase* db = [] {
    DataSetWriter::setCopiesTexts(true);
    return new MaterialDatabase(DatabaseLoader(21947).load(nullptr));
  }();
  return *db;
}

// The part of an identifier up to and including its second '|'.
FXString materialAndProperty(const FXString& id) {
  const FXint first = id.find('|');
  const FXint second = first >= 0 ? id.find('|', first + 1) : -1;
  return second >= 0 ? id.left(second + 1) : id;
}

// The identifier of the material's data set at that place, "" for none.
FXString identifierAt(const Material& m, int property, int phase, int orientation) {
  FXString found;
  DataSetOrder::walk(m, property, [&](const DataSetOrder::Level& l) {
    if (l.phase == phase && l.orientation == orientation) found = l.identifier();
    return found.empty();
  });
  return found;
}

}  // namespace

// The data trees of a whole database lie in node blocks the program maps
// itself (model/LargeNodeBlock), which the leak checker does not read: every
// text and node only they point to would count as lost at the end.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t limit = 256;
  if (size > limit) size = limit;
  FuzzInput input(data, size);
  static ListBoxStruct boxes[ListBoxIDs::NUM_LIST_BOXES];
  static const bool none[MatsToExcludeEnum::NUM_GROUPS + MaterialStandardsEnums::NUM_STANDARDS] = {};
  TextSearchEngine::Options options;
  options.listBoxes = boxes;
  options.excludeFromSearch = none;
  options.showStandardInName = none;
  TextSearchEngine::Query query;
  query.type = MaterialStandardsEnums::SEARCH_UNIQUE_ID;
  query.searchAnywhere = true;
  query.text = input.rest();
  const FXArray<Material>& materials = database().materials;
  const TextSearchEngine::Result found = TextSearchEngine::run(materials, options, query);
  FuzzInput::fault(found.hits.size() > 1);
  if (found.hits.empty()) return 0;
  FXString typed = query.text;
  typed.trim();
  const long index = found.hits[0].index;
  FuzzInput::fault(index < 0 || index >= materials.no());
  const FXString id = identifierAt(materials[(FXint)index], found.dataProperty, found.dataPhase, found.dataOrientation);
  if (found.foundByMaterialAndProperty) {
    FuzzInput::fault(materialAndProperty(id) != materialAndProperty(typed));
    FuzzInput::fault(found.hits[0].matchedReferences != id + "\n");
  } else {
    FuzzInput::fault(id != typed);
  }
  return 0;
}
