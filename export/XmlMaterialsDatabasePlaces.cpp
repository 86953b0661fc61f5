// Where every byte of an opened file goes.  The materials and the Workbench
// metadata are the elements the scan of the file found, wherever its lines
// break; each material's text is its bytes, and the rest of the file is the
// text a save writes back around them.
#include <vector>

#include "base/XmlScanner.h"
#include "export/WriteXMLDatabases.h"
#include "export/XmlMaterialsDatabase.h"

namespace {

const char* const DAMAGED =
    "The file\n\"%s\"\nis damaged at line %d, column %d: %s.\nIt was not opened, and its back-up copy was "
    "left as it was.";

bool isBlankInLine(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

bool XmlMaterialsDatabase::damaged(const FXString& path, int line, int column, const FXString& what) {
  fail("File error", FXStringFormat(DAMAGED, path.text(), line, column, what.text()));
  return false;
}

void XmlMaterialsDatabase::placeEveryByte(const XmlDatabaseDamage::Report& report) {
  for (const XmlDatabaseDamage::Span& span : report.materials) {
    const Range place = wholeLines(span.begin, span.after);
    Material m;
    m.place = (int)places.size();
    m.text = source.mid(place.begin, place.end - place.begin);
    m.classification = span.classification;
    takeParts(&m);
    places.push_back(place);
    materials.push_back(m);
  }
  if (workbench) {
    metadataPlace = wholeLines(report.metadata[0].begin, report.metadata[0].after);
    metadataSection = source.mid(metadataPlace.begin, metadataPlace.end - metadataPlace.begin);
  }
  const FXint lf = source.find('\n');
  lineEnd = lf > 0 && source[lf - 1] == '\r' ? "\r\n" : "\n";
  placeAddedMaterials(report);
  const std::vector<Piece> all = pieces();
  header = source.left(all.empty() ? source.length() : all[0].range.begin);
}

// An element's place: its bytes, with the blanks and the line end around
// them when it stands on lines of its own (a removed one leaves no empty
// line).
XmlMaterialsDatabase::Range XmlMaterialsDatabase::wholeLines(FXint begin, FXint after) const {
  FXint from = begin;
  while (from > 0 && (source[from - 1] == ' ' || source[from - 1] == '\t')) --from;
  if (from > 0 && source[from - 1] != '\n') from = begin;
  const FXint n = source.length();
  FXint to = after;
  while (to < n && isBlankInLine(source[to])) ++to;
  if (to < n && source[to] == '\n')
    ++to;
  else if (to < n)
    to = after;
  return {from, to};
}

// Added materials follow the last material of a Workbench file.  In a
// SOLIDWORKS file they join the program's own classification after its last
// material, or, in a file without one, make it anew after the file's last
// classification (before the end of the root element in a file of none,
// which an empty root is opened for).
void XmlMaterialsDatabase::placeAddedMaterials(const XmlDatabaseDamage::Report& report) {
  addedInOwnClassification = false;
  addedOpensRoot = "";
  if (workbench) {
    addedPlace = places.empty() ? metadataPlace.begin : places.back().end;
    return;
  }
  for (size_t k = materials.size(); k-- > 0;)
    if (materials[k].classification == WriteXMLDatabases::WEXO_CLASSIFICATION_NAME) {
      addedPlace = places[k].end;
      return;
    }
  addedInOwnClassification = true;
  const XmlDatabaseDamage::Span* last = nullptr;
  for (const XmlDatabaseDamage::Span& c : report.classifications)
    if (!last || c.after > last->after) last = &c;
  if (!last && report.rootEmpty) {
    addedPlace = report.rootEndAt;
    addedOpensRoot = report.root;
  } else {
    addedPlace = last ? placeAfter(last->after) : placeBefore(report.rootEndAt);
  }
}

// The place for lines that follow an end tag ending at `end`: the start of
// the next line when the tag's line holds nothing more but blanks and
// comments (the file keeps its layout), else right after the tag.
FXint XmlMaterialsDatabase::placeAfter(FXint end) const {
  const FXint n = source.length();
  for (FXint at = end; at < n;) {
    const char c = source[at];
    if (c == '\n') return at + 1;
    if (isBlankInLine(c)) {
      ++at;
    } else if (source.mid(at, 4) == "<!--") {
      const FXint close = source.find("-->", at + 4);
      const FXint lf = source.find('\n', at);
      if (close < 0 || (lf >= 0 && close > lf)) return end;
      at = close + 3;
    } else {
      return end;
    }
  }
  return n;
}

// The place for lines that go before a start or end tag at `begin`: the
// start of its line when only blanks precede it there, else the tag itself.
FXint XmlMaterialsDatabase::placeBefore(FXint begin) const {
  FXint at = begin;
  while (at > 0 && (source[at - 1] == ' ' || source[at - 1] == '\t')) --at;
  return at == 0 || source[at - 1] == '\n' ? at : begin;
}

// An opened material and an added one alike: its name, its property ids
// and (SOLIDWORKS) its Properties column, from its text.
void XmlMaterialsDatabase::takeParts(Material* m) const {
  const MaterialParts parts = partsOf(m->text, workbench);
  if (parts.name.begin >= 0) m->name = m->text.mid(parts.name.begin, parts.name.end - parts.name.begin);
  m->propertyIds = parts.propertyIds;
  if (!workbench) m->properties = parts.properties;
}

XmlMaterialsDatabase::MaterialParts XmlMaterialsDatabase::partsOf(const FXString& text, bool workbench) {
  MaterialParts parts;
  std::vector<FXString> properties;
  std::vector<FXint> nameStarts;  // where the text of each open Name element begins
  FXint lastNameStart = -1;
  XmlScanner scanner(text, false);
  XmlScanner::Token t;
  for (bool first = true; scanner.next(&t); first = false) {
    const FXString name = FoxCompat::lowerAscii(t.name);
    if (t.kind == XmlScanner::Token::START && !workbench) {
      for (const XmlScanner::Attribute& a : t.attributes) {
        if (first && a.name == "name" && parts.name.begin < 0) parts.name = {a.valueBegin, a.valueEnd};
        bool seen = FoxCompat::lowerAscii(a.name) != "displayname";
        for (const FXString& p : properties) seen = seen || p == t.name;
        if (!seen) properties.push_back(t.name);
      }
    } else if (t.kind == XmlScanner::Token::START && name == "name") {
      nameStarts.push_back(t.end);
    } else if (t.kind == XmlScanner::Token::START && name == "propertydata") {
      FXString id;
      if (scanner.value(t, "property", &id)) parts.propertyIds += id + " ";
    } else if (t.kind == XmlScanner::Token::END && workbench && name == "name" && !nameStarts.empty()) {
      // The Name whose start tag comes last names the material; an empty one names nothing.
      const FXint from = nameStarts.back();
      nameStarts.pop_back();
      if (from > lastNameStart && t.begin >= from) {
        parts.name = {from, t.begin};
        lastNameStart = from;
      }
    }
  }
  for (const FXString& p : properties) parts.properties += (parts.properties.empty() ? "" : ", ") + p;
  return parts;
}
