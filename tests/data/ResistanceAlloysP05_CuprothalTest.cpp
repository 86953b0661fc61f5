// The Cuprothal grades, Manganina 43, the Kanthal super elements and
// Ohmalloy 142A (zDefineResistanceAlloysP05): identity, the resistivity and
// conductivity twins, the shared expansion read back from the mean
// coefficient, the single values of 1 mm wire and the diffusivities they
// give, Cuprothal 49's fatigue curves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ResistanceAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ResistanceAlloysTest;
using P = DefinePropNames;

const Alloys& alloys() {
  static const Alloys run(5, 5, 70, 14);
  return run;
}

const long CUPROTHAL_10 = 2430, CUPROTHAL_15 = 2429, CUPROTHAL_30 = 2428, CUPROTHAL_49 = 2426, MANGANINA_43 = 2427,
           OHMALLOY = 9265;
const std::vector<long> ALL = {CUPROTHAL_10, CUPROTHAL_15, CUPROTHAL_30};
const std::vector<long> EVERY = {CUPROTHAL_10, CUPROTHAL_15, CUPROTHAL_30, CUPROTHAL_49, MANGANINA_43, 2432,
                                 2433,         2434,         2435,         2436,         2437,         OHMALLOY};

double rtValue(long uid, int p) { return valueAt(alloys().at(uid, p, 0), p, 293.15); }

TEST(ResistanceAlloysP05_Cuprothal, AppendsTheCopperNickelGradesAtTheIndex) {
  // clang-format off
  expectEntries(alloys(), {
      {CUPROTHAL_10, "Kanthal Cuprothal 10", "Cu", {}, "", 0, 0, 0, 7, 5},
      {CUPROTHAL_15, "Kanthal Cuprothal 15", "Cu", {}, "", 0, 0, 0, 6, 6},
      {CUPROTHAL_30, "Kanthal Cuprothal 30", "Cu", {}, "", 0, 0, 0, 6, 6},
      {CUPROTHAL_49, "Kanthal Cuprothal 49", "Cu Ni", {}, "", 0, 0, 0, 11, 0},
      {MANGANINA_43, "Kanthal Manganina 43", "Cu", {}, "", 0, 0, 0, 6, 5},
      {-1,           "-----",                ""},
      {2432,         "Kanthal super 1700",   "", {}, "", 0, 0, 0, 2, 1, false, false},
      {2433,         "Kanthal super 1800",   "", {}, "", 0, 0, 0, 2, 1, false, false},
      {2434,         "Kanthal super 1900",   "", {}, "", 0, 0, 0, 2, 1, false, false},
      {2435,         "Kanthal super HT",     "", {}, "", 0, 0, 0, 2, 2, false, false},
      {2436,         "Kanthal super NC",     "", {}, "", 0, 0, 0, 2, 2, false, false},
      {2437,         "Kanthal super RA",     "", {}, "", 0, 0, 0, 2, 2, false, false},
      {-1,           "-----",                "Fe"},
      {OHMALLOY,     "Ohmalloy 142A",        "Fe", {}, "Cr21Al6", 1773.15, 0, 0, 2, 7},
  });
  // clang-format on
  EXPECT_EQ("bal. Cu, 6 Ni (wt %)", str(alloys().byId(CUPROTHAL_10).getComposition()));
  EXPECT_EQ("bal. Cu, 23 Ni, 1.5 Mn (wt %)", str(alloys().byId(CUPROTHAL_30).getComposition()));
  EXPECT_EQ(0, alloys().byId(CUPROTHAL_30).getMolecularWeight());
}

// Cuprothal 30's resistivity has two segments, continuous at 100 C.
TEST(ResistanceAlloysP05_Cuprothal, EveryResistivityHasItsConductivityTwin) {
  for (long uid : EVERY) EXPECT_EQ(1, expectConductivityTwins(alloys(), uid));
  const BlockOfData& r30 = alloys().at(CUPROTHAL_30, P::ELECTRICAL_RESISTIVITY, 0);
  ASSERT_EQ(2, r30.getNumOfEqu());
  EXPECT_EQ(373, r30.getTemperature(1));
  EXPECT_NEAR(valueAt(r30, P::ELECTRICAL_RESISTIVITY, 372.999), valueAt(r30, P::ELECTRICAL_RESISTIVITY, 373.001),
              1e-11);
  EXPECT_EQ(573.16, alloys().at(CUPROTHAL_10, P::ELECTRICAL_RESISTIVITY, 0).getTemperature(1));
  EXPECT_EQ(673.16, alloys().at(CUPROTHAL_15, P::ELECTRICAL_RESISTIVITY, 0).getTemperature(1));
}

// The three grades share one expansion, which their mean coefficient gives.
TEST(ResistanceAlloysP05_Cuprothal, ExpansionIsSharedAndFollowsTheMeanCoefficient) {
  for (long uid : ALL) {
    expectExpansionFromDlL(alloys(), uid, 0.005);
    for (int p : {P::DL_L, P::DENSITY, P::MTE, P::CTE}) {
      EXPECT_TRUE(sameCurve(alloys().at(CUPROTHAL_10, p, 0), alloys().at(uid, p, 0))) << uid << " property " << p;
    }
    if (uid != CUPROTHAL_10) {
      EXPECT_FALSE(sameCurve(alloys().at(CUPROTHAL_10, P::ELECTRICAL_RESISTIVITY, 0),
                             alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0)))
          << uid;
    }
  }
  EXPECT_EQ(373.16, alloys().at(CUPROTHAL_30, P::DL_L, 0).getTemperature(1));
}

// Cuprothal 10's conductivity is the handbook line, the others' the sheet's
// value; the specific heats are joules converted at load; the strengths
// are approximate values of 1 mm wire; each diffusivity follows from
// conductivity, specific heat and density, and only Cuprothal 10's sends
// the reader to the references of the three.
TEST(ResistanceAlloysP05_Cuprothal, SingleValuesFollowTheDataSheet) {
  const BlockOfData& k10 = alloys().at(CUPROTHAL_10, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_FALSE(k10.isSinglePointData());
  EXPECT_EQ(287, k10.getTemperature(0));
  EXPECT_EQ(1207, k10.getTemperature(1));
  for (long uid : ALL) {
    EXPECT_NEAR(0.0932122, rtValue(uid, P::SPECIFIC_HEAT), 1e-7) << uid;
    EXPECT_NEAR(0.39 * CAL_PER_J, rtValue(uid, P::SPECIFIC_HEAT), 1e-9) << uid;
    EXPECT_EQ(uid != CUPROTHAL_10, alloys().at(uid, P::THERMAL_CONDUCTIVITY, 0).isSinglePointData()) << uid;
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
      EXPECT_EQ("LL(1 mm)LL diameter samples", alloys().phaseLabel(uid, p, 0));
      EXPECT_EQ(0u, str(alloys().at(uid, p, 0).getNote()).rfind("approximate value, ", 0)) << uid;
    }
    EXPECT_LT(rtValue(uid, P::YIELD_STRENGTH), rtValue(uid, P::ULTIMATE_TENSILE_STRENGTH)) << uid;
    const double rho = valueAt(alloys().at(uid, P::DENSITY, 0), P::DENSITY, 293);
    const double cp = rtValue(uid, P::SPECIFIC_HEAT);
    const double k = valueAt(alloys().at(uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293);
    const double a = rtValue(uid, P::THERMAL_DIFFUSIVITY);
    EXPECT_NEAR(a, k / (4.184 * cp * rho), 0.002 * a) << uid;
    const BlockOfData& d = alloys().at(uid, P::THERMAL_DIFFUSIVITY, 0);
    EXPECT_EQ(0u, str(d.getNote()).rfind(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), 0));
    EXPECT_EQ(uid == CUPROTHAL_10,
              str(d.getReference()) == str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY))
        << uid;
  }
}

// Every set is of the default release but Cuprothal 49's fatigue curves.
TEST(ResistanceAlloysP05_Cuprothal, VersionsAreTheDefault) {
  for (long uid : EVERY) {
    DataTest::forEachDataSet(alloys().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      const std::string want = p == P::FATIGUE_S_N_CURVE ? "994" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
      EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << uid << " property " << p;
    });
  }
}

// The fatigue curves of the annealed and cold-rolled strip at their lower
// breakpoints and at a million cycles.
TEST(ResistanceAlloysP05_Cuprothal, Cuprothal49FatigueCurvesReadTheirStresses) {
  const struct {
    int orientation;
    double cycles, mpa;
  } CASES[] = {{0, 8.0e4, 237.25}, {0, 1.0e6, 208.69}, {1, 7.0e5, 366.59}, {1, 1.0e6, 344.71}};
  for (const auto& c : CASES) {
    const BlockOfData* d = alloys().find(CUPROTHAL_49, P::FATIGUE_S_N_CURVE, 0, c.orientation);
    ASSERT_NE(nullptr, d) << c.orientation;
    EXPECT_NEAR(c.mpa, valueAt(*d, P::FATIGUE_S_N_CURVE, c.cycles), 0.01) << c.cycles;
  }
  // Only Ohmalloy 142A has a melting temperature; its specific heat is joules at load.
  EXPECT_NEAR(0.351338, rtValue(OHMALLOY, P::SPECIFIC_HEAT), 1e-6);
  EXPECT_NEAR(0.42 * CAL_PER_J, rtValue(2435, P::SPECIFIC_HEAT), 1e-9);
  EXPECT_EQ(nullptr, alloys().find(MANGANINA_43, P::YIELD_STRENGTH, 0));
}

}  // namespace
