// The in-memory database: line tests, renaming, removing, duplicate names
// and composing the whole file back.
#include "export/XmlMaterialsDatabase.h"

#include "base/AtomicFileWriter.h"
#include "export/ExportText.h"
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
  const FXString escaped = ExportText::xml(trimmed);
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

std::vector<int> XmlMaterialsDatabase::writeOrder(const std::vector<bool>& removed) const {
  std::vector<int> rows;
  if (workbench) {
    for (int row = 0; row < count(); ++row)
      if (!flagged(removed, row)) rows.push_back(row);
    return rows;
  }
  // SOLIDWORKS: each classification once, in the order its name first occurs.
  std::vector<FXString> done;
  for (int row = 0; row < count(); ++row) {
    if (flagged(removed, row)) continue;
    const FXString& name = materials[row].classification;
    bool seen = false;
    for (const FXString& d : done) seen = seen || d == name;
    if (seen) continue;
    done.push_back(name);
    for (int r = row; r < count(); ++r)
      if (!flagged(removed, r) && materials[r].classification == name) rows.push_back(r);
  }
  return rows;
}

FXString XmlMaterialsDatabase::fileStart(bool newDatabase, const FXString& versionMajor,
                                         const FXString& versionMinor) const {
  if (!newDatabase) return header;
  return workbench ? W::getZadarXML_WB_2_FileStart(versionMajor, versionMinor) : W::getSolidWorksFileStart();
}

FXString XmlMaterialsDatabase::compose(bool newDatabase, const std::vector<bool>& removed,
                                       const FXString& versionMajor, const FXString& versionMinor) const {
  FXString out = fileStart(newDatabase, versionMajor, versionMinor);
  const std::vector<int> rows = writeOrder(removed);
  if (workbench) {
    for (int row : rows) out += materials[row].text;
    return out + metadataSection + W::getZadarXML_WB_2_FileEnd();
  }
  // A new database's materials all belong to the program's classification.
  for (size_t at = 0; at < rows.size();) {
    const FXString& name = materials[rows[at]].classification;
    FXString texts;
    for (; at < rows.size() && materials[rows[at]].classification == name; ++at) texts += materials[rows[at]].text;
    out += W::getSolidWorksClassification(name, texts);
  }
  return out + trailer + W::getSolidWorksFileEnd();
}

XmlMaterialsDatabase::SaveResult XmlMaterialsDatabase::save(const FXString& path, bool newDatabase,
                                                            const std::vector<bool>& removed,
                                                            const FXString& versionMajor,
                                                            const FXString& versionMinor) {
  const FXString text = compose(newDatabase, removed, versionMajor, versionMinor);
  const std::vector<int> rows = writeOrder(removed);
  AtomicFileWriter writer(path);
  const bool written =
      writer.open() && writer.write(text) &&
      writer.commit([&](const FXString& writtenPath) { return readsBackAs(writtenPath, rows); });
  if (!written) return writer.checkFailed() ? NOT_READ_BACK : NOT_WRITTEN;
  if (newDatabase) header = fileStart(true, versionMajor, versionMinor);
  return SAVED;
}

bool XmlMaterialsDatabase::readsBackAs(const FXString& path, const std::vector<int>& rows) const {
  XmlMaterialsDatabase back(workbench);
  if (!back.read(path) || back.count() != (int)rows.size()) return false;
  for (size_t at = 0; at < rows.size(); ++at) {
    const Material& meant = materials[rows[at]];
    const Material& read = back.materials[at];
    if (read.name != meant.name || read.text != meant.text) return false;
    if (!workbench && read.classification != meant.classification) return false;
  }
  return true;
}

FXString XmlMaterialsDatabase::solidWorksProperties(const FXString& text) {
  std::vector<FXString> names;
  for (FXint at = 0; at < text.length();) {
    FXint lf = text.find('\n', at);
    if (lf < 0) lf = text.length();
    const FXString line = text.mid(at, lf - at);
    at = lf + 1;
    if (key(line).find("displayname=") < 0) continue;
    const FXint lt = line.find('<');
    const FXint blank = lt < 0 ? -1 : line.find(' ', lt + 1);
    if (blank <= lt + 1) continue;
    const FXString name = line.mid(lt + 1, blank - lt - 1);
    bool seen = false;
    for (const FXString& n : names) seen = seen || n == name;
    if (!seen) names.push_back(name);
  }
  FXString list;
  for (const FXString& n : names) list += (list.empty() ? "" : ", ") + n;
  return list;
}
