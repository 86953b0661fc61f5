// The changes files: the built-in materials and data sets added or revised
// since a base version, as text or as an HTML page.
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/DataSetOrder.h"
#include "export/ExportText.h"
#include "export/WriteMaterialListingsFiles.h"
#include "utilities/Utilities_voru.h"
#include "base/AtomicFileWriter.h"

namespace {

const char* const RT_VALUE = "room temperature value";

// Outside texts (names) in the page are escaped before their markup is
// rendered; the text file takes them as they are.
FXString pageText(const FXString& text, bool html) { return html ? ExportText::xml(text) : text; }

const char* plural(int n, const char* one, const char* many) { return n == 1 ? one : many; }

// One scan's view of a material.
struct Scan {
  bool html;
  UserLabels::Encoding encoding;
  OutputOptions::Formatting formatting;
  int base;
  WriteMaterialListingsFiles::FileTypes type;
  FXString indent, separator;
  WriteMaterialListingsFiles::ChangeCounts* counts;
  // per material
  FXString lines;
  bool hasOld = false, hasChanges = false, revisedSeen = false;

  FXString label(const FXString& text) const {
    return UserLabels::getLabel(encoding, formatting, pageText(text, html));
  }

  // One data set (an orientation or a phase-level set); the orientation
  // label is null for a phase-level set.
  template <typename Level>
  void visit(int p, const Level& level, const FXString& phaseLabel, const FXString* orientation) {
    const FXString history = level.getAddEditHistoryVersionStr();
    if (level.getLastAddEditHistoryVersion() <= base) {
      hasOld = true;
      return;
    }
    FXString mark = WriteMaterialListingsFiles::getPropertyNameWithPadding(p, type);
    if (html) {
      FXString font;
      mark = font.format("<FONT FACE=\"%s\">%s</FONT>",
                         MakeWebPages::WEB_FONT_NAME_FOR_PROPERTY_SHORT_NAME.text(), mark.text());
    }
    const bool single = level.isSinglePointData();
    mark += WriteMaterialListingsFiles::getPropertySymbol(
        &revisedSeen, Utilities_voru::getNumAddEditHistoryVersions(history), single, counts, type);
    if (revisedSeen) hasOld = true;
    const FXString range = WriteMaterialListingsFiles::getRangeString(
        p, single, level.getTemperature(0), level.getTemperature(level.getNumEquation()), encoding,
        formatting);
    FXString line;
    if (orientation)
      line.format(":%s%s %s %s %s\n", indent.text(), phaseLabel.text(), separator.text(),
                  orientation->text(), range.text());
    else
      line.format(":%s%s %s\n", indent.text(), phaseLabel.text(), range.text());
    lines += indent + mark + line;
    hasChanges = true;
  }

  void visitMaterial(const Material& m) {
    lines.clear();
    hasOld = hasChanges = revisedSeen = false;
    for (int i = 0; i < DefinePropNames::NUM_PROPERTIES; ++i) {
      const int p = DefinePropNames::propertyOrderInUI[i];
      if (!m.getAvailableProperty(p)) continue;
      const Property* property = m.getProperty(p);
      for (int q = 0; property && q < property->phases.used(); ++q) {
        const Phase* phase = property->phases.get(q);
        if (!phase) continue;
        const FXString phaseLabel = label(phase->getName());
        DataSetOrder::walk(p, q, *phase, [&](const DataSetOrder::Level& level) {
          if (level.orientationNode) {
            const FXString orientationLabel = label(level.orientationNode->getName());
            visit(p, *level.orientationNode, phaseLabel, &orientationLabel);
          } else if (phase->getDataSet()) {  // a phase without a data set of its own adds nothing
            visit(p, *phase, phaseLabel, nullptr);
          }
          return true;
        });
      }
    }
  }
};

}  // namespace

FXString WriteMaterialListingsFiles::getPropertySymbol(bool* revisedSeen, int numVersions,
                                                       bool singlePoint, ChangeCounts* counts,
                                                       FileTypes type) {
  FXString text;
  if (numVersions > 1) {
    *revisedSeen = true;
    ++counts->nRevised;
    text = EDITED_PROPERTY_SYM;
  } else {
    ++counts->nNew;
    text = NEW_PROPERTY_SYM;
  }
  if (singlePoint) {
    text.append(SINGLE_POINT_DATA_SYMBOL);
    if (numVersions == 1) ++counts->nNewRT;
  }
  text = " (" + text + ")";
  if (type == CHANGES_HTML && text.length() < 5) text = "&nbsp;" + text;
  return text;
}

FXString WriteMaterialListingsFiles::getRangeString(int p, bool singlePoint, double x0, double xn,
                                                    UserLabels::Encoding encoding,
                                                    OutputOptions::Formatting formatting) {
  FXString s;
  if (DefinePropNames::isPropTemperatureDependent(p)) {
    const FXString sep = encoding == UserLabels::PLAIN_TEXT_ENCODING
                             ? MakeWebPages::DATASET_LINE_SEPARATOR_TEXT
                             : MakeWebPages::DATASET_LINE_SEPARATOR_WEB;
    if (singlePoint) {
      s = " " + sep + " " + RT_VALUE + " ";
    } else {
      const FXString& l = UserLabels::getTemperatureSymbol_left();
      const FXString& r = UserLabels::TEMPERATURE_MARKER;
      s.format(" %s %s%.0lfK%s to %s%.0lfK%s ", sep.text(), l.text(), x0, r.text(), l.text(), xn,
               r.text());
    }
  } else {
    s = MakeWebPages::getRangeString(p, x0, xn, encoding);
  }
  return s.empty() ? s : UserLabels::getLabel(encoding, formatting, s);
}

FXString WriteMaterialListingsFiles::getPropertyNameWithPadding(int p, FileTypes type) {
  FXString s = DefinePropNames::propName(DefinePropNames::SHORT_SYMBOL, p);
  const int padding = DefinePropNames::getMaxShortNameLength() - s.length();
  for (int i = 0; i < padding; ++i) s += type == CHANGES_HTML ? "&nbsp;" : " ";
  return s;
}

int WriteMaterialListingsFiles::buildChanges(const Request& r, FXString* text,
                                             MakeWebPages::ChangesPage* page,
                                             ChangeCounts* counts) const {
  const bool html = r.type == CHANGES_HTML;
  Scan scan;
  scan.html = html;
  scan.encoding = html ? UserLabels::HTML_ENCODING : r.encoding;
  scan.formatting = r.formatting;
  scan.base = r.versionNumber;
  scan.type = r.type;
  scan.indent = html ? "&nbsp;&nbsp;&nbsp;&nbsp;" : "\t";
  scan.separator = html ? MakeWebPages::DATASET_LINE_SEPARATOR_WEB
                        : MakeWebPages::DATASET_LINE_SEPARATOR_TEXT;
  scan.counts = counts;

  std::vector<FXString> entries, blocks;
  std::vector<int> boxes;
  int result = WRITTEN;
  const FXArray<Material>& mats = *r.materials;
  for (long m = 0; m <= r.lastBuiltInIndex && m < mats.no(); ++m) {
    const Material& material = mats[(FXint)m];
    if (material.getIsUserMat()) continue;  // never listed, whatever the array holds
    scan.visitMaterial(material);
    if (scan.lines.empty()) continue;
    const bool isNew = scan.hasChanges && !scan.hasOld;
    if (isNew) ++counts->newMaterials;
    const int k = (int)entries.size();
    const FXString name =
        UserLabels::getCompoWithSubScripts(scan.encoding, pageText(material.getFullName(), html));
    FXString block, part;
    block = html ? part.format("\n<STRONG><A NAME=\"mat_%d\">%s</A></STRONG>", k, name.text())
                 : "\n\n" + name;
    if (isNew) block += " (" + FXString(NEW_MAT_SYM) + ")";
    block += html ? "<BR>" : "\n";
    block += "\n";
    FXString lines = scan.lines;
    if (isNew) {
      const FXString newMark = FXString("(") + NEW_PROPERTY_SYM + ")";
      const FXString newSingle = newMark.left(newMark.length() - 1) + SINGLE_POINT_DATA_SYMBOL + ")";
      lines.substitute(newSingle, FXString("(") + SINGLE_POINT_DATA_SYMBOL + ")");
      lines.substitute(newMark, html ? "&nbsp;&nbsp;&nbsp;" : "   ");
    }
    block += lines;
    if (html) block += "<BR><A HREF=\"#listing\">return to listing</A>";
    FXString entry = html ? part.format("<A HREF=\"#mat_%d\">%s</A>", k, name.text()) : name;
    if (isNew) entry += " (" + FXString(NEW_MAT_SYM) + ")";
    else if (scan.revisedSeen) entry += " (" + FXString(EDITED_MAT_SYM) + ")";
    entries.push_back(entry);
    blocks.push_back(block);
    boxes.push_back(material.getListBoxIndex());
    if ((int)entries.size() >= MAX_LISTED_MATERIALS) {
      result = TOO_MANY_MATERIALS;
      break;
    }
  }

  FXString header, s;
  header.format("New and revised materials and properties in %s v%s as compared to v%.2lf\n\n",
                pageText(r.programName, html).text(), r.version.text(), r.versionNumber / 100.0);
  header += html ? FXString(MakeWebPages::KEY_STRING_TO_PROPERTIES_TABLE) : getPropertyNameListing();
  header += s.format("\n\n\"(%s)\" indicates the data is new, \"(%s)\" indicates the data has been "
                     "revised, %c indicates the data is the room temperature value only\n",
                     NEW_PROPERTY_SYM.text(), EDITED_PROPERTY_SYM.text(), SINGLE_POINT_DATA_SYMBOL);
  const int newSets = counts->nNew - counts->nNewRT;
  FXString summary;
  summary.format("\n%d %s %s, %d new property %s, %d revised %s, and %d new room temperature %s\n\n\n",
                 counts->newMaterials, html ? "<A NAME=\"listing\">new</A>" : "new",
                 plural(counts->newMaterials, "material", "materials"), newSets,
                 plural(newSets, "set", "sets"), counts->nRevised,
                 plural(counts->nRevised, "property", "properties"), counts->nNewRT,
                 plural(counts->nNewRT, "value", "values"));

  if (html) {
    page->title.format("Changes in v%s", r.version.text());
    page->header = header + summary;
    for (size_t i = 0; i < entries.size(); ++i) {
      page->listEntries.append(entries[i]);
      page->detailBlocks.append(blocks[i]);
      page->listBoxIndices.append(boxes[i]);
    }
    return result;
  }
  *text = header + summary + "List of materials with changes:\n\n";
  for (int b = 0; b < r.numListBoxes; ++b) {
    FXString list;
    for (size_t i = 0; i < entries.size(); ++i)
      if (boxes[i] == b) list += entries[i] + "\n";
    if (list.empty()) continue;
    FXString title = UserLabels::getLabel(UserLabels::PLAIN_TEXT_ENCODING, r.formatting,
                                          r.listBoxes[b].title);
    title.substitute("&&", "&");
    *text += s.format("%s:\n\n", title.text()) + list + "\n\n";
  }
  for (const FXString& block : blocks) *text += block;
  *text += "\n";
  return result;
}

int WriteMaterialListingsFiles::writeChangesFiles(const Request& r) {
  FXString text;
  MakeWebPages::ChangesPage page;
  ChangeCounts counts;
  const int result = buildChanges(r, &text, &page, &counts);
  const FXString path = r.directory + r.fileName;
  const bool written =
      r.type == CHANGES_HTML
          ? MakeWebPages::writeChangesFile(path, page, r.listBoxes, r.numListBoxes)
          : AtomicFileWriter::writeFile(path, text);
  return written ? result : NOT_WRITABLE;
}
