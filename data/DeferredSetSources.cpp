#include "data/DeferredSetSources.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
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
  const char* className;
  const double* weights;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> given;
  std::unique_ptr<DataBlobReader> reader;  // made when a set is first read
  std::unique_ptr<DataExpressionEvaluator> evaluator;
};

struct Registry {
  std::vector<Source> sources;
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

}  // namespace

std::uint32_t DeferredSetSources::add(const unsigned char* begin, const unsigned char* end, const char* className,
                                      const double* atomicWeights) {
  DeferredDataSet::setReader(&DeferredSetSources::read);
  Material::setTreeBuilder(&DeferredSetSources::buildTree);
  Registry& r = registry();
  r.sources.push_back(Source{begin, end, className, r.kept(atomicWeights), {}, nullptr, nullptr});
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
}

std::uint32_t DeferredSetSources::count() { return (std::uint32_t)registry().sources.size(); }

void DeferredSetSources::releasePages(std::uint32_t from) {
  const Registry& r = registry();
  if (from >= r.sources.size()) return;
  // The tables lie together in the program's read-only data, as does the
  // index; only the whole pages inside their span are given back.
  std::uintptr_t first = UINTPTR_MAX, last = 0;
  for (std::size_t i = from; i < r.sources.size(); ++i) {
    first = std::min(first, reinterpret_cast<std::uintptr_t>(r.sources[i].begin));
    last = std::max(last, reinterpret_cast<std::uintptr_t>(r.sources[i].end));
  }
  const std::uintptr_t page = (std::uintptr_t)sysconf(_SC_PAGESIZE);
  auto release = [page](std::uintptr_t begin, std::uintptr_t end) {
    begin = (begin + page - 1) / page * page;
    end = end / page * page;
    if (begin < end) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
  };
  release(first, last);
  std::size_t bytes = 0;
  if (const unsigned char* index = CompiledRecords::installedBytes(&bytes)) {
    const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(index);
    release(begin, begin + bytes);
  }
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
