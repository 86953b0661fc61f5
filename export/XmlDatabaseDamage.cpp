// The checks of a database file beyond XML, made on the tokens of one scan.
// Element names are compared in lower case, as the database's reader has
// always found them (a file of <Material> or <material> opens alike).
#include "export/XmlDatabaseDamage.h"

#include "base/XmlScanner.h"
#include "base/XmlTextEncoding.h"

namespace {

using Token = XmlScanner::Token;

// The elements of each format that hold elements and never text.
const char* const SOLIDWORKS_CONTAINERS[] = {"mstns:materials", "curves", "classification", "material",
                                             "swatchcolor", "physicalproperties", "materialcurve"};
const char* const WORKBENCH_CONTAINERS[] = {"engineeringdata", "materials", "matml_doc", "material",
                                            "bulkdetails", "propertydata", "parametervalue", "metadata",
                                            "parameterdetails", "propertydetails", "units", "unit"};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// How the numbers of a value are written: one alone, a list split at
// commas (none in a blank text), or at blanks (at least one).
enum Layout { ONE, COMMAS, BLANKS };

bool isBlankText(const FXString& text) {
  for (FXint i = 0; i < text.length(); ++i)
    if (!isBlank(text[i])) return false;
  return true;
}

// The items of a list split at commas; 0 for a blank text.
int commaItems(const FXString& text) { return isBlankText(text) ? 0 : text.contains(',') + 1; }

// Whether a value is numbers laid out so; *bad is set to the first item
// that is none.  Blanks around an item do not count.
bool allNumbers(const FXString& value, Layout layout, FXString* bad) {
  if (layout == COMMAS && isBlankText(value)) return true;
  const char* s = value.text();
  const FXint n = value.length();
  int items = 0;
  for (FXint at = 0; at <= n;) {
    FXint end = at;
    if (layout == ONE) end = n;
    else if (layout == COMMAS) while (end < n && s[end] != ',') ++end;
    else while (end < n && !isBlank(s[end])) ++end;
    FXint from = at, to = end;
    while (from < to && isBlank(s[from])) ++from;
    while (to > from && isBlank(s[to - 1])) --to;
    if (from < to || layout != BLANKS) {
      ++items;
      if (!XmlDatabaseDamage::isNumber(s + from, to - from)) {
        *bad = value.mid(from, to - from);
        return false;
      }
    }
    at = end + 1;
  }
  *bad = value;
  return items > 0;
}

// One open element and what its content must be.
struct Frame {
  FXString name;  ///< in lower case
  FXString written;  ///< the name as the file writes it
  FXString format;
  bool container = false;
  bool numbers = false;       ///< a Workbench Data of floats
  bool variableType = false;  ///< a Workbench Qualifier of the variable types of its parameter's values
  FXString text;              ///< of a Data of floats or a Qualifier of variable types
  FXint textBegin = -1;
  // A Workbench ParameterValue: the values of its Data of floats and the
  // variable types its Qualifier gives, one for each (-1 none).
  int values = -1;
  int types = -1;
  FXint valuesAt = -1;
  FXString classification;  ///< SOLIDWORKS: the name of the classification it is in, or its own
  std::vector<XmlDatabaseDamage::Span>* spans = nullptr;  ///< where the element's place is noted
  int span = -1;
};

class Checker {
public:
  Checker(const FXString& text, bool workbench)
      : text(text), workbench(workbench), scanner(text, declaredUtf8(text)) {}

  XmlDatabaseDamage::Report run() {
    Token t;
    while (!report.damaged && scanner.next(&t)) {
      if (t.kind == Token::START) start(t);
      else if (t.kind == Token::END) end(t);
      else characters(t);
    }
    if (!report.damaged && scanner.failed()) {
      const FXint at = scanner.faultAt();
      report.cutShort = at >= text.length() || (frames.size() > 1 && isEndTag(at, frames.front().written));
      damage(at, scanner.what());
    }
    return report;
  }

private:
  // The text is UTF-8 unless its declaration names an encoding that is no
  // UTF (a file read from UTF-16 or UTF-32 is UTF-8 once read).
  static bool declaredUtf8(const FXString& text) { return XmlTextEncoding::declaredIn(text).kind == XmlTextEncoding::UTF8; }

  bool isEndTag(FXint at, const FXString& name) const {
    const FXint after = at + 2 + name.length();
    return text.mid(at, 2 + name.length()) == "</" + name &&
           (after >= text.length() || text[after] == '>' || isBlank(text[after]));
  }

  void damage(FXint offset, const FXString& what) {
    if (report.damaged) return;  // the first one is reported
    report.damaged = true;
    report.what = what;
    XmlScanner::position(text, offset, &report.line, &report.column);
  }

  void notANumber(FXint offset, const FXString& value, const FXString& element) {
    FXString shown = value.length() > 20 ? value.left(20) + "..." : value;
    damage(offset, "the value \"" + shown + "\" of " + XmlScanner::shown(element) + " is no number");
  }

  bool isContainer(const FXString& name) const {
    if (workbench) {
      for (const char* c : WORKBENCH_CONTAINERS)
        if (name == c) return true;
    } else {
      for (const char* c : SOLIDWORKS_CONTAINERS)
        if (name == c) return true;
    }
    return false;
  }

  // A SOLIDWORKS attribute that holds numbers: the value of a property,
  // the points of a curve.
  void checkAttribute(const Token& t, const char* attribute, Layout layout) {
    for (const XmlScanner::Attribute& a : t.attributes) {
      if (a.name != attribute) continue;
      const FXString value = text.mid(a.valueBegin, a.valueEnd - a.valueBegin);
      FXString bad;
      if (!allNumbers(value, layout, &bad)) notANumber(a.valueBegin, bad, t.name);
    }
  }

  void start(const Token& t) {
    const Frame* parent = frames.empty() ? nullptr : &frames.back();
    Frame f;
    f.name = FoxCompat::lowerAscii(t.name);
    f.written = t.name;
    scanner.value(t, "format", &f.format);
    f.container = isContainer(f.name);
    if (workbench) {
      const bool inParameter = parent && parent->name == "parametervalue";
      f.numbers = f.name == "data" && (f.format == "float" || (f.format.empty() && inParameter &&
                                                                 parent->format == "float"));
      FXString qualifier;
      f.variableType = f.name == "qualifier" && inParameter && scanner.value(t, "name", &qualifier) &&
                       qualifier == "Variable Type";
    } else if (parent && parent->name == "physicalproperties") {
      checkAttribute(t, "value", ONE);
    } else if (f.name == "data") {
      checkAttribute(t, "points", BLANKS);
    } else if (f.name == "point" && parent && parent->name == "curves") {
      checkAttribute(t, "x", ONE);
      checkAttribute(t, "y", ONE);
    }
    if (!parent) {
      report.root = t.name;
      report.rootHasVersion = scanner.value(t, "version", &report.rootVersion);
    }
    f.classification = parent ? parent->classification : FXString();
    if (!workbench && f.name == "classification") {
      f.classification = "";
      scanner.value(t, "name", &f.classification);
    }
    placed(t, parent, &f);
    frames.push_back(f);
  }

  // The material open around the element that starts now, or none.
  const Frame* openMaterial() const {
    for (auto f = frames.rbegin(); f != frames.rend(); ++f)
      if (f->name == "material") return &*f;
    return nullptr;
  }

  // A material or Metadata inside a material (in a parent of its own there)
  // would share bytes with it: no splice of the file could keep both.
  void notInAMaterial(const Token& t) {
    const Frame* outer = openMaterial();
    if (!outer) return;
    int line = 0, column = 0;
    XmlScanner::position(text, report.materials[outer->span].begin, &line, &column);
    damage(t.begin, FXStringFormat("a %s inside the %s of line %d", XmlScanner::shown(t.name).text(),
                                   XmlScanner::shown(outer->written).text(), line));
  }

  // A material, Metadata or classification is noted where it lies; a
  // material stands in its format's parent, one Metadata in MatML_Doc,
  // neither inside a material.
  void placed(const Token& t, const Frame* parent, Frame* f) {
    const FXString parentName = parent ? parent->name : FXString();
    if (f->name == "material") {
      f->spans = &report.materials;
      if (workbench && parentName != "matml_doc")
        damage(t.begin, "a " + XmlScanner::shown(t.name) + " outside <MatML_Doc>");
      if (!workbench && parentName != "classification")
        damage(t.begin, "a " + XmlScanner::shown(t.name) + " outside any <classification>");
      notInAMaterial(t);
    } else if (workbench && f->name == "metadata") {
      f->spans = &report.metadata;
      if (!report.metadata.empty()) damage(t.begin, "a second " + XmlScanner::shown(t.name));
      if (parentName != "matml_doc") damage(t.begin, "a " + XmlScanner::shown(t.name) + " outside <MatML_Doc>");
      notInAMaterial(t);
    } else if (!workbench && f->name == "classification") {
      f->spans = &report.classifications;
    }
    if (!f->spans) return;
    f->span = (int)f->spans->size();
    f->spans->push_back({t.begin, 0, f->classification});
  }

  void end(const Token& t) {
    Frame& f = frames.back();
    Frame* parent = frames.size() > 1 ? &frames[frames.size() - 2] : nullptr;
    const FXint at = f.textBegin < 0 ? t.begin : f.textBegin;
    if (f.numbers) {
      FXString bad;
      if (!allNumbers(f.text, COMMAS, &bad)) notANumber(at, bad, f.written);
      if (parent) {
        parent->values = commaItems(f.text);
        parent->valuesAt = at;
      }
    }
    if (f.variableType && parent) parent->types = commaItems(f.text);
    // A list cut and joined to another part of the file rarely keeps its length.
    if (f.values >= 0 && f.types >= 0 && f.values != f.types)
      damage(f.valuesAt, FXStringFormat("%d values in a <Data> whose <Qualifier> gives %d", f.values, f.types));
    if (f.spans) (*f.spans)[f.span].after = t.end;
    frames.pop_back();
    if (frames.empty()) {
      // An empty element's end is its start tag again.
      report.rootEmpty = text.mid(t.begin, 2) != "</";
      report.rootEndAt = report.rootEmpty ? t.end - 2 : t.begin;
    }
  }

  void characters(const Token& t) {
    Frame& f = frames.back();
    if (f.textBegin < 0) f.textBegin = t.begin;
    if (f.numbers || f.variableType) f.text += text.mid(t.begin, t.end - t.begin);
    if (!f.container) return;
    for (FXint i = t.begin; i < t.end; ++i)
      if (!isBlank(text[i])) {
        damage(i, "text where only elements belong, in " + XmlScanner::shown(f.written));
        return;
      }
  }

  const FXString& text;
  bool workbench;
  XmlScanner scanner;
  XmlDatabaseDamage::Report report;
  std::vector<Frame> frames;
};

}  // namespace

XmlDatabaseDamage::Report XmlDatabaseDamage::check(const FXString& text, bool workbench) {
  return Checker(text, workbench).run();
}

bool XmlDatabaseDamage::isNumber(const char* s, FXint n) {
  FXint i = 0;
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  FXint digits = 0;
  while (i < n && isDigit(s[i])) ++i, ++digits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && isDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    FXint exponent = 0;
    while (i < n && isDigit(s[i])) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  return i == n;
}
