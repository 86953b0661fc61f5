// The PVF/PVDF/PVC classes P00 to P10: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered; the loader files them in the list box
// "PVF/PVDF/PVC (poly(vinyl/idene fluoride/chloride))" (30), which the last
// class, P10, closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FamilyCountTable.h"
#include "data/PVDFsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PVDFsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 5, 1, 64, 1805},
    {1, 3, 0, 74, 2287},
    {2, 3, 0, 75, 2288},
    {3, 8, 2, 81, 2290},
    {4, 3, 0, 74, 2293},
    {5, 6, 1, 84, 11742},
    {6, 2, 0, 32, 3181},
    {7, 1, 0, 91, 3183},
    {8, 5, 0, 56, 3184},
    {9, 2, 0, 72, 3186},
    {10, 13, 2, 66, 3187},
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PVDFsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A grade
// is a fluoro- or chloropolymer of the generic polymer type its other names
// name: polyvinyl chloride (the PVC records) PVC, polyvinyl fluoride (the
// Tedlar films) PVF, polyvinylidene fluoride PVDF; the flash study's
// polymer, of no other names, PVF.  It melts above any glass transition it
// gives, holds a filler content from 0 to 100 wt % where one is given, and
// no material has a molecular weight.
TEST(PVDFsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(
      FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(), [](const Material& r, bool separator) {
        EXPECT_EQ("C", str(r.getElementFamily()));
        if (separator) return;
        SCOPED_TRACE(r.getUniqueID());
        EXPECT_EQ(0.0, r.getMolecularWeight());
        const std::string names = str(r.getOtherNames());
        const int type = (int)r.getGenericPolymerType();
        if (names.empty()) {
          EXPECT_EQ(PVF_TYPE, type);
        } else if (names.find("polyvinylchloride") != std::string::npos) {
          EXPECT_EQ(PVC_TYPE, type);
        } else if (names.find("polyvinyl fluoride") != std::string::npos) {
          EXPECT_EQ(PVF_TYPE, type);
        } else {
          EXPECT_NE(std::string::npos, names.find("polyvinylidene fluoride")) << names;
          EXPECT_EQ(PVDF_TYPE, type);
        }
        if (!Material::fillerContentIsUndefined(r.getFillerContentWtPct())) {
          EXPECT_GE(r.getFillerContentWtPct(), 0.0);
          EXPECT_LE(r.getFillerContentWtPct(), 100.0);
        }
        if (r.getTmp() > 0) {
          EXPECT_GT(r.getTmp(), r.getTg());
        }
      });
}

// The classes P00 to P10 together append 51 entries, 45 materials and 6
// separators: so the table's rows add up, and so the loaded records count.
TEST(PVDFsFamily, ElevenClassesAppendFiftyOneEntries) {
  long records = 0, separators = 0;
  for (const FamilyCountTable::ClassRow& c : LANDED) {
    records += c.records;
    separators += c.separators;
  }
  EXPECT_EQ(11u, sizeof LANDED / sizeof LANDED[0]);
  EXPECT_EQ(51, records);
  EXPECT_EQ(6, separators);
  const long start = 3;
  FXArray<Material> m;
  const long end = DataTest::load(m, classNames(0, 10), start, start + 60, ElementTest::atomicWeights());
  ASSERT_EQ(start + 51, end);
  long materials = 0, breaks = 0;
  for (long i = start; i < end; ++i) {
    if (m[(FXint)i].getFullName() == Material::BREAK_STRING) {
      ++breaks;
    } else if (m[(FXint)i].getUniqueID() != -1) {
      ++materials;
    }
  }
  EXPECT_EQ(45, materials);
  EXPECT_EQ(6, breaks);
}

// The list box "PVF/PVDF/PVC (poly(vinyl/idene fluoride/chloride))" (30) is
// complete with every class from P00 to the last, P10: 45 materials and 6
// separators.
const FamilyCountTable::ListBoxTotals PVDF_BOX = {30, 10, 45, 6};

TEST(PVDFsFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, PVDF_BOX);
}

}  // namespace
