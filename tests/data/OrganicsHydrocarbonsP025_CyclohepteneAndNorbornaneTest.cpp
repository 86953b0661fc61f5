// The C7H12 records of zDefineOrganicsHydrocarbonsP025, cycloheptene and
// bicyclo[2.2.1]heptane: identity, the liquid's density at room
// temperature (a single value) and the ideal gas's heat capacity and
// specific heat, at phase 2 in the one record and phase 4 in the other.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP025_Support.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Liquids::LIQUID_PHASE;

constexpr long CYCLOHEPTENE = 17980;
constexpr long NORBORNANE = 18426;
const Fluids& run() { return classRun(25, 40, 2); }

// Per record: the ideal gas's phase, its breakpoints, note, reference and
// version.
struct Row {
  long uid;
  const char* name;
  const char* cas;
  const char* ec;
  const char* otherNames;
  double Tmp, Tbp;
  int gas;
  double x0, x1, x2;
  FXString note, reference;
  const char* version;
};

const Row& row(int k) {
  static const Row ROWS[] = {
      {CYCLOHEPTENE, "cycloheptene", "628-92-2", "211-060-4", "cis-Cycloheptene", 0, 387, 2, 100, 700, 1500,
       ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_1986_BASE_NOTE, ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_1986, "990"},
      {NORBORNANE, "bicyclo[2.2.1]heptane", "279-23-2", "205-996-2",
       "Norbornylane Norcamphane norbornane 1,4-Endomethylenecyclohexane", 361.15, 383.15, 4, 50, 500, 1500,
       ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE, ReferencesThermo::TRC_TABLES_SUPPLEMENT_120_2000, "992"},
  };
  return ROWS[k];
}

// Two records in load order, the second's points given in Celsius; each a
// single density and one heat-capacity and specific-heat pair, no other
// phase of either.
TEST(OrganicsHydrocarbonsP025_CyclohepteneAndNorbornane, TheRecordsAndTheirSets) {
  ASSERT_EQ(run().start() + 2, run().end());
  const std::string composition =
      IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 7}, {0, 12}});
  for (int k = 0; k < 2; ++k) {
    const Row& r = row(k);
    SCOPED_TRACE(r.name);
    const Material& m = run().record(k);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(std::string("CC(C7H12)CC (") + r.name + ")", str(m.getFullName()));
    EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
    EXPECT_EQ("C H", str(m.getElementFamily()));
    EXPECT_EQ(composition, str(m.getComposition()));
    EXPECT_DOUBLE_EQ(96.17, m.getMolecularWeight());
    EXPECT_EQ("", str(m.getMaterialNote()));
    EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
    EXPECT_EQ(2, countSets(m).curves);
    EXPECT_EQ(1, countSets(m).singles);
    const std::string uid = std::to_string(r.uid);
    EXPECT_EQ(uid + "|24|1|-1", str(run().at(r.uid, P::DENSITY, LIQUID_PHASE).getDatasetUniqueIdentifierStr()));
    for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
      EXPECT_EQ(1, countSets(m, p).curves) << p;
      EXPECT_EQ(uid + "|" + std::to_string(p) + "|" + std::to_string(r.gas) + "|-1",
                str(run().at(r.uid, p, r.gas).getDatasetUniqueIdentifierStr()));
      EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(r.uid, p, r.gas));
    }
  }
}

// Cycloheptene's density is the encyclopedia's, norbornane's has no
// source; neither has a note of its own.
TEST(OrganicsHydrocarbonsP025_CyclohepteneAndNorbornane, TheSingleDensities) {
  const BlockOfData& c = run().at(CYCLOHEPTENE, P::DENSITY, LIQUID_PHASE);
  const BlockOfData& n = run().at(NORBORNANE, P::DENSITY, LIQUID_PHASE);
  for (const BlockOfData* d : {&c, &n}) {
    EXPECT_TRUE(d->isSinglePointData());
    // The stored note is empty; the data sheet shows the single value's own.
    EXPECT_EQ("", std::string(d->note.text()));
    EXPECT_EQ(str(ConstantsForSinglePointData::RT_VALUE_NOTE_STRING), str(d->getNote()));
  }
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(CYCLOHEPTENE, P::DENSITY, LIQUID_PHASE));
  EXPECT_NEAR(0.82, valueAt(c, P::DENSITY, 293.15), 1e-12);
  EXPECT_NEAR(0.91, valueAt(n, P::DENSITY, 293.15), 1e-12);
  EXPECT_NE(std::string::npos, str(c.getReference()).find("wiki/Cycloheptene"));
  EXPECT_EQ("", str(n.getReference()));
  EXPECT_EQ("990", str(c.getAddEditHistoryVersionStr()));
  EXPECT_EQ("992", str(n.getAddEditHistoryVersionStr()));
}

// The specific heat is the heat capacity over 7 x 12.011 + 12 x 1.0079 =
// 96.1718 g/mol (not the record's 96.17) in both segments; the two share
// note, reference, breakpoints and version, and each meets itself at the
// inner breakpoint.
TEST(OrganicsHydrocarbonsP025_CyclohepteneAndNorbornane, IdealGasHeatCapacityAndSpecificHeat) {
  for (int k = 0; k < 2; ++k) {
    const Row& r = row(k);
    SCOPED_TRACE(r.name);
    const BlockOfData& hc = run().at(r.uid, P::HEAT_CAPACITY, r.gas);
    const BlockOfData& cp = run().at(r.uid, P::SPECIFIC_HEAT, r.gas);
    for (const BlockOfData* d : {&hc, &cp}) {
      EXPECT_EQ(str(r.note), str(d->getNote()));
      EXPECT_EQ(str(r.reference), str(d->getReference()));
      EXPECT_EQ(r.version, str(d->getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(0, d->getRefTemperatureK());
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d->getEquationType());
      expectBreakpoints(*d, {r.x0, r.x1, r.x2});
    }
    for (int j = 0; j <= 30; ++j) {
      const double T = r.x0 + (r.x2 - r.x0) * j / 30;
      const double c = valueAt(cp, P::SPECIFIC_HEAT, T);
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / 96.1718, c, 3e-9 * c) << T;
    }
    const double below = valueAt(hc, P::HEAT_CAPACITY, r.x1 - 1e-9), above = valueAt(hc, P::HEAT_CAPACITY, r.x1 + 1e-9);
    EXPECT_NEAR(below, above, 1e-8 * below);
  }
  const BlockOfData& c7h12 = run().at(CYCLOHEPTENE, P::HEAT_CAPACITY, 2);
  EXPECT_NEAR(11.344027, valueAt(c7h12, P::HEAT_CAPACITY, 100), 1e-6);
  EXPECT_NEAR(29.705809, valueAt(c7h12, P::HEAT_CAPACITY, 298.15), 1e-6);
  EXPECT_NEAR(64.499885, valueAt(c7h12, P::HEAT_CAPACITY, 700), 1e-6);
  EXPECT_NEAR(92.042524, valueAt(c7h12, P::HEAT_CAPACITY, 1500), 1e-6);
  EXPECT_NEAR(0.308883, valueAt(run().at(CYCLOHEPTENE, P::SPECIFIC_HEAT, 2), P::SPECIFIC_HEAT, 298.15), 1e-6);
  const BlockOfData& norbornane = run().at(NORBORNANE, P::HEAT_CAPACITY, 4);
  EXPECT_NEAR(8.444657, valueAt(norbornane, P::HEAT_CAPACITY, 50), 1e-6);
  EXPECT_NEAR(25.905615, valueAt(norbornane, P::HEAT_CAPACITY, 298.15), 1e-6);
  EXPECT_NEAR(48.142653, valueAt(norbornane, P::HEAT_CAPACITY, 500), 1e-6);
  EXPECT_NEAR(92.048411, valueAt(norbornane, P::HEAT_CAPACITY, 1500), 1e-6);
  EXPECT_NEAR(0.269368, valueAt(run().at(NORBORNANE, P::SPECIFIC_HEAT, 4), P::SPECIFIC_HEAT, 298.15), 1e-6);
  // No other phase holds a heat capacity or specific heat.
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT})
    for (int q = 0; q < 6; ++q) {
      if (q != 2) {
        EXPECT_EQ(nullptr, run().find(CYCLOHEPTENE, p, q)) << p << " " << q;
      }
      if (q != 4) {
        EXPECT_EQ(nullptr, run().find(NORBORNANE, p, q)) << p << " " << q;
      }
    }
}

}  // namespace
