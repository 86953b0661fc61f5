// Cyclooctane (zDefineOrganicsHydrocarbonsP014, its first record): the
// identity, the liquid's density (a single value) and the ideal gas's heat
// capacity and specific heat.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP011_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

// Checks one compound's data as a reader of the finished record gets it. Both tests go through
// run(), the first taking the record by position and its density by unique ID, the second fetching
// two gas curves by ID, property and phase. Stored numbers are compared with fixed values, and the
// two curves with each other, so a change to one alone shows up.
constexpr long CYCLOOCTANE = 17983;
const Fluids& run() { return classRun(14, 40, 2); }

TEST(OrganicsHydrocarbonsP014_Cyclooctane, TheRecordAndItsSets) {
  EXPECT_EQ(run().start() + 2, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(CYCLOOCTANE, m.getUniqueID());
  EXPECT_EQ("CC(C8H16)CC (cyclooctane)", str(m.getFullName()));
  // Slots 11 and 12 are picked by casting plain integers; the first holds the CAS number, the
  // second the EC number.
  EXPECT_EQ("292-64-8", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("206-031-8", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  // The pairs are element index and atom count. Carbon is 5 and hydrogen 0, one less than the
  // atomic number, so {5, 8} and {0, 16} spell C8H16.
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 8}, {0, 16}}),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(112.21, m.getMolecularWeight());
  EXPECT_DOUBLE_EQ(287.6, m.getTmp());
  EXPECT_DOUBLE_EQ(424.0, m.getTbp());
  EXPECT_EQ(2, countSets(m).curves);
  EXPECT_EQ(1, countSets(m).singles);
  const BlockOfData& rho = run().at(CYCLOOCTANE, P::DENSITY, 1);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_NEAR(0.84, valueAt(rho, P::DENSITY, 293.15), 1e-12);
  EXPECT_NE(std::string::npos, str(rho.getReference()).find("Cyclooctane"));
  EXPECT_EQ("990", str(rho.getAddEditHistoryVersionStr()));
}

// The specific heat is the heat capacity divided by 8 x 12.011 + 16 x
// 1.0079 = 112.2144 g/mol at every temperature, with the same note; the
// heat capacity meets itself at 700 K.
TEST(OrganicsHydrocarbonsP014_Cyclooctane, IdealGasHeatCapacityAndSpecificHeat) {
  const BlockOfData& hc = run().at(CYCLOOCTANE, P::HEAT_CAPACITY, 2);
  const BlockOfData& cp = run().at(CYCLOOCTANE, P::SPECIFIC_HEAT, 2);
  for (const BlockOfData* d : {&hc, &cp}) {
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_1986_BASE_NOTE), str(d->getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_1986), str(d->getReference()));
    EXPECT_EQ("990", str(d->getAddEditHistoryVersionStr()));
    expectBreakpoints(*d, {100, 700, 1500});
  }
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(CYCLOOCTANE, P::HEAT_CAPACITY, 2));
  // Steps of 50 K run from 100 K to 1500 K and land on the joint at k = 12.
  for (int k = 0; k <= 28; ++k) {
    const double T = 100 + 50 * k;
    // The divisor is the unrounded molar mass. The record's 112.21 would be off by about 4e-5
    // relative, far outside the 1e-8 allowed.
    EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / 112.2144, valueAt(cp, P::SPECIFIC_HEAT, T),
                1e-8 * valueAt(cp, P::SPECIFIC_HEAT, T))
        << T;
  }
  // A nanokelvin to either side of 700 K makes the lookup use both segments.
  EXPECT_NEAR(79.6445, valueAt(hc, P::HEAT_CAPACITY, 700 - 1e-9), 1e-4);
  EXPECT_NEAR(79.6445, valueAt(hc, P::HEAT_CAPACITY, 700 + 1e-9), 1e-4);
  EXPECT_NEAR(35.3439, valueAt(hc, P::HEAT_CAPACITY, 300), 1e-4);
  EXPECT_NEAR(0.31497, valueAt(cp, P::SPECIFIC_HEAT, 300), 1e-5);
}

}  // namespace
