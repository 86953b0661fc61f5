// The changes files: the built-in materials and data sets added or revised
// since a base version, as text or as an HTML page.  A built-in record is
// read from the compiled record index: the changes keep no data tree built
// and give back the memory they took.
#include <malloc.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "model/DataSetOrder.h"
#include "data/DeferredSetSources.h"
#include "data/RecordIndex.h"
#include "export/ExportText.h"
#include "export/WriteMaterialListingsFiles.h"
#include "model/BlockOfData.h"
#include "model/TransientTree.h"
#include "utilities/Utilities_voru.h"
#include "base/AtomicFileWriter.h"

namespace {

const char* const RT_VALUE = "room temperature value";

// Outside texts (names) in the page are escaped before their markup is
// rendered; the text file takes them as they are.
FXString pageText(const FXString& text, bool html) { return html ? ExportText::xml(text) : text; }

const char* plural(int n, const char* one, const char* many) { return n == 1 ? one : many; }

// What the changes read of a set's history: its last version, and the
// number of versions in it.
struct History {
  int last;
  int versions;
};
History historyOf(const FXString& text) {
  return History{BlockOfData::lastAddEditHistoryVersion(text), Utilities_voru::getNumAddEditHistoryVersions(text)};
}

// Whether the index holds all the changes read of the record's sets: every
// set of its tree, each with its first and last break points.
bool indexShows(const RecordIndex::Record& r) {
  if (!r || !r.setsIndexed()) return false;
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p)
    for (const RecordIndex::Set s : r.sets(p))
      if (s.segmentCount() < 1) return false;
  return true;
}

// One scan's view of a material.
struct Scan {
  bool html;
  UserLabels::Encoding encoding;
  OutputOptions::Formatting formatting;
  int base;
  WriteMaterialListingsFiles::FileTypes type;
  FXString indent, separator;
  WriteMaterialListingsFiles::ChangeCounts* counts;
  // The histories of the index's sets, each distinct text read once.
  std::unordered_map<const char*, History> histories;
  // per material
  FXString lines;
  bool hasOld = false, hasChanges = false, revisedSeen = false;

  // The names as shown, each distinct one rendered once.
  std::unordered_map<std::string, FXString> labels;
  const FXString& label(const FXString& text) {
    auto found = labels.emplace(std::string(text.text(), (std::size_t)text.length()), FXString());
    if (found.second) found.first->second = UserLabels::getLabel(encoding, formatting, pageText(text, html));
    return found.first->second;
  }

  // One data set added or revised since the base version (an orientation
  // or a phase-level set); the orientation name is null for a phase-level
  // set.  Its names are rendered here: most sets are older.
  void listChange(int p, int versions, bool single, double x0, double xn, const FXString& phaseName,
                  const FXString* orientationName) {
    FXString mark = WriteMaterialListingsFiles::getPropertyNameWithPadding(p, type);
    if (html) {
      FXString font;
      mark = font.format("<FONT FACE=\"%s\">%s</FONT>",
                         MakeWebPages::WEB_FONT_NAME_FOR_PROPERTY_SHORT_NAME.text(), mark.text());
    }
    mark += WriteMaterialListingsFiles::getPropertySymbol(&revisedSeen, versions, single, counts, type);
    if (revisedSeen) hasOld = true;
    const FXString range = WriteMaterialListingsFiles::getRangeString(p, single, x0, xn, encoding, formatting);
    const FXString phaseLabel = label(phaseName);
    FXString line;
    if (orientationName)
      line.format(":%s%s %s %s %s\n", indent.text(), phaseLabel.text(), separator.text(),
                  label(*orientationName).text(), range.text());
    else
      line.format(":%s%s %s\n", indent.text(), phaseLabel.text(), range.text());
    lines += indent + mark + line;
    hasChanges = true;
  }

  // One data set of a tree.
  template <typename Level>
  void visit(int p, const Level& level, const FXString& phaseName, const FXString* orientationName) {
    if (level.getLastAddEditHistoryVersion() <= base) {
      hasOld = true;
      return;
    }
    listChange(p, Utilities_voru::getNumAddEditHistoryVersions(level.getAddEditHistoryVersionStr()),
               level.isSinglePointData(), level.getTemperature(0), level.getTemperature(level.getNumEquation()),
               phaseName, orientationName);
  }

  // One data set of the index.
  void visit(int p, const RecordIndex::Set& s) {
    const RecordIndex::Text text = s.history();
    auto found = histories.find(text.chars);
    if (found == histories.end()) found = histories.emplace(text.chars, historyOf(text.str())).first;
    const History h = found->second;
    if (h.last <= base) {
      hasOld = true;
      return;
    }
    const FXString phaseName = s.phaseName().str(), orientationName = s.orientationName().str();
    listChange(p, h.versions, s.isSingleValue(), s.breakPoints()[0], s.breakPoints()[s.segmentCount()], phaseName,
               s.orientation() < 0 ? nullptr : &orientationName);
  }

  void visitMaterial(const Material& m) {
    lines.clear();
    hasOld = hasChanges = revisedSeen = false;
    // A built-in record is read from the index, its tree left unbuilt.
    const RecordIndex::Record record = RecordIndex::of(m);
    if (indexShows(record)) {
      for (int i = 0; i < DefinePropNames::NUM_PROPERTIES; ++i) {
        const int p = DefinePropNames::propertyOrderInUI[i];
        for (const RecordIndex::Set s : record.sets(p)) visit(p, s);
      }
      return;
    }
    // A record the index cannot show is read from its tree, which is
    // dropped again when the load had left it unbuilt.
    const TransientTree tree(m);
    for (int i = 0; i < DefinePropNames::NUM_PROPERTIES; ++i) {
      const int p = DefinePropNames::propertyOrderInUI[i];
      if (!m.getAvailableProperty(p)) continue;
      const Property* property = m.getProperty(p);
      for (int q = 0; property && q < property->phases.used(); ++q) {
        const Phase* phase = property->phases.get(q);
        if (!phase) continue;
        const FXString phaseName = phase->getName();
        DataSetOrder::walk(p, q, *phase, [&](const DataSetOrder::Level& level) {
          if (level.orientationNode) {
            const FXString orientationName = level.orientationNode->getName();
            visit(p, *level.orientationNode, phaseName, &orientationName);
          } else if (phase->getDataSet()) {  // a phase without a data set of its own adds nothing
            visit(p, *phase, phaseName, nullptr);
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
  int result = WRITTEN;
  bool written = false;
  {
    FXString text;
    MakeWebPages::ChangesPage page;
    ChangeCounts counts;
    const std::vector<bool> resident = DeferredSetSources::residentIndexPages();
    result = buildChanges(r, &text, &page, &counts);
    // Every data set of the index has been read: the pages read go back,
    // those resident before (what the searches read) stay.
    DeferredSetSources::releaseIndexPagesBut(resident);
    const FXString path = r.directory + r.fileName;
    changesWriteError = 0;
    written = r.type == CHANGES_HTML
                  ? MakeWebPages::writeChangesFile(path, page, r.listBoxes, r.numListBoxes, &changesWriteError)
                  : AtomicFileWriter::writeFile(path, text, AtomicFileWriter::KEEP_MODE, &changesWriteError);
  }
  // The texts of the file are freed, but the heap would keep the room they
  // took (megabytes for the page) to the end of the program: it goes back.
  malloc_trim(0);
  return written ? result : NOT_WRITABLE;
}
