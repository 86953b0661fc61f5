// HFC-134a (zDefineOrganicsHydrocarbonsP081): the one record with its
// identity and the sets it holds so far.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP081_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p081;

// The class appends one record and no separator: HFC-134a with its CAS and
// EC numbers (CASNumbers::HFC_134a_C2H2F4 and ECNumbers::HFC_134a_C2H2F4),
// the C H F family, C2H2F4 with its 102.03 g/mol, no material note, and
// its melting and boiling points in kelvin.
TEST(OrganicsHydrocarbonsP081_Hfc134a, TheRecord) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("CC(C2H2F4)CC (HFC-134a)", str(m.getFullName()));
  EXPECT_EQ("811-97-2", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("212-377-0", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H F", str(m.getElementFamily()));
  EXPECT_NE(std::string::npos, str(m.getOtherNames()).find("1,1,1,2-tetrafluoroethane"));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 2}, {0, 2}, {8, 4}}),
            str(m.getComposition()));
  EXPECT_NEAR(102.03, m.getMolecularWeight(), 0.01);
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(170.2, m.getTmp());
  EXPECT_DOUBLE_EQ(224.7, m.getTbp());
}

// The liquid's four properties at seven isobars each in phase 1, the
// saturated liquid's four in phase 2, the gas's density at 55 isobars and
// its dL/L, CTE and MTE at the first 40 in phase 3, the vapour's density
// at 50 isobars in phase 4 and the supercritical fluid's at 38 in phase 6,
// the specific heat and heat capacity of the saturated liquid, of the
// vapour at 17 orientations and of the ideal gas; then 78 conductivities,
// one diffusivity, 11 viscosities, the vapour pressure and the surface
// tension: 425 sets, the first 3008|24|1|0.
TEST(OrganicsHydrocarbonsP081_Hfc134a, TheSets) {
  EXPECT_EQ(4 * LIQUID_ISOBARS_COUNT + 4 + 55 + 3 * 40 + 50 + 38 + 2 + 2 * 17 + 2 + 78 + 1 + 11 + 1 + 1,
            countSets(run().byId(UID)).all());
  EXPECT_EQ(425, countSets(run().byId(UID)).all());
  EXPECT_EQ("3008|24|1|0", str(liquid(P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(nullptr, run().find(UID, p, LIQUID_PHASE, LIQUID_ISOBARS_COUNT)) << p;
    EXPECT_EQ(nullptr, run().find(UID, p, LIQUID_PHASE)) << p;
  }
}

}  // namespace
