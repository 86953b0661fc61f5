// catgen: writes the note and reference catalogue classes from their data
// files (notes/catalog/<Class>.txt), plus a registry of every constant and a
// plain list of all qualified names for other build tools.
//
//   catgen <output dir> <handwritten header dirs> <data file>...
//
// The header dirs are separated by ':', the notes folder first.  For a class whose header is written
// by hand (<dir>/<Class>.h exists in one of them) the constants go into <out>/notes/<Class>Constants.h as the struct
// <Class>Constants, which the hand-written class derives from; otherwise the
// whole class is written to <out>/notes/<Class>.h.  The registry source is
// <out>/notes/CatalogueRegistryTable.cpp and the names list
// <out>/notes/catalogue_names.txt.
//
// Data file format, one entry per line ('#' starts a comment line):
//   class <Name>                      first entry of every file
//   <kind> <NAME> "<text>"            kinds: cite untitled cites partial note
//                                     compo eqn link text accessor
//   double|int <NAME> <number>
//   char <NAME> '<c>'
//   alias <NAME> <TARGET>             TARGET: NAME or Class::NAME
//   function <NAME> | type <NAME>     members written by hand
// Indented lines refine the entry above them:
//   join <part> <part>...             how the text is composed: "literal",
//                                     NAME, Class::NAME, Class::NAME() or
//                                     Class::fn(args); the text must equal it
//   origin supplied                   wording written for this catalogue
// Texts use C escapes \" and \\ only.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One piece of a join. The order of the enumerators matters: registrySource() uses kind as an
// index into its table of names, so the two must be changed together.
struct Part {
  enum Kind { Literal, Name, Call } kind;
  std::string value;  // literal text, qualified name or call expression
};

// One line of a data file with its indented refinements. The kind decides which fields are filled:
// text for the kinds in isText(), number for double, int and char, target for alias. number keeps
// the spelling of the data file, a char's quotes included, so it reaches the generated code
// without rounding.
struct Entry {
  std::string cls, name, kind, text, number, target;
  bool supplied = false;
  std::vector<Part> join;
  std::string file;
  int line = 0;
  std::string qualified() const { return cls + "::" + name; }
  bool isText() const {
    static const std::set<std::string> kinds = {"cite", "untitled", "cites", "partial", "note",
                                                "compo", "eqn", "link", "text", "accessor"};
    return kinds.count(kind) != 0;
  }
  bool isNumber() const { return kind == "double" || kind == "int" || kind == "char"; }
};

struct ClassData {
  std::string name, file;
  bool handwritten = false;
  bool handwrittenInNotes = false;  // the hand-written header is notes/<Class>.h
  std::vector<Entry> entries;
};

// Raised by fail(), which reports and carries on so that one run can show several mistakes. main()
// writes nothing unless this is still 0.
int errors = 0;

// Classes written by hand outside the notes folder.  The registry refers to
// their generated constants only, so it never depends on a higher layer.
std::set<std::string> handwrittenClasses;

// The C++ name by which the registry reaches a constant. For a class A with its header outside the
// notes folder, X becomes AConstants::X; otherwise it stays A::X. The set is filled while main()
// reads the files, so call this only after that.
std::string storageName(const Entry& e) {
  return handwrittenClasses.count(e.cls) ? e.cls + "Constants::" + e.name : e.qualified();
}

void fail(const std::string& file, int line, const std::string& what) {
  std::cerr << file << ":" << line << ": " << what << "\n";
  ++errors;
}

bool isIdentChar(char c) {
  // The colon is included so that Class::NAME is read as one word.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == ':';
}

// Reads a quoted literal starting at s[i] == '"'; returns false when unterminated.
bool readQuoted(const std::string& s, size_t& i, std::string& out) {
  // i must be on the opening quote, which is skipped unseen; on success it ends just past the
  // closing one. A backslash is dropped and the next character taken as it stands, so an escaped
  // quote does not end the text.
  out.clear();
  for (++i; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\\' && i + 1 < s.size()) {
      out += s[++i];
    } else if (c == '"') {
      ++i;
      return true;
    } else {
      out += c;
    }
  }
  return false;
}

void skipBlanks(const std::string& s, size_t& i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
}

std::string readWord(const std::string& s, size_t& i) {
  size_t start = i;
  while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
  return s.substr(start, i - start);
}

bool parseJoin(const std::string& s, size_t i, std::vector<Part>& parts) {
  // Parts are added to those already there, so a second join line under an entry continues the
  // first. A call runs to the first ')' and is kept whole, as in A::f(1).
  while (true) {
    skipBlanks(s, i);
    if (i >= s.size()) return !parts.empty();
    if (s[i] == '"') {
      std::string lit;
      if (!readQuoted(s, i, lit)) return false;
      parts.push_back({Part::Literal, lit});
      continue;
    }
    size_t start = i;
    while (i < s.size() && isIdentChar(s[i])) ++i;
    if (i == start) return false;
    if (i < s.size() && s[i] == '(') {
      size_t close = s.find(')', i);
      if (close == std::string::npos) return false;
      parts.push_back({Part::Call, s.substr(start, close + 1 - start)});
      i = close + 1;
    } else {
      parts.push_back({Part::Name, s.substr(start, i - start)});
    }
  }
}

// Gives false only for a file that cannot be opened. Mistakes in a line go to fail() and reading
// goes on, so true does not mean that the file was correct. A 'class' line sets the class of the
// entries after it, and an indented line changes the entry added last.
bool readFile(const std::string& path, ClassData& cd) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << path << ": cannot open\n";
    return false;
  }
  cd.file = path;
  std::string line;
  int no = 0;
  while (std::getline(in, line)) {
    ++no;
    // getline() leaves the \r of a Windows line end, which would otherwise become part of the last
    // word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t i = 0;
    skipBlanks(line, i);
    // Comes before the test for indentation, so indented comments and lines of blanks are not
    // taken for refinements.
    if (i >= line.size() || line[i] == '#') continue;
    bool indented = i > 0;
    std::string kw = readWord(line, i);
    skipBlanks(line, i);
    if (indented) {
      if (cd.entries.empty()) {
        fail(path, no, "refinement before any entry");
      } else if (kw == "join") {
        if (!parseJoin(line, i, cd.entries.back().join)) fail(path, no, "bad join");
      } else if (kw == "origin") {
        std::string what = readWord(line, i);
        if (what != "supplied") fail(path, no, "unknown origin '" + what + "'");
        cd.entries.back().supplied = true;
      } else {
        fail(path, no, "unknown refinement '" + kw + "'");
      }
      continue;
    }
    if (kw == "class") {
      cd.name = readWord(line, i);
      continue;
    }
    if (cd.name.empty()) {
      fail(path, no, "entry before 'class'");
      continue;
    }
    Entry e;
    e.cls = cd.name;
    e.kind = kw;
    e.file = path;
    e.line = no;
    e.name = readWord(line, i);
    skipBlanks(line, i);
    if (e.name.empty()) {
      fail(path, no, "missing name");
      continue;
    }
    if (e.isText()) {
      // The quote is tested first because readQuoted() skips the character at i without looking at
      // it.
      if (i >= line.size() || line[i] != '"' || !readQuoted(line, i, e.text)) {
        fail(path, no, "missing or unterminated text");
        continue;
      }
    } else if (kw == "double" || kw == "int") {
      e.number = readWord(line, i);
      char* end = nullptr;
      std::strtod(e.number.c_str(), &end);
      // strtod() stops at the first character it cannot use: for 1.5x, end points at the x and the
      // number is refused. An empty word leaves end at the terminator and needs its own test.
      if (e.number.empty() || *end != '\0') fail(path, no, "bad number");
    } else if (kw == "char") {
      e.number = readWord(line, i);
      // Exactly quote, character, quote. A blank cannot be given this way, since readWord() ends
      // the word there.
      if (e.number.size() != 3 || e.number[0] != '\'' || e.number[2] != '\'') fail(path, no, "bad char");
    } else if (kw == "alias") {
      e.target = readWord(line, i);
      // In class A the target X is stored as A::X, the form of the keys in byName.
      if (e.target.find("::") == std::string::npos) e.target = cd.name + "::" + e.target;
    } else if (kw != "function" && kw != "type") {
      fail(path, no, "unknown kind '" + kw + "'");
      continue;
    }
    cd.entries.push_back(e);
  }
  if (cd.name.empty()) fail(path, 0, "no class line");
  return true;
}

// The reverse of readQuoted(): quotes and backslashes get their escapes back, so the compiler sees
// the same text that was read.
std::string cLiteral(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '?') {
      out += "\\?";  // never a trigraph
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Entries by qualified name. The pointers lead into the entry vectors held by main(), which must
// not grow or shrink once this is filled. The map is ordered by name, so the tables made from it
// do not depend on the order of the data files.
std::map<std::string, const Entry*> byName;

// Follows aliases to the entry that defines the value.
const Entry* canonical(const Entry* e) {
  // Entries already visited. If A is an alias of B and B of A, the walk meets A again and gives
  // null instead of looping; an unknown target gives null as well.
  std::set<const Entry*> seen;
  while (e && e->kind == "alias") {
    if (!seen.insert(e).second) return nullptr;
    auto it = byName.find(e->target);
    e = it == byName.end() ? nullptr : it->second;
  }
  return e;
}

// The text a join part stands for, when the generator can know it.
bool partText(const Part& p, const std::string& cls, std::string& out) {
  // A name without a class is looked up in cls, the class of the joining entry. A call has a known
  // text only if its parentheses are empty and it leads to an accessor; Class::fn(args) gives
  // false.
  if (p.kind == Part::Literal) {
    out = p.value;
    return true;
  }
  std::string name = p.value;
  if (p.kind == Part::Call) {
    if (name.size() < 2 || name.compare(name.size() - 2, 2, "()") != 0) return false;
    name = name.substr(0, name.size() - 2);
  }
  if (name.find("::") == std::string::npos) name = cls + "::" + name;
  auto it = byName.find(name);
  if (it == byName.end()) return false;
  const Entry* c = canonical(it->second);
  if (!c || !c->isText()) return false;
  if (p.kind == Part::Call && c->kind != "accessor") return false;
  out = c->text;
  return true;
}

void checkJoins() {
  for (auto& kv : byName) {
    const Entry& e = *kv.second;
    if (e.join.empty()) continue;
    std::string joined;
    bool known = true;
    for (const Part& p : e.join) {
      std::string t;
      if (!partText(p, e.cls, t)) {
        // A call whose text cannot be known is allowed and only switches off the comparison for
        // this entry; a name that leads to no text is a mistake.
        if (p.kind != Part::Call) fail(e.file, e.line, "join part '" + p.value + "' is not a catalogue text");
        known = false;
        break;
      }
      joined += t;
    }
    if (known && joined != e.text) fail(e.file, e.line, "text differs from its join:\n  " + joined);
  }
}

bool writeIfChanged(const std::string& path, const std::string& content) {
  // Leaving an identical file alone keeps its time stamp, so a build need not recompile what
  // includes it. The folder has to exist already, since opening a stream does not create one.
  std::ifstream in(path, std::ios::binary);
  if (in) {
    std::ostringstream old;
    old << in.rdbuf();
    if (old.str() == content) return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  return bool(out);
}

// An alias gets a constant of its own with the target's value copied in, so its header needs no
// include of the target's class. Accessors, functions and types give no line.
std::string constantLine(const Entry& e) {
  const Entry* c = canonical(&e);
  if (!c) return "";
  std::string comment = e.kind == "alias" ? "  // same as " + c->qualified() : "";
  if (c->kind == "accessor" || c->kind == "function" || c->kind == "type") return "";
  if (c->isText()) return "  static constexpr TextConstant " + e.name + "{" + cLiteral(c->text) + "};" + comment + "\n";
  std::string type = c->kind == "char" ? "char" : c->kind;
  return "  static constexpr " + type + " " + e.name + " = " + c->number + ";" + comment + "\n";
}

std::string classHeader(const ClassData& cd) {
  std::ostringstream o;
  std::string shown = cd.file;
  // Keeps the path only from notes/catalog/ on, so the header comes out the same wherever the
  // source tree lies and writeIfChanged() can leave it alone.
  size_t at = shown.rfind("notes/catalog/");
  if (at != std::string::npos) shown = shown.substr(at);
  o << "// Generated by catgen from " << shown << "; edit the data file instead.\n";
  o << "#pragma once\n\n#include \"base/TextConstant.h\"\n\n";
  if (cd.handwritten) {
    o << "// The constants of " << cd.name << " (the hand-written " << cd.name << " derives from this).\n";
    o << "struct " << cd.name << "Constants {\n";
  } else {
    o << "class " << cd.name << " {\npublic:\n  " << cd.name << "() {}\n  ~" << cd.name << "() {}\n\n";
  }
  for (const Entry& e : cd.entries) o << constantLine(e);
  o << "};\n";
  return o.str();
}

std::string kindEnum(const std::string& k) {
  static const std::map<std::string, std::string> m = {
      {"cite", "Citation"},   {"untitled", "UntitledCitation"}, {"cites", "Citations"},
      {"partial", "Partial"}, {"note", "Note"},                 {"compo", "Composition"},
      {"eqn", "Equation"},    {"link", "Link"},                 {"text", "Text"},
      {"accessor", "Accessor"}, {"double", "Double"},           {"int", "Int"},
      {"char", "Char"},       {"function", "Function"},         {"type", "Type"}};
  // at() throws for a kind that is not in the table, and alias is not in it, so callers pass the
  // kind of the canonical entry.
  return "CatalogueKind::" + m.at(k);
}

std::string registrySource(const std::vector<ClassData>& classes) {
  std::ostringstream o;
  o << "// Generated by catgen; edit the data files under notes/catalog instead.\n";
  o << "#include \"notes/CatalogueRegistry.h\"\n\n";
  for (const ClassData& cd : classes)
    o << "#include \"notes/" << cd.name << (cd.handwritten && !cd.handwrittenInNotes ? "Constants" : "") << ".h\"\n";
  o << "\nnamespace {\n";
  int n = 0;
  // Number of the accessorText constant by canonical name, so that aliases of one accessor share a
  // single constant.
  std::map<std::string, int> accessorIndex;
  for (auto& kv : byName) {
    const Entry* c = canonical(kv.second);
    if (c && c->kind == "accessor" && !accessorIndex.count(c->qualified())) {
      accessorIndex[c->qualified()] = n;
      o << "constexpr TextConstant accessorText" << n++ << "{" << cLiteral(c->text) << "};\n";
    }
  }
  // The dummy at index 0 keeps the array from being empty when nothing is joined, and real ranges
  // start at 1. Two joins of 3 and 2 parts get {1, 3} and {4, 2}; {0, 0} means no join.
  o << "\nconstexpr CatalogueJoinPart parts[] = {\n  {CatalogueJoinPart::Literal, \"\"},\n";
  std::map<std::string, std::pair<int, int>> partRange;
  int next = 1;
  for (auto& kv : byName) {
    const Entry& e = *kv.second;
    if (e.join.empty()) continue;
    partRange[e.qualified()] = {next, int(e.join.size())};
    for (const Part& p : e.join) {
      std::string value = p.value;
      if (p.kind != Part::Literal && value.find("::") == std::string::npos) value = e.cls + "::" + value;
      static const char* kinds[] = {"Literal", "Name", "Call"};
      o << "  {CatalogueJoinPart::" << kinds[p.kind] << ", " << cLiteral(value) << "},\n";
      ++next;
    }
  }
  o << "};\n\nconstexpr CatalogueEntry entries[] = {\n";
  for (auto& kv : byName) {
    const Entry& e = *kv.second;
    const Entry* c = canonical(&e);
    // Functions and types keep these defaults. c is used without a null test here and in
    // namesList(), because main() stops earlier if an alias does not resolve.
    std::string text = "nullptr", number = "0.0", accessor = "nullptr";
    if (c->kind == "accessor") {
      text = "&accessorText" + std::to_string(accessorIndex[c->qualified()]);
      accessor = "&" + c->qualified();
    } else if (c->isText()) {
      text = "&" + storageName(e);
    } else if (c->isNumber()) {
      number = "double(" + storageName(e) + ")";
    }
    // An alias shows the join of its target, which fits the rule in main() that it may not have
    // one of its own.
    auto range = partRange.count(c->qualified()) ? partRange[c->qualified()] : std::make_pair(0, 0);
    o << "  {" << cLiteral(e.qualified()) << ", " << kindEnum(c->kind) << ", " << text << ", " << number << ", "
      << accessor << ", " << cLiteral(c->qualified()) << ", " << (c->supplied ? "true" : "false") << ", "
      << range.first << ", " << range.second << "},\n";
  }
  o << "};\n}  // namespace\n\n";
  o << "const CatalogueEntry* CatalogueRegistry::table() { return entries; }\n";
  o << "int CatalogueRegistry::count() { return int(sizeof(entries) / sizeof(entries[0])); }\n";
  o << "const CatalogueJoinPart* CatalogueRegistry::joinParts() { return parts; }\n";
  return o.str();
}

std::string namesList() {
  std::ostringstream o;
  o << "# qualified name<TAB>kind<TAB>canonical name (generated by catgen)\n";
  for (auto& kv : byName) {
    const Entry* c = canonical(kv.second);
    o << kv.first << "\t" << c->kind << "\t" << c->qualified() << "\n";
  }
  return o.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: catgen <output dir> <handwritten header dirs> <data file>...\n";
    return 2;
  }
  std::string out = std::string(argv[1]) + "/notes";
  std::vector<std::string> handDirs;
  {
    std::stringstream dirs(argv[2]);
    for (std::string d; std::getline(dirs, d, ':');) handDirs.push_back(d);
  }
  std::vector<ClassData> classes;
  for (int a = 3; a < argc; ++a) {
    ClassData cd;
    if (!readFile(argv[a], cd)) return 1;
    for (size_t d = 0; d < handDirs.size() && !cd.handwritten; ++d) {
      // Opening the header is the test that it exists. The search ends at the first folder that
      // has it, and only the first folder given counts as the notes folder.
      cd.handwritten = bool(std::ifstream(handDirs[d] + "/" + cd.name + ".h"));
      cd.handwrittenInNotes = cd.handwritten && d == 0;
    }
    if (cd.handwritten && !cd.handwrittenInNotes) handwrittenClasses.insert(cd.name);
    classes.push_back(cd);
  }
  // Gives the includes of the registry an order that does not depend on the command line.
  std::sort(classes.begin(), classes.end(), [](const ClassData& a, const ClassData& b) { return a.name < b.name; });
  for (const ClassData& cd : classes) {
    for (const Entry& e : cd.entries) {
      if (!byName.emplace(e.qualified(), &e).second) fail(e.file, e.line, "duplicate name " + e.qualified());
    }
  }
  // Runs once all classes are in byName, so an alias may point into a file given later.
  for (auto& kv : byName) {
    const Entry* c = canonical(kv.second);
    if (!c) fail(kv.second->file, kv.second->line, "alias does not resolve: " + kv.second->target);
    if (kv.second->kind == "alias" && !kv.second->join.empty())
      fail(kv.second->file, kv.second->line, "an alias has no join of its own");
  }
  if (errors) return 1;
  checkJoins();
  if (errors) return 1;
  bool ok = true;
  for (const ClassData& cd : classes) {
    std::string file = out + "/" + cd.name + (cd.handwritten ? "Constants.h" : ".h");
    // The write stands before && so that one failure does not keep the remaining files from being
    // tried.
    ok = writeIfChanged(file, classHeader(cd)) && ok;
  }
  ok = writeIfChanged(out + "/CatalogueRegistryTable.cpp", registrySource(classes)) && ok;
  ok = writeIfChanged(out + "/catalogue_names.txt", namesList()) && ok;
  if (!ok) std::cerr << "catgen: cannot write into " << out << "\n";
  return ok ? 0 : 1;
}
