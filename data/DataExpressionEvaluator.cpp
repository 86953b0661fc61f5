/*
 * Turns the encoded texts and numbers of a data table into values. A text is a row of parts:
 * literals, named texts and builder calls, whose arguments are again texts or numbers, so
 * evaluateText(), number(), argument() and builderCall() call each other. Each consumes its bytes
 * from the reader in turn, so the order of the reads is the format and must not change. Shared
 * texts and those set by useString() are kept per index. The code after a fail() relies on that
 * call not returning.
 */
#include "data/DataExpressionEvaluator.h"

#include <cstdio>
#include <cstring>

#include "catalog/TempConversion.h"
#include "data/DataBlobFormat.h"
#include "data/TableTextSlots.h"

using namespace DataBlobFormat;

namespace {

// Parts of a text waiting to be appended together: the text grows once for
// all of them instead of once per part.  The parts must stay in place until
// they are appended.
class Pieces {
public:
  // A full list is written out first, so any number of parts keeps its order. Only the pointer is
  // stored.
  void add(FXString& out, const char* text, FXint length) {
    if (count_ == MAX) appendTo(out);
    pieces_[count_++] = {text, length};
  }
  void add(FXString& out, const FXString& text) { add(out, text.text(), text.length()); }
  void appendTo(FXString& out) {
    if (count_ == 0) return;
    FXint total = 0;
    for (int i = 0; i < count_; ++i) total += pieces_[i].length;
    FXint at = out.length();
    // Grown once, then filled: with 3 characters in out and pieces of 4 and 5, the length becomes
    // 12 and the copies go to 3 and 7.
    out.length(at + total);
    for (int i = 0; i < count_; ++i) {
      std::memcpy(&out[at], pieces_[i].text, (size_t)pieces_[i].length);
      at += pieces_[i].length;
    }
    count_ = 0;
  }

private:
  static constexpr int MAX = 16;
  struct Piece {
    const char* text;
    FXint length;
  };
  Piece pieces_[MAX];
  int count_ = 0;
};

}  // namespace

DataExpressionEvaluator::DataExpressionEvaluator(const DataBlobReader& table, bool copyTexts,
                                                 const double* atomicWeights)
    : table_(table), texts_(table.textCount()), evaluated_(table.textCount(), NOT_YET), copyTexts_(copyTexts),
      atomicWeights_(atomicWeights) {
  // Each name is resolved when it is first used: a load reads only the
  // record fields, which name few of them.
  names_.assign(table_.nameCount(), nullptr);
}

// Gives nullptr for an index outside the table, which the callers test; a name that cannot be
// resolved fails here instead.
const DataNameResolver::Resolved* DataExpressionEvaluator::name(std::uint32_t n) const {
  if (n >= names_.size()) return nullptr;
  if (!names_[n]) {
    const DataBlobReader::View view = table_.nameView(n);
    names_[n] = &DataNameResolver::resolveOnce(view.text, (FXint)view.length);
    if (names_[n]->kind == 0) {
      FXString what = "unknown name " + table_.name(n);
      table_.fail(what.text());
    }
  }
  return names_[n];
}

FXString DataExpressionEvaluator::text(DataBlobReader& in) {
  FXString value;
  std::uint32_t index = in.u32();
  // A text set by useString() has to come from the cache, since evaluating its table entry would
  // bring back the original. Others are evaluated without being kept.
  if (table_.textIsShared(index) || given(index)) {
    value = cachedText(index);
  } else {
    DataBlobReader cursor = table_.textCursor(index);
    evaluateText(cursor, value);
  }
  return value;
}

SharedText DataExpressionEvaluator::sharedText(DataBlobReader& in) {
  std::uint32_t index = in.u32();
  if (table_.textIsShared(index) || given(index)) return cachedText(index);
  SharedText lasting;
  // Tried before evaluating, because a text that can be referred to in place needs no string of
  // its own.
  if (lastingText(index, lasting)) return lasting;
  DataBlobReader cursor = table_.textCursor(index);
  FXString value;
  evaluateText(cursor, value);
  return SharedText::adopt(value);
}

// Goes past the cache on purpose: a cached text would not show whether its builders read the
// atomic weights. The flag is cleared first because builders only ever set it.
FXString DataExpressionEvaluator::evaluated(std::uint32_t index, bool* readsAtomicWeights) {
  weightsRead_ = false;
  DataBlobReader cursor = table_.textCursor(index);
  FXString value;
  evaluateText(cursor, value);
  if (readsAtomicWeights) *readsAtomicWeights = weightsRead_;
  return value;
}

// Evaluates at first use; later calls, and texts set by useString(), return the stored value
// without reading the table entry.
const SharedText& DataExpressionEvaluator::cachedText(std::uint32_t index) {
  if (index >= texts_.size()) table_.fail("text index out of range");
  if (evaluated_[index] == NOT_YET) {
    if (!lastingText(index, texts_[index])) {
      DataBlobReader cursor = table_.textCursor(index);
      FXString value;
      evaluateText(cursor, value);
      texts_[index] = SharedText::adopt(value);
    }
    evaluated_[index] = DONE;
  }
  return texts_[index];
}

void DataExpressionEvaluator::useString(std::uint32_t index, std::uint32_t string) {
  if (index >= texts_.size()) table_.fail("text index out of range");
  texts_[index] = tableString(table_.string(string));
  evaluated_[index] = GIVEN;
}

SharedText DataExpressionEvaluator::tableString(const DataBlobReader::View& v) const {
  if (v.length == 0) return SharedText();
  // This text refers to the table's own bytes, which must stay in place as long as it is used.
  if (copyTexts_ || !FoxCompat::StringInPlace::AVAILABLE) return FXString(v.text, (FXint)v.length);
  return SharedText::lasting(TableTextSlots::over(v.text));
}

// Succeeds only for a text of exactly one part that is a literal or a named text. It reads through
// its own cursor, so after false the caller can evaluate the text from its start.
bool DataExpressionEvaluator::lastingText(std::uint32_t index, SharedText& text) const {
  if (copyTexts_ || !FoxCompat::StringInPlace::AVAILABLE) return false;
  DataBlobReader in = table_.textCursor(index);
  if (in.u8() != 1) return false;
  const std::uint8_t tag = in.u8();
  if (tag == TEXT_LITERAL) {
    text = tableString(in.string(in.u32()));
    return true;
  }
  if (tag == NAMED) {
    const std::uint32_t n = in.u32();
    const DataNameResolver::Resolved* r = name(n);
    if (!r || r->kind != 't') in.fail("a named text was expected");
    text = SharedText::lasting(r->text);  // the resolver keeps it to the end
    return true;
  }
  return false;
}

// The arguments are read before the builder is chosen, because pick() selects by them. args must
// arrive empty and must outlive the builder's call.
const DataNameResolver::Builder* DataExpressionEvaluator::builderCall(DataBlobReader& in, std::uint32_t n,
                                                                      DataBuilderArgs& args) {
  if (!name(n)) in.fail("name index out of range");
  args.setAtomicWeights(atomicWeights_);
  std::uint8_t argc = in.u8();
  for (std::uint8_t i = 0; i < argc; ++i) {
    // Must come before argument(), which writes through the result of addTextSlot() and would get
    // nullptr from a full list.
    if (args.full()) in.fail("too many arguments");
    argument(in, args);
  }
  const DataNameResolver::Resolved& r = *names_[n];
  const DataNameResolver::Builder* b = r.kind == 'b' ? DataNameResolver::pick(r, args) : nullptr;
  if (!b) {
    FXString what = "no builder " + table_.name(n) + " for these arguments";
    in.fail(what.text());
  }
  return b;
}

void DataExpressionEvaluator::evaluateText(DataBlobReader& in, FXString& out) {
  std::uint8_t parts = in.u8();
  // Literal and named parts are joined with one allocation; a builder's
  // text is appended as it comes (or taken as it is when it is all).
  Pieces pieces;
  for (std::uint8_t p = 0; p < parts; ++p) {
    std::uint8_t tag = in.u8();
    if (tag == TEXT_LITERAL) {
      DataBlobReader::View v = in.string(in.u32());
      pieces.add(out, v.text, (FXint)v.length);
    } else if (tag == NAMED) {
      std::uint32_t n = in.u32();
      const DataNameResolver::Resolved* r = name(n);
      if (!r || r->kind != 't') in.fail("a named text was expected");
      pieces.add(out, r->text);
    } else if (tag == BUILDER) {
      std::uint32_t n = in.u32();
      // An accessor is encoded like a builder with no arguments. It returns a reference, so its
      // text can wait among the pieces.
      if (name(n) && names_[n]->kind == 'a') {
        if (in.u8() != 0) in.fail("an accessor takes no arguments");
        pieces.add(out, names_[n]->accessor());
        continue;
      }
      DataBuilderArgs args;
      const DataNameResolver::Builder* b = builderCall(in, n, args);
      if (!b->text) in.fail("a builder of texts was expected");
      // What was collected so far has to go out before the builder's text to keep the order; part
      // is local to this block and so cannot wait as a piece.
      pieces.appendTo(out);
      FXString part = b->text(args);
      if (args.readAtomicWeights()) weightsRead_ = true;
      if (out.empty()) out.adopt(part);
      else out += part;
    } else {
      in.fail("unknown part of a text");
    }
  }
  // Writes the parts after the last builder, or all of them when there was none.
  pieces.appendTo(out);
}

// Operators stand before their operands, so one call reads a whole nested expression and leaves
// the reader just behind it.
double DataExpressionEvaluator::number(DataBlobReader& in) {
  std::uint8_t tag = in.u8();
  switch (tag) {
    case NUM_SMALL:
      return (double)in.u16();
    case NUM_VALUE:
      return in.f64();
    case NUM_CELSIUS:
      return TempConversion::convertCtoK(in.f64());
    case NUM_FAHRENHEIT:
      return TempConversion::convertFtoK(in.f64());
    case NAMED: {
      std::uint32_t n = in.u32();
      const DataNameResolver::Resolved* r = name(n);
      if (!r || r->kind != 'n') in.fail("a named number was expected");
      return r->number;
    }
    case BUILDER: {
      DataBuilderArgs args;
      const DataNameResolver::Builder* b = builderCall(in, in.u32(), args);
      if (!b->number) in.fail("a builder of numbers was expected");
      const double value = b->number(args);
      if (args.readAtomicWeights()) weightsRead_ = true;
      return value;
    }
    // The first operand is read in a statement of its own, since C++ does not fix which side of an
    // operator is evaluated first and both advance the reader. For '-' followed by 5 and 3 this
    // gives 2, where the other order would give -2.
    case '+': { double a = number(in); return a + number(in); }
    case '-': { double a = number(in); return a - number(in); }
    case '*': { double a = number(in); return a * number(in); }
    case '/': { double a = number(in); return a / number(in); }
    case NUM_NEGATE:
      return -number(in);
    default:
      in.fail("unknown kind of number");
  }
}

void DataExpressionEvaluator::argument(DataBlobReader& in, DataBuilderArgs& args) {
  std::uint8_t tag = in.u8();
  // The text is built directly in its slot, without a copy. Nested builder calls use their own
  // argument lists, so they do not disturb this one.
  if (tag == ARG_TEXT) evaluateText(in, *args.addTextSlot());
  else if (tag == ARG_NUMBER) args.addNumber(number(in));
  else in.fail("unknown kind of argument");
}
