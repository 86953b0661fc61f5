/*
 * Turns one class definition into a byte blob: a header, pools of strings, names and texts, then
 * the code of its records. The writers append to code_, and the pools fill as a side effect while
 * records are encoded. The code therefore refers to strings, names and texts by index, and the
 * pools can be written out once the last record is done. Names are themselves indices into the
 * string pool.
 */
#include "DataBlobEncoder.h"

#include <cmath>
#include <cstring>

#include "data/DataBlobFormat.h"

using namespace DataBlobFormat;

// Low byte first, whatever the host's byte order: 0x1234 is written as 34 12.
void DataBlobEncoder::u16(std::uint16_t v) {
  u8(v & 0xff);
  u8(v >> 8);
}

void DataBlobEncoder::u32(std::uint32_t v) {
  for (int i = 0; i < 4; ++i) u8((v >> (8 * i)) & 0xff);
}

void DataBlobEncoder::f64(double v) {
  // Copies the bit pattern, so the value survives exactly, including the sign of zero.
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  for (int i = 0; i < 8; ++i) u8((bits >> (8 * i)) & 0xff);
}

// Returns the index of an equal string already pooled, else appends it. Indices follow first use
// and stay fixed until encode() clears the pools.
std::uint32_t DataBlobEncoder::stringIndex(const std::string& s) {
  auto it = stringIds_.find(s);
  if (it != stringIds_.end()) return it->second;
  std::uint32_t id = (std::uint32_t)strings_.size();
  strings_.push_back(s);
  stringIds_[s] = id;
  return id;
}

std::uint32_t DataBlobEncoder::nameIndex(const std::string& s) {
  auto it = nameIds_.find(s);
  if (it != nameIds_.end()) return it->second;
  std::uint32_t id = (std::uint32_t)names_.size();
  names_.push_back(stringIndex(s));
  nameIds_[s] = id;
  return id;
}

void DataBlobEncoder::textPart(const DataExprPtr& e) {
  switch (e->kind) {
    case DataExpr::TEXT_LITERAL:
      u8(TEXT_LITERAL);
      u32(stringIndex(e->text));
      break;
    case DataExpr::NAMED:
      u8(NAMED);
      u32(nameIndex(e->text));
      break;
    case DataExpr::CALL:
      call(e);
      break;
    default:
      break;  // the parser only builds the kinds above as text parts
  }
}

void DataBlobEncoder::text(const DataExprPtr& e) {
  // Each distinct text is stored once; the code refers to it by index, and
  // the loader evaluates it once per class.
  std::vector<std::uint8_t> saved;
  // The writers append to code_, so the code so far is set aside while the text is encoded into an
  // empty buffer, then put back before the index is written.
  saved.swap(code_);
  textInline(e);
  std::vector<std::uint8_t> expr;
  expr.swap(code_);
  code_.swap(saved);
  // Texts are compared by their encoded bytes. That works because equal strings and names get
  // equal indices within a class.
  auto it = textIds_.find(expr);
  std::uint32_t id;
  if (it != textIds_.end()) {
    id = it->second;
  } else {
    id = (std::uint32_t)texts_.size();
    texts_.push_back(expr);
    textUses_.push_back(0);
    textIds_[expr] = id;
  }
  ++textUses_[id];
  u32(id);
}

void DataBlobEncoder::textInline(const DataExprPtr& e) {
  if (!e) {
    u8(0);  // empty text
    return;
  }
  if (e->kind == DataExpr::CONCAT) {
    // Nested concatenations (from brackets) are flattened.
    std::vector<DataExprPtr> parts;
    // The stack holds parts in reverse, so the next one in reading order is at the back: a + (b +
    // c) comes out as a, b, c.
    std::vector<DataExprPtr> todo(e->args.rbegin(), e->args.rend());
    while (!todo.empty()) {
      DataExprPtr p = todo.back();
      todo.pop_back();
      if (p->kind == DataExpr::CONCAT) todo.insert(todo.end(), p->args.rbegin(), p->args.rend());
      else parts.push_back(p);
    }
    u8((std::uint8_t)parts.size());
    for (const DataExprPtr& p : parts) textPart(p);
    return;
  }
  u8(1);
  textPart(e);
}

void DataBlobEncoder::number(const DataExprPtr& e) {
  switch (e->kind) {
    case DataExpr::NUMBER:
      // Whole values from 0 to 65535 in K take a tag and two bytes instead of a tag and eight. The
      // range test must precede the int cast, which is undefined for values that do not fit.
      // Negative zero passes the comparisons, so signbit sends it to the full form.
      if (e->unit == 'K' && e->value >= 0 && e->value <= 65535 && e->value == (double)(int)e->value &&
          !std::signbit(e->value)) {
        u8(NUM_SMALL);
        u16((std::uint16_t)e->value);
        break;
      }
      u8(e->unit == 'C' ? NUM_CELSIUS : e->unit == 'F' ? NUM_FAHRENHEIT : NUM_VALUE);
      f64(e->value);
      break;
    case DataExpr::NAMED:
      u8(NAMED);
      u32(nameIndex(e->text));
      break;
    case DataExpr::CALL:
      call(e);
      break;
    case DataExpr::BINARY:
      // Prefix order: the operator code serves as the tag, followed by the left and right
      // operands.
      u8((std::uint8_t)e->op);
      number(e->args[0]);
      number(e->args[1]);
      break;
    case DataExpr::NEGATE:
      u8(NUM_NEGATE);
      number(e->args[0]);
      break;
    default:
      break;
  }
}

// Serves both text parts and numbers. The argument count and a tag before each argument let a
// reader step through them without knowing the builder.
void DataBlobEncoder::call(const DataExprPtr& e) {
  u8(BUILDER);
  u32(nameIndex(e->text));
  u8((std::uint8_t)e->args.size());
  for (const DataExprPtr& a : e->args) argument(a);
}

void DataBlobEncoder::argument(const DataExprPtr& e) {
  if (e->isText) {
    u8(ARG_TEXT);
    // Written in place, not through text(), so an argument gets no pool entry or use count of its
    // own.
    textInline(e);
  } else {
    u8(ARG_NUMBER);
    number(e);
  }
}

void DataBlobEncoder::dataSet(const DataSetDef& s) {
  // The flags go out ahead of the fields, telling a reader which optional ones follow. A new
  // optional field needs its flag here and its write below under the same condition.
  std::uint32_t flags = 0;
  if (s.orientation) flags |= HAS_ORIENTATION;
  if (s.composition) flags |= HAS_COMPOSITION;
  if (s.extra1) flags |= HAS_EXTRA1;
  if (s.extra2) flags |= HAS_EXTRA2;
  if (s.kt) flags |= HAS_KT;
  if (!s.fatigue.empty()) flags |= HAS_FATIGUE;
  if (!s.stressStrain.empty()) flags |= HAS_STRESS_STRAIN;
  if (!s.lmp.empty()) flags |= HAS_LMP;
  if (!s.raw.empty()) flags |= HAS_RAW;
  if (s.allowStep) flags |= CHECK_ALLOW_STEP;
  if (s.noRelation) flags |= CHECK_NO_RELATION;
  // Applies to curves whose marks are all "quoted" or "catalogue"; one other mark clears it. A
  // curve without marks keeps it.
  bool quoted = !s.single;
  for (const std::string& mark : s.provenance) quoted = quoted && (mark == "quoted" || mark == "catalogue");
  if (quoted) flags |= CHECK_QUOTED;
  u8(s.single ? SINGLE : CURVE);
  u32(flags);
  number(s.property);
  number(s.phase);
  text(s.phaseLabel);
  if (s.orientation) {
    number(s.orientation);
    text(s.orientationLabel);
  }
  text(s.note);
  text(s.reference);
  if (s.composition) text(s.composition);
  auto zero = std::make_shared<DataExpr>();
  zero->kind = DataExpr::NUMBER;
  zero->isText = false;
  if (s.single) {
    number(s.value);
    if (s.extra1) number(s.extra1);
  } else {
    number(s.refT ? s.refT : zero);
    number(s.fit);
    // This count covers the equations; the breakpoints are written without one of their own.
    u8((std::uint8_t)s.equations.size());
    for (const DataExprPtr& x : s.breakpoints) number(x);
    for (const DataExprPtr& q : s.equations) text(q);
    if (s.extra1) number(s.extra1);
    if (s.extra2) number(s.extra2);
    if (s.kt) number(s.kt);
    if (!s.fatigue.empty()) {
      // R ratio; e-N strain rate and Kt default to "not given" and 1.
      auto unknown = std::make_shared<DataExpr>(*zero);
      unknown->value = 1e10;
      auto one = std::make_shared<DataExpr>(*zero);
      one->value = 1.0;
      // Three numbers are written however many are given: a lone ratio of 0.1 becomes 0.1, 1e10,
      // 1.
      number(s.fatigue[0]);
      number(s.fatigue.size() > 1 ? s.fatigue[1] : unknown);
      number(s.fatigue.size() > 2 ? s.fatigue[2] : one);
    }
    for (const DataExprPtr& v : s.stressStrain) number(v);
    for (const DataExprPtr& v : s.lmp) number(v);
    if (!s.raw.empty()) {
      u32((std::uint32_t)s.raw.size());
      for (const DataExprPtr& p : s.raw) text(p);
    }
  }
  if (s.version) {
    text(s.version);
  } else {
    auto def = std::make_shared<DataExpr>();
    def->kind = DataExpr::NAMED;
    def->text = "PhaseOrientationNames::DEFAULT_VERSION_HISTORY";
    text(def);
  }
}

std::vector<std::uint8_t> DataBlobEncoder::encode(const DataClassDef& def) {
  // Indices are valid within one blob only, so each class starts with empty pools.
  code_.clear();
  strings_.clear();
  stringIds_.clear();
  names_.clear();
  nameIds_.clear();
  texts_.clear();
  textUses_.clear();
  textIds_.clear();
  for (const DataRecordDef& r : def.records) {
    u8(RECORD);
    for (const DataStep& step : r.steps) {
      if (step.isField) {
        u8(FIELD);
        u16((std::uint16_t)step.field.field);
        // Arguments carry no tag or count here, so their number and types must follow from the
        // field code.
        for (const DataExprPtr& a : step.field.args) {
          if (a->isText) text(a);
          else number(a);
        }
      } else {
        dataSet(step.set);
      }
    }
  }
  u8(END);
  std::vector<std::uint8_t> code;
  // Encoding the records first is what filled the pools. Their code is moved aside so that the
  // header and pools can go in front of it.
  code.swap(code_);
  // Header and pools, then the code.
  u32(MAGIC);
  u32((std::uint32_t)strings_.size());
  for (const std::string& s : strings_) {
    // The length leaves out the closing zero byte: "ab" is stored as 2, a, b, 0, with the 2 in
    // four bytes.
    u32((std::uint32_t)s.size());
    code_.insert(code_.end(), s.begin(), s.end());
    u8(0);
  }
  u32((std::uint32_t)names_.size());
  for (std::uint32_t n : names_) u32(n);
  u32((std::uint32_t)texts_.size());
  for (size_t i = 0; i < texts_.size(); ++i) {
    u32((std::uint32_t)texts_[i].size());
    u8(textUses_[i] > 1 ? 1 : 0);  // shared: evaluated once and copied
    code_.insert(code_.end(), texts_[i].begin(), texts_[i].end());
  }
  code_.insert(code_.end(), code.begin(), code.end());
  std::vector<std::uint8_t> out;
  out.swap(code_);
  return out;
}
