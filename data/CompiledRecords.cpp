/*
 * Turns an index image already in memory into typed pointers into that same memory, which the
 * later lookups go through. install checks the header once and then reaches each area by its
 * offset from the first byte; no table is copied, so the image must stay in place and unchanged
 * while the pointers are in use. Lookups for a class find it by name and then compare its table
 * size, so that positions worked out for a different table are refused.
 */
#include "data/CompiledRecords.h"

namespace F = RecordIndexFormat;

CompiledRecords::Index CompiledRecords::index_;

namespace {

// The offset counts bytes from the start of the image, not elements of T, and has to suit T's
// alignment because the area is read in place.
template <class T>
const T* area(const unsigned char* base, std::uint32_t offset) {
  return reinterpret_cast<const T*>(base + offset);
}

}  // namespace

bool CompiledRecords::install(const unsigned char* begin, std::size_t bytes) {
  // Records link to the index and deferred trees are built from it until
  // the program ends: it stays, as the tables do.
  if (index_.header) return reinterpret_cast<const unsigned char*>(index_.header) == begin;
  if (!begin || bytes < sizeof(F::Header)) return false;
  const F::Header* h = reinterpret_cast<const F::Header*>(begin);
  // The byte count must match exactly, so a shortened image is refused. structureSizes guards the
  // casts below, which hold only if the structs have the sizes the image was written with.
  if (h->magic != F::MAGIC || h->bytes != bytes || h->structureSizes != F::structureSizes()) return false;
  index_.header = h;
  index_.classes = area<F::Class>(begin, h->classes);
  index_.records = area<F::Record>(begin, h->records);
  index_.starts = area<std::uint32_t>(begin, h->starts);
  index_.sets = area<F::Set>(begin, h->sets);
  index_.setLabels = area<F::SetLabels>(begin, h->setLabels);
  index_.segmentIds = area<std::uint32_t>(begin, h->segmentIds);
  index_.segments = area<unsigned char>(begin, h->segments);
  index_.references = area<F::Reference>(begin, h->references);
  index_.recordReferences = area<std::uint32_t>(begin, h->recordReferences);
  index_.numbers = area<double>(begin, h->numbers);
  index_.texts = area<char>(begin, h->texts);
  index_.weights = area<double>(begin, h->weights);
  index_.statements = area<F::Statement>(begin, h->statements);
  index_.offsets = area<std::uint32_t>(begin, h->offsets);
  return true;
}

void CompiledRecords::treeArea(const unsigned char** begin, const unsigned char** end) {
  *begin = *end = nullptr;
  if (!index_.header) return;
  // The areas lie in the order of the header: the statements, the pools'
  // offsets, then the numbers.
  if (index_.header->numbers < index_.header->statements) return;
  const unsigned char* base = reinterpret_cast<const unsigned char*>(index_.header);
  *begin = base + index_.header->statements;
  *end = base + index_.header->numbers;
}

const F::Class* CompiledRecords::findClass(const char* className) {
  if (!installed() || !className) return nullptr;
  // The classes are sorted by name.
  std::uint32_t lo = 0, hi = index_.header->classCount;
  while (lo < hi) {
    // The search range is [lo, hi). With five classes the first mid is 2; if that name sorts
    // before className, lo becomes 3 and the next mid is 4.
    const std::uint32_t mid = lo + (hi - lo) / 2;
    const F::Class& c = index_.classes[mid];
    const int order = std::strcmp(text(c.name).chars, className);
    if (order == 0) return &c;
    if (order < 0) lo = mid + 1;
    else hi = mid;
  }
  return nullptr;
}

std::uint32_t CompiledRecords::firstRecordOf(const char* className, std::size_t tableBytes, const double* weights,
                                             std::uint32_t* count) {
  *count = 0;
  const F::Class* c = findClass(className);
  if (!c || c->tableBytes != tableBytes) return F::NONE;
  static const double zero[F::NUM_ATOMIC_WEIGHTS] = {};
  const std::size_t size = sizeof zero;
  // Weights are compared byte for byte, not by value, so -0.0 does not match 0.0. Null matches
  // only a class marked NO_WEIGHTS.
  const bool same = c->weights == F::NO_WEIGHTS     ? weights == nullptr
                    : c->weights == F::ZERO_WEIGHTS ? weights && std::memcmp(weights, zero, size) == 0
                                                    : weights && std::memcmp(weights, index_.weights, size) == 0;
  if (!same) return F::NONE;
  *count = c->recordCount;
  return c->firstRecord;
}

bool CompiledRecords::layoutOf(const char* className, std::size_t tableBytes, DataBlobReader::Layout* layout) {
  const F::Class* c = findClass(className);
  if (!c || c->tableBytes != tableBytes) return false;
  // Both lists lie in one shared array; c->strings and c->texts are element positions in it, not
  // byte offsets.
  layout->stringAt = index_.offsets + c->strings;
  layout->strings = c->stringCount;
  layout->textAt = index_.offsets + c->texts;
  layout->texts = c->textCount;
  layout->namesAt = c->namesAt;
  layout->names = c->nameCount;
  layout->codeAt = c->codeAt;
  return true;
}
