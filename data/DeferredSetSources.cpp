#include "data/DeferredSetSources.h"

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "data/DataBlobFormat.h"
#include "data/DataBlobReader.h"
#include "data/DataExpressionEvaluator.h"
#include "data/DataSetStatement.h"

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
// read until the program ends.
Registry& registry() {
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

bool DeferredSetSources::read(std::uint32_t i, std::uint32_t offset, DeferredDataSet::Values& out) {
  Source* s = source(i);
  if (!s) return false;
  if (!s->evaluator) {
    s->reader.reset(new DataBlobReader(s->begin, s->end, s->className));
    s->evaluator.reset(new DataExpressionEvaluator(*s->reader, false, s->weights));
    for (const auto& g : s->given) s->evaluator->useString(g.first, g.second);
  }
  DataBlobReader in = s->reader->at(offset);
  const std::uint8_t statement = in.u8();
  DataSetStatement::Place place;
  DataSetStatement::readPlace(in, *s->evaluator, place, false);
  DataSetStatement::readValues(in, *s->evaluator, statement, place, true, out, nullptr);
  return true;
}
