// The in-memory database: the quoted-text test, renaming, removing and duplicate names.
#include "export/XmlMaterialsDatabase.h"

#include "export/ExportText.h"

namespace {

// A list shorter than the table is allowed: rows past its end count as not flagged, so an empty
// list flags nothing.
bool flagged(const std::vector<bool>& flags, size_t row) { return row < flags.size() && flags[row]; }

}  // namespace

void XmlMaterialsDatabase::clear() {
  byteOrderMark = "";
  source = "";
  header = "";
  materials.clear();
  places.clear();
  // -1 stands for no place in the source, since 0 would be a real offset.
  metadataPlace = {-1, -1};
  addedPlace = -1;
  addedInOwnClassification = false;
  addedOpensRoot = "";
  lineEnd = "\n";
  diskPath = "";
  diskBytes = "";
}

// The constructor relies on this, because the id arrays have no initial values of their own.
// maxPaNumber and maxPrNumber are left as they are.
void XmlMaterialsDatabase::resetIds() {
  for (int& id : paNumbers) id = -1;
  for (int& id : prNumbers) id = -1;
  for (bool& defined : paInFile) defined = false;
  for (bool& defined : prInFile) defined = false;
  for (bool& defined : metadataDefined) defined = false;
}

// Only queues the message; the caller still has to stop and return its own failure.
void XmlMaterialsDatabase::fail(const FXString& title, const FXString& text) {
  notices.push_back({title, text, true});
}

void XmlMaterialsDatabase::warn(const FXString& title, const FXString& text) {
  notices.push_back({title, text, false});
}

FXString XmlMaterialsDatabase::firstQuoted(const FXString& line) {
  const FXint first = line.find('"');
  if (first < 0) return "";
  const FXint second = line.find('"', first + 1);
  if (second < 0) return "";
  // For id="pa12" the quotes are at 3 and 8, so 4 characters are taken from offset 4: pa12.
  return line.mid(first + 1, second - first - 1);
}

XmlTextEncoding XmlMaterialsDatabase::encoding() const {
  return readAsPlainText && !source.empty() ? XmlTextEncoding::declaredIn(source) : XmlTextEncoding();
}

FXString XmlMaterialsDatabase::shownName(int row) const {
  // The bytes are converted to UTF-8 before the entities are decoded; a row out of range gives an
  // empty name.
  return row >= 0 && row < count() ? ExportText::fromXml(encoding().toUtf8(materials[row].name)) : FXString();
}

bool XmlMaterialsDatabase::rename(int row, const FXString& newName) {
  // Cleared before any check, so a bad row returns false with no notice at all.
  notices.clear();
  FXString trimmed = newName;
  trimmed.trim();
  if (row < 0 || row >= count()) return false;
  if (trimmed.empty()) {
    warn("Material name error", FXStringFormat("The name you entered \"%s\" is invalid. (3)", newName.text()));
    return false;
  }
  Material& m = materials[row];
  // In the file's own encoding: UTF-8 bytes in a Latin-1 file read as other characters.
  FXString escaped, refused;
  // The material is not touched until the whole name has been encoded, so a refused name leaves it
  // as it was.
  if (!encoding().encode(ExportText::xml(trimmed), &escaped, &refused)) {
    warn("Material name error", FXStringFormat("The name you entered \"%s\" cannot be written in the file's "
                                               "encoding %s: %s.",
                                               newName.text(), encoding().name.text(), refused.text()));
    return false;
  }
  // Only the material's own name changes: the name attribute of its start
  // tag (SOLIDWORKS) or its Name element (Workbench).  The old name may be
  // a part of anything else in the text ("1" of "pa1").
  const Range name = partsOf(m.text, workbench).name;
  if (name.begin >= 0) m.text.replace(name.begin, name.end - name.begin, escaped);
  // Kept escaped and in the file's encoding, like the text, because shownName converts and decodes
  // it again.
  m.name = escaped;
  return true;
}

// The rest keep their order but move up: with only row 1 of three flagged, old row 2 becomes row
// 1, so flags made earlier no longer fit.
bool XmlMaterialsDatabase::remove(const std::vector<bool>& flags) {
  std::vector<Material> kept;
  for (size_t row = 0; row < materials.size(); ++row)
    if (!flagged(flags, row)) kept.push_back(materials[row]);
  if (kept.size() == materials.size()) return false;
  materials.swap(kept);
  return true;
}

int XmlMaterialsDatabase::duplicateNames(FXString* list) const {
  int pairs = 0;
  *list = "";
  // Fetched once, as encoding() may look up the declaration in the source on each call.
  const XmlTextEncoding bytes = encoding();
  for (int a = 0; a < count(); ++a) {
    FXString first = bytes.toUtf8(materials[a].name);
    first = FoxCompat::lowerCase(first.trim());
    // Starting after a reports each pair once; three equal names still make three pairs: rows 1
    // and 2, 1 and 3, 2 and 3.
    for (int b = a + 1; b < count(); ++b) {
      FXString second = bytes.toUtf8(materials[b].name);
      if (FoxCompat::lowerCase(second.trim()) != first) continue;
      ++pairs;
      *list += FXStringFormat("material \"%s\" in rows %d and %d\n", bytes.toUtf8(materials[b].name).text(), a + 1,
                              b + 1);
    }
  }
  return pairs;
}

// Uses the same test as remove, so it tells beforehand how many materials would be left.
int XmlMaterialsDatabase::countKept(const std::vector<bool>& removed) const {
  int kept = 0;
  for (size_t row = 0; row < materials.size(); ++row)
    if (!flagged(removed, row)) ++kept;
  return kept;
}
