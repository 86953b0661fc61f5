// Carbazole, 9-methylcarbazole, acridine and phenanthridine
// (zDefineOrganicsHydrocarbonsP072): the sets of the 1993 review with their
// phases, notes, reference temperatures and breakpoints, the expansion and
// specific heats derived from them, the solid's and the liquid's vapour
// pressures, and phenanthridine's step at its phase change.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP072_Support.h"
#include "notes/ConstantsForDiscontinuities.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p072;
using OrganicsHydrocarbonsTest::p072::IDEAL_GAS;
using OrganicsHydrocarbonsTest::p072::LIQUID;
using OrganicsHydrocarbonsTest::p072::SATURATED;
using OrganicsHydrocarbonsTest::p072::SOLID;

constexpr long CARBAZOLE = 17911, METHYLCARBAZOLE = 17916, ACRIDINE = 17912, PHENANTHRIDINE = 17913;

const Tricyclic TRICYCLICS[] = {
    {CARBAZOLE, 519.3, 880, {340, 519.3}, {519.3, 690, 901.3}, {}, {}, 167.21},
    {METHYLCARBAZOLE, 362.5, 840, {300, 362.5}, {362.5, 615, 890}, {10, 80, 362.5}, {362.5, 400}, 167.2098},
    {ACRIDINE, 383.2, 850, {280, 383.2}, {383.2, 610, 891.1}, {10, 90, 383.2}, {383.2, 500}, 179.22},
    {PHENANTHRIDINE, 379.9, 850, {290, 379.9}, {379.9, 580, 895}, {10, 100, 354, 379.9}, {379.9, 500}, 179.22},
};

TEST(OrganicsHydrocarbonsP072_TricyclicCompounds, TheSetsAndTheirTexts) {
  const std::string sat = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string derived = sat + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string gas = str(PhaseOrientationNames::IDEAL_GAS) + ", " + str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  const std::string solid = str(PhaseOrientationNames::SOLID_PHASE), liquid = str(PhaseOrientationNames::LIQUID_PHASE);
  for (const Tricyclic& t : TRICYCLICS) {
    SCOPED_TRACE(t.uid);
    struct Set {
      int property, phase;
      std::string label, note;
      double refT;
      std::vector<double> x;
    };
    std::vector<Set> sets = {
        {P::DENSITY, SATURATED, sat, sat, 0, {t.Tm, t.saturatedTo}},
        {P::DL_L, SATURATED, sat, derived, t.Tm, {t.Tm, t.saturatedTo}},
        {P::CTE, SATURATED, sat, derived, 0, {t.Tm, t.saturatedTo}},
        {P::MTE, SATURATED, sat, derived, t.Tm, {t.Tm, t.saturatedTo}},
        {P::VAPOR_PRESSURE, SOLID, solid, "", 0, t.solidVapour},
        {P::VAPOR_PRESSURE, LIQUID, sat, "", 0, t.liquidVapour},
        {P::HEAT_CAPACITY, IDEAL_GAS, str(PhaseOrientationNames::IDEAL_GAS), gas, 0, {50, 298, 1500}},
        {P::SPECIFIC_HEAT, IDEAL_GAS, str(PhaseOrientationNames::IDEAL_GAS), gas, 0, {50, 298, 1500}},
    };
    if (!t.solid.empty()) {
      const std::string atSaturation =
          t.uid == PHENANTHRIDINE ? "at vapor saturation, " + str(ConstantsForDiscontinuities::PHASE_CHANGE) + " near $$354K$$"
                                  : "at vapor saturation";
      for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
        sets.push_back({p, SOLID, solid, atSaturation, 0, t.solid});
        sets.push_back({p, LIQUID, liquid, "at vapor saturation", 0, t.liquid});
      }
    }
    int count = 0;
    for (const Set& s : sets) {
      SCOPED_TRACE(testing::Message() << s.property << "|" << s.phase);
      const BlockOfData& d = reviewSet(t.uid, s.property, s.phase);
      EXPECT_EQ(s.label, run().phaseLabel(t.uid, s.property, s.phase));
      EXPECT_EQ(s.note, str(d.getNote()));
      EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1993), str(d.getReference()));
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
      EXPECT_EQ(s.property == P::VAPOR_PRESSURE ? EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y : EquationTypeEnums::POLYNOMINAL,
                d.getEquationType());
      expectBreakpoints(d, s.x);
      ++count;
    }
    EXPECT_EQ(count, countSets(run().byId(t.uid)).all());
    EXPECT_EQ(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()), run().orientationLabel(t.uid, P::HEAT_CAPACITY, IDEAL_GAS, 0));
  }
  EXPECT_EQ("17911|24|2|-1", str(reviewSet(CARBAZOLE, P::DENSITY, SATURATED).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17911|18|1|-1", str(reviewSet(CARBAZOLE, P::VAPOR_PRESSURE, LIQUID).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17911|17|3|0", str(reviewSet(CARBAZOLE, P::HEAT_CAPACITY, IDEAL_GAS).getDatasetUniqueIdentifierStr()));
}

// The supplied saturated liquids follow the relations tightly; carbazole's
// quoted sets within their own rounding, its solid's pressure at the
// melting point an eighth of its liquid's (the source's own).
TEST(OrganicsHydrocarbonsP072_TricyclicCompounds, TheDerivedSets) {
  for (const Tricyclic& t : TRICYCLICS) {
    if (t.uid == CARBAZOLE) continue;
    expectDerivedSets(t, 5e-4, 2e-3, 5e-3);
  }
  const Tricyclic& carbazole = TRICYCLICS[0];
  const BlockOfData& solid = reviewSet(CARBAZOLE, P::VAPOR_PRESSURE, SOLID);
  const BlockOfData& liquid = reviewSet(CARBAZOLE, P::VAPOR_PRESSURE, LIQUID);
  EXPECT_NEAR(7.4, valueAt(solid, P::VAPOR_PRESSURE, carbazole.Tm), 0.1);
  EXPECT_NEAR(60.6, valueAt(liquid, P::VAPOR_PRESSURE, carbazole.Tm), 0.1);
  EXPECT_NEAR(3.13, valueAt(liquid, P::VAPOR_PRESSURE, 901.3) * 133.322368e-6, 0.02);
  EXPECT_NEAR(0, valueAt(reviewSet(CARBAZOLE, P::DL_L, SATURATED), P::DL_L, carbazole.Tm), 1e-3);
  const BlockOfData& gas = reviewSet(CARBAZOLE, P::HEAT_CAPACITY, IDEAL_GAS);
  EXPECT_NEAR(42.2586, valueAt(gas, P::HEAT_CAPACITY, 298 - 1e-7), 1e-3);
  EXPECT_NEAR(42.2586, valueAt(gas, P::HEAT_CAPACITY, 298 + 1e-7), 1e-3);
}

// Every multi-segment curve meets at its shared breakpoints but
// phenanthridine's crystal, which steps from 58.00 to 58.30 cal/(mol-K) at
// its phase change near 354 K, its specific heat in the same proportion.
TEST(OrganicsHydrocarbonsP072_TricyclicCompounds, SegmentsMeetButAtThePhaseChange) {
  for (const Tricyclic& t : TRICYCLICS) {
    SCOPED_TRACE(t.uid);
    std::vector<std::pair<int, int>> sets = {{P::VAPOR_PRESSURE, LIQUID}, {P::HEAT_CAPACITY, IDEAL_GAS}, {P::SPECIFIC_HEAT, IDEAL_GAS}};
    if (!t.solid.empty()) sets.insert(sets.end(), {{P::HEAT_CAPACITY, SOLID}, {P::SPECIFIC_HEAT, SOLID}});
    for (auto [p, phase] : sets) {
      const BlockOfData& d = reviewSet(t.uid, p, phase);
      for (int i = 1; i < d.getNumOfEqu(); ++i) {
        const double x = d.getTemperature(i);
        if (t.uid == PHENANTHRIDINE && x == 354) continue;
        const double below = valueAt(d, p, x - 1e-9), above = valueAt(d, p, x + 1e-9);
        EXPECT_NEAR(below, above, 1e-4 * std::fabs(above)) << p << "|" << phase << " at " << x;
      }
    }
  }
  const BlockOfData& hc = reviewSet(PHENANTHRIDINE, P::HEAT_CAPACITY, SOLID);
  const BlockOfData& sh = reviewSet(PHENANTHRIDINE, P::SPECIFIC_HEAT, SOLID);
  const double lo = valueAt(hc, P::HEAT_CAPACITY, 354 - 1e-9), hi = valueAt(hc, P::HEAT_CAPACITY, 354 + 1e-2);
  EXPECT_NEAR(58.00, lo, 0.01);
  EXPECT_NEAR(58.30, hi, 0.01);
  EXPECT_NEAR(hi / lo, valueAt(sh, P::SPECIFIC_HEAT, 354 + 1e-2) / valueAt(sh, P::SPECIFIC_HEAT, 354 - 1e-9), 1e-4);
  // The liquid holds more heat than the crystal at the melting point.
  for (const Tricyclic& t : TRICYCLICS) {
    if (t.solid.empty()) continue;
    EXPECT_GT(valueAt(reviewSet(t.uid, P::HEAT_CAPACITY, LIQUID), P::HEAT_CAPACITY, t.Tm),
              valueAt(reviewSet(t.uid, P::HEAT_CAPACITY, SOLID), P::HEAT_CAPACITY, t.Tm))
        << t.uid;
  }
}

// 9-Methylcarbazole carries carbazole's composition, C 12, H 9, N 1, as its
// source gives it (the methyl group's CH2, 14.03 g/mol, left out), and every
// specific heat of the record (crystal, liquid and ideal gas) is its heat
// capacity over that composition's weight, 167.21 g/mol, 8.4 % above the
// heat capacity over the compound's own C13H11N, 181.24 g/mol.
TEST(OrganicsHydrocarbonsP072_TricyclicCompounds, MethylcarbazoleHasCarbazolesWeight) {
  const Material& carbazole = run().byId(CARBAZOLE);
  const Material& methyl = run().byId(METHYLCARBAZOLE);
  EXPECT_EQ(str(carbazole.getComposition()), str(methyl.getComposition()));
  EXPECT_DOUBLE_EQ(167.21, methyl.getMolecularWeight());
  const double cp = valueAt(reviewSet(METHYLCARBAZOLE, P::HEAT_CAPACITY, IDEAL_GAS), P::HEAT_CAPACITY, 298);
  const double cpCarbazole = valueAt(reviewSet(CARBAZOLE, P::HEAT_CAPACITY, IDEAL_GAS), P::HEAT_CAPACITY, 298);
  EXPECT_NEAR(cpCarbazole + 5.1, cp, 0.1);
  int sets = 0;
  for (int phase : {SOLID, LIQUID, IDEAL_GAS}) {
    const BlockOfData &hc = reviewSet(METHYLCARBAZOLE, P::HEAT_CAPACITY, phase);
    const BlockOfData &sh = reviewSet(METHYLCARBAZOLE, P::SPECIFIC_HEAT, phase);
    for (double T : Alcohols::overRange(hc, 40)) {
      const double c = valueAt(hc, P::HEAT_CAPACITY, T), s = valueAt(sh, P::SPECIFIC_HEAT, T);
      EXPECT_NEAR(c / 167.2098, s, 1e-6 * c) << phase << " " << T;
      EXPECT_NEAR(1.0839, s / (c / 181.24), 1e-3) << phase << " " << T;
    }
    ++sets;
  }
  EXPECT_EQ(sets, countSets(methyl, P::SPECIFIC_HEAT).all());
}

}  // namespace
