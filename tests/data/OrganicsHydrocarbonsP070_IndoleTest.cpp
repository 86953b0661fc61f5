// Indole and the separator after it (zDefineOrganicsHydrocarbonsP070, the
// first two records): indole's identity and its four sets.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP066_Support.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p066;

const Fluids& run() { return run70(); }

// Indole first, then the separator with the C H N family and nothing else.
TEST(OrganicsHydrocarbonsP070_Indole, TheRecords) {
  ASSERT_EQ(run().start() + P070_RECORDS, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(INDOLE, m.getUniqueID());
  EXPECT_EQ("CC(C8H7N)CC (indole)", str(m.getFullName()));
  EXPECT_EQ("120-72-9", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("204-420-7", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("1-benzazole 2,3-benzapyrrole 1H-indole", str(m.getOtherNames()));
  EXPECT_EQ("C H N", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 8}, {0, 7}, {6, 1}}),
            str(m.getComposition()));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(794, 4.8)), str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(325.7, m.getTmp());
  EXPECT_DOUBLE_EQ(526.7, m.getTbp());
  EXPECT_EQ(3, countSets(m).curves);
  EXPECT_EQ(1, countSets(m).singles);

  const Material& s = run().record(1);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ("C H N", str(s.getElementFamily()));
  EXPECT_EQ(0, countSets(s).all());
}

// The solid's density, a single value of 1.22 g/cm^3 without note or
// reference; the ideal gas's heat capacity and specific heat at one
// atmosphere, meeting at 298 K with 28.96 cal/(mol-K), the one the other
// times 117.15 g/mol; the solid's vapour pressure, 0.1137 mm Hg at the
// melting point.
TEST(OrganicsHydrocarbonsP070_Indole, TheSets) {
  const BlockOfData& rho = run().at(INDOLE, P::DENSITY, 0);
  EXPECT_EQ("17917|24|0|-1", str(rho.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(INDOLE, P::DENSITY, 0));
  EXPECT_EQ(str(ConstantsForSinglePointData::RT_VALUE_NOTE_STRING), str(rho.getNote()));
  EXPECT_EQ("", str(rho.getReference()));
  EXPECT_DOUBLE_EQ(1.22, valueAt(rho, P::DENSITY, 293.15));
  EXPECT_EQ("990", str(rho.getAddEditHistoryVersionStr()));

  const std::string GAS_NOTE =
      str(PhaseOrientationNames::IDEAL_GAS) + ", " + str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(INDOLE, p, 2, 0);
    EXPECT_EQ("17917|" + std::to_string(p) + "|2|0", str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(INDOLE, p, 2));
    EXPECT_EQ(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()), run().orientationLabel(INDOLE, p, 2, 0));
    EXPECT_EQ(GAS_NOTE, str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1993), str(d.getReference()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {50, 298, 1500});
  }
  const BlockOfData& cp = run().at(INDOLE, P::HEAT_CAPACITY, 2, 0);
  const BlockOfData& sh = run().at(INDOLE, P::SPECIFIC_HEAT, 2, 0);
  EXPECT_NEAR(28.96, valueAt(cp, P::HEAT_CAPACITY, 298 - 1e-7), 5e-3);
  EXPECT_NEAR(28.96, valueAt(cp, P::HEAT_CAPACITY, 298 + 1e-7), 5e-3);
  for (double T = 50; T <= 1500; T += 36.25) {
    EXPECT_NEAR(117.15, valueAt(cp, P::HEAT_CAPACITY, T) / valueAt(sh, P::SPECIFIC_HEAT, T), 1e-5) << T;
  }

  const BlockOfData& vp = run().at(INDOLE, P::VAPOR_PRESSURE, 0);
  EXPECT_EQ("17917|18|0|-1", str(vp.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(INDOLE, P::VAPOR_PRESSURE, 0));
  EXPECT_EQ("", str(vp.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1993), str(vp.getReference()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
  expectBreakpoints(vp, {270, 325.7});
  EXPECT_NEAR(0.1137, valueAt(vp, P::VAPOR_PRESSURE, 325.7), 5e-5);
}

}  // namespace
