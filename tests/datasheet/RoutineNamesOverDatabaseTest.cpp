// The routine name of every data set of the whole database, as the data
// sheet would write it in either name order, is a name in C, C#, Fortran
// and Python (a letter first, then letters, digits and "_", no keyword, at
// most 63 characters) and no other data set's name, Fortran's case blindness
// included: cutting a long name never makes two names one, nor do the labels
// of one material's sets.  Only materials whose own names already give one
// identifier share routine names.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "datasheet/DataSheetNames.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"
#include "support/DataTestSupport.h"

namespace {

// Keywords of the four languages that a name of letters, digits and "_"
// could spell (Fortran has no reserved words, but a routine named like an
// intrinsic statement reads badly).
const std::set<std::string> KEYWORDS = {
    "and", "as", "assert", "async", "auto", "await", "base", "bool", "break", "byte", "case",
    "catch", "char", "checked", "class", "const", "continue", "decimal", "def", "default",
    "delegate", "del", "do", "double", "elif", "else", "enum", "event", "except", "explicit",
    "extern", "false", "finally", "fixed", "float", "for", "foreach", "from", "global", "goto",
    "if", "implicit", "import", "in", "inline", "int", "interface", "internal", "is", "lambda",
    "lock", "long", "namespace", "new", "nonlocal", "not", "null", "object", "operator", "or",
    "out", "override", "params", "pass", "private", "protected", "public", "raise", "readonly",
    "ref", "register", "restrict", "return", "sbyte", "sealed", "short", "signed", "sizeof",
    "stackalloc", "static", "string", "struct", "switch", "this", "throw", "true", "try",
    "typedef", "typeof", "uint", "ulong", "unchecked", "union", "unsafe", "unsigned", "ushort",
    "using", "virtual", "void", "volatile", "while", "with", "yield", "None", "True", "False",
    "main", "math", "end", "program", "subroutine", "function", "call", "result", "error"};

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isNameChar(char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

// Why a name is no routine name of every language; empty when it is one.
std::string problemOf(const std::string& name) {
  if (name.empty()) return "empty";
  if ((int)name.size() > DataSheetNames::MAX_ROUTINE_NAME_LENGTH) return "longer than 63";
  if (!isLetter(name[0])) return "does not start with a letter";
  for (char c : name)
    if (!isNameChar(c)) return "holds a character other than a letter, digit or _";
  if (KEYWORDS.count(name)) return "is a keyword";
  return std::string();
}

std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
  return s;
}

// The part of a routine name that comes from the material's name.
std::string materialPart(const FXString& plainName) {
  return DataSheetNames::getSubFunctionName(plainName, "", 0, false, "", "").text();
}

FXString labelOf(int phase, int orientation, bool phaseHasOrientations) {
  return DataSheetNames::getPhaseOrientLabel(phase, orientation, phaseHasOrientations);
}

}  // namespace

TEST(RoutineNamesOverTheDatabase, EveryNameIsOneOfEachLanguageAndNoOtherSetsName) {
  const MaterialDatabase& db = DataTest::wholeDatabase();
  const auto start = std::chrono::steady_clock::now();
  FXString prefixes[Material::NUM_PROPERTIES];
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p)
    prefixes[p] = DefinePropNames::propName(DefinePropNames::CODE_FUNCTION_PREFIX, p);

  long sets = 0, longNames = 0, twins = 0;
  std::vector<std::string> problems;
  // By name order: the upper-cased name, the material and the data set that has it.
  std::unordered_map<std::string, std::pair<long, std::string>> owners[2];
  std::vector<std::string> clashes;
  std::set<std::string> twinNames;
  for (long i = 0; i <= db.lastDatabaseIndex; ++i) {
    const Material& m = db.materials[(FXint)i];
    const FXString plainName = m.getFullNamePlainText();
    for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
      const Property* property = m.getProperty(p);
      if (!property) continue;
      for (int q = 0; q < Property::MAX_PHASES; ++q) {
        const Phase* phase = property->getPhase(q);
        if (!phase) continue;
        // The data sheet labels a phase's sets by orientation when the
        // phase shows any.
        bool shown = false;
        for (int o = 0; o < Phase::MAX_ORIENTATIONS && !shown; ++o) {
          const Orientation* orientation = phase->getOrientation(o);
          shown = orientation && orientation->getAvailability();
        }
        std::vector<int> orientations;
        if (phase->phaseData) orientations.push_back(-1);
        for (int o = 0; o < Phase::MAX_ORIENTATIONS; ++o) {
          const Orientation* orientation = phase->getOrientation(o);
          if (orientation && orientation->dataSet) orientations.push_back(o);
        }
        for (int o : orientations) {
          ++sets;
          const FXString label = labelOf(q, o, o >= 0 && shown);
          for (int order = 0; order < 2; ++order) {
            const std::string name =
                DataSheetNames::routineName(plainName, prefixes[p], order, label).text();
            const std::string where = std::string(plainName.text()) + " property " +
                                      std::to_string(p) + " phase " + std::to_string(q) +
                                      " orientation " + std::to_string(o);
            const std::string problem = problemOf(name);
            if (!problem.empty() && problems.size() < 20)
              problems.push_back(name + ": " + problem + " (" + where + ")");
            if (order == 0 && name.size() == (size_t)DataSheetNames::MAX_ROUTINE_NAME_LENGTH) ++longNames;
            auto placed = owners[order].emplace(upper(name), std::make_pair(i, where));
            if (placed.second) continue;
            // Two materials whose names differ only in case or in what is no
            // letter or digit ("TiN" and "Tin") are one name to Fortran; any
            // other meeting is a fault of the names.
            const long other = placed.first->second.first;
            if (other != i && upper(materialPart(plainName)) ==
                                  upper(materialPart(db.materials[(FXint)other].getFullNamePlainText()))) {
              ++twins;
              twinNames.insert(std::string(plainName.text()));
            } else if (clashes.size() < 20) {
              clashes.push_back(name + ": " + where + " and " + placed.first->second.second);
            }
          }
        }
      }
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::string twinList;
  for (const std::string& t : twinNames) twinList += " \"" + t + "\"";
  std::printf("%ld data sets, %ld names cut to 63 characters (name first), checked in %.2f s; "
              "%ld names shared by materials whose names give one identifier:%s\n",
              sets, longNames, seconds, twins, twinList.c_str());
  ::testing::Test::RecordProperty("dataSets", (int)sets);
  EXPECT_GE(sets, 229836);
  std::string listed;
  for (const std::string& p : problems) listed += p + "\n";
  EXPECT_TRUE(problems.empty()) << listed;
  listed.clear();
  for (const std::string& c : clashes) listed += c + "\n";
  EXPECT_TRUE(clashes.empty()) << listed;
}

TEST(RoutineNames, LongNamesAreCutAlikeAndKeepTheirLabel) {
  using N = DataSheetNames;
  const FXString longName =
      "A very long name of a glass-fibre filled polyamide grade with a flame retardant, black";
  const FXString a = N::routineName(longName, "tc_", 0, "_0_12");
  EXPECT_EQ(a.length(), N::MAX_ROUTINE_NAME_LENGTH) << a.text();
  EXPECT_STREQ(a.text(), N::routineName(longName, "tc_", 0, "_0_12").text());
  EXPECT_EQ(a.right(5), FXString("_0_12"));
  // Names that differ only past the cut stay apart.
  EXPECT_STRNE(a.text(), N::routineName(longName + " grade 2", "tc_", 0, "_0_12").text());
  // A short name is left whole; one that would start with a digit gets an "a".
  EXPECT_STREQ(N::routineName("Alloy 1, hard", "cte_", 0, "_0").text(), "Alloy_1_hard_cte_0");
  EXPECT_STREQ(N::routineName("(26 to 31) vol % sapphire fiber / Al2O3", "tc_", 0, "_1").text(),
               "a_26_to_31_vol_sapphire_fiber_Al2O3_tc_1");
  EXPECT_STREQ(N::routineName("", "", 1, "_0").text(), "a_0");
}
