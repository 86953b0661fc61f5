// Filling the material array from the built-in data definitions.
#include "app/LoadMaterials.h"

#include <cstdio>
#include <cstdlib>

#include "catalog/UserLabels.h"
#include "model/Elements.h"
#include "model/Material.h"
#include "widgets/UnicodeXmlHTMLSpecialChars.h"

namespace {

// Slots kept free beyond the expected number of entries; the array grows
// when a class is about to start with fewer free slots than this.
const int SPARE_SLOTS = 100;
// Classes between two progress reports within a block.
const int CLASSES_PER_REPORT = 10;
// The one entry whose Unicode name spells its "e" as a Greek epsilon.
const long POLY_E_CAPROLACTONE_UNIQUE_ID = 17935;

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

void LoadMaterials::setDataSource(const LoadOrderFamily* families, int numFamilies,
                                  ClassLookup lookup) {
  loadOrder = families;
  numLoadOrderFamilies = families ? numFamilies : 0;
  findClass = lookup;
}

void LoadMaterials::loadMaterialData(ListBoxStruct* listBoxes, FXArray<Material>& materials,
                                     double* atomicWeights, int* elementPhases,
                                     long* lastDatabaseIndex, long* firstIndices,
                                     long* lastIndices, MaterialTypes::MatType* listBoxTypes,
                                     FXLabel** countLabels) {
  runSplashScreen();

  const long reserve = (expectedCount > 0 ? expectedCount : 0) + SPARE_SLOTS;
  materials.no((FXint)reserve);
  long count = 0;
  // A list box that no block fills stays empty.
  for (int j = 0; j < NUM_DATABASE_LIST_BOXES; ++j) {
    listBoxes[j].firstIndex = 0;
    listBoxes[j].lastIndex = -1;
  }
  // The element classes ignore the weights; the later classes find them
  // filled in by the element post-processing.  Until then (or without
  // element classes) they are 0.
  double weights[Elements::NUM_ELEMENTS];
  double* const elementWeights = atomicWeights ? atomicWeights : weights;
  deriveElementValues(materials, 0, elementWeights, elementPhases);
  reportProgress(count);

  int classesSinceReport = 0;
  for (int f = 0; f < numLoadOrderFamilies;) {
    const int listBoxId = loadOrder[f].listBoxId;
    const bool known = listBoxId >= 0 && listBoxId < NUM_DATABASE_LIST_BOXES;
    if (known) listBoxes[listBoxId].firstIndex = count;
    for (; f < numLoadOrderFamilies && loadOrder[f].listBoxId == listBoxId; ++f) {
      for (int part = loadOrder[f].firstPart; part <= loadOrder[f].lastPart; ++part) {
        runClass(loadOrder[f], part, materials, &count, elementWeights);
        if (++classesSinceReport >= CLASSES_PER_REPORT) {
          reportProgress(count);
          classesSinceReport = 0;
        }
      }
    }
    if (known) listBoxes[listBoxId].lastIndex = count - 1;
    if (listBoxId == 0) deriveElementValues(materials, count, elementWeights, elementPhases);
    reportProgress(count);
    classesSinceReport = 0;
  }

  if (materials.no() > count) materials.no((FXint)count);
  if (lastDatabaseIndex) *lastDatabaseIndex = count - 1;

  for (int j = 0; j < NUM_DATABASE_LIST_BOXES; ++j) {
    nameEntries(listBoxes[j], j, materials);
    if (countLabels && countLabels[j])
      countLabels[j]->setText(getCountLabelText(listBoxes[j].title, listBoxes[j].count));
    if (firstIndices) firstIndices[j] = listBoxes[j].firstIndex;
    if (lastIndices) lastIndices[j] = listBoxes[j].lastIndex;
    if (listBoxTypes) listBoxTypes[j] = listBoxes[j].type;
  }
  splashScreenAnimationTimer(true, 100L);
}

void LoadMaterials::runClass(const LoadOrderFamily& family, int part,
                             FXArray<Material>& materials, long* count,
                             const double* atomicWeights) {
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

void LoadMaterials::deriveElementValues(FXArray<Material>& materials, long numEntries,
                                        double* atomicWeights, int* elementPhases) {
  for (int j = 0; j < Elements::NUM_ELEMENTS; ++j) {
    const int phase = elementPhase(j);
    if (elementPhases) elementPhases[j] = phase;
    if (j >= numEntries) {
      atomicWeights[j] = 0.0;  // element class not compiled in
      continue;
    }
    atomicWeights[j] = materials[j].getMolecularWeight();
    materials[j].setElementFamily(Elements::ELEMENT_SYMBOLS[j]);
    materials[j].setElementPhase(phase);
  }
}

void LoadMaterials::nameEntries(ListBoxStruct& listBox, int listBoxId,
                                FXArray<Material>& materials) {
  listBox.count = 0;
  for (long i = listBox.firstIndex; i <= listBox.lastIndex && i < materials.no(); ++i) {
    Material& entry = materials[(FXint)i];
    const FXString name = entry.getFullName();
    const bool separator = name == Material::BREAK_STRING.text();
    if (!separator) ++listBox.count;
    entry.setMatArrayIndex(i);
    entry.setListBoxIndex(listBoxId);
    entry.setMaterialType(listBox.type);
    entry.setFullNamePlainText(
        UserLabels::getCompoWithSubScripts(UserLabels::PLAIN_TEXT_ENCODING, name));
    FXString unicode = UserLabels::getCompoWithSubScripts(UserLabels::UNICODE_ENCODING, name);
    if (entry.getMatUniqueID() == POLY_E_CAPROLACTONE_UNIQUE_ID)
      unicode.substitute("e-caprolactone",
                         UnicodeXmlHTMLSpecialChars::UNICODE_GREEK_EPSILON_SYMBOL + "-caprolactone",
                         true);
    if (unicode != name && !separator) entry.setUnicodeName(unicode);
  }
}

FXString LoadMaterials::getCountLabelText(const FXString& title, int count) {
  FXString number;
  number.format(" (%d)", count);
  return title + number;
}

void LoadMaterials::reportProgress(long entriesWritten) {
  const long percent = expectedCount > 0 ? (long)((long long)entriesWritten * 100 / expectedCount)
                                         : 100L;
  splashScreenAnimationTimer(percent);
}
