// Diethyl oxalate, dioctyl adipate and methyl methacrylate of
// zDefineOrganicsHydrocarbonsP061: the records after their separators (the
// methacrylate's with the C H tag), each one's room-temperature density as
// written with its web page, the handbook conductivities on their ranges
// and the oxalate's surface tension.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP060_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p060::Row;
namespace p060 = OrganicsHydrocarbonsTest::p060;

constexpr long OXALATE = 17610, ADIPATE = 17621, METHACRYLATE = 17727;
constexpr int LIQ = 1;

const Fluids& run() { return p060::p061Run(); }

const Row ROWS[] = {
    {15, {OXALATE, "CC(C6H10O4)CC (diethyl oxalate)", "95-92-1", "202-464-1", "ethyl oxalate", 6, 10, 4, 235, 459, 146.14, 3}},
    {16, {ADIPATE, "CC(C22H42O4)CC (dioctyl hexanedioate)", "123-79-5", "204-652-9", "Dioctyl adipate DOA", 22, 42, 4, 265, 678, 370.57, 2}},
    {18, {METHACRYLATE, "CC(C5H8O2)CC (methyl methacrylate)", "80-62-6", "201-297-1", "MMA", 5, 8, 2, 225, 374, 100.117, 2}},
};

TEST(OrganicsHydrocarbonsP061_OxalateAdipateAndMethacrylate, TheRecordsAfterTheirSeparators) {
  p060::expectSeparator(run(), 14, "");
  p060::expectSeparator(run(), 17, "C H");
  for (const Row& r : ROWS) p060::expectRecord(run(), r);
}

// The densities on 293.15 K with their pages and versions, the 2021
// handbook's conductivities on their own ranges.
TEST(OrganicsHydrocarbonsP061_OxalateAdipateAndMethacrylate, TheDensitiesAndConductivities) {
  struct Set {
    long uid;
    double density;
    std::string page;
    const char* version;
    double lo;  // the conductivity's first breakpoint, K
  };
  const Set SETS[] = {{OXALATE, 1.08, "https://pubchem.ncbi.nlm.nih.gov/compound/Diethyl-oxalate", "988", 248},
                      {ADIPATE, 0.98, "https://en.wikipedia.org/wiki/Dioctyl_adipate", "988", 293},
                      {METHACRYLATE, 0.945, p060::databasePage("7108"), "990", 273}};
  for (const Set& s : SETS) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& rho = run().at(s.uid, P::DENSITY, LIQ);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_DOUBLE_EQ(s.density, valueAt(rho, P::DENSITY, 293.15));
    EXPECT_EQ(s.page, str(rho.getReference()));
    EXPECT_EQ(s.version, str(rho.getAddEditHistoryVersionStr()));
    const BlockOfData& k = run().at(s.uid, P::THERMAL_CONDUCTIVITY, LIQ);
    expectBreakpoints(k, {s.lo, 373.16});
    EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
    EXPECT_EQ("", str(k.getNote()));
    EXPECT_EQ(s.version, str(k.getAddEditHistoryVersionStr()));
  }
  const BlockOfData& st = run().at(OXALATE, P::SURFACE_TENSION, LIQ);
  expectBreakpoints(st, {283, 373.16});
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_DIFF_CAP_RISE_METHOD), str(st.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
  EXPECT_EQ("990", str(st.getAddEditHistoryVersionStr()));
}

}  // namespace
