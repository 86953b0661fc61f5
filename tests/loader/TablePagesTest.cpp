// The compiled tables and the record index are read in place, from the
// program's read-only data, and the pages a load or an opened record reads
// go back to the system: a load holds a few classes' tables at a time, not
// all of them, and the records a session opens leave no more than their own
// data behind.  Measured as the memory resident of the mapping that holds
// the tables (the system's count, /proc/self/smaps), less the pages of the
// index the searches keep reading (/proc/self/pagemap).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "catalog/ListBoxIDs.h"
#include "data/DataClassRegistry.h"
#include "model/DataSetOrder.h"
#include "loader/DatabaseLoader.h"
#include "loader/SetUpTabsAndListboxes.h"

namespace {

const long MB = 1024;  // in kB

// The resident kB of the mapping that holds `address`.
long residentOfMappingAt(const void* address) {
  const unsigned long at = (unsigned long)address;
  std::ifstream smaps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(smaps, line);) {
    unsigned long begin = 0, end = 0;
    char dash = 0;
    if (std::sscanf(line.c_str(), "%lx%c%lx", &begin, &dash, &end) == 3 && dash == '-') inside = begin <= at && at < end;
    else if (inside && line.compare(0, 4, "Rss:") == 0) return std::atol(line.c_str() + 4);
  }
  return 0;
}

// The resident kB of [begin, end), page by page.
long residentOf(const unsigned char* begin, const unsigned char* end) {
  const std::uintptr_t page = (std::uintptr_t)sysconf(_SC_PAGESIZE);
  const std::uintptr_t first = (std::uintptr_t)begin / page, last = ((std::uintptr_t)end + page - 1) / page;
  std::vector<std::uint64_t> entries(last - first);
  const int pagemap = open("/proc/self/pagemap", O_RDONLY);
  const std::size_t bytes = entries.size() * sizeof(std::uint64_t);
  const bool read = pagemap >= 0 && pread(pagemap, entries.data(), bytes, (off_t)(first * sizeof(std::uint64_t))) ==
                                        (ssize_t)bytes;
  if (pagemap >= 0) close(pagemap);
  long pages = 0;
  for (std::uint64_t e : entries) pages += read ? (long)(e >> 63) : 0;  // the present bit
  return pages * (long)page / 1024;
}

// What the mapping of the tables holds resident now, the index left out.
long tablesResident() {
  std::size_t bytes = 0;
  const unsigned char* index = DataClassRegistry::recordIndex(&bytes);
  return residentOfMappingAt(index) - residentOf(index, index + bytes);
}

MaterialDatabase load(const DatabaseLoader::ProgressListener& listener = {}) {
  ListBoxStruct boxes[ListBoxIDs::NUM_LIST_BOXES];
  TabIDs::TabStruct tabs[TabIDs::NUM_TABS];
  SetUpTabsAndListboxes::defineTabs(tabs);
  SetUpTabsAndListboxes::defineListBoxes(tabs, boxes);
  DatabaseLoader loader(21947);
  loader.setProgressListener(listener);
  return loader.load(boxes);
}

// Reads every byte of a text.
void read(const FXString& text) {
  static volatile unsigned sum = 0;
  for (FXint i = 0; i < text.length(); ++i) sum = sum + (unsigned char)text[i];
}

// Opens a record as its data sheet does: its tree built, then every data
// set with its equations, note and reference read.
void open(const Material& m) {
  DataSetOrder::walk(m, [](const DataSetOrder::Level& level) {
    if (const BlockOfData* d = level.dataSet()) {
      for (int zone = 0; zone < d->numOfEqu; ++zone) read(d->getEquation(zone));
      read(d->getReference());
      read(d->getNote());
    }
    return true;
  });
}

}  // namespace

TEST(TablePages, ALoadHoldsAFewTablesAtATime) {
  std::size_t bytes = 0;
  ASSERT_NE(DataClassRegistry::recordIndex(&bytes), nullptr);
  ASSERT_GT(DataClassRegistry::tableBytes(), (std::size_t)(40 << 20));
  const long before = tablesResident();
  long most = 0;
  const MaterialDatabase db = load([&](long) { most = std::max(most, tablesResident() - before); });
  // A few classes' tables, where all of them together are some 50 MB.
  EXPECT_LT(most, 12 * MB);
  EXPECT_LT(tablesResident() - before, 4 * MB);
  EXPECT_GT(db.materials.no(), 20000);
}

TEST(TablePages, RecordsOpenedGiveBackThePagesOfTheirTables) {
  const MaterialDatabase db = load();
  std::vector<FXint> deferred;
  for (FXint i = 0; i < db.materials.no(); ++i)
    if (db.materials[i].hasDeferredTree()) deferred.push_back(i);
  ASSERT_GT(deferred.size(), 10000u);
  std::mt19937 pick(1);
  std::shuffle(deferred.begin(), deferred.end(), pick);
  deferred.resize(400);
  const long before = tablesResident();
  for (FXint i : deferred) open(db.materials[i]);
  for (FXint i : deferred) ASSERT_FALSE(db.materials[i].hasDeferredTree());
  EXPECT_LT(tablesResident() - before, 4 * MB);
}
