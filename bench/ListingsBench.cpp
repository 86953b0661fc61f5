// The listings of the Materials menu over the whole built-in database,
// loaded by the program's loader: the materials listing (one line per
// material), the per-property listings (52 files, an entry per data set)
// and the changes since 9.93 as text and as an HTML page (every data set's
// history read), each written by the program's writer in a fresh process,
// as a user's first run of the command after the start writes it (this
// program started again with --first-search=<listing>).  Each listing is
// also written once data trees are built before it, as a session builds
// them: those of 50 records (the data sheets of a session) and every tree
// the load left to be built.  Reported per listing: the seconds it took
// (and the processor's seconds), the data trees it built and kept, what
// the resident memory grew by (what stays after it), its peak during the
// listing above the resident memory before it, and the files, lines and
// bytes written.  A listing that keeps a data tree it built fails the
// benchmark.
//
// What is written is checked against what the data gives, counted here
// from the records' data trees and not by the writer: the number of files,
// and of lines (a property's entries two lines a data set, the materials
// listing a line a material and the list-box breaks, the changes text the
// lines of its changed sets, listed materials and list boxes) and, for the
// materials and property listings, of bytes (each entry's name, labels,
// range and identifier as the listing's own rule writes them); the page
// holds as many listed materials and changed sets as the histories give.
// A listing that writes other counts fails the benchmark.
//
// The floor is the output alone: the same bytes written again, file by
// file, through the same safe writer (a temporary file, flushed and renamed)
// into the same number of files.
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <time.h>

#include <algorithm>
#include <cstdarg>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/VoruConstants.h"
#include "base/AtomicFileWriter.h"
#include "bench/BenchSupport.h"
#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "model/DataSetOrder.h"
#include "export/ExportFiles.h"
#include "export/MakeWebPages.h"
#include "export/WriteMaterialListingsFiles.h"

namespace {

using W = WriteMaterialListingsFiles;

const int RUNS = 5;
const W::FileTypes LISTINGS[] = {W::MATERIALS_LISTING, W::PROPERTY_LISTINGS, W::CHANGES_TEXT, W::CHANGES_HTML};
const char* const NAMES[] = {"materials_listing", "property_listings", "changes_text", "changes_page"};
const int NUM_LISTINGS = 4;
// The data trees built before a listing: none, those of a session's data
// sheets, every one.
enum TreesBefore { NO_TREES, SESSION_TREES, EVERY_TREE, NUM_TREES_BEFORE };
const char* const TREES_BEFORE[] = {"", " after 50 trees", " after every tree"};
const int SESSION_RECORDS = 50;
// The element carbon, whose property entries are "see Carbons".
const FXint CARBON_INDEX = 5;

// A folder `leaf` in a fresh scratch folder; its parent, to be removed, in *scratch.
std::string scratchFolder(const char* leaf, std::string* scratch) {
  char pattern[] = "/tmp/voru-listings-XXXXXX";
  const char* made = mkdtemp(pattern);
  *scratch = made ? made : "";
  return made ? std::string(made) + "/" + leaf + "/" : std::string();
}

// The files of a folder and their bytes.
std::vector<std::pair<std::string, std::string>> filesIn(const std::string& folder) {
  std::vector<std::pair<std::string, std::string>> files;
  if (DIR* d = opendir(folder.c_str())) {
    while (const dirent* e = readdir(d)) {
      if (e->d_name[0] == '.') continue;
      std::ifstream in(folder + e->d_name, std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      files.emplace_back(e->d_name, bytes.str());
    }
    closedir(d);
  }
  return files;
}

// Seconds to write the files again, through the writer the listings use.
double floorSeconds(const std::vector<std::pair<std::string, std::string>>& files) {
  std::string scratch;
  const std::string folder = scratchFolder("floor", &scratch);
  ExportFiles::makeFolder(folder.c_str());
  const auto start = std::chrono::steady_clock::now();
  for (const auto& f : files)
    AtomicFileWriter::writeFile((folder + f.first).c_str(), f.second.data(), (FXlong)f.second.size());
  const double seconds = BenchSupport::secondsSince(start);
  BenchSupport::removeFolder(scratch);
  return seconds;
}

// What a listing holds, as the data gives it (Expected) or as its files
// hold it.
struct Counts {
  long files = 0, lines = 0;
  long bytes = -1;  ///< -1: not counted from the data
  long materials = -1, sets = -1;  ///< the page's listed materials and changed sets
};

long linesOf(const std::string& text) { return (long)std::count(text.begin(), text.end(), '\n'); }

// The listings' own rule for a text of theirs: every degree entity
// removed, every "-0 C" shown as "0 C".
std::string cleaned(FXString text) {
  text.substitute(MakeWebPages::DEGREE_ENTITY, "");
  text.substitute("-0 C", "0 C");
  return std::string(text.text(), (std::size_t)text.length());
}

std::string printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string printed(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return n < 0 ? std::string() : std::string(text, (std::size_t)std::min(n, (int)sizeof text - 1));
}

double toC(double k) { return k - 273.15; }
double toF(double k) { return (k - 273.15) * 1.8 + 32.0; }

// The entries of property p of a material, from its data tree: "N*: phase
// || orientation range<TAB>identifier", two line ends each, the whole
// cleaned.  Only the x range of sets whose x is no temperature is the
// writer's own text (MakeWebPages::getRangeString).
std::string entriesOf(const Material& m, int p) {
  const char* sep = MakeWebPages::DATASET_LINE_SEPARATOR_TEXT.text();
  const char* d = MakeWebPages::DEGREE_ENTITY.text();
  // The listings' label options: temperatures in C and F, lengths in mm
  // and inch, stresses in MPa and ksi, powers of ten "x10" raised.
  const OutputOptions::Formatting f = RecordIndex::listedNameFormatting();
  auto label = [&](const FXString& text) { return std::string(UserLabels::getLabel(f, text).text()); };
  auto twoTemperatures = [&](double a, double b) {
    return printed("%s %.0lf %sC to %.0lf %sC (%.0lf %sF to %.0lf %sF)", sep, toC(a), d, toC(b), d, toF(a), d,
                   toF(b), d);
  };
  std::string entries;
  DataSetOrder::walk(m, p, [&](const DataSetOrder::Level& l) {
    const Orientation* o = l.orientationNode;
    const FXString phaseName = l.phaseNode->getName(), orientationName = o ? o->getName() : FXString();
    const bool single = o ? o->isSinglePointData() : l.phaseNode->isSinglePointData();
    const int n = o ? o->getNumEquation() : l.phaseNode->getNumEquation();
    const double x0 = o ? o->getTemperature(0) : l.phaseNode->getTemperature(0);
    const double xn = o ? o->getTemperature(n) : l.phaseNode->getTemperature(n);
    const double refT = o ? o->getRefTemperatureK() : l.phaseNode->getRefTemperatureK();
    const bool testedAt = phaseName.find("tested at") >= 0 || orientationName.find("tested at") >= 0;
    std::string range;
    if (single) {
      range = std::string(sep) + " room temperature value";
    } else if (DefinePropNames::isPropTemperatureDependent(p)) {
      range = twoTemperatures(x0, xn);
    } else if (o && o->getEquationType() == EquationTypeEnums::LMP) {
      range = twoTemperatures(o->getLMP_MinT(), o->getLMP_MaxT());
    } else {
      if (!testedAt) range = printed("%s %.0lf %sC (%.0lf %sF)", sep, toC(refT), d, toF(refT), d);
      range += MakeWebPages::getRangeString(p, x0, xn, UserLabels::PLAIN_TEXT_ENCODING).text();
    }
    entries += std::string(m.getDisplayName().text()) + (single ? "*" : "") + ": " + label(phaseName) + " ";
    if (o) entries += std::string(sep) + " " + label(orientationName) + " ";
    entries += label(range.c_str()) + "\t" + l.identifier().text() + "\n\n";
    return true;
  });
  return cleaned(FXString(entries.data(), (FXint)entries.size()));
}

// The property listings as the trees give them.
Counts propertyListingsOf(const MaterialDatabase& db) {
  Counts c;
  c.files = DefinePropNames::NUM_PROPERTIES;
  c.bytes = 0;
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p)
    for (FXint k = 0; k <= db.lastDatabaseIndex; ++k) {
      const Material& m = db.materials[k];
      if (!m.getAvailableProperty(p)) continue;
      const std::string text = k == CARBON_INDEX ? std::string("see Carbons") : entriesOf(m, p);
      c.lines += linesOf(text);
      c.bytes += (long)text.size();
    }
  return c;
}

// The materials listing as the trees give it: the key, a line a material
// with the symbols of its properties (a "*" for no curve), the breaks
// after each list box but the last, the count.
Counts materialsListingOf(const MaterialDatabase& db, const ListBoxStruct* boxes) {
  int longest = 0;
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p)
    longest = std::max(longest, DefinePropNames::propName(DefinePropNames::SHORT_SYMBOL, p).length());
  std::string text = printed("All of the materials and properties in %s v9.95\n\n", VoruConstants::APP_NAME.text());
  for (int p : DefinePropNames::propertyOrderInUI) {
    std::string symbol = DefinePropNames::propName(DefinePropNames::SHORT_SYMBOL, p).text();
    symbol.resize((std::size_t)std::max((int)symbol.size(), longest), ' ');
    text += symbol + " = " + DefinePropNames::propName(DefinePropNames::LONG_NAME, p).text() + "\n";
  }
  text += "\n\nProperties with a * are single point room temperature values only.\n\n";
  text += std::string(400, '=') + "\n";
  const int lastCounted = ListBoxIDs::NUM_LIST_BOXES - 2;  // no user materials
  long withCurves = 0;
  for (FXint k = 0; k < db.materials.no(); ++k) {
    const Material& m = db.materials[k];
    text += std::string(m.getDisplayName().text()) + "\t";
    bool curves = false;
    for (int p : DefinePropNames::propertyOrderInUI) {
      if (m.getAvailableProperty(p))
        text += std::string(DefinePropNames::propName(DefinePropNames::SHORT_SYMBOL, p).text()) +
                (m.anyCurveData(p) ? "" : "*");
      curves = curves || m.anyCurveData(p);
      text += "\t";
    }
    text += "\n";
    withCurves += curves;
    for (int j = 0; j < lastCounted; ++j)
      if (boxes[j].lastIndex >= boxes[j].firstIndex && boxes[j].lastIndex == k)
        text += std::string(600, '-') + "\n" + std::string(600, '-') + "\n";
  }
  text += std::string(400, '=') + "\n";
  text += printed("\nThere are currently %ld materials in the database\n", withCurves);
  Counts c;
  c.files = 1;
  c.lines = linesOf(text);
  c.bytes = (long)text.size();
  return c;
}

// The changes since 9.93 as the histories of the trees give them: the
// listed materials (a built-in one with a set added or edited later), the
// changed sets and the list boxes holding listed materials.  The text:
// its title, key and legend (57 lines), the summary (4), the list's head
// (2), each box's title and end (4) and entries, each material's block (4)
// and set lines, the last line end.
Counts changesOf(const MaterialDatabase& db, bool page) {
  const int base = 993;
  long materials = 0, sets = 0;
  std::vector<bool> boxUsed(ListBoxIDs::NUM_LIST_BOXES, false);
  for (FXint k = 0; k <= db.lastDatabaseIndex; ++k) {
    const Material& m = db.materials[k];
    long changed = 0;
    for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p)
      DataSetOrder::walk(m, p, [&](const DataSetOrder::Level& l) {
        const int last = l.orientationNode ? l.orientationNode->getLastAddEditHistoryVersion()
                                           : l.phaseNode->getLastAddEditHistoryVersion();
        changed += last > base;
        return true;
      });
    if (!changed) continue;
    ++materials;
    sets += changed;
    const int box = m.getListBoxIndex();
    if (box >= 0 && box < ListBoxIDs::NUM_LIST_BOXES) boxUsed[(size_t)box] = true;
  }
  Counts c;
  c.files = 1;
  if (page) {
    c.materials = materials;
    c.sets = DefinePropNames::NUM_PROPERTIES + sets;  // the key's cells and the set lines
    c.lines = -1;
    return c;
  }
  const long boxes = std::count(boxUsed.begin(), boxUsed.end(), true);
  c.lines = 57 + 4 + 2 + 4 * boxes + materials + 4 * materials + sets + 1;
  return c;
}

long occurrences(const std::string& text, const char* what) {
  long n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// What the files written hold.
Counts countsOf(const std::vector<std::pair<std::string, std::string>>& files, bool page) {
  Counts c;
  c.files = (long)files.size();
  c.bytes = 0;
  for (const auto& f : files) {
    c.lines += linesOf(f.second);
    c.bytes += (long)f.second.size();
    if (page) {
      c.materials = occurrences(f.second, "<A NAME=\"mat_");
      c.sets = occurrences(f.second, "<FONT FACE=\"Courier New\">");
    }
  }
  if (page) c.lines = -1;
  return c;
}

// Whether what was written is what the data gives (-1: not counted).
bool sameCounts(const Counts& written, const Counts& expected) {
  auto same = [](long w, long e) { return e < 0 || w == e; };
  return written.files == expected.files && same(written.lines, expected.lines) &&
         same(written.bytes, expected.bytes) && same(written.materials, expected.materials) &&
         same(written.sets, expected.sets);
}

double processorSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

// The peak of the resident memory (VmHWM) starts again from what is
// resident now.
void resetPeak() {
  if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}

// Builds the trees the case asks for before the listing: those of 50
// records spread over the database, or every tree still to be built.
void buildTreesBefore(const FXArray<Material>& m, int trees) {
  if (trees == EVERY_TREE) {
    BenchSupport::buildEveryTree(m);
    return;
  }
  if (trees != SESSION_TREES) return;
  std::vector<FXint> deferred;
  for (FXint i = 0; i < m.no(); ++i)
    if (m[i].hasDeferredTree()) deferred.push_back(i);
  const std::size_t every = std::max<std::size_t>(1, deferred.size() / SESSION_RECORDS);
  for (std::size_t k = 0; k < deferred.size(); k += every) m[deferred[k]].getProperty(0);
}

// The child: one load, then one run of a listing, as the main window
// makes it.  Prints the seconds and processor seconds, the trees built,
// the growth of the resident memory and its peak during the run above the
// resident memory before it (MB), the files, lines and bytes written, the
// floor's seconds, the resident memory before the run, and whether the
// files hold what the data gives (1) or not (0).
int listingChild(const char* which) {
  const long n = std::strtol(which, nullptr, 10);
  if (n < 0 || n >= NUM_LISTINGS * NUM_TREES_BEFORE) return 1;
  const long k = n % NUM_LISTINGS;
  static MaterialDatabase db = BenchSupport::loadRealDatabase();
  buildTreesBefore(db.materials, (int)(n / NUM_LISTINGS));
  static BenchSupport::ListBoxes lists(db);
  W::Request r;
  r.programName = VoruConstants::APP_NAME;
  r.materials = &db.materials;
  r.lastBuiltInIndex = db.lastDatabaseIndex;
  r.listBoxes = lists.boxes;
  r.numListBoxes = ListBoxIDs::NUM_LIST_BOXES;
  r.type = LISTINGS[k];
  r.version = "9.95";
  r.versionNumber = 995;
  std::string scratch;
  r.directory = scratchFolder("mats_and_props", &scratch).c_str();
  r.fileName = VoruConstants::ROOT_FILE_NAME_FOR_MAT_LISTING_FILE;
  const bool page = r.type == W::CHANGES_HTML;
  if (r.type == W::CHANGES_TEXT || page) {
    // As the command writes them: the changes since 9.93, the labels'
    // powers of ten as blank-led superscripts.
    r.versionNumber = 993;
    r.fileName = FXString(VoruConstants::ROOT_FILE_NAME_FOR_CHANGES_FILE) + "_v9.95." + (page ? "html" : "txt");
    r.formatting.powerOfTenTypeForLabelsNotes = UserOptionsEnums::BLANK_TIMES_TEN_SUPERSCRIPT;
    r.encoding = page ? UserLabels::HTML_ENCODING : UserLabels::PLAIN_TEXT_ENCODING;
  }
  const long unbuilt = BenchSupport::unbuiltTrees(db.materials);
  const double residentBefore = BenchSupport::residentMB();
  resetPeak();
  W writer;
  const double cpuStart = processorSeconds();
  const auto start = std::chrono::steady_clock::now();
  writer.writeFiles(r);
  const double seconds = BenchSupport::secondsSince(start);
  const double cpu = processorSeconds() - cpuStart;
  if (!writer.getStatus()) return 1;
  const double grown = BenchSupport::residentMB() - residentBefore;
  const double peakAbove = BenchSupport::peakResidentMB() - residentBefore;
  const long built = unbuilt - BenchSupport::unbuiltTrees(db.materials);
  const auto files = filesIn(r.directory.text());
  BenchSupport::removeFolder(scratch);
  const Counts written = countsOf(files, page);
  // Counted from the trees once the run is measured (the trees are built now).
  const Counts expected = r.type == W::MATERIALS_LISTING   ? materialsListingOf(db, lists.boxes)
                          : r.type == W::PROPERTY_LISTINGS ? propertyListingsOf(db)
                                                           : changesOf(db, page);
  std::printf("%.6f %.6f %ld %.3f %.3f %ld %ld %ld %.6f %.3f %d\n", seconds, cpu, built, grown, peakAbove,
              written.files, written.lines, written.bytes, floorSeconds(files), residentBefore,
              sameCounts(written, expected) ? 1 : 0);
  return 0;
}

void BM_Listing(benchmark::State& state) {
  const int listing = (int)state.range(0), trees = (int)state.range(1);
  const int which = listing + NUM_LISTINGS * trees;
  std::vector<double> seconds, cpu, built, grown, peak, floor;
  double files = 0, lines = 0, bytes = 0, before = 0;
  for (auto _ : state) {
    for (int run = 0; run < RUNS; ++run) {
      std::vector<double> n;
      if (!BenchSupport::numbersOfFirstSearch(which, 11, &n)) {
        state.SkipWithError("the listing process failed");
        return;
      }
      if (n[10] != 1) {
        state.SkipWithError("the files hold other counts than the data gives");
        return;
      }
      if (n[2] != 0) {
        state.SkipWithError("the listing kept data trees it built");
        return;
      }
      seconds.push_back(n[0]);
      cpu.push_back(n[1]);
      built.push_back(n[2]);
      grown.push_back(n[3]);
      peak.push_back(n[4]);
      files = n[5];
      lines = n[6];
      bytes = n[7];
      floor.push_back(n[8]);
      before = n[9];
    }
  }
  using BenchSupport::median;
  state.SetLabel(std::string(NAMES[listing]) + TREES_BEFORE[trees]);
  state.counters["s"] = median(seconds);
  state.counters["min_s"] = *std::min_element(seconds.begin(), seconds.end());
  state.counters["cpu_s"] = median(cpu);
  state.counters["trees_kept"] = median(built);
  state.counters["rss_before_MB"] = before;
  state.counters["rss_grown_MB"] = median(grown);
  state.counters["peak_above_MB"] = median(peak);
  state.counters["files"] = files;
  state.counters["lines"] = lines;
  state.counters["bytes"] = bytes;
  state.counters["floor_s"] = median(floor);
  state.counters["to_floor"] = median(floor) > 0 ? median(seconds) / median(floor) : 0.0;
}

}  // namespace

BENCHMARK(BM_Listing)
    ->ArgsProduct({benchmark::CreateDenseRange(0, NUM_LISTINGS - 1, 1),
                   benchmark::CreateDenseRange(0, NUM_TREES_BEFORE - 1, 1)})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv) { return BenchSupport::mainWithFirstSearches(argc, argv, &listingChild); }
