// The in-memory database: the quoted-text test, renaming, removing and duplicate names.
#include "export/XmlMaterialsDatabase.h"

#include "export/ExportText.h"

namespace {

bool flagged(const std::vector<bool>& flags, size_t row) { return row < flags.size() && flags[row]; }

}  // namespace

void XmlMaterialsDatabase::clear() {
  byteOrderMark = "";
  source = "";
  header = "";
  materials.clear();
  places.clear();
  metadataPlace = {-1, -1};
  addedPlace = -1;
  addedInOwnClassification = false;
  addedOpensRoot = "";
  lineEnd = "\n";
  diskPath = "";
  diskBytes = "";
}

void XmlMaterialsDatabase::resetIds() {
  for (int& id : paNumbers) id = -1;
  for (int& id : prNumbers) id = -1;
  for (bool& defined : paInFile) defined = false;
  for (bool& defined : prInFile) defined = false;
  for (bool& defined : metadataDefined) defined = false;
}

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
  return line.mid(first + 1, second - first - 1);
}

bool XmlMaterialsDatabase::rename(int row, const FXString& newName) {
  notices.clear();
  FXString trimmed = newName;
  trimmed.trim();
  if (row < 0 || row >= count()) return false;
  if (trimmed.empty()) {
    warn("Material name error", FXStringFormat("The name you entered \"%s\" is invalid. (3)", newName.text()));
    return false;
  }
  Material& m = materials[row];
  const FXString escaped = ExportText::xml(trimmed);
  // Only the material's own name changes: the name attribute of its start
  // tag (SOLIDWORKS) or its Name element (Workbench).  The old name may be
  // a part of anything else in the text ("1" of "pa1").
  const Range name = partsOf(m.text, workbench).name;
  if (name.begin >= 0) m.text.replace(name.begin, name.end - name.begin, escaped);
  m.name = escaped;
  return true;
}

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
  for (int a = 0; a < count(); ++a) {
    FXString first = materials[a].name;
    first = FoxCompat::lowerCase(first.trim());
    for (int b = a + 1; b < count(); ++b) {
      FXString second = materials[b].name;
      if (FoxCompat::lowerCase(second.trim()) != first) continue;
      ++pairs;
      *list += FXStringFormat("material \"%s\" in rows %d and %d\n", materials[b].name.text(), a + 1, b + 1);
    }
  }
  return pairs;
}

int XmlMaterialsDatabase::countKept(const std::vector<bool>& removed) const {
  int kept = 0;
  for (size_t row = 0; row < materials.size(); ++row)
    if (!flagged(removed, row)) ++kept;
  return kept;
}
