// Where every byte of an opened file goes.  The file must hold no damage,
// and the line reader's materials and Workbench metadata must be the file's
// own elements, line for line; then each material's text is its bytes, and
// the rest of the file is the text a save writes back around them.
#include <algorithm>

#include "base/XmlScanner.h"
#include "export/WriteXMLDatabases.h"
#include "export/XmlMaterialsDatabase.h"

namespace {

const char* const DAMAGED =
    "The file\n\"%s\"\nis damaged at line %d, column %d: %s.\nIt was not opened, and its back-up copy was "
    "left as it was.";

bool same(const std::pair<int, int>& lines, const XmlDatabaseDamage::Span& element) {
  return lines.first == element.first && lines.second == element.last;
}

}  // namespace

bool XmlMaterialsDatabase::damaged(const FXString& path, int line, int column, const FXString& what) {
  fail("File error", FXStringFormat(DAMAGED, path.text(), line, column, what.text()));
  return false;
}

bool XmlMaterialsDatabase::placeEveryByte(const std::vector<Range>& lines, const LinesRead& read,
                                          const FXString& path) {
  const XmlDatabaseDamage::Report report = XmlDatabaseDamage::check(source, workbench);
  if (report.damaged) return damaged(path, report.line, report.column, report.what);
  const size_t most = std::max(read.materials.size(), report.materials.size());
  for (size_t k = 0; k < most; ++k) {
    const bool both = k < read.materials.size() && k < report.materials.size();
    if (both && same(read.materials[k], report.materials[k])) continue;
    int line = k < report.materials.size() ? report.materials[k].first : read.materials[k].first;
    if (both) line = std::min(line, read.materials[k].first);
    return damaged(path, line, 1, "a material whose lines are not those of one material element");
  }
  if (workbench) {
    if (report.metadata.size() != 1 || !same(read.metadata, report.metadata[0])) {
      int line = report.metadata.size() > 1 ? report.metadata[1].first : read.metadata.first;
      if (report.metadata.size() == 1) line = std::min(line, report.metadata[0].first);
      return damaged(path, std::max(line, 1), 1, "metadata whose lines are not those of one Metadata element");
    }
    metadataPlace = {lines[read.metadata.first - 1].begin, lines[read.metadata.second - 1].end};
  }
  for (size_t k = 0; k < materials.size(); ++k) {
    const Range place = {lines[read.materials[k].first - 1].begin, lines[read.materials[k].second - 1].end};
    places.push_back(place);
    Material& m = materials[k];
    m.place = (int)k;
    m.text = source.mid(place.begin, place.end - place.begin);
    // Listed as for a material the program adds.
    if (!workbench) m.properties = solidWorksProperties(m.text);
  }
  const Range first = lines[0];
  lineEnd = first.end - first.begin >= 2 && source[first.end - 2] == '\r' && source[first.end - 1] == '\n'
                ? "\r\n"
                : "\n";
  placeAddedMaterials(report);
  // A place inside another (lines shared by two materials, a material in
  // the metadata) could not be written back alone.
  const std::vector<Piece> all = pieces();
  for (size_t k = 1; k < all.size(); ++k)
    if (all[k].range.begin < all[k - 1].range.end) {
      int line = 0, column = 0;
      XmlScanner::position(source, all[k].range.begin, &line, &column);
      return damaged(path, line, column, "materials or metadata that share lines");
    }
  header = source.left(all.empty() ? source.length() : all[0].range.begin);
  return true;
}

// Added materials follow the last material of a Workbench file.  In a
// SOLIDWORKS file they join the program's own classification after its last
// material, or, in a file without one, make it anew after the file's last
// classification (before the end of the root element in a file of none).
// A last material whose end tag shares its line with the classification's
// end has no place after it inside the classification: the program's
// classification is then made anew too.
void XmlMaterialsDatabase::placeAddedMaterials(const XmlDatabaseDamage::Report& report) {
  addedInOwnClassification = false;
  if (workbench) {
    addedPlace = places.empty() ? metadataPlace.begin : places.back().end;
    return;
  }
  for (size_t k = materials.size(); k-- > 0;)
    if (materials[k].classification == WriteXMLDatabases::WEXO_CLASSIFICATION_NAME) {
      addedPlace = places[k].end;
      if (placeAfter(report.materials[k].after) == addedPlace) return;
      break;
    }
  addedInOwnClassification = true;
  const XmlDatabaseDamage::Span* last = nullptr;
  for (const XmlDatabaseDamage::Span& c : report.classifications)
    if (!last || c.after > last->after) last = &c;
  addedPlace = last ? placeAfter(last->after) : placeBefore(report.rootEndAt);
  // Never inside the lines of a material, which are written whole.
  for (const Range& p : places)
    if (addedPlace > p.begin && addedPlace < p.end) addedPlace = p.end;
}

// The place for lines that follow an end tag ending at `end`: the start of
// the next line when the tag's line holds nothing more but blanks and
// comments (the file keeps its layout), else right after the tag, so that
// they never land inside an element that opens or closes on that line.
FXint XmlMaterialsDatabase::placeAfter(FXint end) const {
  const FXint n = source.length();
  for (FXint at = end; at < n;) {
    const char c = source[at];
    if (c == '\n') return at + 1;
    if (c == ' ' || c == '\t' || c == '\r') {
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
