// Filling the material array from the built-in data definitions.
#include "loader/DatabaseLoader.h"

#include <cstdio>
#include <cstdlib>

#include "data/RecordIndex.h"
#include "data/DeferredSetSources.h"
#include "data/ElementWeights.h"
#include "model/Elements.h"
#include "model/Material.h"
#include "model/MaterialNames.h"

namespace {

// Slots kept free beyond the expected number of entries; the array grows
// when a class is about to start with fewer free slots than this.
const int SPARE_SLOTS = 100;
// Classes between two progress reports within a block.
const int CLASSES_PER_REPORT = 10;

// Phase at room temperature by element index: 0 solid, 1 liquid, 2 gas.
int elementPhase(int j) {
  switch (j) {
    case 0: case 1: case 6: case 7: case 8: case 9: case 16: case 17: case 35: case 53: case 85:
      return 2;  // H, He, N, O, F, Ne, Cl, Ar, Kr, Xe, Rn
    case 34: case 79:
      return 1;  // Br, Hg
    default:
      return 0;
  }
}

[[noreturn]] void failLoudly(const char* what, const char* className) {
  std::fprintf(stderr, "VORU: %s (%s)\n", what, className);
  std::abort();
}

}  // namespace

DatabaseLoader::DatabaseLoader(long expectedCount)
    : expectedCount(expectedCount), loadOrder(nullptr), numLoadOrderFamilies(0),
      findClass(&DataClassRegistry::find) {
  loadOrder = LoadOrder::families(numLoadOrderFamilies);
}

void DatabaseLoader::setDataSource(const LoadOrderFamily* families, int numFamilies,
                                   ClassLookup lookup) {
  loadOrder = families;
  numLoadOrderFamilies = families ? numFamilies : 0;
  findClass = lookup;
}

MaterialDatabase DatabaseLoader::load(const ListBoxStruct* definitions) const {
  MaterialDatabase db;
  const int numBoxes = MaterialDatabase::NUM_DATABASE_LIST_BOXES;
  for (int j = 0; j < numBoxes; ++j)
    if (definitions) db.listBoxes[j].type = definitions[j].type;

  // The program's own classes come with the compiled record index, which
  // names their records and lets the searches read them.
  const bool ownTables = findClass == &DataClassRegistry::find;
  if (ownTables) {
    std::size_t bytes = 0;
    const unsigned char* index = DataClassRegistry::recordIndex(&bytes);
    RecordIndex::install(index, bytes);
  }
  const long reserve = (expectedCount > 0 ? expectedCount : 0) + SPARE_SLOTS;
  FXArray<Material>& materials = db.materials;
  materials.no((FXint)reserve);
  long count = 0;
  // The element classes ignore the weights; the later classes find them
  // filled in by the element post-processing.  Until then (or without
  // element classes) they are 0.
  deriveElementValues(db, 0);
  reportProgress(count);

  int classesSinceReport = 0;
  for (int f = 0; f < numLoadOrderFamilies;) {
    const int listBoxId = loadOrder[f].listBoxId;
    const bool known = listBoxId >= 0 && listBoxId < numBoxes;
    if (known) db.listBoxes[listBoxId].firstIndex = count;
    for (; f < numLoadOrderFamilies && loadOrder[f].listBoxId == listBoxId; ++f) {
      for (int part = loadOrder[f].firstPart; part <= loadOrder[f].lastPart; ++part) {
        const std::uint32_t sources = DeferredSetSources::count();
        runClass(loadOrder[f], part, materials, &count, db.atomicWeights);
        // The program's own table is read: its pages go back at once, so
        // that the load holds one class's table at a time.
        if (ownTables) DeferredSetSources::releasePages(sources);
        if (++classesSinceReport >= CLASSES_PER_REPORT) {
          reportProgress(count);
          classesSinceReport = 0;
        }
      }
    }
    if (known) db.listBoxes[listBoxId].lastIndex = count - 1;
    if (listBoxId == 0) deriveElementValues(db, count);
    reportProgress(count);
    classesSinceReport = 0;
  }

  if (materials.no() > count) materials.no((FXint)count);
  db.lastDatabaseIndex = count - 1;
  for (int j = 0; j < numBoxes; ++j) nameEntries(db.listBoxes[j], j, materials);
  // The index is read: what the lists and searches read of it later is
  // read again from the program file.
  if (ownTables) DeferredSetSources::releaseIndexPages();
  return db;
}

void DatabaseLoader::runClass(const LoadOrderFamily& family, int part,
                              FXArray<Material>& materials, long* count,
                              const double* atomicWeights) const {
  char name[LoadOrder::MAX_CLASS_NAME];
  LoadOrder::className(family, part, name);
  DataClassRegistry::AssignFunction assign = findClass ? findClass(name) : nullptr;
  if (!assign) return;  // not compiled in (yet)
  if (materials.no() - *count < SPARE_SLOTS &&
      !materials.no((FXint)(materials.no() + 10 * SPARE_SLOTS)))
    failLoudly("out of memory for the material array", name);
  const long before = *count;
  assign(materials, count, atomicWeights);
  if (*count > materials.no() || *count < before)
    failLoudly("a data definition wrote outside the material array", name);
}

void DatabaseLoader::deriveElementValues(MaterialDatabase& db, long numEntries) {
  ElementWeights::fromRecords(db.materials, numEntries, db.atomicWeights);
  for (int j = 0; j < Elements::NUM_ELEMENTS; ++j) {
    const int phase = elementPhase(j);
    db.elementPhases[j] = phase;
    if (j >= numEntries) continue;  // element class not compiled in
    Material& element = db.materials[j];
    element.setElementFamily(Elements::ELEMENT_SYMBOLS[j]);
    element.setElementPhase(phase);
  }
}

void DatabaseLoader::nameEntries(MaterialDatabase::ListBoxRange& range, int listBoxId,
                                 FXArray<Material>& materials) {
  range.count = 0;
  for (long i = range.firstIndex; i <= range.lastIndex && i < materials.no(); ++i) {
    Material& entry = materials[(FXint)i];
    const bool separator = entry.fullName == Material::BREAK_STRING.text();
    if (!separator) ++range.count;
    entry.setMatArrayIndex(i);
    entry.setListBoxIndex(listBoxId);
    entry.setMaterialType(range.type);
    if (const RecordIndex::Record compiled = RecordIndex::of(entry)) {
      entry.setFullNamePlainText(compiled.plainName().str());
      if (compiled.unicodeName().length > 0 && !separator) entry.setUnicodeName(compiled.unicodeName().str());
      continue;
    }
    entry.setFullNamePlainText(MaterialNames::plainName(entry));
    const FXString unicode = MaterialNames::unicodeName(entry);
    if (!unicode.empty() && !separator) entry.setUnicodeName(unicode);
  }
}

void DatabaseLoader::reportProgress(long entriesWritten) const {
  if (!progressListener) return;
  const long percent = expectedCount > 0 ? (long)((long long)entriesWritten * 100 / expectedCount)
                                         : 100L;
  progressListener(percent);
}
