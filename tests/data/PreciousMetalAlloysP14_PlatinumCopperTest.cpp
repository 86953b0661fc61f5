// The platinum-copper alloys of 24 to 49 wt % copper that open
// zDefinePreciousMetalAlloysP14 (its first six records): identity and
// compositions, the annealed and quenched resistivity and conductivity
// pairs, and the releases; and the identity of every record of the class
// (the platinum-iron, platinum-iridium, platinum-palladium-rhodium,
// platinum-nickel and platinum-gold alloys' data have their own tests).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PreciousMetalAlloysP07_Support.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesSolidMaterialsHandbook.h"

namespace {

using namespace PreciousMetalAlloysTest;

// The function-local static is built on the first call and then shared by both tests here, so they
// must only read it. The last argument, 27, equals the number of rows in the table below,
// separators included.
const Alloys& alloys() {
  static const Alloys run(14, 14, 50, 27);
  return run;
}

// These alloys keep resistivity and conductivity under orientations 0 (annealed) and 1 (quenched),
// with no resistivity set directly at phase 0.
const std::vector<long> TWO_STATES = {9210, 9212, 9214, 9215};
// These keep their single state directly at phase 0, with no orientation, so the lookups below
// leave out the orientation argument.
const std::vector<long> ANNEALED_ONLY = {9211, 9213};

// Used as an index bound: records 0 to 5 must be the copper alloys, with the first separator at
// index 6. A record inserted ahead of them would shift the range that the release loop checks.
const int PLATINUM_COPPER = 6;

// Each row gives the identifier, name, base metal, then solidus and liquidus in kelvin; a
// separator has the identifier -1. The composition check compares the find position with 0, so the
// text must start with those weight percentages, not merely contain them.
TEST(PreciousMetalAlloysP14_PlatinumCopper, AppendsTheSixPlatinumCopperAlloys) {
  // clang-format off
  expectRecords(alloys(), {
      {9210, "Pt - 24 Cu (wt %)", "Pt", 1791.15, 1837.15, 4, 1},
      {9211, "Pt - 28 Cu (wt %)", "Pt", 1746.15, 1792.15, 2, 1},
      {9212, "Pt - 30 Cu (wt %)", "Pt", 1723.15, 1773.15, 4, 1},
      {9213, "Pt - 35 Cu (wt %)", "Pt", 1671.15, 1723.15, 2, 1},
      {9214, "Pt - 45 Cu (wt %)", "Pt", 1578.15, 1626.15, 4, 1},
      {9215, "Pt - 49 Cu (wt %)", "Pt", 1546.15, 1592.15, 4, 1},
      {-1, "separator", "Pt"},
      {9116, "Pt - 8 Fe (wt %)", "Pt", 1913.15, 1947.15, 6, 0},
      {9117, "Pt - 23 Fe (wt %)", "Pt", 1839.15, 1857.15, 6, 0},
      {9119, "Pt - 30 Fe (wt %)", "Pt", 1821.15, 1839.15, 2, 0},
      {9120, "Pt - 35 Fe (wt %)", "Pt Fe", 1814.15, 1830.15, 2, 0},
      {9121, "Pt - 39 Fe (wt %)", "Pt Fe", 1807.15, 1823.15, 2, 0},
      {9118, "Pt - 43 Fe (wt %)", "Pt Fe", 1803.15, 1816.15, 5, 0},
      {9014, "Pt - 55 Fe (wt %)", "Pt Fe", 1793.15, 1807.15, 4, 0},
      {-1, "separator", "Pt"},
      {9459, "Pt - 5 Ir (wt %)", "Pt", 1770 + 273.15, 1785 + 273.15, 2, 1},
      {16236, "Pt - 10 Ir (wt %)", "Pt", 1780, 1800, 6, 2},
      {16237, "Pt - 20 Ir (wt %)", "Pt", 1800, 1835, 4, 0},
      {17544, "Pt - 25 Ir (wt %)", "Pt", 1825, 1865, 2, 3},
      {16238, "Pt - 30 Ir (wt %)", "Pt", 1850, 1900, 4, 0},
      {-1, "separator", "Pt"},
      {9461, "Pt - 20 Pd - 5 Rh (wt %)", "Pt", 0, 0, 2, 0},
      {-1, "separator", "Pt"},
      {9460, "Pt - 5 Ni (wt %)", "Pt", 2143.15, 2186.15, 2, 1},
      {-1, "separator", "Pt"},
      {9463, "Pt - 1 Au (wt %)", "Pt", 2028.15, 2033.15, 1, 1},
      {9464, "Pt - 3 Au (wt %)", "Pt", 1996.15, 2023.15, 1, 1},
  });
  // clang-format on
  EXPECT_EQ(0u, str(alloys().byId(9213).getComposition()).find("65.27 Pt, 34.73 Cu (wt %) or "));
}

// Four alloys give an annealed and a quenched state, the quenched one far
// above; two give the annealed state at the phase; the first alloy's
// values and identifiers.
TEST(PreciousMetalAlloysP14_PlatinumCopper, AnnealedAndQuenchedResistivities) {
  auto rho = [](long uid, int o, double T) {
    return valueAt(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0, o), P::ELECTRICAL_RESISTIVITY, T);
  };
  for (long uid : TWO_STATES) {
    SCOPED_TRACE(uid);
    for (int o : {0, 1}) expectConductivityPair(alloys(), uid, 0, o);
    // A lookup without an orientation must find nothing, which proves that neither state was also
    // stored at the phase itself.
    EXPECT_EQ(nullptr, alloys().find(uid, P::ELECTRICAL_RESISTIVITY, 0));
    EXPECT_EQ("annealed", alloys().orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
    EXPECT_EQ("quenched", alloys().orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, 0, 1));
    EXPECT_EQ("annealed", str(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0).getNote()));
    EXPECT_EQ("quenched from $$900C$$", str(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0, 1).getNote()));
    // The factor of 2 is a loose floor: for 9210 the values pinned below give 7.409e-7 / 1.346e-7,
    // about 5.5.
    EXPECT_GT(rho(uid, 1, 293), 2 * rho(uid, 0, 293));
  }
  for (long uid : ANNEALED_ONLY) {
    expectConductivityPair(alloys(), uid);
    // The identifier joins alloy, property, phase and orientation, with -1 for no orientation, as
    // in 9211|2|0|-1.
    EXPECT_EQ(std::to_string(uid) + "|2|0|-1",
              str(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getDatasetUniqueIdentifierStr()));
    EXPECT_EQ("annealed", str(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
    EXPECT_EQ(nullptr, alloys().find(uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
  }
  EXPECT_NEAR(1.346e-7, rho(9210, 0, 293), 1e-10);
  EXPECT_NEAR(7.409e-7, rho(9210, 1, 293), 1e-10);
  for (const char* id : {"9210|2|0|0", "9210|2|0|1", "9210|10|0|0", "9210|10|0|1"}) {
    // The second field selects the property: 10 is conductivity, otherwise resistivity (2). Thus
    // 9210|10|0|1 looks up the conductivity of the quenched state.
    const int p =
        std::string(id).find("|10|") != std::string::npos ? P::ELECTRICAL_CONDUCTIVITY : P::ELECTRICAL_RESISTIVITY;
    // Only the last character is read, so this works for single-digit orientations.
    const int o = id[std::string(id).size() - 1] - '0';
    EXPECT_EQ(id, str(alloys().at(9210, p, 0, o).getDatasetUniqueIdentifierStr()));
  }
  const std::string base = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (int i = 0; i < PLATINUM_COPPER; ++i) {
    DataTest::forEachDataSet(alloys().record(i), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(base, str(d.getAddEditHistoryVersionStr())) << p;
      // Density sets are held to the release text only; their reference and temperatures are not
      // compared here.
      if (p != P::DENSITY) {
        EXPECT_EQ(str(ReferencesSolidMaterialsHandbook::WADC_TR_58_476_V2_1960), str(d.getReference()));
        // These comparisons are exact, so a limit stored as 373.15 instead of 373.16 would fail.
        EXPECT_EQ(293, d.getTemperature(0));
        EXPECT_EQ(373.16, d.getTemperature(1));
      }
    });
  }
}

}  // namespace
