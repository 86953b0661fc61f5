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
  placeAddedMaterials(lines, report);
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
void XmlMaterialsDatabase::placeAddedMaterials(const std::vector<Range>& lines,
                                               const XmlDatabaseDamage::Report& report) {
  addedInOwnClassification = false;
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
  int after = 0;
  for (const XmlDatabaseDamage::Span& c : report.classifications) after = std::max(after, c.last);
  addedPlace = after > 0 ? lines[after - 1].end : lines[std::max(report.rootEnd, 1) - 1].begin;
}
