// The in-memory database: line tests, renaming, removing, duplicate names
// and composing the whole file back.
#include "export/XmlMaterialsDatabase.h"

#include "base/XML_Utilities.h"
#include "export/WriteXMLDatabases.h"

namespace {

using W = WriteXMLDatabases;

bool flagged(const std::vector<bool>& flags, size_t row) { return row < flags.size() && flags[row]; }

}  // namespace

void XmlMaterialsDatabase::clear() {
  header = "";
  trailer = "";
  materials.clear();
}

void XmlMaterialsDatabase::resetIds() {
  for (int& id : paNumbers) id = -1;
  for (int& id : prNumbers) id = -1;
  for (bool& defined : metadataDefined) defined = false;
}

void XmlMaterialsDatabase::fail(const FXString& title, const FXString& text) {
  notices.push_back({title, text, true});
}

void XmlMaterialsDatabase::warn(const FXString& title, const FXString& text) {
  notices.push_back({title, text, false});
}

FXString XmlMaterialsDatabase::key(const FXString& line) {
  FXString k = line;
  k.substitute(" ", "", true);
  // The markers looked for are ASCII; the rest of the line is outside text.
  return FoxCompat::lowerAscii(k);
}

FXString XmlMaterialsDatabase::firstQuoted(const FXString& line) {
  const FXint first = line.find('"');
  if (first < 0) return "";
  const FXint second = line.find('"', first + 1);
  if (second < 0) return "";
  return line.mid(first + 1, second - first - 1);
}

FXString XmlMaterialsDatabase::elementText(const FXString& line, const char* until) {
  const FXint gt = line.find('>');
  if (gt < 0) return "";
  const FXint end = line.find(until, gt + 1);
  if (end < 0) return "";
  return line.mid(gt + 1, end - gt - 1);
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
  const FXString escaped = XML_Utilities::replaceInvalidXMLcharacters(trimmed);
  // Only the material's own name changes: the name attribute of its start
  // line (SOLIDWORKS) or its Name elements (Workbench).  The old name may
  // be a part of anything else in the text ("1" of "pa1").
  FXString out;
  bool renamed = false;
  FXint at = 0;
  while (at < m.text.length()) {
    FXint lf = m.text.find('\n', at);
    if (lf < 0) lf = m.text.length() - 1;
    FXString line = m.text.mid(at, lf - at + 1);
    at = lf + 1;
    const FXString k = key(line);
    if (!workbench && !renamed && k.find("<materialname=") >= 0) {
      const FXint first = line.find('"');
      const FXint second = line.find('"', first + 1);
      if (first >= 0 && second > first) {
        line.replace(first + 1, second - first - 1, escaped);
        renamed = true;
      }
    } else if (workbench && k.find("<name>") >= 0 && elementText(line, "</") == m.name) {
      const FXint gt = line.find('>');
      line.replace(gt + 1, m.name.length(), escaped);
      renamed = true;
    }
    out += line;
  }
  m.text = out;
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

void XmlMaterialsDatabase::markHeaderUtf8() {
  if (readAsPlainText) return;
  const FXint at = FoxCompat::lowerAscii(header).find("utf-16");  // a position in header
  if (at >= 0) header.replace(at, 6, "utf-8");
}

FXString XmlMaterialsDatabase::compose(bool newDatabase, const std::vector<bool>& removed,
                                       const FXString& versionMajor, const FXString& versionMinor) const {
  if (workbench) {
    FXString out = newDatabase ? W::getZadarXML_WB_2_FileStart(versionMajor, versionMinor) : header;
    for (size_t row = 0; row < materials.size(); ++row)
      if (!flagged(removed, row)) out += materials[row].text;
    return out + metadataSection + W::getZadarXML_WB_2_FileEnd();
  }
  if (newDatabase) {
    FXString texts;
    for (size_t row = 0; row < materials.size(); ++row)
      if (!flagged(removed, row)) texts += materials[row].text;
    return W::getSolidWorksFile(texts);
  }
  // Each classification once, in the order its name first occurs.
  FXString out = header;
  std::vector<FXString> done;
  for (size_t row = 0; row < materials.size(); ++row) {
    if (flagged(removed, row)) continue;
    const FXString& name = materials[row].classification;
    bool seen = false;
    for (const FXString& d : done) seen = seen || d == name;
    if (seen) continue;
    done.push_back(name);
    FXString texts;
    for (size_t r = row; r < materials.size(); ++r)
      if (!flagged(removed, r) && materials[r].classification == name) texts += materials[r].text;
    out += W::getSolidWorksClassification(name, texts);
  }
  return out + trailer + W::getSolidWorksFileEnd();
}
