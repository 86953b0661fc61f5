// What the benchmarks share: loading the real database as the program does,
// counting its data sets, building the data trees the load leaves to be
// built, measuring the memory they take (the heap, and the resident size and
// its peak as the system counts them).
#pragma once

#include <benchmark/benchmark.h>
#include <ftw.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/VoruConstants.h"
#include "catalog/ListBoxIDs.h"
#include "data/RecordIndex.h"
#include "loader/DatabaseLoader.h"
#include "loader/SetUpTabsAndListboxes.h"
#include "model/LargeNodeBlock.h"

#include "model/Material.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"

extern char** environ;

namespace BenchSupport {

/// The bytes allocated and not freed: malloc's heap and the large node
/// blocks, which lie outside it.
inline std::size_t bytesInUse() { return mallinfo2().uordblks + LargeNodeBlock::bytesTaken(); }
/// The bytes of the blocks malloc maps on their own (the material arrays),
/// which bytesInUse() leaves out.
inline std::size_t bytesMapped() { return mallinfo2().hblkhd; }

/// A size line of /proc/self/status ("VmRSS:", "VmHWM:") in MB; 0 when
/// the system has none.
inline double statusMB(const char* key) {
  std::ifstream status("/proc/self/status");
  const std::size_t n = std::strlen(key);
  for (std::string line; std::getline(status, line);)
    if (line.compare(0, n, key) == 0) return std::atof(line.c_str() + n) / 1024.0;
  return 0;
}
/// The memory resident now, and the most that was resident at once since
/// the process started (its peak).
inline double residentMB() { return statusMB("VmRSS:"); }
inline double peakResidentMB() { return statusMB("VmHWM:"); }

/// The list boxes of the main window, as the program defines them.
struct ListBoxes {
  ListBoxStruct boxes[ListBoxIDs::NUM_LIST_BOXES];
  ListBoxes() {
    TabIDs::TabStruct tabs[TabIDs::NUM_TABS];
    SetUpTabsAndListboxes::defineTabs(tabs);
    SetUpTabsAndListboxes::defineListBoxes(tabs, boxes);
  }
  /// With the ranges of a loaded database, and an empty user-material box
  /// behind them, as the main window holds them.
  explicit ListBoxes(const MaterialDatabase& db) : ListBoxes() {
    for (int j = 0; j < MaterialDatabase::NUM_DATABASE_LIST_BOXES; ++j) {
      boxes[j].firstIndex = db.listBoxes[j].firstIndex;
      boxes[j].lastIndex = db.listBoxes[j].lastIndex;
      boxes[j].count = db.listBoxes[j].count;
    }
    boxes[ListBoxIDs::USER_MATERIALS_LIST_BOX].firstIndex = db.materials.no();
    boxes[ListBoxIDs::USER_MATERIALS_LIST_BOX].lastIndex = db.materials.no() - 1;
  }
};

/// One load of the whole built-in database, by the program's loader, in its
/// load order: every class once.
inline MaterialDatabase loadRealDatabase() {
  static const ListBoxes lists;
  return DatabaseLoader(VoruConstants::EXPECTED_DATABASE_ENTRIES).load(lists.boxes);
}

/// Removes a scratch folder a benchmark made, and all it holds; links are
/// removed, never followed.
inline void removeFolder(const std::string& folder) {
  nftw(folder.c_str(), [](const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); }, 16,
       FTW_DEPTH | FTW_PHYS);
}

/// Seconds from start to now.
inline double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The median of some times.
inline double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
}

/// Runs this program again with one argument, in a fresh process, and reads
/// the numbers it prints; false when it fails.  The first search of a
/// process is measured so.
inline bool numbersFromFreshProcess(const char* argument, std::vector<double>* numbers) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string self = "/proc/self/exe", flag = argument;
  char* argv[] = {&self[0], &flag[0], nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, (size_t)n);
  close(out[0]);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return false;
  numbers->clear();
  for (const char* p = text.c_str(); *p;) {
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end == p) break;
    numbers->push_back(v);
    p = end;
  }
  return true;
}

/// The argument that starts this program again for one first search.
constexpr const char* FIRST_SEARCH_FLAG = "--first-search=";

/// Runs this program again for first search `which` (FIRST_SEARCH_FLAG)
/// and reads the numbers it prints; false when it fails or prints other
/// than `count` numbers.
inline bool numbersOfFirstSearch(int which, std::size_t count, std::vector<double>* numbers) {
  const std::string argument = FIRST_SEARCH_FLAG + std::to_string(which);
  return numbersFromFreshProcess(argument.c_str(), numbers) && numbers->size() == count;
}

/// The main of a benchmark program that measures first searches in fresh
/// processes: started with FIRST_SEARCH_FLAG<n> it returns child(n) (which
/// prints what it measured); otherwise it runs the benchmarks.
inline int mainWithFirstSearches(int argc, char** argv, int (*child)(const char* which)) {
  const std::size_t n = std::strlen(FIRST_SEARCH_FLAG);
  if (argc == 2 && std::strncmp(argv[1], FIRST_SEARCH_FLAG, n) == 0) return child(argv[1] + n);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

/// The data sets of records 0 to n - 1 as their data trees hold them, at
/// phase and orientation level.  Builds every tree still deferred.
inline long countSets(const FXArray<Material>& m, long n) {
  long sets = 0;
  for (long i = 0; i < n; ++i)
    for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
      const Property* prop = m[(FXint)i].getProperty(p);
      if (!prop) continue;
      for (int q = 0; q < Property::MAX_PHASES; ++q) {
        const Phase* ph = prop->getPhase(q);
        if (!ph) continue;
        if (ph->phaseData) ++sets;
        for (int r = 0; r < Phase::MAX_ORIENTATIONS; ++r)
          if (ph->getOrientation(r) && ph->getOrientation(r)->dataSet) ++sets;
      }
    }
  return sets;
}

/// The data sets of a record as the compiled record index lists them; 0
/// for a record it does not describe.  Builds no tree.
inline long indexedSets(const Material& m) {
  const RecordIndex::Record r = RecordIndex::of(m);
  return r && r.setsIndexed() ? (long)r.setCount() : 0;
}

/// What the load left to build: the records whose data trees are deferred
/// and the data sets those trees hold, as the index counts them.
struct Deferred {
  long trees = 0;
  long sets = 0;
};
inline Deferred deferredOf(const FXArray<Material>& m) {
  Deferred d;
  for (FXint i = 0; i < m.no(); ++i)
    if (m[i].hasDeferredTree()) {
      ++d.trees;
      d.sets += indexedSets(m[i]);
    }
  return d;
}

/// The data sets of every record the index describes.
inline long indexedSets(const FXArray<Material>& m) {
  long sets = 0;
  for (FXint i = 0; i < m.no(); ++i) sets += indexedSets(m[i]);
  return sets;
}

/// The records whose data trees are still to be built.
inline long unbuiltTrees(const FXArray<Material>& m) {
  long n = 0;
  for (FXint i = 0; i < m.no(); ++i) n += m[i].hasDeferredTree();
  return n;
}

/// Builds the data tree of every record that still defers it, as a first
/// read of each would; returns how many it built.
inline long buildEveryTree(const FXArray<Material>& m) {
  long built = 0;
  for (FXint i = 0; i < m.no(); ++i)
    if (m[i].hasDeferredTree()) {
      m[i].getProperty(0);
      ++built;
    }
  return built;
}

}  // namespace BenchSupport
