/*
 * Turns the token list of one data file into a DataClassDef by recursive descent, one statement
 * per line. parse looks at the leading word of a statement and opens the class, a record, a data
 * set or a field; other words go to parseSetField for the open set, until the next record, set or
 * field closes it through finishSet. Texts and numbers have separate grammars, and parseCall picks
 * between them for each argument by the signature of the overload it tries. The methods share the
 * cursor pos_ and the message error_: a null or false result means error_ holds the reason, and
 * parse then stops.
 */
#include "DataStatementParser.h"

#include <cctype>
#include <cstdlib>

#include "base/EquationGrammar.h"

namespace {

// Words that may stand between 'eq' and its text. The default mark "catalogue" is not among them:
// parseSetField gives it by itself to an equation that begins with a qualified name, and refuses
// it as a written word.
const char* const PROVENANCE_MARKS[] = {"quoted", "stated", "derived", "same", "handbook"};

bool isProvenanceMark(const std::string& w) {
  for (const char* m : PROVENANCE_MARKS)
    if (w == m) return true;
  return false;
}

// The unit is kept beside the value and nothing is converted here: plain numbers carry 'K', and
// C(..) and F(..) carry their own letter with the number as written.
DataExprPtr makeNumber(double v, char unit, int line) {
  auto e = std::make_shared<DataExpr>();
  e->kind = DataExpr::NUMBER;
  e->isText = false;
  e->value = v;
  e->unit = unit;
  e->line = line;
  return e;
}

DataExprPtr makeText(const std::string& s, int line) {
  auto e = std::make_shared<DataExpr>();
  e->kind = DataExpr::TEXT_LITERAL;
  e->text = s;
  e->line = line;
  return e;
}

bool isQualified(const std::string& w) { return w.find("::") != std::string::npos; }

// The text builder that prints two numbers hands its format to printf with
// two doubles: the format must hold exactly two floating-point conversions
// ("%%" aside), or printf would read arguments that are not there or of
// another type.
// Whether f is a printf format with exactly `numbers` double conversions.
bool isNumberFormat(const std::string& f, size_t numbers) {
  // Steps through each conversion in printf's order: flags, width, precision, then the letter. For
  // "%.1f/%g" the first '%' skips ".1" and stops on 'f', the second stops on 'g', so the count is
  // 2.
  int conversions = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    if (f[i] != '%') continue;
    // The increment moves past the '%' in either case. On "%%" the loop then steps over the second
    // sign; on a '%' that ends the string i equals the size, and the test before the letter
    // returns false.
    if (++i < f.size() && f[i] == '%') continue;
    while (i < f.size() && std::string("-+ #0").find(f[i]) != std::string::npos) ++i;
    while (i < f.size() && isdigit((unsigned char)f[i])) ++i;
    if (i < f.size() && f[i] == '.')
      for (++i; i < f.size() && isdigit((unsigned char)f[i]);) ++i;
    if (i < f.size() && f[i] == 'l') ++i;  // "%lf" is a double too; "%Lf" is not
    // A '*' width also ends here, as it is neither flag, digit nor allowed letter; printf would
    // take an int argument for it.
    if (i >= f.size() || std::string("eEfFgG").find(f[i]) == std::string::npos) return false;
    ++conversions;
  }
  return conversions == (int)numbers;
}

const char* const TWO_NUMBER_BUILDER = "FXString::value";

}  // namespace

// Looking past the end yields the last token again, so callers may look ahead without a bounds
// check. This needs a token list that is not empty and ends with END_OF_FILE, which is what stops
// the loop in parse.
const DataToken& DataStatementParser::peek(size_t ahead) const {
  size_t i = pos_ + ahead;
  return i < t_.size() ? t_[i] : t_.back();
}

// The cursor stays on the last token once it gets there. The reference returned points into the
// token list, not to the cursor, so it stays valid while parsing goes on.
const DataToken& DataStatementParser::next() {
  const DataToken& tok = peek();
  if (pos_ < t_.size() - 1) ++pos_;
  return tok;
}

bool DataStatementParser::atLineEnd() const {
  return peek().kind == DataToken::END_OF_LINE || peek().kind == DataToken::END_OF_FILE;
}

// Keeps the first message only, since later ones tend to follow from it, and gives the line of the
// token now under the cursor. It returns false so that callers can write "return fail(...)"; those
// that return an expression add their own nullptr.
bool DataStatementParser::fail(const std::string& what) {
  if (error_.empty()) error_ = "line " + std::to_string(peek().line) + ": " + what;
  return false;
}

bool DataStatementParser::expectLineEnd() {
  if (!atLineEnd()) return fail("unexpected '" + peek().text + "'");
  // END_OF_FILE is left in place, so a last line without a line break is accepted and parse still
  // sees the end.
  if (peek().kind == DataToken::END_OF_LINE) next();
  return true;
}

// ---- texts ----------------------------------------------------------------

DataExprPtr DataStatementParser::parseText() {
  int line = peek().line;
  DataExprPtr first = parseTextPart();
  if (!first) return nullptr;
  // A single part is returned as it is, without a CONCAT around it. Later checks depend on that:
  // finishSet counts terms only in a TEXT_LITERAL, and parseCall wants its format to be one.
  if (!peek().isPunct('+')) return first;
  auto cat = std::make_shared<DataExpr>();
  cat->kind = DataExpr::CONCAT;
  cat->line = line;
  cat->args.push_back(first);
  while (peek().isPunct('+')) {
    next();
    DataExprPtr part = parseTextPart();
    if (!part) return nullptr;
    cat->args.push_back(part);
    // Tested after the part is added, so 250 parts pass and the 251st fails. Brackets start a text
    // of their own with its own count.
    if (cat->args.size() > 250) { fail("a text of more than 250 parts"); return nullptr; }
  }
  return cat;
}

// Reads one operand of '+': a string, a bracketed text, or a qualified name with or without
// arguments. It never consumes a '+' outside brackets, which lets 'raw' use it for items separated
// by blanks.
DataExprPtr DataStatementParser::parseTextPart() {
  const DataToken& tok = peek();
  if (tok.kind == DataToken::STRING) {
    next();
    return makeText(tok.text, tok.line);
  }
  if (tok.isPunct('(')) {
    next();
    DataExprPtr inner = parseText();
    if (!inner) return nullptr;
    if (!peek().isPunct(')')) { fail("')' expected"); return nullptr; }
    next();
    return inner;
  }
  if (tok.kind == DataToken::WORD && isQualified(tok.text)) {
    std::string name = tok.text;
    int line = tok.line;
    next();
    if (peek().isPunct('(') || peek().isPunct('[')) return parseCall(name, true, line);
    char kind = names_.namedKind(name);
    if (kind == 'n') { fail(name + " is a number, a text is needed here"); return nullptr; }
    // In lenient mode an unknown name passes and becomes a NAMED node like a known one. Otherwise
    // a name that exists only as a builder gets a message of its own, since the likely slip is a
    // missing pair of brackets.
    if (kind == 0 && !names_.lenient()) {
      if (names_.builders(name)) { fail(name + " is a builder: write " + name + "()"); return nullptr; }
      fail("unknown name " + name);
      return nullptr;
    }
    auto e = std::make_shared<DataExpr>();
    e->kind = DataExpr::NAMED;
    e->text = name;
    e->line = line;
    return e;
  }
  if (tok.kind == DataToken::WORD && tok.text[0] == '$') {
    fail("unbound parameter " + tok.text);
    return nullptr;
  }
  fail("a text is needed here, not '" + tok.text + "'");
  return nullptr;
}

// A call "Name(args)" or an element "Name[index]" of a named list.
DataExprPtr DataStatementParser::parseCall(const std::string& name, bool wantText, int line) {
  std::string key = name;
  bool indexed = peek().isPunct('[');
  // Lists are kept in the builder table under the name with "[]" added, so A::B[2] looks up
  // "A::B[]" with one argument and cannot be confused with a call A::B(2).
  if (indexed) key += "[]";
  next();  // ( or [
  const std::vector<DataNameTable::Builder>* overloads = names_.builders(key);
  if (!overloads) { fail("unknown builder " + key); return nullptr; }
  // Arguments are parsed by the types of the first overload whose length
  // matches the number of arguments found; count them first.
  size_t depth = 0, count = 0, i = pos_;
  bool any = false;
  for (;; ++i) {
    const DataToken& tk = i < t_.size() ? t_[i] : t_.back();
    if (tk.kind == DataToken::END_OF_FILE) break;
    if (tk.isPunct('(') || tk.isPunct('[')) ++depth;
    if (tk.isPunct(')') || tk.isPunct(']')) {
      if (depth == 0) break;
      --depth;
    }
    // Only commas outside inner brackets separate the arguments of this call. In A::f(x, A::g(y,
    // z)) the comma between y and z is met at depth 1 and skipped, which leaves one comma and so
    // two arguments.
    if (depth == 0 && tk.isPunct(',')) ++count;
    // Tells "Name()" with no arguments from "Name(x)": both have no comma, but only the second has
    // a token before the closing bracket.
    any = true;
  }
  if (any) ++count;
  // Overloads of the same length differ in their argument types: try each
  // until one parses.
  const size_t start = pos_;
  // Stays null when no overload has the right length and result type, which calls for another
  // message than arguments that failed to parse.
  const DataNameTable::Builder* tried = nullptr;
  for (const DataNameTable::Builder& b : *overloads) {
    if (b.signature.size() != count || b.returnsText != wantText) continue;
    tried = &b;
    // Each attempt starts again at the first argument with no error left over. Since fail keeps
    // the first message and parse takes a message in error_ as failure, the error of a rejected
    // overload would otherwise spoil a later one that fits. When all of them fail, the last one
    // tried supplies the message.
    pos_ = start;
    error_.clear();
    auto call = std::make_shared<DataExpr>();
    call->kind = DataExpr::CALL;
    call->text = key;
    call->isText = wantText;
    call->line = line;
    bool ok = true;
    for (size_t a = 0; a < count && ok; ++a) {
      if (a > 0) {
        ok = peek().isPunct(',');
        if (!ok) { fail("',' expected"); break; }
        next();
      }
      DataExprPtr arg = b.signature[a] == 's' ? parseText() : parseNumber();
      ok = arg != nullptr;
      if (ok) call->args.push_back(arg);
    }
    if (ok && (peek().isPunct(')') || peek().isPunct(']'))) {
      // A format and two numbers (a binary mixture name) or three (a
      // ternary one).
      if (key == TWO_NUMBER_BUILDER && (call->args[0]->kind != DataExpr::TEXT_LITERAL ||
                                        !isNumberFormat(call->args[0]->text, call->args.size() - 1))) {
        fail(key + " needs a literal format with exactly " + (call->args.size() == 4 ? "three" : "two") +
             " number conversions (%g, %.1f, ...)");
        return nullptr;
      }
      next();
      return call;
    }
  }
  if (!tried) {
    fail("no form of " + key + " takes " + std::to_string(count) + " argument(s) and returns a " +
         (wantText ? "text" : "number"));
    return nullptr;
  }
  // Reached without a message when the arguments parsed but something else follows them: A::f(1 2)
  // holds no comma, counts as one argument, and stops at the 2.
  if (error_.empty()) fail("')' expected");
  return nullptr;
}

// ---- numbers --------------------------------------------------------------

// Left-associative binary operators of one precedence level.
DataExprPtr DataStatementParser::parseBinary(DataExprPtr (DataStatementParser::*operand)(), char op1, char op2) {
  // The operand method gives the next tighter level, so parseNumber over parseProduct over
  // parseUnary makes '*' and '/' bind before '+' and '-'.
  DataExprPtr left = (this->*operand)();
  while (left && (peek().isPunct(op1) || peek().isPunct(op2))) {
    char op = next().text[0];
    DataExprPtr right = (this->*operand)();
    if (!right) return nullptr;
    auto e = std::make_shared<DataExpr>();
    e->kind = DataExpr::BINARY;
    e->isText = false;
    e->op = op;
    e->args = {left, right};
    // The tree so far becomes the left operand of the next operator, so 10 - 4 - 3 is built as (10
    // - 4) - 3, which is 3; grouping to the right would give 9.
    left = e;
  }
  return left;
}

DataExprPtr DataStatementParser::parseNumber() { return parseBinary(&DataStatementParser::parseProduct, '+', '-'); }

DataExprPtr DataStatementParser::parseProduct() { return parseBinary(&DataStatementParser::parseUnary, '*', '/'); }

// A minus directly before a number is folded into the literal, so -5 stays a NUMBER that checks on
// literal values can read. Before anything else it becomes a NEGATE node. That makes -C(5) the
// negation of a value with unit C, while C(-5) is the value -5 with that unit.
DataExprPtr DataStatementParser::parseUnary() {
  if (peek().isPunct('-')) {
    int line = next().line;
    if (peek().kind == DataToken::NUMBER) {
      const DataToken& tok = next();
      return makeNumber(-std::strtod(tok.text.c_str(), nullptr), 'K', line);
    }
    DataExprPtr inner = parseUnary();
    if (!inner) return nullptr;
    auto e = std::make_shared<DataExpr>();
    e->kind = DataExpr::NEGATE;
    e->isText = false;
    e->args = {inner};
    return e;
  }
  return parsePrimaryNumber();
}

DataExprPtr DataStatementParser::parsePrimaryNumber() {
  const DataToken& tok = peek();
  if (tok.kind == DataToken::NUMBER) {
    next();
    return makeNumber(std::strtod(tok.text.c_str(), nullptr), 'K', tok.line);
  }
  if (tok.isPunct('(')) {
    next();
    DataExprPtr inner = parseNumber();
    if (!inner) return nullptr;
    if (!peek().isPunct(')')) { fail("')' expected"); return nullptr; }
    next();
    return inner;
  }
  // The bracket is part of the test, so a bare C or F falls through to the property names below.
  // Inside the brackets only a literal number with an optional minus is taken, no expression.
  if (tok.kind == DataToken::WORD && (tok.text == "C" || tok.text == "F") && peek(1).isPunct('(')) {
    char unit = tok.text[0];
    int line = tok.line;
    next();
    next();
    double sign = 1;
    if (peek().isPunct('-')) { next(); sign = -1; }
    if (peek().kind != DataToken::NUMBER) { fail("a number is needed in C() and F()"); return nullptr; }
    double v = sign * std::strtod(next().text.c_str(), nullptr);
    if (!peek().isPunct(')')) { fail("')' expected"); return nullptr; }
    next();
    return makeNumber(v, unit, line);
  }
  if (tok.kind == DataToken::WORD && isQualified(tok.text)) {
    std::string name = tok.text;
    int line = tok.line;
    next();
    if (peek().isPunct('(') || peek().isPunct('[')) return parseCall(name, false, line);
    char kind = names_.namedKind(name);
    if (kind == 't') { fail(name + " is a text, a number is needed here"); return nullptr; }
    if (kind == 0 && !names_.lenient()) { fail("unknown name " + name); return nullptr; }
    auto e = std::make_shared<DataExpr>();
    e->kind = DataExpr::NAMED;
    e->isText = false;
    e->text = name;
    e->line = line;
    return e;
  }
  if (tok.kind == DataToken::WORD && names_.propertyId(tok.text) >= 0) {
    next();  // a property identifier stands for its id
    return makeNumber(names_.propertyId(tok.text), 'K', tok.line);
  }
  fail("a number is needed here, not '" + tok.text + "'");
  return nullptr;
}

// One item of a blank-separated list: a number, C(..), F(..), a named
// number or call, or a bracketed expression.
DataExprPtr DataStatementParser::parseNumberItem() {
  // In a list a minus before a number is its sign, not a subtraction: "0 -5 10" gives the three
  // items 0, -5 and 10, where parseNumber would join the first two. A difference therefore has to
  // be written in brackets, as (a - b).
  if (peek().isPunct('-') && peek(1).kind == DataToken::NUMBER) {
    int line = next().line;
    return makeNumber(-std::strtod(next().text.c_str(), nullptr), 'K', line);
  }
  return parsePrimaryNumber();
}

// Reads items to the end of the line and replaces what out held. The bounds are inclusive, and the
// count is checked only after the whole line is read, so the message can give the number found.
bool DataStatementParser::parseNumberList(std::vector<DataExprPtr>& out, size_t minCount,
                                          size_t maxCount) {
  out.clear();
  while (!atLineEnd()) {
    DataExprPtr e = parseNumberItem();
    if (!e) return false;
    out.push_back(e);
  }
  if (out.size() < minCount || out.size() > maxCount)
    return fail("expected " + std::to_string(minCount) +
                (maxCount != minCount ? " to " + std::to_string(maxCount) : std::string()) +
                " numbers, found " + std::to_string(out.size()));
  return expectLineEnd();
}

DataExprPtr DataStatementParser::parseProperty() {
  const DataToken& tok = peek();
  if (tok.kind == DataToken::WORD && !isQualified(tok.text)) {
    int id = names_.propertyId(tok.text);
    if (id < 0) { fail("unknown property " + tok.text); return nullptr; }
    next();
    return makeNumber(id, 'K', tok.line);
  }
  DataExprPtr e = parseNumberItem();
  // Only a literal can be checked here; a named number or a call has no value yet and passes. The
  // range is tested before the cast, which keeps the cast within int, and the last comparison
  // refuses fractions such as 3.5.
  if (e && e->kind == DataExpr::NUMBER && (e->value < 0 || e->value > 51 || e->value != (int)e->value)) {
    fail("property id outside 0 to 51");
    return nullptr;
  }
  return e;
}

DataExprPtr DataStatementParser::parseFit() {
  const DataToken& tok = peek();
  // An unqualified word must be a known fit name. Numbers and qualified names go through
  // parseNumberItem, where a literal has to be a whole number from 0 to 9.
  if (tok.kind == DataToken::WORD && !isQualified(tok.text)) {
    int fit = names_.fitType(tok.text);
    if (fit < 0) { fail("unknown fit type " + tok.text); return nullptr; }
    next();
    return makeNumber(fit, 'K', tok.line);
  }
  DataExprPtr e = parseNumberItem();
  if (e && e->kind == DataExpr::NUMBER && (e->value < 0 || e->value > 9 || e->value != (int)e->value)) {
    fail("fit type outside 0 to 9");
    return nullptr;
  }
  return e;
}

// ---- data sets ------------------------------------------------------------

bool DataStatementParser::parseSetHeader(DataSetDef& set, bool single) {
  set.single = single;
  set.line = peek().line;
  if (!(set.property = parseProperty())) return false;
  if (!(set.phase = parseNumberItem())) return false;
  if (!(set.phaseLabel = parseText())) return false;
  // The orientation is optional, but it comes with its label: once anything follows the phase
  // label, both must parse. finishSet later uses the presence of orientation to decide which
  // metadata a set may carry.
  if (!atLineEnd()) {
    if (!(set.orientation = parseNumberItem())) return false;
    if (!(set.orientationLabel = parseText())) return false;
  }
  return expectLineEnd();
}

bool DataStatementParser::parseSetField(DataSetDef& set, const std::string& key) {
  // The value is parsed before once is called, so a null here already has its message. An empty
  // slot marks a statement not yet seen, which is how a repeated one is found.
  auto once = [&](DataExprPtr& slot, DataExprPtr value) {
    if (!value) return false;
    if (slot) return fail("'" + key + "' given twice");
    slot = value;
    return expectLineEnd();
  };
  if (key == "note") return once(set.note, parseText());
  if (key == "ref") return once(set.reference, parseText());
  if (key == "composition") return once(set.composition, parseText());
  if (key == "version") return once(set.version, parseText());
  if (key == "refT") return once(set.refT, parseNumber());
  if (key == "value") return once(set.value, parseNumber());
  if (key == "extra") return once(set.extra1, parseNumber());
  if (key == "extra2") return once(set.extra2, parseNumber());
  if (key == "kt") return once(set.kt, parseNumber());
  if (key == "fit") return once(set.fit, parseFit());
  if (key == "x") {
    if (!set.breakpoints.empty()) return fail("'x' given twice");
    // Up to 21 breakpoints, because n segments have n + 1 limits and finishSet allows at most 20
    // segments.
    return parseNumberList(set.breakpoints, 2, 21);
  }
  if (key == "fatigue") return parseNumberList(set.fatigue, 1, 3);
  if (key == "stressStrain") return parseNumberList(set.stressStrain, 2, 2);
  if (key == "lmp") return parseNumberList(set.lmp, 4, 4);
  if (key == "raw") {
    while (!atLineEnd()) {
      // parseTextPart rather than parseText, as the points are separated by blanks; a point joined
      // with '+' needs brackets.
      DataExprPtr p = parseTextPart();
      if (!p) return false;
      set.raw.push_back(p);
    }
    if (set.raw.empty()) return fail("'raw' needs at least one point");
    return expectLineEnd();
  }
  if (key == "check") {
    if (peek().is(DataToken::WORD, "step")) set.allowStep = true;
    else if (peek().is(DataToken::WORD, "free")) set.noRelation = true;
    else return fail("write: check step, or check free");
    next();
    return expectLineEnd();
  }
  if (key == "eq") {
    std::string mark = "catalogue";
    if (peek().kind == DataToken::WORD && isProvenanceMark(peek().text)) {
      mark = next().text;
    } else if (!(peek().kind == DataToken::WORD && isQualified(peek().text))) {
      return fail("an equation text needs its origin: quoted, stated, derived, same or handbook");
    }
    DataExprPtr e = parseText();
    if (!e) return false;
    set.equations.push_back(e);
    // equations and provenance grow together, so entry k of one belongs to entry k of the other.
    set.provenance.push_back(mark);
    return expectLineEnd();
  }
  return fail("unknown statement '" + key + "'");
}

// Checks the rules that span several statements, which may come in any order and so can be judged
// only when the set is complete. By then the cursor has moved on to a later statement, so messages
// are built with the line of the set header instead of through fail.
bool DataStatementParser::finishSet(DataSetDef& set) {
  int line = set.line;
  auto at = [line](const std::string& what) { return "line " + std::to_string(line) + ": " + what; };
  if (set.single) {
    if (!set.value) { error_ = at("a single value needs 'value'"); return false; }
    if (set.fit || !set.breakpoints.empty() || !set.equations.empty())
      { error_ = at("a single value takes no fit, x or eq"); return false; }
    if (set.extra2 || set.kt || !set.fatigue.empty() || !set.stressStrain.empty() || !set.lmp.empty() || !set.raw.empty())
      { error_ = at("a single value takes only 'extra' of the optional numbers"); return false; }
  } else {
    if (set.value) { error_ = at("'value' belongs to single values"); return false; }
    if (!set.fit) { error_ = at("a curve needs 'fit'"); return false; }
    if (set.equations.empty()) { error_ = at("a curve needs at least one 'eq'"); return false; }
    if (set.equations.size() > 20) { error_ = at("more than 20 segments"); return false; }
    // Segment k runs between breakpoints k and k + 1, so 3 equations need 4 breakpoints.
    if (set.breakpoints.size() != set.equations.size() + 1)
      { error_ = at(std::to_string(set.equations.size()) + " segments need " +
                    std::to_string(set.equations.size() + 1) + " breakpoints, found " +
                    std::to_string(set.breakpoints.size())); return false; }
    int kinds = (!set.fatigue.empty()) + (!set.stressStrain.empty()) + (!set.lmp.empty()) + (!set.raw.empty());
    if (kinds > 1) { error_ = at("fatigue, stressStrain, lmp and raw exclude each other"); return false; }
    if (kinds > 0 && !set.orientation) { error_ = at("metadata belongs to orientation-level sets"); return false; }
    if (!set.fatigue.empty() && (set.extra1 || set.extra2 || set.kt))
      { error_ = at("fatigue metadata gives the extra values itself"); return false; }
    if (!set.stressStrain.empty() && (set.extra1 || set.extra2 || set.kt))
      { error_ = at("stress-strain metadata gives the extra values itself"); return false; }
    if (!set.orientation && set.kt) { error_ = at("'kt' belongs to orientation-level sets"); return false; }
    // Terms can be counted only if both the fit and the equation are literals; a set whose fit is
    // a named number skips the check, and so does each equation that is built or named.
    if (set.fit->kind == DataExpr::NUMBER) {
      int fit = (int)set.fit->value;
      for (size_t k = 0; k < set.equations.size(); ++k) {
        const DataExprPtr& e = set.equations[k];
        if (e->kind != DataExpr::TEXT_LITERAL) continue;
        int terms = EquationGrammar::countTerms(e->text, fit);
        bool bad = fit == 4 ? (terms < 4 || terms > 5) : terms > 7;
        if (bad) {
          // Reports the line of the equation itself, which is of more use here than that of the
          // header.
          error_ = "line " + std::to_string(e->line) + ": segment " + std::to_string(k) + " has " +
                   std::to_string(terms) + (fit == 4 ? " numbers; a heat-capacity text has 4 (5 for specific heat)"
                                                     : " terms; the equation reader takes at most 7");
          return false;
        }
      }
    }
  }
  return true;
}

// ---- statements -----------------------------------------------------------

bool DataStatementParser::parse(DataClassDef& out, std::string& error) {
  DataRecordDef* record = nullptr;
  DataSetDef* set = nullptr;
  bool haveClass = false;
  // Must run before anything is added to records or steps. set points into the steps vector of the
  // current record, and growing that vector may move its elements; closing the set drops the
  // pointer first.
  auto closeSet = [&]() {
    if (set && !finishSet(*set)) return false;
    set = nullptr;
    return true;
  };
  while (peek().kind != DataToken::END_OF_FILE) {
    if (peek().kind == DataToken::END_OF_LINE) { next(); continue; }
    const DataToken& head = next();
    if (head.kind != DataToken::WORD) { fail("a statement must start with a word"); break; }
    const std::string key = head.text;
    if (key == "class") {
      if (haveClass) { fail("second 'class' statement"); break; }
      if (peek().kind != DataToken::WORD) { fail("class name expected"); break; }
      out.name = next().text;
      if (peek().is(DataToken::WORD, "weights")) { next(); out.takesAtomicWeights = true; }
      haveClass = true;
      if (!expectLineEnd()) break;
      continue;
    }
    if (!haveClass) { fail("the file must begin with 'class'"); break; }
    if (key == "record") {
      if (!closeSet()) break;
      out.records.emplace_back();
      // Adding a record may move the earlier ones, so the pointer is taken anew from the back each
      // time.
      record = &out.records.back();
      record->line = head.line;
      if (!expectLineEnd()) break;
      continue;
    }
    if (key == "curve" || key == "single") {
      if (!closeSet()) break;
      if (!record) { fail("data set before the first 'record'"); break; }
      record->steps.emplace_back();
      record->steps.back().isField = false;
      set = &record->steps.back().set;
      if (!parseSetHeader(*set, key == "single")) break;
      continue;
    }
    // Fields are looked up after the structural words and before the statements of a set, so a
    // field name wins over a set statement spelled the same. A field also closes the open set: a
    // 'note' after it is refused as outside a data set.
    int field = names_.fieldIndex(key);
    if (field >= 0) {
      if (!closeSet()) break;
      if (!record) { fail("'" + key + "' before the first 'record'"); break; }
      DataStep step;
      step.field.field = field;
      step.field.line = head.line;
      const std::string& sig = names_.fieldSignature(field);
      bool ok = true;
      for (size_t a = 0; a < sig.size() && ok; ++a) {
        // Arguments follow one another with blanks, not commas, so numbers are read as list items
        // and a minus before a number is its sign.
        DataExprPtr arg = sig[a] == 's' ? parseText() : parseNumberItem();
        ok = arg != nullptr;
        if (ok) step.field.args.push_back(arg);
      }
      if (!ok || !expectLineEnd()) break;
      record->steps.push_back(step);
      continue;
    }
    if (!set) { fail("'" + key + "' outside a data set"); break; }
    if (!parseSetField(*set, key)) break;
  }
  // The last set has no following statement to close it. After an error it is skipped, since
  // finishSet assigns error_ directly and its complaint about a half-read set would replace the
  // real cause.
  if (error_.empty()) closeSet();
  if (error_.empty() && !haveClass) error_ = "no 'class' statement";
  // Always assigned, so a success clears what the caller's string held. After a failure out may be
  // partly filled.
  error = error_;
  return error_.empty();
}
