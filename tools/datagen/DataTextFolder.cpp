/*
 * Rewrites the table of one compiled class so that its built texts become literals. fold splits
 * the blob into a Table, evaluates each text that is not plain through a reader on the original
 * bytes, changes the Table and writes it back in the same layout. New strings are only appended to
 * the pool, so the indexes held by the code and by the remaining expressions stay valid.
 */
#include "DataTextFolder.h"

#include <cstring>
#include <map>
#include <string>

#include "data/DataBlobFormat.h"
#include "data/DataBlobReader.h"
#include "data/DataExpressionEvaluator.h"
#include "data/DataNameResolver.h"

namespace {

// The parts of a table: its pools and the code that follows them.
struct Table {
  std::vector<std::string> strings;
  std::vector<std::uint32_t> names;
  struct Text {
    std::uint8_t shared;
    std::vector<std::uint8_t> expression;
  };
  std::vector<Text> texts;
  std::vector<std::uint8_t> code;
};

// Little-endian reader over a byte vector it does not own. The first read past the end clears ok_
// for good, and from then on reads give zero or nothing, so callers may read a whole group and
// test ok() afterwards.
class Bytes {
public:
  explicit Bytes(const std::vector<std::uint8_t>& b) : b_(b) {}
  bool ok() const { return ok_; }
  std::uint8_t u8() { return need(1) ? b_[pos_++] : 0; }
  std::uint32_t u32() {
    if (!need(4)) return 0;
    std::uint32_t v = (std::uint32_t)b_[pos_] | ((std::uint32_t)b_[pos_ + 1] << 8) |
                      ((std::uint32_t)b_[pos_ + 2] << 16) | ((std::uint32_t)b_[pos_ + 3] << 24);
    pos_ += 4;
    return v;
  }
  std::vector<std::uint8_t> take(std::size_t n) {
    if (!need(n)) return {};
    std::vector<std::uint8_t> out(b_.begin() + (std::ptrdiff_t)pos_, b_.begin() + (std::ptrdiff_t)(pos_ + n));
    pos_ += n;
    return out;
  }
  std::vector<std::uint8_t> rest() { return take(b_.size() - pos_); }

private:
  bool need(std::size_t n) {
    if (b_.size() - pos_ < n) ok_ = false;
    return ok_;
  }
  const std::vector<std::uint8_t>& b_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

// Mirrors write section by section; a change to one needs the same change in the other. The loops
// also test ok(), so a count larger than the data ends at the first short read.
bool parse(const std::vector<std::uint8_t>& blob, Table& t) {
  Bytes in(blob);
  if (in.u32() != DataBlobFormat::MAGIC) return false;
  for (std::uint32_t i = 0, n = in.u32(); i < n && in.ok(); ++i) {
    const std::uint32_t length = in.u32();
    std::vector<std::uint8_t> chars = in.take(length);
    in.u8();  // the end mark
    t.strings.emplace_back(chars.begin(), chars.end());
  }
  for (std::uint32_t i = 0, n = in.u32(); i < n && in.ok(); ++i) t.names.push_back(in.u32());
  for (std::uint32_t i = 0, n = in.u32(); i < n && in.ok(); ++i) {
    const std::uint32_t length = in.u32();
    const std::uint8_t shared = in.u8();
    t.texts.push_back({shared, in.take(length)});
  }
  t.code = in.rest();
  return in.ok();
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back((std::uint8_t)(v >> (8 * i)));
}

void put64(std::vector<std::uint8_t>& out, double v) {
  // The bits are copied through memcpy because reading a double through an integer pointer is
  // undefined in C++.
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  for (int i = 0; i < 8; ++i) out.push_back((std::uint8_t)(bits >> (8 * i)));
}

std::vector<std::uint8_t> write(const Table& t) {
  std::vector<std::uint8_t> out;
  put32(out, DataBlobFormat::MAGIC);
  put32(out, (std::uint32_t)t.strings.size());
  for (const std::string& s : t.strings) {
    put32(out, (std::uint32_t)s.size());
    out.insert(out.end(), s.begin(), s.end());
    out.push_back(0);
  }
  put32(out, (std::uint32_t)t.names.size());
  for (std::uint32_t n : t.names) put32(out, n);
  put32(out, (std::uint32_t)t.texts.size());
  for (const Table::Text& text : t.texts) {
    put32(out, (std::uint32_t)text.expression.size());
    out.push_back(text.shared);
    out.insert(out.end(), text.expression.begin(), text.expression.end());
  }
  out.insert(out.end(), t.code.begin(), t.code.end());
  return out;
}

// Whether the expression is one literal or one named text: the program
// refers to those as they are, without building anything.
bool isPlain(const std::vector<std::uint8_t>& e) {
  // Six bytes are a leading 1, the kind and a 32-bit index, the same form fold writes for a folded
  // text, so folding a table again leaves such texts alone.
  return e.size() == 6 && e[0] == 1 && (e[1] == DataBlobFormat::TEXT_LITERAL || e[1] == DataBlobFormat::NAMED);
}

bool namesResolve(const DataBlobReader& reader) {
  for (std::uint32_t i = 0; i < reader.nameCount(); ++i) {
    const DataBlobReader::View name = reader.nameView(i);
    if (DataNameResolver::resolveOnce(name.text, (FXint)name.length).kind == 0) return false;
  }
  return true;
}

}  // namespace

std::vector<std::uint8_t> DataTextFolder::fold(const std::vector<std::uint8_t>& blob, Counts* counts,
                                               const double* weights) {
  Counts none;
  Counts& c = counts ? *counts : none;
  c = Counts();
  Table t;
  if (!parse(blob, t)) return blob;
  c.texts = (std::uint32_t)t.texts.size();
  const DataBlobReader reader(blob.data(), blob.data() + blob.size(), "the class being compiled");
  if (!namesResolve(reader)) return blob;
  // The weights the element classes themselves get; a builder that reads
  // them is noticed by the evaluator, whatever it makes of them.
  const double zero[DataBlobFormat::NUM_ATOMIC_WEIGHTS] = {0};
  // The result for zero weights is used only when the evaluator reports that no weight was read,
  // so the zeros never reach a stored text.
  DataExpressionEvaluator plain(reader, true, zero);
  DataExpressionEvaluator given(reader, true, weights);
  std::map<std::string, std::uint32_t> pool;
  for (std::uint32_t i = 0; i < t.strings.size(); ++i) pool.emplace(t.strings[i], i);
  auto literal = [&](const FXString& value) {
    // emplace either finds the text or enters it with the index it is about to get. With 3 strings
    // in the pool a new text gets index 3, and a later equal text gets 3 again without a second
    // copy.
    auto found = pool.emplace(std::string(value.text(), (std::size_t)value.length()), (std::uint32_t)t.strings.size());
    if (found.second) t.strings.push_back(found.first->first);
    return found.first->second;
  };
  std::vector<std::pair<std::uint32_t, std::uint32_t>> weighted;
  for (std::uint32_t i = 0; i < t.texts.size(); ++i) {
    if (isPlain(t.texts[i].expression)) continue;
    bool readsWeights = false;
    const FXString value = plain.evaluated(i, &readsWeights);
    if (readsWeights) {
      ++c.kept;
      // The expression stays in the table; the pair only records which literal it equals for the
      // given weights.
      if (weights) weighted.emplace_back(i, literal(given.evaluated(i, nullptr)));
      continue;
    }
    std::vector<std::uint8_t> e{1, DataBlobFormat::TEXT_LITERAL};
    put32(e, literal(value));
    t.texts[i].expression = e;
    ++c.folded;
  }
  // weighted is filled only when weights were given, so they can be read here. Code that already
  // starts with such a block does not get a second one.
  if (!weighted.empty() && (t.code.empty() || t.code[0] != DataBlobFormat::WEIGHTED)) {
    std::vector<std::uint8_t> code{DataBlobFormat::WEIGHTED};
    for (int j = 0; j < DataBlobFormat::NUM_ATOMIC_WEIGHTS; ++j) put64(code, weights[j]);
    put32(code, (std::uint32_t)weighted.size());
    for (const auto& w : weighted) {
      put32(code, w.first);
      put32(code, w.second);
    }
    c.weighted = (std::uint32_t)weighted.size();
    // The block goes in front of the code: the mark, the weights it holds for, the number of
    // pairs, then each text index with its literal index.
    t.code.insert(t.code.begin(), code.begin(), code.end());
  }
  return write(t);
}
