/*
 * Holds a material's texts, plain values, optional user fields and a property tree that can be
 * built on first read. compiledRecord links the record to its compiled entry; treeSource, when not
 * negative, marks a tree still to be built. A const read through getProperty builds the tree and
 * keeps the link, while setters that call unlink build it first and then drop the link. deferTree
 * therefore needs the link and the builder set beforehand, and deferTreeAgain works only while the
 * link stands. Records without properties share one block of null slots, so a slot is written only
 * once the record has its own block.
 */
#include "model/Material.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "base/WindowThread.h"
#include "model/CompoStr.h"
#include "model/DataSetOrder.h"
#include "model/TextTrim.h"

// userFields is set here because zeroValues leaves it alone; the destructor and setUserField take
// null to mean that there is no block.
Material::Material() : userFields(nullptr) { zeroValues(); }

// The default constructor runs first because copy begins with deleteProperties, which needs a
// valid properties pointer.
Material::Material(const Material& other) : Material() { copy(other); }

Material& Material::operator=(const Material& other) {
  if (this != &other) copy(other);
  return *this;
}

// A tree still deferred is discarded here without being built.
Material::~Material() {
  deleteProperties();
  delete[] userFields;
}

namespace {

// One builder serves all records; while it is null, deferTree does nothing.
Material::TreeBuilder treeBuilder = nullptr;

}  // namespace

void Material::setTreeBuilder(TreeBuilder builder) { treeBuilder = builder; }

void Material::deferTree(int source) {
  if (treeBuilder && compiledRecord >= 0) treeSource = source;
}

void Material::buildTree() const {
  // The tree is built in place, under no lock.
  WindowThread::guard("Material::buildTree");
  const int source = treeSource;
  // Cleared before the builder runs: the setters it calls go through unlink, which would otherwise
  // enter buildTree again without end.
  treeSource = -1;
  if (!treeBuilder) return;
  // Building writes the tree the record was compiled with: its link stays.
  Material& self = const_cast<Material&>(*this);
  const int record = compiledRecord;
  treeBuilder(self, source, record);
  // Setters used by the builder may have reset the link to -1 through unlink, so the saved value
  // is put back.
  self.compiledRecord = record;
}

// Pointers into the tree obtained before this call dangle afterwards. A link of -1 means that the
// tree may have been changed, and rebuilding would lose that change, so such a record is left
// alone.
void Material::deferTreeAgain(int source) const {
  if (!treeBuilder || source < 0 || compiledRecord < 0 || treeSource >= 0) return;
  WindowThread::guard("Material::deferTreeAgain");
  // The tree is a copy of what the compiled table holds: dropped and built
  // again when next read, it reads the same.
  Material& self = const_cast<Material&>(*this);
  const int record = compiledRecord;
  self.deleteProperties();
  // deleteProperties has reset both the link and the source, so both are set again after it.
  self.compiledRecord = record;
  treeSource = source;
}

namespace {

// The slots of every record without a property of its own; never written.
Property* noProperties[Material::NUM_PROPERTIES] = {};

}  // namespace

// Must be called before a slot is filled, since writing through the shared block would give the
// property to every record without its own. The trailing parentheses make all 52 new slots null.
// On failure the record keeps the shared block.
Property** Material::ownProperties() {
  if (properties != noProperties) return properties;
  Property** own = new (std::nothrow) Property*[NUM_PROPERTIES]();
  if (own) properties = own;
  return own;
}

// Also drops the link and any deferred build, so a caller that wants to keep the link must save it
// first.
void Material::deleteProperties() {
  treeSource = -1;
  compiledRecord = -1;
  // The shared block is static and must not be freed.
  if (properties == noProperties) return;
  for (int k = 0; k < NUM_PROPERTIES; ++k) delete properties[k];
  delete[] properties;
  properties = noProperties;
}

// The texts of a new record are empty already: the array of every record
// of the database is made at start-up, so only the plain values are set.
void Material::zeroValues() {
  isUserMat = false;
  userMatUnitsOK = true;
  elementPhase = 0;
  numberOfUserFields = 1;
  listBoxIndex = 0;
  matArrayIndex = 0;
  uniqueID = -1;
  molecularWeight = 0.0;
  Tg = Tmp = Tbp = Tliq = Tsol = 0.0;
  fillerContentWtPct = 0.0;
  materialType = MaterialTypes::UNKNOWN;
  genericPolymerType = GenericPolymerTypes::NOT_DEFINED;
  properties = noProperties;
  compiledRecord = -1;
  treeSource = -1;
}

void Material::zeroLocals() {
  zeroValues();
  fullName = FXString();
  fullNamePlainText = FXString();
  displayName = FXString();
  otherNames = FXString();
  elementFamily = FXString();
  composition = FXString();
  materialNote = FXString();
  unicodeName = FXString();
  userMatPropsWithoutUnits = FXString();
  chemicalCompoundName = FXString();
  for (FXString& s : standards) s = FXString();
}

// A deep copy that leaves this record unlinked, with its tree fully built. Properties that are not
// available in the source are left out. When memory runs out it stops, keeping the properties
// copied so far.
void Material::copy(const Material& other) {
  if (this == &other) return;
  deleteProperties();
  fullName = other.fullName;
  displayName = other.displayName;
  for (int i = 0; i < MaterialStandardsEnums::NUM_STANDARDS; ++i) standards[i] = other.standards[i];
  otherNames = other.otherNames;
  unicodeName = other.unicodeName;
  fullNamePlainText = other.fullNamePlainText;
  materialNote = other.materialNote;
  elementFamily = other.elementFamily;
  chemicalCompoundName = other.chemicalCompoundName;
  composition = other.composition;
  userMatPropsWithoutUnits = other.userMatPropsWithoutUnits;
  uniqueID = other.uniqueID;
  // The count comes before the texts because setUserField ignores indices at or above it.
  setNumberOfUserFields(other.numberOfUserFields);
  molecularWeight = other.molecularWeight;
  Tg = other.Tg;
  Tmp = other.Tmp;
  Tbp = other.Tbp;
  Tliq = other.Tliq;
  Tsol = other.Tsol;
  fillerContentWtPct = other.fillerContentWtPct;
  genericPolymerType = other.genericPolymerType;
  elementPhase = other.elementPhase;
  matArrayIndex = other.matArrayIndex;
  materialType = other.materialType;
  listBoxIndex = other.listBoxIndex;
  isUserMat = other.isUserMat;
  userMatUnitsOK = other.userMatUnitsOK;
  for (int i = 0; i < numberOfUserFields; ++i) setUserField(i, other.getUserField(i));
  for (int k = 0; k < NUM_PROPERTIES; ++k) {
    // The first of these calls builds the source's deferred tree, which is why its slots can be
    // read directly below. isUserMat was copied earlier because the new Property takes it.
    if (!other.getAvailableProperty(k)) continue;
    Property* made = new (std::nothrow) Property(k, isUserMat);
    if (!made) return;
    Property** own = ownProperties();
    if (!own) {
      delete made;
      return;
    }
    own[k] = made;
    made->copy(*other.properties[k]);
  }
}

FXString Material::getMolecularWeightStr() const {
  FXString text;
  text.format(" %.*lf", CompoStr::NUM_DECIMALS_IN_ATMOMIC_WEIGHT, molecularWeight);
  return text;
}

// The tolerance is strict: -0.9995 counts as undefined (distance 0.0005), -0.998 does not
// (distance 0.002).
bool Material::fillerContentIsUndefined(double pct) {
  return std::fabs(pct - UNDEFINED_FILLER_CONTENT_WT_PCT) < ZERO_FILLER_CUTOFF;
}

bool Material::fillerContentIsZero(double pct) { return std::fabs(pct) < ZERO_FILLER_CUTOFF; }

// Trims by moving two indices instead of copying the text. For two blanks, five dashes and one
// blank, first becomes 2 and last 7, which leaves the 5 characters needed.
bool Material::isSeparator() const {
  const FXchar* t = fullName.text();
  FXint first = 0, last = fullName.length();
  while (first < last && Ascii::isSpace(t[first])) ++first;
  while (last > first && Ascii::isSpace(t[last - 1])) --last;
  const FXint n = BREAK_STRING.length();
  // The lengths are compared first, so memcmp does not read past the name.
  return last - first == n && std::memcmp(t + first, BREAK_STRING.text(), (std::size_t)n) == 0;
}

void Material::setFullName(FXString name) {
  unlink();
  fullName.adopt(name);
  TextTrim::trim(fullName);
}

void Material::setDisplayName(FXString name) {
  displayName.adopt(name);
  TextTrim::trim(displayName);
}

void Material::setElementFamily(FXString family) {
  elementFamily.adopt(family);
  TextTrim::trim(elementFamily);
}

void Material::setComposition(FXString text) {
  unlink();
  composition.adopt(text);
  TextTrim::trim(composition);
  // Overwrites any weight set before, so a weight given by setMolecularWeight must be set after
  // the composition.
  molecularWeight = getMolecularWeightFromCompoString(composition);
}

void Material::setChemicalCompoundName(FXString name) {
  unlink();
  chemicalCompoundName.adopt(name);
  TextTrim::trim(chemicalCompoundName);
}

void Material::setMaterialNote(FXString note) {
  unlink();
  materialNote.adopt(note);
  TextTrim::trim(materialNote);
}

namespace {

// The first place of `what` in `text`, or -1.  Every record's composition is
// searched at start-up; the library's search is many times quicker on these
// long texts than FXString::find.
FXint firstPlace(const FXString& text, const char* what) {
  const char* at = std::strstr(text.text(), what);
  return at ? (FXint)(at - text.text()) : -1;
}

}  // namespace

// Converts the text between the first lead and the first units mark. With a lead of 4 characters
// at 10 and the units at 22, it takes 8 characters from 14. If the first units mark stands before
// the end of the lead, the result is 0, even when another follows.
double Material::getMolecularWeightFromCompoString(const FXString& text) {
  const FXint lead = firstPlace(text, CompoStr::MW_LEAD_STR.text());
  if (lead < 0) return 0.0;
  const FXint units = firstPlace(text, CompoStr::MW_UNITS_STR.text());
  if (units < 0) return 0.0;
  const FXint start = lead + CompoStr::MW_LEAD_STR.length();
  if (start >= units) return 0.0;
  return FoxCompat::toDouble(text.mid(start, units - start));
}

void Material::setMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes type, FXString text) {
  // Checked before unlink, so an invalid type leaves the link and a deferred tree as they are.
  if (!MaterialStandardsEnums::isValidStandard(type)) return;
  unlink();
  standards[type].adopt(text);
}

FXString Material::getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes type) const {
  return getMaterialStandard(type, false);
}

FXString Material::getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes type,
                                       bool sorted) const {
  if (!MaterialStandardsEnums::isValidStandard(type)) return FXString();
  return cleanUpStandardStr(standards[type], sorted);
}

// out must have room for NUM_STANDARDS texts, as the array parameter is only a pointer.
void Material::getAllMaterialStandards(FXString out[MaterialStandardsEnums::NUM_STANDARDS],
                                       bool sorted) const {
  for (int i = 0; i < MaterialStandardsEnums::NUM_STANDARDS; ++i)
    out[i] = cleanUpStandardStr(standards[i], sorted);
}

// The order of the steps matters. "B 2/A 1 (close)" becomes "B2/A1(close)", then "B2/A1 (close)";
// sorted it ends as "A1 (close)/B2", otherwise as "B2 / A1 (close)".
FXString Material::cleanUpStandardStr(FXString text, bool sorted) {
  text.substitute(" ", "");
  text.substitute("(close)", " (close)");
  if (sorted) {
    std::vector<FXString> parts;
    FXint start = 0;
    // Empty parts are kept, so an empty text gives one part and a trailing slash adds an empty
    // last one.
    while (true) {
      const FXint slash = text.find('/', start);
      const FXint end = slash < 0 ? text.length() : slash;
      parts.push_back(text.mid(start, end - start));
      if (slash < 0) break;
      start = slash + 1;
    }
    // Compares characters, not numbers: "A10" sorts before "A2".
    std::sort(parts.begin(), parts.end(), [](const FXString& a, const FXString& b) {
      return std::strcmp(a.text(), b.text()) < 0;
    });
    text = FXString();
    for (size_t i = 0; i < parts.size(); ++i) {
      if (i > 0) text += "/";
      text += parts[i];
    }
  } else {
    text.substitute("/", " / ");
  }
  text.substitute("&&", "&");
  // Comes last because a blank made from an underscore would be lost in the blank removal at the
  // top.
  text.substitute('_', ' ');
  return text;
}

// Clamps without touching the texts: 0 gives 1 and 30 gives 25. The block has MAX_USER_FIELDS
// entries whatever the count, so it need not grow.
void Material::setNumberOfUserFields(int n) {
  numberOfUserFields = n < 1 ? 1 : (n > MAX_USER_FIELDS ? MAX_USER_FIELDS : n);
}

void Material::setUserField(int i, FXString text) {
  if (i < 0 || i >= numberOfUserFields) return;
  if (!userFields) {
    // An empty text needs no block, since getUserField returns an empty text without one.
    if (text.empty()) return;
    userFields = new (std::nothrow) FXString[MAX_USER_FIELDS];
    if (!userFields) return;
  }
  userFields[i].adopt(text);
}

FXString Material::getUserField(int i) const {
  if (i < 0 || i >= numberOfUserFields || !userFields) return FXString();
  return userFields[i];
}

bool Material::getAvailableProperty(int propertyId) const {
  const Property* p = getProperty(propertyId);
  return p && p->getAvailability();
}

const Property* Material::getProperty(int propertyId) const {
  // Must come before the slot is read, as building can replace the properties block.
  if (treeSource >= 0) buildTree();
  if (propertyId < 0 || propertyId >= NUM_PROPERTIES) return nullptr;
  return properties[propertyId];
}

// C++ picks this overload for any non-const Material, so even a mere read through one drops the
// link. Read through a const reference to keep it.
Property* Material::getProperty(int propertyId) {
  unlink();
  if (propertyId < 0 || propertyId >= NUM_PROPERTIES) return nullptr;
  return properties[propertyId];
}

bool Material::anyCurveData(int propertyId) const {
  return !DataSetOrder::walkSets(*this, propertyId,
                                 [](const DataSetOrder::Level& level) { return level.dataSet()->isSinglePointData(); });
}

void Material::setAvailableProperty(int propertyId, bool available, int phase, int orientation,
                                    const SharedText& phaseName,
                                    const SharedText& orientationName) {
  if (propertyId < 0 || propertyId >= NUM_PROPERTIES) return;
  // Done before the slots are looked at, so that a deferred tree is changed as a whole and not
  // taken for an empty one.
  unlink();
  if (!available) {
    // Without its own block the record has nothing to delete, and the shared slots must not be
    // written.
    if (properties == noProperties) return;
    // Removes the whole property with all its phases; phase and orientation are not looked at.
    delete properties[propertyId];
    properties[propertyId] = nullptr;
    return;
  }
  if (!properties[propertyId]) {
    // Checked before anything is made, so a bad index leaves no half-made property behind.
    if (!Property::PhaseSlots::isValidIndex(phase)) return;
    if (orientation != -1 && !Phase::SlotArrayOfOrientations::isValidIndex(orientation)) return;
    Property** own = ownProperties();
    // If this allocation fails the slot stays null, which readers take as no property.
    if (own) own[propertyId] = new (std::nothrow) Property(propertyId, phase, phaseName, orientation, orientationName, isUserMat);
    return;
  }
  properties[propertyId]->setAvailability(phase, phaseName, orientation, orientationName);
}

// The phase-level form: -1 stands for no orientation, so its name is empty.
void Material::setAvailableProperty(int propertyId, bool available, int phase,
                                    const SharedText& phaseName) {
  setAvailableProperty(propertyId, available, phase, -1, phaseName, SharedText());
}

void Material::setAvailableProperty(int propertyId, int phase, const SharedText& phaseName) {
  setAvailableProperty(propertyId, true, phase, -1, phaseName, SharedText());
}

void Material::setAvailableProperty(int propertyId, int phase, int orientation,
                                    const SharedText& phaseName,
                                    const SharedText& orientationName) {
  setAvailableProperty(propertyId, true, phase, orientation, phaseName, orientationName);
}

FXString Material::returnUniquePropertyIDStr(long id, int propertyId, int phase, int orientation) {
  return DataSetIdentifier::text(id, propertyId, phase, orientation);
}
