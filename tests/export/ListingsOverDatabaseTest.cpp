// The listings of the built-in database as the Materials menu writes them,
// and the changes files: read from the compiled record index, they build no
// data tree, and every file is byte for byte the one the records' data
// trees give; entries of real records are those the listings have always
// written.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/ListBoxIDs.h"
#include "catalog/MaterialStandardsEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "data/DeferredSetSources.h"
#include "data/RecordIndex.h"
#include "export/WriteMaterialListingsFiles.h"
#include "loader/DatabaseLoader.h"
#include "loader/SetUpTabsAndListboxes.h"
#include "model/Elements.h"
#include "model/BlockOfData.h"
#include "model/DataSetOrder.h"
#include "model/MaterialDisplayName.h"
#include "model/TransientTree.h"
#include "tests/export/ExportFileChecks.h"
#include "tests/support/ProgramRunSupport.h"

namespace {

using W = WriteMaterialListingsFiles;

const char* const CHANGES_TEXT = "changes_v9.95.txt";
const char* const CHANGES_PAGE = "changes_v9.95.html";

using ExportFileChecks::bytesOf;

// The listing folder, in the folder of its own each listing is written to.
const char* const LISTING_FOLDER = "/mats_and_props/";

// The files of a listing by name, as it wrote them.
using Files = std::map<std::string, std::string>;

// The files of the listing folder under `root`, read; `root` goes once
// they are.  A property listing of the whole database takes some 22 MB:
// left on the disk to the end of the program, the listings of these tests
// took 90 MB of the temporary folder every test running beside them
// shares, and a write that found it full failed the test.
Files take(const std::string& root) {
  Files files;
  if (root.empty()) return files;
  std::error_code failed;
  for (const auto& entry : std::filesystem::directory_iterator(root + LISTING_FOLDER, failed))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = bytesOf(entry.path().string());
  EXPECT_TRUE(ProgramRun::removeTree(root)) << root;
  return files;
}

// A file of a listing; empty when it wrote none of that name.
std::string fileOf(const Files& files, const std::string& name) {
  const auto found = files.find(name);
  return found == files.end() ? std::string() : found->second;
}

// A load of the built-in database of its own, named as the main window
// names it (no designations), with the list boxes the main window holds.
struct Database {
  MaterialDatabase db;
  ListBoxStruct boxes[ListBoxIDs::NUM_LIST_BOXES];

  Database() {
    TabIDs::TabStruct tabs[TabIDs::NUM_TABS];
    SetUpTabsAndListboxes::defineTabs(tabs);
    SetUpTabsAndListboxes::defineListBoxes(tabs, boxes);
    db = DatabaseLoader(21947).load(boxes);
    for (int j = 0; j < MaterialDatabase::NUM_DATABASE_LIST_BOXES; ++j) {
      boxes[j].firstIndex = db.listBoxes[j].firstIndex;
      boxes[j].lastIndex = db.listBoxes[j].lastIndex;
    }
    boxes[ListBoxIDs::USER_MATERIALS_LIST_BOX].firstIndex = db.materials.no();
    boxes[ListBoxIDs::USER_MATERIALS_LIST_BOX].lastIndex = db.materials.no() - 1;
    static const bool none[MaterialStandardsEnums::NUM_STANDARDS] = {};
    for (FXint i = 0; i < db.materials.no(); ++i)
      db.materials[i].setDisplayName(MaterialDisplayName::of(db.materials[i], false, none));
  }

  long unbuiltTrees() const {
    long n = 0;
    for (FXint i = 0; i < db.materials.no(); ++i) n += db.materials[i].hasDeferredTree();
    return n;
  }

  // Writes the listing of `materials` (these or a copy of them) into a
  // folder of its own, as the Materials menu asks for it; the folder that
  // holds the listing folder (take reads it).
  std::string writeInto(W::FileTypes type, const FXArray<Material>& materials, bool separate = false) const {
    const std::string root = ProgramRun::makeTempDir();
    // Without one the listing would go to "/mats_and_props/".
    EXPECT_FALSE(root.empty()) << "no temporary folder";
    if (root.empty()) return root;
    const std::string dir = root + LISTING_FOLDER;
    W::Request r;
    r.programName = "VORU";
    r.materials = &materials;
    r.lastBuiltInIndex = db.lastDatabaseIndex;
    r.listBoxes = boxes;
    r.numListBoxes = ListBoxIDs::NUM_LIST_BOXES;
    r.type = type;
    r.version = "9.95";
    r.versionNumber = 995;
    r.directory = dir.c_str();
    r.fileName = "materials_and_data";
    r.separateMaterials = separate;
    if (type == W::CHANGES_TEXT || type == W::CHANGES_HTML) {
      // The changes since 9.93, with the labels' powers of ten the command
      // writes them with.
      r.versionNumber = 993;
      r.fileName = type == W::CHANGES_HTML ? CHANGES_PAGE : CHANGES_TEXT;
      r.formatting.powerOfTenTypeForLabelsNotes = UserOptionsEnums::BLANK_TIMES_TEN_SUPERSCRIPT;
      if (type == W::CHANGES_HTML) r.encoding = UserLabels::HTML_ENCODING;
    }
    W writer;
    writer.writeFiles(r);
    EXPECT_TRUE(writer.getStatus()) << writer.getStatusString().text();
    return root;
  }
  // The files of that listing.
  Files write(W::FileTypes type, const FXArray<Material>& materials, bool separate = false) const {
    return take(writeInto(type, materials, separate));
  }
};

std::string propertyFile(const Files& files, int p) { return fileOf(files, W::getFileName(p, "9.95").text()); }

const char* const MATERIALS_FILE = "materials_and_data_v9.95.txt";

// The memory resident in this process (VmRSS) and the heap's bytes in use,
// in MB.
double residentMB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.compare(0, 6, "VmRSS:") == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}
double heapInUseMB() { return (double)mallinfo2().uordblks / (1024.0 * 1024.0); }

// The pages of the index a search reads: every record's fields in normal
// form.
void readAsASearchDoes(const MaterialDatabase& db) {
  long read = 0;
  for (FXint i = 0; i < db.materials.no(); ++i)
    if (const RecordIndex::Record r = RecordIndex::of(db.materials[i]))
      for (int f = 0; f < RecordIndex::NUM_FIELDS; ++f) read += (long)r.field(RecordIndex::Field(f)).length;
  EXPECT_GT(read, 0);
}

// The listings of one load, written once for the tests that read them: the
// trees left unbuilt before and after, and the files.
struct Written {
  Database d;
  long unbuiltBefore = 0, unbuiltAfterMaterials = 0, unbuiltAfter = 0, unbuiltAfterChanges = 0;
  Files materials, properties;
  std::string changesText, changesPage;
  // The index pages resident before the property listings and after them,
  // and after the changes files.
  std::vector<bool> residentBefore, residentAfterProperties, residentAfterChanges;
  // The memory resident and the heap in use before the changes files and
  // after them (MB).
  double residentBeforeChanges = 0, residentAfterBothChanges = 0, heapBeforeChanges = 0, heapAfterChanges = 0;
  Written() {
    unbuiltBefore = d.unbuiltTrees();
    materials = d.write(W::MATERIALS_LISTING, d.db.materials);
    unbuiltAfterMaterials = d.unbuiltTrees();
    readAsASearchDoes(d.db);
    residentBefore = DeferredSetSources::residentIndexPages();
    properties = d.write(W::PROPERTY_LISTINGS, d.db.materials);
    residentAfterProperties = DeferredSetSources::residentIndexPages();
    unbuiltAfter = d.unbuiltTrees();
    residentBeforeChanges = residentMB();
    heapBeforeChanges = heapInUseMB();
    const std::string textRoot = d.writeInto(W::CHANGES_TEXT, d.db.materials);
    const std::string pageRoot = d.writeInto(W::CHANGES_HTML, d.db.materials);
    residentAfterBothChanges = residentMB();
    heapAfterChanges = heapInUseMB();
    residentAfterChanges = DeferredSetSources::residentIndexPages();
    unbuiltAfterChanges = d.unbuiltTrees();
    // Read once the memory is measured: their texts are this test's, not
    // the writer's.
    changesText = fileOf(take(textRoot), CHANGES_TEXT);
    changesPage = fileOf(take(pageRoot), CHANGES_PAGE);
  }
};

// Of the pages resident before, how many are resident after; and how many
// are resident after that were not before.
std::pair<long, long> keptAndAdded(const std::vector<bool>& before, const std::vector<bool>& after) {
  long kept = 0, added = 0;
  for (std::size_t k = 0; k < before.size() && k < after.size(); ++k) {
    kept += before[k] && after[k];
    added += !before[k] && after[k];
  }
  return {kept, added};
}
const Written& written() {
  static const Written* w = new Written;
  return *w;
}

}  // namespace

TEST(ListingsOverDatabase, TheListingsBuildNoDataTree) {
  const Written& w = written();
  ASSERT_GT(w.unbuiltBefore, w.d.db.materials.no() / 2);
  EXPECT_EQ(w.unbuiltAfterMaterials, w.unbuiltBefore);
  EXPECT_EQ(w.unbuiltAfter, w.unbuiltBefore);
  EXPECT_FALSE(fileOf(w.materials, MATERIALS_FILE).empty());
  EXPECT_FALSE(propertyFile(w.properties, DefinePropNames::THERMAL_CONDUCTIVITY).empty());
}

// The changes files read every data set's history: from the index, with no
// tree built.
TEST(ListingsOverDatabase, TheChangesFilesBuildNoDataTree) {
  const Written& w = written();
  EXPECT_EQ(w.unbuiltAfterChanges, w.unbuiltAfter);
  EXPECT_NE(w.changesText.find(" new materials, "), std::string::npos);
  EXPECT_NE(w.changesPage.find("return to listing"), std::string::npos);
}

// The changes files hold their texts (megabytes for the page) only while
// they write them: the heap kept the room the texts took, and the page
// left 3 to 4 MB more resident to the end of the program.  The memory the
// changes leave resident is what they leave in the heap, and no more.
TEST(ListingsOverDatabase, TheChangesFilesGiveBackTheMemoryTheirTextsTook) {
  const Written& w = written();
  ASSERT_GT(w.residentBeforeChanges, 0.0);
  const double kept = w.residentAfterBothChanges - w.residentBeforeChanges;
  const double inHeap = w.heapAfterChanges - w.heapBeforeChanges;
  EXPECT_LT(kept - inHeap, 0.5) << "MB resident: " << w.residentBeforeChanges << " -> " << w.residentAfterBothChanges
                                << ", in the heap: " << w.heapBeforeChanges << " -> " << w.heapAfterChanges;
}

// The listings and the changes files read the whole index and hand its
// pages back, but not the pages a search had read before them: a search
// after them finds its pages resident, as they were.
TEST(ListingsOverDatabase, ThePagesASearchReadStayAndNoPageTheListingsReadDoes) {
  const Written& w = written();
  ASSERT_FALSE(w.residentBefore.empty());
  const long before = (long)std::count(w.residentBefore.begin(), w.residentBefore.end(), true);
  ASSERT_GT(before, 100);
  for (const std::vector<bool>* after : {&w.residentAfterProperties, &w.residentAfterChanges}) {
    ASSERT_EQ(after->size(), w.residentBefore.size());
    const std::pair<long, long> p = keptAndAdded(w.residentBefore, *after);
    EXPECT_GE(p.first, before * 99 / 100);  // the system may take back a few
    EXPECT_EQ(p.second, 0);
  }
}

// A copy of a record has no entry in the index: its listing is that of its
// data tree.  The files of the records and those of their copies are the
// same.
TEST(ListingsOverDatabase, EveryFileIsTheOneTheDataTreesGive) {
  Database d;
  const FXArray<Material> copies = d.db.materials;
  ASSERT_TRUE(RecordIndex::of(d.db.materials[Elements::NUM_ELEMENTS]));
  ASSERT_FALSE(RecordIndex::of(copies[Elements::NUM_ELEMENTS]));
  EXPECT_EQ(fileOf(d.write(W::MATERIALS_LISTING, d.db.materials), MATERIALS_FILE),
            fileOf(d.write(W::MATERIALS_LISTING, copies), MATERIALS_FILE));
  const Files fromIndex = d.write(W::PROPERTY_LISTINGS, d.db.materials);
  const Files fromTrees = d.write(W::PROPERTY_LISTINGS, copies);
  long bytes = 0;
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p) {
    const std::string listed = propertyFile(fromIndex, p);
    bytes += (long)listed.size();
    ASSERT_EQ(listed, propertyFile(fromTrees, p)) << "property " << p;
  }
  EXPECT_GT(bytes, 1000000L);
  for (const auto type : {W::CHANGES_TEXT, W::CHANGES_HTML}) {
    const char* name = type == W::CHANGES_TEXT ? CHANGES_TEXT : CHANGES_PAGE;
    const std::string changes = fileOf(d.write(type, d.db.materials), name);
    EXPECT_GT(changes.size(), 100000u) << name;
    EXPECT_EQ(changes, fileOf(d.write(type, copies), name)) << name;
  }
}

// Lines of real records as the listings wrote them before they were read
// from the index: each form of range (temperatures, a Larson-Miller curve,
// cycles, hours, rates, strain, frequencies, wavelengths in nm and um, a
// room-temperature value) and phase and orientation levels.
TEST(ListingsOverDatabase, RealRecordsKeepTheirEntries) {
  struct Case {
    int property;
    const char* line;
  };
  const Case cases[] = {
      {1, "Hydrogen: solid   ||   -268 C to -256 C (-451 F to -429 F)\t832|1|0|-1"},
      {6, "Beryllium: cross-rolled sheet, smooth   ||   tested at 20 C (68 F), R = 0.1, axial, maximum stress   ||   "
          "1x10^3 cycles to 1x10^7 cycles\t835|6|0|0"},
      {22, "Nickel: annealed   ||   Master curve (LMP)   ||   149 C to 650 C (300 F to 1202 F)\t862|22|0|4"},
      {24, "Phosphorus*: solid   ||   room temperature value\t846|24|0|-1"},
      {30, "Beryllium: 0.5% plastic strain, cross-rolled sheet   ||   tested at 204 C (400 F)   ||   10 h to 1,000 h"
           "\t835|30|0|0"},
      {34, "Zinc: liquid   ||   tested at 450 C (842 F)   ||   0/s to 2.6x10^3/s\t864|34|1|0"},
      {35, "Nylon 11 (C33H63N3O3): 5 mm/min   ||   tested at 23 C (73 F) in air for 7 days, test stopped before "
           "fracture   ||   0 to 1 mm/mm strain\t9799|35|0|0"},
      {42, "Al2O3 (alpha): perpendicular to c-axis   ||   tested at 23 C (73 F)   ||   500 Hz to 1 MHz\t2648|42|0|0"},
      {45, "Silicon: measured in vacuum   ||   tested at -243.1 C (-405.7 F)   ||   1.1 um to 5.5 um\t845|45|0|0"},
      {49, "Tb3Ga5O12: thickness not specified   ||   tested at 20 C (68 F), external transmission   ||   382 nm to "
           "1750 nm\t18576|49|0|0"},
  };
  const Files& properties = written().properties;
  for (const Case& c : cases) {
    // Each entry is a line and an empty one.
    const std::string entry = std::string("\n") + c.line + "\n\n";
    EXPECT_NE(("\n" + propertyFile(properties, c.property)).find(entry), std::string::npos) << c.line;
  }
  const std::string materials = fileOf(written().materials, MATERIALS_FILE);
  EXPECT_NE(materials.find("\nPhosphorus\t\t\t\tD*\t\tTC\tSH\tHC\t\t\t\t\t\tVis" + std::string(38, '\t') + "VP\t\n"),
            std::string::npos);
}

namespace {

// What a record's data sets hold, read from its tree (which a first read
// builds).
std::string setsOf(const Material& m) {
  std::string text;
  DataSetOrder::walk(m, [&text](const DataSetOrder::Level& level) {
    if (const BlockOfData* d = level.dataSet())
      text += std::string(d->getAddEditHistoryVersionStr().text()) + " " + d->getEquation(0).text() + " " +
              std::to_string(d->getTemperature(0)) + "\n";
    return true;
  });
  return text;
}

}  // namespace

// A pass over many records that must read some from their trees (a record
// the index cannot show) built each tree the load had left unbuilt and
// kept it.  Read in a TransientTree, the tree is dropped again, and built
// again it reads the same; a tree built before stays, and so does one the
// record changed (it is no longer the compiled one).
TEST(ListingsOverDatabase, ATreeAPassHadToBuildIsDroppedAgainAndReadsTheSame) {
  Database d;
  // Records the load left unbuilt with a data set added or revised since
  // 9.93, which the changes list.
  auto changedSince993 = [](const RecordIndex::Record& r) {
    for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p)
      for (const RecordIndex::Set s : r.sets(p))
        if (BlockOfData::lastAddEditHistoryVersion(s.history().str()) > 993) return true;
    return false;
  };
  std::vector<FXint> deferred;
  for (FXint i = 0; i <= d.db.lastDatabaseIndex && deferred.size() < 2; ++i)
    if (d.db.materials[i].hasDeferredTree() && changedSince993(RecordIndex::of(d.db.materials[i])))
      deferred.push_back(i);
  ASSERT_EQ(deferred.size(), 2u);
  const Material& m = d.db.materials[deferred[0]];
  std::string inThePass;
  {
    const TransientTree tree(m);
    inThePass = setsOf(m);
    EXPECT_FALSE(m.hasDeferredTree());
  }
  ASSERT_FALSE(inThePass.empty());
  EXPECT_TRUE(m.hasDeferredTree()) << "the pass kept the tree it built";
  EXPECT_TRUE(RecordIndex::of(m));
  EXPECT_EQ(setsOf(m), inThePass);  // built again, and kept: no pass
  ASSERT_FALSE(m.hasDeferredTree());
  {
    const TransientTree tree(m);
    EXPECT_EQ(setsOf(m), inThePass);
  }
  EXPECT_FALSE(m.hasDeferredTree()) << "a tree built before the pass was dropped";

  Material& changed = d.db.materials[deferred[1]];
  {
    const TransientTree tree(changed);
    changed.setFullName("A record changed while it was read");
  }
  EXPECT_FALSE(changed.hasDeferredTree());
  EXPECT_FALSE(setsOf(changed).empty());

  const long unbuilt = d.unbuiltTrees();
  const std::string page = fileOf(d.write(W::CHANGES_HTML, d.db.materials), CHANGES_PAGE);
  EXPECT_NE(page.find("A record changed while it was read"), std::string::npos) << "it has changes since 9.93";
  EXPECT_EQ(d.unbuiltTrees(), unbuilt);
}
