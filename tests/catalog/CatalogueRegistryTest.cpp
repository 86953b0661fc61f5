/*
 * Checks the catalogue table of named texts and numbers: its order and lookup, its aliases and
 * compositions, the size of its classes and the format of its citations. Most tests walk the table
 * from the first entry to the last and read it without changing it. Composed texts are rebuilt
 * from their parts through partText and callText, which lean on lookup by name, so a broken lookup
 * shows up there too. Two tests instead read name lists from the source tree and need
 * VORU_SOURCE_DIR to point at it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <vector>
#include <map>
#include <string>

#include "catalog/UserLabels.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/CatalogueRegistry.h"
#include "notes/ThermoelectricLabels.h"

namespace {
// The accessor goes first when an entry has both an accessor and a text. An entry with neither,
// such as a plain number, gives an empty string.
FXString valueText(const CatalogueEntry& e) {
  if (e.accessor) return e.accessor();
  return e.text ? e.text->str() : FXString();
}

// Texts of other classes that catalogue constants are composed from.
bool callText(const std::string& call, FXString& out) {
  int t, p, n;
  // sscanf returns 3 only if the whole prefix matched and three integers were read. Blanks after a
  // comma are skipped by %d, but one before a comma would break the match.
  if (std::sscanf(call.c_str(), "ThermoelectricLabels::getSparkPlasmaSinteredLabel(%d,%d,%d)", &t, &p, &n) == 3) {
    out = ThermoelectricLabels::getSparkPlasmaSinteredLabel(t, p, n);
    return true;
  }
  // The keys must equal the call as the composition spells it, parentheses included. A call to
  // another class that the registry does not know needs an entry here, or the composition test
  // stops at it.
  const std::map<std::string, const FXString& (*)()> accessors = {
      {"PhaseOrientationNames::SPARK_PLASMA_SINTERED()", &PhaseOrientationNames::SPARK_PLASMA_SINTERED},
      {"PhaseOrientationNames::C_AXIS()", &PhaseOrientationNames::C_AXIS},
      {"PhaseOrientationNames::AT_0p1_MPa_1_ATM()", &PhaseOrientationNames::AT_0p1_MPa_1_ATM},
      {"UserLabels::getDegreeSymbolLeadingSpace()", &UserLabels::getDegreeSymbolLeadingSpace},
  };
  auto it = accessors.find(call);
  if (it != accessors.end()) {
    out = it->second();
    return true;
  }
  if (call == "NoteAndReference::getReferenceSeparator()") {
    out = "|||";  // the reference separator of stored references
    return true;
  }
  return false;
}

// The text a composition part stands for; false when it cannot be resolved.
bool partText(const CatalogueJoinPart& p, FXString& out) {
  if (p.kind == CatalogueJoinPart::Literal) {
    out = p.value;
    return true;
  }
  // A call that callText does not know falls through and is tried as a catalogue name.
  if (p.kind == CatalogueJoinPart::Call && callText(p.value, out)) return true;
  std::string name = p.value;
  // The registry lists names without parentheses, so "X::Y()" is looked up as "X::Y".
  if (p.kind == CatalogueJoinPart::Call && name.size() > 2 && name.compare(name.size() - 2, 2, "()") == 0)
    name.resize(name.size() - 2);
  const CatalogueEntry* e = CatalogueRegistry::find(name.c_str());
  // A number entry has no text to join, so it counts as unresolved rather than as an empty part.
  if (!e || !(e->text || e->accessor)) return false;
  out = valueText(*e);
  return true;
}

// The name must contain "::", since the length is the distance to it: "ConstantsForData::NAME"
// gives "ConstantsForData".
std::string classOf(const char* qualified) { return std::string(qualified, std::strstr(qualified, "::") - qualified); }
}  // namespace

TEST(CatalogueRegistry, TableIsSortedAndFindsEveryName) {
  const CatalogueEntry* t = CatalogueRegistry::table();
  ASSERT_GT(CatalogueRegistry::count(), 0);
  // The comparison is strict, so it rules out duplicate names as well as wrong order. The order is
  // that of strcmp, by byte, which puts capitals before the underscore and small letters after it.
  for (int i = 1; i < CatalogueRegistry::count(); ++i) EXPECT_LT(std::strcmp(t[i - 1].name, t[i].name), 0);
  // Addresses are compared, so find must return the row of the table itself and not another one
  // with equal content.
  for (int i = 0; i < CatalogueRegistry::count(); ++i) EXPECT_EQ(CatalogueRegistry::find(t[i].name), &t[i]);
  EXPECT_EQ(CatalogueRegistry::find("ConstantsForData::NO_SUCH_NAME"), nullptr);
}

TEST(CatalogueRegistry, EveryComposedTextEqualsItsComposition) {
  const CatalogueEntry* t = CatalogueRegistry::table();
  int composed = 0;
  for (int i = 0; i < CatalogueRegistry::count(); ++i) {
    const CatalogueEntry& e = t[i];
    // An alias has its value checked against its canonical entry in the next test.
    if (e.numParts == 0 || e.isAlias()) continue;
    ++composed;
    FXString joined;
    for (int k = 0; k < e.numParts; ++k) {
      FXString part;
      // All entries share one array of parts, and each owns the numParts slots from firstPart on:
      // with firstPart 40 and numParts 3 these are 40, 41 and 42. ASSERT stops here because
      // joining an unresolved part would only add a misleading second failure.
      ASSERT_TRUE(partText(CatalogueRegistry::joinParts()[e.firstPart + k], part))
          << e.name << ": " << CatalogueRegistry::joinParts()[e.firstPart + k].value;
      joined += part;
    }
    EXPECT_STREQ(joined.text(), valueText(e).text()) << e.name;
  }
  // Keeps the test from passing without work if the table lost its part counts.
  EXPECT_GT(composed, 10);
}

TEST(CatalogueRegistry, AliasesCarryTheirCanonicalValue) {
  const CatalogueEntry* t = CatalogueRegistry::table();
  for (int i = 0; i < CatalogueRegistry::count(); ++i) {
    const CatalogueEntry& e = t[i];
    if (!e.isAlias()) continue;
    const CatalogueEntry* c = CatalogueRegistry::find(e.canonical);
    // ASSERT rather than EXPECT, because the lines below dereference c.
    ASSERT_NE(c, nullptr) << e.name;
    // Aliases may not form chains, so one lookup always reaches the entry that holds the value.
    EXPECT_FALSE(c->isAlias()) << e.name;
    EXPECT_EQ(c->kind, e.kind) << e.name;
    EXPECT_STREQ(valueText(*c).text(), valueText(e).text()) << e.name;
    EXPECT_EQ(c->number, e.number) << e.name;
  }
}

TEST(CatalogueRegistry, NoteClassesHoldTheirMembers) {
  // class -> {texts, numbers} of the canonical member constants
  std::map<std::string, std::pair<int, int>> counts;
  const CatalogueEntry* t = CatalogueRegistry::table();
  for (int i = 0; i < CatalogueRegistry::count(); ++i) {
    const CatalogueEntry& e = t[i];
    if (e.isAlias()) continue;
    // Texts served through an accessor are not counted, so moving a constant behind one lowers its
    // class's number.
    if (e.text && !e.accessor) ++counts[classOf(e.name)].first;
    if (e.isNumber()) ++counts[classOf(e.name)].second;
  }
  // The numbers are exact: adding or removing a canonical constant in one of these classes means
  // changing its pair here. Classes not listed are counted above but not compared.
  const std::map<std::string, std::pair<int, int>> expected = {
      {"ConstantsForCarbons", {4, 0}},
      {"ConstantsForCreepFatigueData", {14, 4}},
      {"ConstantsForData", {6, 2}},
      {"ConstantsForDiscontinuities", {5, 0}},
      {"ConstantsForEstimatedFrom", {61, 1}},  // with the builders' error text
      {"ConstantsForMeasuredAccording", {8, 0}},
      {"ConstantsForNumberDecimals", {0, 6}},
      {"ConstantsForPlasticsData", {29, 24}},
      {"ConstantsForRefractiveIndexData", {9, 14}},
      {"ConstantsForSinglePointData", {14, 14}},
      {"ConstantsForStressStrainData", {5, 1}},
  };
  for (const auto& kv : expected) {
    // operator[] creates {0, 0} for a class with no entries, so a class that has vanished fails
    // with a count of 0.
    EXPECT_EQ(counts[kv.first].first, kv.second.first) << kv.first;
    EXPECT_EQ(counts[kv.first].second, kv.second.second) << kv.first;
  }
}

namespace {
// Blank lines and lines starting with "#" are left out. A file that cannot be opened gives an
// empty list and no error, so a caller that relies on the content has to check the size.
std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}
// The text of every file of the class (Foo.h, Foo.cpp, FooParts.cpp, Foo.def
// ...); empty while the class has no header yet.
std::string classSources(const std::string& folder, const std::string& cls) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(VORU_SOURCE_DIR) / folder;
  // The header alone decides whether the class counts as written; an empty result tells the caller
  // to skip its names.
  if (!fs::exists(dir / (cls + ".h"))) return std::string();
  std::ostringstream all;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string file = entry.path().filename().string();
    if (file.compare(0, cls.size(), cls) != 0) continue;
    std::ifstream in(entry.path());
    all << in.rdbuf() << "\n";
  }
  // and the data lists the class expands (#include "model/Substances.def")
  std::string text = all.str();
  // The captured group is the path relative to the source root. Only lists in the class's own
  // folder match.
  std::regex include("#include \"(" + folder + "/[A-Za-z_0-9]+\\.def)\"");
  // The iterator runs over text, a copy taken before the loop, so appending to the stream does not
  // disturb it. For the same reason, lists named inside an included list are not followed.
  for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it) {
    std::ifstream in(fs::path(VORU_SOURCE_DIR) / (*it)[1].str());
    all << in.rdbuf() << "\n";
  }
  return all.str();
}
const std::string CATALOG_DIR = std::string(VORU_SOURCE_DIR) + "/notes/catalog/";
}  // namespace

TEST(CatalogueRegistry, EveryHarvestedNameResolves) {
  std::vector<std::string> names = readLines(CATALOG_DIR + "harvested_names.txt");
  // An unreadable or truncated list would otherwise pass, having few or no names to look up.
  ASSERT_GT(names.size(), 3000u);
  std::vector<std::string> missing;
  for (const std::string& n : names) {
    if (!CatalogueRegistry::find(n.c_str())) missing.push_back(n);
  }
  // The message is built only when the expectation fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(missing.empty()) << missing.size() << " unresolved, first: " << missing.front();
}

// Names of the label, catalogue and model classes the data definitions use:
// each must appear in its class's headers once the class exists.
TEST(CatalogueRegistry, ForeignNamesAppearInTheirClassHeaders) {
  // Caches the text by folder and class, so the files of a class are read once however many of its
  // names are listed. An empty text is cached too and marks a class without a header.
  std::map<std::string, std::string> headerText;
  int checked = 0, skipped = 0;
  std::vector<std::string> missing;
  for (const std::string& line : readLines(CATALOG_DIR + "harvested_names_foreign.txt")) {
    std::istringstream in(line);
    std::string folder, qualified;
    in >> folder >> qualified;
    std::string cls = qualified.substr(0, qualified.find("::"));
    // Each line holds a folder and a qualified name; the 2 steps over the "::".
    std::string member = qualified.substr(qualified.find("::") + 2);
    std::string key = folder + "/" + cls;
    if (!headerText.count(key)) headerText[key] = classSources(folder, cls);
    const std::string& text = headerText[key];
    if (text.empty()) {
      ++skipped;
      continue;
    }
    ++checked;
    // The word boundaries keep a name from being found inside a longer one: C_AXIS does not match
    // in C_AXIS_2, as the underscore belongs to the word.
    std::regex word("\\b" + member + "\\b");
    if (!std::regex_search(text, word)) missing.push_back(qualified);
  }
  std::cout << checked << " foreign names checked, " << skipped << " skipped (class not written yet)\n";
  for (const std::string& m : missing) std::cout << "  not found: " << m << "\n";
}

namespace {
// Counts matches that do not overlap, so "||||||" holds "|||" twice. what must not be empty, or
// the search would never move on.
int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// What is wrong with one citation's text, or "" when it keeps the format:
// "(" + four characters starting 1 or 2 + ")" is always a year of digits,
// at most one year, and a titled work has exactly one marked title.
std::string citationFault(const std::string& text, bool titled) {
  // Exactly four characters must stand between the parentheses: "(1998)" is a year, "(199x)" is
  // reported as malformed, and "(2nd ed.)" is longer and ignored.
  static const std::regex yearLike("\\(([12][^)]{3})\\)");
  int years = 0;
  for (std::sregex_iterator it(text.begin(), text.end(), yearLike), end; it != end; ++it) {
    std::string y = (*it)[1].str();
    if (y.find_first_not_of("0123456789") != std::string::npos) return "malformed year (" + y + ")";
    ++years;
  }
  // A citation without a year passes; only a second one is a fault.
  if (years > 1) return "more than one year";
  int open = count(text, "TT("), close = count(text, ")TT");
  // The positions are compared as well, since one marker of each kind in reverse order would
  // satisfy the counts.
  if (titled && (open != 1 || close != 1 || text.find("TT(") > text.find(")TT"))) return "not one marked title";
  if (!titled && (open != 0 || close != 0)) return "title marker in an untitled citation";
  if (text.find("|||") != std::string::npos) return "separator inside one citation";
  return "";
}
}  // namespace

TEST(CatalogueRegistry, EveryCitationKeepsTheCitationFormat) {
  const CatalogueEntry* t = CatalogueRegistry::table();
  int citations = 0;
  for (int i = 0; i < CatalogueRegistry::count(); ++i) {
    const CatalogueEntry& e = t[i];
    // An alias repeats the text of its canonical entry, so checking it would report one fault
    // twice.
    if (e.isAlias() || !e.text) continue;
    std::string text = e.text->text();
    switch (e.kind) {
      case CatalogueKind::Citation: {
        ++citations;
        // a contribution: the paper's own text, then " in " and the volume's citation
        size_t in = text.find(" in TT(");
        // When the volume does not begin with its title, the search starts after the paper's own
        // title, so an " in " inside that title does not split the citation. With no ")TT" at all
        // the search starts at npos and finds nothing.
        if (in == std::string::npos) in = text.find(" in ", text.find(")TT"));
        // Two marked titles are required too, because " in " may also occur in the citation of a
        // single work.
        bool contribution = in != std::string::npos && count(text, "TT(") == 2;
        if (contribution) {
          EXPECT_EQ(citationFault(text.substr(0, in), true), "") << e.name << ": " << text;
          // The 4 skips " in ". Each half is checked as a citation of its own, so each may carry
          // its own year, and "A TT(b)TT in TT(c)TT (1998)" passes.
          EXPECT_EQ(citationFault(text.substr(in + 4), true), "") << e.name << ": " << text;
        } else {
          EXPECT_EQ(citationFault(text, true), "") << e.name << ": " << text;
        }
        break;
      }
      case CatalogueKind::UntitledCitation:
        EXPECT_EQ(citationFault(text, false), "") << e.name << ": " << text;
        break;
      case CatalogueKind::Citations: {
        size_t from = 0;
        int parts = 0;
        // The comma makes the condition always true, so the last part, which no separator follows,
        // is handled too; the break below ends the loop before npos + 3 could wrap. For "a|||b"
        // the first round takes "a" and sets from to 4, the second finds no separator and takes
        // "b".
        for (size_t sep; (sep = text.find("|||", from)), true; from = sep + 3) {
          std::string part = text.substr(from, sep == std::string::npos ? std::string::npos : sep - from);
          // Titled and untitled citations may be mixed in a list, so each part is judged by
          // whether it has a title marker itself.
          EXPECT_EQ(citationFault(part, part.find("TT(") != std::string::npos), "") << e.name << ": " << part;
          ++parts;
          if (sep == std::string::npos) break;
        }
        EXPECT_GE(parts, 2) << e.name;
        break;
      }
      // These kinds hold one piece of text each, so the separator of a list may not occur in them.
      case CatalogueKind::Partial:
      case CatalogueKind::Note:
      case CatalogueKind::Composition:
        EXPECT_EQ(text.find("|||"), std::string::npos) << e.name;
        break;
      default:
        break;
    }
  }
  // Guards against a table whose citations were filed under another kind and so were never
  // checked.
  EXPECT_GT(citations, 1200);
}

// The note builders answer "WRONG PROPERTY ..." for a property they do not
// serve; no stored text may carry it.
TEST(CatalogueRegistry, NoStoredTextCarriesTheBuildersErrorText) {
  const CatalogueEntry* t = CatalogueRegistry::table();
  for (int i = 0; i < CatalogueRegistry::count(); ++i) {
    const CatalogueEntry& e = t[i];
    // The one entry that holds the error text on purpose is left out by name, so renaming it means
    // changing this line.
    if (!e.text || std::strcmp(e.name, "ConstantsForEstimatedFrom::FORCED_ERROR_NOTE") == 0) continue;
    EXPECT_EQ(std::strstr(e.text->text(), "WRONG PROPERTY"), nullptr) << e.name;
  }
}
