// Filling the material array in the load order, with small fake families.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "loader/DatabaseLoader.h"
#include "loader/SetUpTabsAndListboxes.h"
#include "catalog/ListBoxIDs.h"
#include "model/Elements.h"
#include "model/Material.h"
#include "base/UnicodeXmlHTMLSpecialChars.h"

namespace {

// ---- fake data-definition classes ----

void put(FXArray<Material>& m, long* index, const char* name, long uid, double mw = 0.0) {
  // Reports the failure and returns without writing or advancing the index, so a loader that
  // reserves too little gives a failed test and not a write outside the array.
  if (*index >= m.no()) {
    ADD_FAILURE() << "fake class would write past the array";
    return;
  }
  Material& e = m[(FXint)*index];
  e.setFullName(name);
  e.setUniqueID(uid);
  e.setMolecularWeight(mw);
  // The counter belongs to the loader and runs on from class to class; the next class writes where
  // this one stopped.
  ++*index;
}

void elementsLow(FXArray<Material>& m, long* index, const double*) {
  // The sixth element gets the unique ID -1 to show that its weight is still taken over. Weights
  // are 1.0 + j, so that element weighs 6.0.
  for (int j = 0; j < 60; ++j) put(m, index, "Element", j == 5 ? -1 : j + 1, 1.0 + j);
}
void elementsHigh(FXArray<Material>& m, long* index, const double*) {
  // Carries on at 60, so the two classes together give all 103 elements.
  for (int j = 60; j < Elements::NUM_ELEMENTS; ++j) put(m, index, "Element", j + 1, 1.0 + j);
}

// Starts at a value no fake element has, so it shows whether alloysFirst ran and what it was
// given.
double weightSeenByAlloys = -1.0;
void alloysFirst(FXArray<Material>& m, long* index, const double* atomicWeights) {
  weightSeenByAlloys = atomicWeights[5];
  // The blanks around the name are deliberate: the loaded record must read "Alloy A" without them.
  put(m, index, "  Alloy A  ", 200);
  // A separator entry: it takes up an index like any other but must not be counted as a material.
  put(m, index, Material::BREAK_STRING.text(), -1);
  put(m, index, "Alloy B", 201);
}
void alloysThird(FXArray<Material>& m, long* index, const double*) {
  // The CC( and )CC marks enclose a formula. They must vanish from the plain name, and the digits
  // between them become subscripts in the Unicode name.
  put(m, index, "Sapphire CC(Al2O3)CC", 202);
}
void polymers(FXArray<Material>& m, long* index, const double*) {
  // The same name follows under another unique ID, so the two records show that the epsilon rule
  // goes by the ID and not by the name.
  put(m, index, "Poly(e-caprolactone) (CC(C6H10O2)CC)", 17935);
  put(m, index, "Poly(e-caprolactone) (CC(C6H10O2)CC)", 300);
  put(m, index, "Plain polymer", 301);
}
void sixty(FXArray<Material>& m, long* index, const double*) {
  for (int k = 0; k < 60; ++k) put(m, index, "Filler", 400 + k);
}
// Moves the index without writing anything. Adding the array size plus one lands outside the array
// from any valid start.
void runsPastTheEnd(FXArray<Material>& m, long* index, const double*) { *index += m.no() + 1; }

// A key is the family's prefix followed by the part number, padded to the digits the family asks
// for: "zFakePolymersP" with one digit gives P0, the others with two give P00.
std::map<std::string, DataClassRegistry::AssignFunction>& fakeRegistry() {
  static std::map<std::string, DataClassRegistry::AssignFunction> r = {
      {"zFakeElementsP00", &elementsLow},  {"zFakeElementsP01", &elementsHigh},
      {"zFakeAlloysP00", &alloysFirst},    {"zFakeAlloysP02", &alloysThird},
      {"zFakePolymersP0", &polymers},      {"zFakeFillersP00", &sixty},
      {"zFakeFillersP01", &sixty},         {"zFakeBrokenP00", &runsPastTheEnd},
  };
  return r;
}
// A null result is how the loader learns that a part does not exist, so unknown names must not be
// added to the map.
DataClassRegistry::AssignFunction findFake(const char* name) {
  auto it = fakeRegistry().find(name);
  return it == fakeRegistry().end() ? nullptr : it->second;
}

// Each row gives the list box, the prefix, the first and last part, both inclusive, and the number
// of digits. The first row therefore asks for zFakeElementsP00 and zFakeElementsP01.
const LoadOrderFamily FAKE_ORDER[] = {
    {0, "zFakeElementsP", 0, 1, 2},
    {1, "zFakeAlloysP", 0, 2, 2},   // part 01 is not compiled in
    {7, "zFakeMissingP", 0, 4, 2},  // a whole family missing: an empty list box
    {21, "zFakePolymersP", 0, 0, 1},
};

class LoadMaterialsFake : public ::testing::Test {
protected:
  void SetUp() override {
    TabIDs::TabStruct tabs[TabIDs::NUM_TABS];
    SetUpTabsAndListboxes::defineTabs(tabs);
    SetUpTabsAndListboxes::defineListBoxes(tabs, boxes);
    // Fills weights and phases with values no load gives, so anything load() failed to copy would
    // stand out in the tests.
    for (double& w : weights) w = -5.0;
    for (int& p : phases) p = -5;
  }
  // Runs the real loader on a fake order and copies the results into the fixture, since the
  // database itself is local to this call. Source and listener have to be set before load() is
  // called.
  void load(const LoadOrderFamily* order, int n, long expected) {
    DatabaseLoader loader(expected);
    loader.setDataSource(order, n, &findFake);
    loader.setProgressListener([this](long percent) { reports.push_back(percent); });
    MaterialDatabase db = loader.load(boxes);
    materials.adopt(db.materials);
    lastIndex = db.lastDatabaseIndex;
    for (int j = 0; j < Elements::NUM_ELEMENTS; ++j) {
      weights[j] = db.atomicWeights[j];
      phases[j] = db.elementPhases[j];
    }
    for (int j = 0; j < MaterialDatabase::NUM_DATABASE_LIST_BOXES; ++j) {
      firsts[j] = boxes[j].firstIndex = db.listBoxes[j].firstIndex;
      lasts[j] = boxes[j].lastIndex = db.listBoxes[j].lastIndex;
      boxes[j].count = db.listBoxes[j].count;
      types[j] = db.listBoxes[j].type;
    }
  }
  std::vector<long> reports;
  ListBoxStruct boxes[ListBoxIDs::NUM_LIST_BOXES];
  FXArray<Material> materials;
  double weights[Elements::NUM_ELEMENTS];
  int phases[Elements::NUM_ELEMENTS];
  long lastIndex = -7;
  long firsts[100], lasts[100];
  MaterialTypes::MatType types[100];
};

TEST_F(LoadMaterialsFake, RangesCountsAndTrim) {
  load(FAKE_ORDER, 4, 1000);
  // The elements give 103 entries, the alloys 4 and the polymers 3. Part 01 of the alloys is
  // absent, so part 02 continues directly after part 00 and leaves no gap.
  ASSERT_EQ(materials.no(), 103 + 4 + 3);  // trimmed to the entries written
  EXPECT_EQ(lastIndex, 109);
  EXPECT_EQ(boxes[0].firstIndex, 0);
  EXPECT_EQ(boxes[0].lastIndex, 102);
  EXPECT_EQ(boxes[0].count, 103);
  EXPECT_EQ(boxes[1].firstIndex, 103);
  EXPECT_EQ(boxes[1].lastIndex, 106);
  EXPECT_EQ(boxes[1].count, 3);  // the separator does not count
  EXPECT_EQ(boxes[7].firstIndex, 107);
  // The missing family still gets a range: it starts at the running count of 107 and ends one
  // before it, so a loop from first to last does nothing.
  EXPECT_EQ(boxes[7].lastIndex, 106);  // empty
  EXPECT_EQ(boxes[7].count, 0);
  EXPECT_EQ(boxes[21].firstIndex, 107);
  EXPECT_EQ(boxes[21].lastIndex, 109);
  EXPECT_EQ(boxes[21].count, 3);
  EXPECT_EQ(boxes[50].count, 0);  // no block at all
  EXPECT_LT(boxes[50].lastIndex, boxes[50].firstIndex);
  EXPECT_EQ(firsts[21], 107);
  EXPECT_EQ(lasts[1], 106);
  EXPECT_EQ(types[1], MaterialTypes::METAL_ALLOYS);
  EXPECT_EQ(types[21], MaterialTypes::POLYMERS);
  // Each record must know its own position, across the borders between blocks.
  for (int i = 0; i < materials.no(); ++i) EXPECT_EQ(materials[i].getMatArrayIndex(), i);
  EXPECT_EQ(materials[104].getListBoxIndex(), 1);
  EXPECT_EQ(materials[104].getMaterialType(), MaterialTypes::METAL_ALLOYS);
  EXPECT_STREQ(materials[103].getFullName().text(), "Alloy A");
}

TEST_F(LoadMaterialsFake, ProgressIsReportedAfterEveryBlockAndEndsAtTheCount) {
  load(FAKE_ORDER, 4, 1000);
  // once before the first class and once after each of the four blocks
  ASSERT_EQ(reports.size(), 5u);
  EXPECT_EQ(reports.front(), 0);
  // Progress is measured against the expected number, not the entries found: 110 * 100 / 1000
  // gives 11, so the last report need not be 100.
  EXPECT_EQ(reports.back(), 110 * 100 / 1000);
  for (size_t k = 1; k < reports.size(); ++k) EXPECT_GE(reports[k], reports[k - 1]);
}

TEST_F(LoadMaterialsFake, ElementValuesDerivedRightAfterTheElements) {
  load(FAKE_ORDER, 4, 1000);
  const int gases[] = {0, 1, 6, 7, 8, 9, 16, 17, 35, 53, 85};
  for (int j = 0; j < Elements::NUM_ELEMENTS; ++j) {
    int expected = 0;
    // Keeps a 2 once it has been set, so the later gases in the list do not clear it. Indices are
    // atomic numbers less one: 0 is hydrogen, while 34 and 79, bromine and mercury, get 1 on the
    // next line.
    for (int g : gases) expected = (j == g) ? 2 : expected;
    if (j == 34 || j == 79) expected = 1;
    EXPECT_EQ(phases[j], expected) << j;
    EXPECT_EQ(materials[j].getElementPhase(), expected) << j;
    EXPECT_EQ(weights[j], 1.0 + j);
    EXPECT_STREQ(materials[j].getElementFamily().text(), Elements::ELEMENT_SYMBOLS[j].text());
  }
  EXPECT_EQ(phases[102], 0);
  EXPECT_EQ(weights[5], 6.0);             // carbon, although it has no unique ID
  EXPECT_EQ(weightSeenByAlloys, 6.0);     // the later classes see the weights
}

TEST_F(LoadMaterialsFake, SeparatorAndUnicodeNames) {
  load(FAKE_ORDER, 4, 1000);
  const Material& separator = materials[104];
  EXPECT_STREQ(separator.getFullNamePlainText().text(), "-----");
  // An empty Unicode name means that there is nothing to show beyond the plain one; this holds for
  // the separator and for names without a formula.
  EXPECT_TRUE(separator.getUnicodeName().empty());
  EXPECT_EQ(separator.getListBoxIndex(), 1);

  const Material& plain = materials[103];
  EXPECT_STREQ(plain.getFullNamePlainText().text(), "Alloy A");
  EXPECT_TRUE(plain.getUnicodeName().empty());

  const Material& formula = materials[106];
  EXPECT_STREQ(formula.getFullNamePlainText().text(), "Sapphire Al2O3");
  EXPECT_STREQ(formula.getUnicodeName().text(), u8"Sapphire Al\u2082O\u2083");

  const FXString epsilon = UnicodeXmlHTMLSpecialChars::UNICODE_GREEK_EPSILON_SYMBOL;
  const Material& pcl = materials[107];
  EXPECT_STREQ(pcl.getFullNamePlainText().text(), "Poly(e-caprolactone) (C6H10O2)");
  EXPECT_STREQ(pcl.getUnicodeName().text(),
               (FXString("Poly(") + epsilon + u8"-caprolactone) (C\u2086H\u2081\u2080O\u2082)").text());
  // the rule is for that one entry only
  const Material& other = materials[108];
  // find gives -1 when the text is absent. This record keeps its "e", yet has a Unicode name
  // because its formula needs subscripts.
  EXPECT_EQ(other.getUnicodeName().find(epsilon), -1);
  EXPECT_NE(other.getUnicodeName().find("e-caprolactone"), -1);
  EXPECT_TRUE(materials[109].getUnicodeName().empty());
}

TEST_F(LoadMaterialsFake, ArrayGrowsWhenTheReserveRunsLow) {
  const LoadOrderFamily order[] = {{1, "zFakeFillersP", 0, 1, 2}};
  // The first part fills 60 of the 110 slots and leaves 50, too few for the 60 of the second, so
  // the array has to grow between the two or put() reports a failure.
  load(order, 1, 10);  // reserve of 110 slots, 120 entries
  EXPECT_EQ(materials.no(), 120);
  EXPECT_EQ(boxes[1].count, 120);
  EXPECT_EQ(boxes[0].count, 0);
  // The 0.0 comes from the loader's result; the fixture had set -5.0 before.
  EXPECT_EQ(weights[0], 0.0);  // no element classes: no weights
}

TEST_F(LoadMaterialsFake, WritingPastTheArrayFailsLoudly) {
  const LoadOrderFamily order[] = {{1, "zFakeBrokenP", 0, 0, 2}};
  // The statement runs in a child process, which must end with this message on its error output;
  // the fixture of the test itself is left unchanged.
  EXPECT_DEATH(load(order, 1, 10), "wrote outside the material array");
}

}  // namespace
