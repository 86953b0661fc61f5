#include "data/DeferredSetSources.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "base/WindowThread.h"
#include "data/DataBlobFormat.h"
#include "data/CompiledRecords.h"
#include "data/DataBlobReader.h"
#include "data/DataExpressionEvaluator.h"
#include "data/DataSetStatement.h"
#include "data/DataSetWriter.h"
#include "model/Material.h"

namespace {

struct Source {
  const unsigned char* begin;
  const unsigned char* end;
  bool compiledIn;  ///< in the program's read-only data: its pages may be given back
  const char* className;
  const double* weights;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> given;
  std::unique_ptr<DataBlobReader> reader;  // made when a set is first read
  std::unique_ptr<DataExpressionEvaluator> evaluator;
};

struct Registry {
  std::vector<Source> sources;
  // The span of the compiled-in tables, and the bytes of those read since
  // their pages were last given back.
  const unsigned char* compiledBegin = nullptr;
  const unsigned char* compiledEnd = nullptr;
  std::size_t readSinceRelease = 0;
  // The weight arrays handed to the classes: a few distinct ones for
  // thousands of classes.
  std::vector<std::unique_ptr<double[]>> weights;

  const double* kept(const double* w) {
    if (!w) return nullptr;
    const std::size_t bytes = sizeof(double) * DataBlobFormat::NUM_ATOMIC_WEIGHTS;
    for (const auto& k : weights)
      if (std::memcmp(k.get(), w, bytes) == 0) return k.get();
    weights.emplace_back(new double[DataBlobFormat::NUM_ATOMIC_WEIGHTS]);
    std::memcpy(weights.back().get(), w, bytes);
    return weights.back().get();
  }
};

// Made on first use and never destroyed: data sets of static records may be
// read until the program ends.  Its readers are made and its sources added
// under no lock.
Registry& registry() {
  WindowThread::guard("DeferredSetSources::registry");
  static Registry* const made = new Registry;
  return *made;
}

Source* source(std::uint32_t i) {
  Registry& r = registry();
  return i < r.sources.size() ? &r.sources[i] : nullptr;
}

// A read of one page of a file's mapping maps the pages around it too, those
// the system already holds, within an aligned window of this many bytes
// (the kernel's fault-around): the pages given back after a read are those
// of the windows the read may have touched.
const std::uintptr_t FAULT_AROUND_BYTES = 64 * 1024;

// The program's read-only mappings of files, as they stood when first
// asked for: what lies in them is never written, and a page dropped is read
// again from its file.  A window is given back only within one of them.
struct ReadOnlyMapping {
  std::uintptr_t begin, end;
};
const std::vector<ReadOnlyMapping>& readOnlyMappings() {
  static const std::vector<ReadOnlyMapping> mappings = [] {
    std::vector<ReadOnlyMapping> found;
    if (FILE* maps = std::fopen("/proc/self/maps", "r")) {
      char line[4096];
      while (std::fgets(line, sizeof line, maps)) {
        unsigned long begin = 0, end = 0, inode = 0;
        char perms[8] = {};
        if (std::sscanf(line, "%lx-%lx %7s %*s %*s %lu", &begin, &end, perms, &inode) == 4 && perms[0] == 'r' &&
            perms[1] == '-' && inode != 0)
          found.push_back(ReadOnlyMapping{begin, end});
      }
      std::fclose(maps);
    }
    return found;
  }();
  return mappings;
}

// Gives back every page of the windows that [from, to) touches, within the
// read-only mapping that holds it; nothing when none does.
void release(const void* from, const void* to) {
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(from), last = reinterpret_cast<std::uintptr_t>(to);
  for (const ReadOnlyMapping& m : readOnlyMappings()) {
    if (first < m.begin || last > m.end) continue;
    static const std::uintptr_t page = (std::uintptr_t)sysconf(_SC_PAGESIZE);
    const std::uintptr_t w = FAULT_AROUND_BYTES > page ? FAULT_AROUND_BYTES : page;
    const std::uintptr_t begin = std::max(m.begin, first / w * w), end = std::min(m.end, (last + w - 1) / w * w);
    if (begin < end) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
    return;
  }
}

// The pages of the compiled-in tables: those a load has just read, or
// those the data sets of the records opened since the last tree was built
// have read again (their texts are read in place, from the tables).
void releaseCompiledTables() {
  Registry& r = registry();
  if (r.compiledBegin) release(r.compiledBegin, r.compiledEnd);
  r.readSinceRelease = 0;
}

// The same, with the part of the index the trees are built from (the
// searches read the rest of it).
void releaseTreeSources() {
  releaseCompiledTables();
  const unsigned char *begin, *end;
  CompiledRecords::treeArea(&begin, &end);
  if (begin) release(begin, end);
}

// Tables read at a load, or trees built, before their pages go back: one
// call of the system for every class, or every tree, would cost more than
// the memory is worth (a tree is built in some 3 us; giving back the pages
// of all the tables takes some 25).
const std::size_t BYTES_READ_PER_RELEASE = 4 << 20;
// What building a tree counts for: the windows of its table and of the
// index it reads.
const std::size_t BYTES_READ_PER_TREE = 256 << 10;

}  // namespace

std::uint32_t DeferredSetSources::add(const unsigned char* begin, const unsigned char* end, const char* className,
                                      const double* atomicWeights) {
  DeferredDataSet::setReader(&DeferredSetSources::read);
  Material::setTreeBuilder(&DeferredSetSources::buildTree);
  Registry& r = registry();
  r.sources.push_back(Source{begin, end, false, className, r.kept(atomicWeights), {}, nullptr, nullptr});
  return (std::uint32_t)(r.sources.size() - 1);
}

void DeferredSetSources::useString(std::uint32_t i, std::uint32_t text, std::uint32_t string) {
  Source* s = source(i);
  if (!s) return;
  s->given.emplace_back(text, string);
  if (s->evaluator) s->evaluator->useString(text, string);
}

namespace {

// The source's reader and evaluator, made when it is first read.
Source* opened(std::uint32_t i) {
  Source* s = source(i);
  if (!s) return nullptr;
  if (!s->evaluator) {
    DataBlobReader::Layout layout;
    const std::size_t bytes = (std::size_t)(s->end - s->begin);
    s->reader.reset(CompiledRecords::layoutOf(s->className, bytes, &layout)
                        ? new DataBlobReader(s->begin, s->end, s->className, layout)
                        : new DataBlobReader(s->begin, s->end, s->className));
    s->evaluator.reset(new DataExpressionEvaluator(*s->reader, false, s->weights));
    for (const auto& g : s->given) s->evaluator->useString(g.first, g.second);
  }
  return s;
}

}  // namespace

void DeferredSetSources::buildTree(Material& m, int i, int record) {
  Source* s = opened((std::uint32_t)i);
  const CompiledRecords::Record* r = CompiledRecords::linked(record);
  if (!s || !r) return;
  const RecordIndexFormat::Statement* statements = CompiledRecords::statements(*r);
  for (std::uint32_t k = 0; k < r->statementCount; ++k) {
    DataBlobReader in = s->reader->at(statements[k].begin);
    const std::uint8_t statement = in.u8();
    DataSetWriter::writeSet(in, *s->evaluator, m, statement, statements[k].begin, (std::uint32_t)i);
  }
  if (!s->compiledIn) return;
  Registry& reg = registry();
  reg.readSinceRelease += std::max((std::size_t)(s->end - s->begin), BYTES_READ_PER_TREE);
  if (reg.readSinceRelease >= BYTES_READ_PER_RELEASE) releaseTreeSources();
}

std::uint32_t DeferredSetSources::count() { return (std::uint32_t)registry().sources.size(); }

void DeferredSetSources::releasePages(std::uint32_t from) {
  Registry& r = registry();
  for (std::size_t i = from; i < r.sources.size(); ++i) {
    Source& s = r.sources[i];
    s.compiledIn = true;
    if (!r.compiledBegin || s.begin < r.compiledBegin) r.compiledBegin = s.begin;
    if (!r.compiledEnd || s.end > r.compiledEnd) r.compiledEnd = s.end;
    r.readSinceRelease += (std::size_t)(s.end - s.begin);
  }
  if (r.readSinceRelease >= BYTES_READ_PER_RELEASE) releaseCompiledTables();
}

namespace {

std::uintptr_t pageBytes() {
  static const std::uintptr_t page = (std::uintptr_t)sysconf(_SC_PAGESIZE);
  return page;
}

// The whole pages of the installed index, and the read-only mapping that
// holds them; false when none does.
bool indexPages(std::uintptr_t* first, std::size_t* count) {
  std::size_t bytes = 0;
  const unsigned char* index = CompiledRecords::installedBytes(&bytes);
  if (!index) return false;
  const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(index), end = begin + bytes;
  for (const ReadOnlyMapping& m : readOnlyMappings()) {
    if (begin < m.begin || end > m.end) continue;
    *first = begin / pageBytes() * pageBytes();
    *count = (end - *first + pageBytes() - 1) / pageBytes();
    return true;
  }
  return false;
}

}  // namespace

std::vector<bool> DeferredSetSources::residentIndexPages() {
  std::uintptr_t first = 0;
  std::size_t count = 0;
  std::vector<bool> resident;
  if (!indexPages(&first, &count)) return resident;
  // Bit 63 of a page's entry: the page is in this process's memory.
  const int pagemap = open("/proc/self/pagemap", O_RDONLY);
  if (pagemap < 0) return resident;
  std::vector<std::uint64_t> entries(count);
  const ssize_t want = (ssize_t)(count * sizeof(std::uint64_t));
  if (pread(pagemap, entries.data(), (size_t)want, (off_t)(first / pageBytes() * sizeof(std::uint64_t))) == want) {
    resident.resize(count);
    for (std::size_t k = 0; k < count; ++k) resident[k] = (entries[k] >> 63) & 1;
  }
  close(pagemap);
  return resident;
}

void DeferredSetSources::releaseIndexPagesBut(const std::vector<bool>& kept) {
  std::uintptr_t first = 0;
  std::size_t count = 0;
  if (kept.empty() || !indexPages(&first, &count) || kept.size() != count) {
    releaseIndexPages();
    return;
  }
  for (std::size_t k = 0; k < count;) {
    if (kept[k]) {
      ++k;
      continue;
    }
    std::size_t end = k;
    while (end < count && !kept[end]) ++end;
    madvise(reinterpret_cast<void*>(first + k * pageBytes()), (end - k) * pageBytes(), MADV_DONTNEED);
    k = end;
  }
}

void DeferredSetSources::releaseIndexPages() {
  releaseCompiledTables();
  std::size_t bytes = 0;
  if (const unsigned char* index = CompiledRecords::installedBytes(&bytes)) release(index, index + bytes);
}

bool DeferredSetSources::read(std::uint32_t i, std::uint32_t offset, DeferredDataSet::Values& out) {
  Source* s = opened(i);
  if (!s) return false;
  DataBlobReader in = s->reader->at(offset);
  const std::uint8_t statement = in.u8();
  DataSetStatement::Place place;
  DataSetStatement::readPlace(in, *s->evaluator, place, false);
  DataSetStatement::readValues(in, *s->evaluator, statement, place, true, out, nullptr);
  return true;
}
