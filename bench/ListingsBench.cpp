// The listings of the Materials menu over the whole built-in database,
// loaded by the program's loader: the materials listing (one line per
// material) and the per-property listings (52 files, an entry per data
// set), each written by the program's writer in a fresh process, as a user's
// first run of the command after the start writes it (this program started
// again with --first-search=<listing>).  Reported per listing: the seconds
// it took, the data trees it built, what the resident memory grew by and
// its peak, and the bytes and files written.
//
// The floor is the output alone: the same bytes written again, file by
// file, through the same safe writer (a temporary file, flushed and renamed)
// into the same number of files.
#include <benchmark/benchmark.h>

#include <dirent.h>

#include <algorithm>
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
#include "export/ExportFiles.h"
#include "export/WriteMaterialListingsFiles.h"

namespace {

using W = WriteMaterialListingsFiles;

const int RUNS = 5;
const W::FileTypes LISTINGS[] = {W::MATERIALS_LISTING, W::PROPERTY_LISTINGS};
const char* const NAMES[] = {"materials_listing", "property_listings"};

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

// The child: one load, then one run of a listing, as the main window
// makes it.  Prints the seconds, the trees built, the growth of the
// resident memory and its peak (MB), the bytes and files written, the
// floor's seconds and the resident memory before the run.
int listingChild(const char* which) {
  const long k = std::strtol(which, nullptr, 10);
  if (k < 0 || k > 1) return 1;
  static MaterialDatabase db = BenchSupport::loadRealDatabase();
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
  const long unbuilt = BenchSupport::unbuiltTrees(db.materials);
  const double residentBefore = BenchSupport::residentMB();
  W writer;
  const auto start = std::chrono::steady_clock::now();
  writer.writeFiles(r);
  const double seconds = BenchSupport::secondsSince(start);
  if (!writer.getStatus()) return 1;
  const double grown = BenchSupport::residentMB() - residentBefore;
  const double peak = BenchSupport::peakResidentMB();
  const long built = unbuilt - BenchSupport::unbuiltTrees(db.materials);
  const auto files = filesIn(r.directory.text());
  double bytes = 0;
  for (const auto& f : files) bytes += (double)f.second.size();
  BenchSupport::removeFolder(scratch);
  std::printf("%.6f %ld %.3f %.3f %.0f %zu %.6f %.3f\n", seconds, built, grown, peak, bytes, files.size(),
              floorSeconds(files), residentBefore);
  return 0;
}

void BM_Listing(benchmark::State& state) {
  const int which = (int)state.range(0);
  std::vector<double> seconds, built, grown, peak, floor;
  double bytes = 0, files = 0, before = 0;
  for (auto _ : state) {
    for (int run = 0; run < RUNS; ++run) {
      std::vector<double> n;
      if (!BenchSupport::numbersOfFirstSearch(which, 8, &n)) {
        state.SkipWithError("the listing process failed");
        return;
      }
      seconds.push_back(n[0]);
      built.push_back(n[1]);
      grown.push_back(n[2]);
      peak.push_back(n[3]);
      bytes = n[4];
      files = n[5];
      floor.push_back(n[6]);
      before = n[7];
    }
  }
  using BenchSupport::median;
  state.SetLabel(NAMES[which]);
  state.counters["s"] = median(seconds);
  state.counters["min_s"] = *std::min_element(seconds.begin(), seconds.end());
  state.counters["trees_built"] = median(built);
  state.counters["rss_before_MB"] = before;
  state.counters["rss_grown_MB"] = median(grown);
  state.counters["peak_MB"] = median(peak);
  state.counters["files"] = files;
  state.counters["bytes"] = bytes;
  state.counters["floor_s"] = median(floor);
  state.counters["to_floor"] = median(floor) > 0 ? median(seconds) / median(floor) : 0.0;
}

}  // namespace

BENCHMARK(BM_Listing)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) { return BenchSupport::mainWithFirstSearches(argc, argv, &listingChild); }
