/*
 * Checks the catalogue table for agreement with itself. Each entry must be found by its name, a
 * text composed of parts must equal those parts joined, and an alias must carry the value of the
 * entry it points to. The last test counts the members of the note classes against fixed numbers.
 * The helpers resolve an entry or a part to its text, and they rely on CatalogueRegistry::find(),
 * which the first test checks.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "notes/CatalogueRegistry.h"

namespace {
// An accessor takes precedence over a stored text. An entry with neither, such as a plain number,
// gives an empty string.
FXString valueText(const CatalogueEntry& e) {
  if (e.accessor) return e.accessor();
  return e.text ? e.text->str() : FXString();
}

// The text a composition part stands for; false when it cannot be resolved.
bool partText(const CatalogueJoinPart& p, FXString& out) {
  if (p.kind == CatalogueJoinPart::Literal) {
    out = p.value;
    return true;
  }
  // Any part that is not a literal names another catalogue entry. A Call part may be written with
  // "()", which is cut off before the lookup: "X::f()" is looked up as "X::f". The size check
  // keeps size() - 2 from wrapping round on a very short name.
  std::string name = p.value;
  if (p.kind == CatalogueJoinPart::Call && name.size() > 2 && name.compare(name.size() - 2, 2, "()") == 0)
    name.resize(name.size() - 2);
  const CatalogueEntry* e = CatalogueRegistry::find(name.c_str());
  if (!e || !(e->text || e->accessor)) return false;
  out = valueText(*e);
  return true;
}

// Takes the characters before the first "::", so "ConstantsForData::NAME" gives
// "ConstantsForData". The name must contain "::".
std::string classOf(const char* qualified) { return std::string(qualified, std::strstr(qualified, "::") - qualified); }
}  // namespace

TEST(CatalogueRegistry, TableIsSortedAndFindsEveryName) {
  const CatalogueEntry* t = CatalogueRegistry::table();
  ASSERT_GT(CatalogueRegistry::count(), 0);
  // Strictly less, so the order also rules out duplicate names. The order is that of strcmp, byte
  // by byte.
  for (int i = 1; i < CatalogueRegistry::count(); ++i) EXPECT_LT(std::strcmp(t[i - 1].name, t[i].name), 0);
  // The pointers must match: find() returns the entry inside the table, not a copy.
  for (int i = 0; i < CatalogueRegistry::count(); ++i) EXPECT_EQ(CatalogueRegistry::find(t[i].name), &t[i]);
  EXPECT_EQ(CatalogueRegistry::find("ConstantsForData::NO_SUCH_NAME"), nullptr);
}

TEST(CatalogueRegistry, EveryComposedTextEqualsItsComposition) {
  const CatalogueEntry* t = CatalogueRegistry::table();
  int composed = 0;
  for (int i = 0; i < CatalogueRegistry::count(); ++i) {
    const CatalogueEntry& e = t[i];
    if (e.numParts == 0 || e.isAlias()) continue;
    ++composed;
    FXString joined;
    for (int k = 0; k < e.numParts; ++k) {
      FXString part;
      // All entries share one array of parts; an entry owns the run of numParts elements that
      // starts at firstPart. A part that cannot be resolved ends the test, since the joined text
      // would be meaningless.
      ASSERT_TRUE(partText(CatalogueRegistry::joinParts()[e.firstPart + k], part)) << e.name;
      joined += part;
    }
    EXPECT_STREQ(joined.text(), valueText(e).text()) << e.name;
  }
  // Keeps the test from passing because the loop skipped nearly everything.
  EXPECT_GT(composed, 10);
}

TEST(CatalogueRegistry, AliasesCarryTheirCanonicalValue) {
  const CatalogueEntry* t = CatalogueRegistry::table();
  for (int i = 0; i < CatalogueRegistry::count(); ++i) {
    const CatalogueEntry& e = t[i];
    if (!e.isAlias()) continue;
    const CatalogueEntry* c = CatalogueRegistry::find(e.canonical);
    ASSERT_NE(c, nullptr) << e.name;
    // An alias must lead to its canonical entry in one step, so nobody has to follow a chain of
    // aliases.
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
    // Texts reached through an accessor are left out of the count.
    if (e.text && !e.accessor) ++counts[classOf(e.name)].first;
    if (e.isNumber()) ++counts[classOf(e.name)].second;
  }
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
  // Only the classes listed here are compared. A class absent from the table reads as {0, 0}
  // through operator[] and fails, because each expected pair has a count above zero. Adding or
  // removing a constant in one of these classes means changing its numbers above.
  for (const auto& kv : expected) {
    EXPECT_EQ(counts[kv.first].first, kv.second.first) << kv.first;
    EXPECT_EQ(counts[kv.first].second, kv.second.second) << kv.first;
  }
}
