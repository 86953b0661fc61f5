// 3-Ethylpentane (zDefineOrganicsHydrocarbonsP039) after its separator: the
// class's two records, the record's identity and its sets by property.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/OrganicsHydrocarbonsP039_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p039;

// The class appends two records: the separator, with no unique ID and no
// data but the C H family, and 3-ethylpentane.
TEST(OrganicsHydrocarbonsP039_Ethylpentane, TheSeparatorAndTheRecord) {
  ASSERT_EQ(run().start() + 2, run().end());
  const Material& s = run().record(0);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ("C H", str(s.getElementFamily()));
  EXPECT_EQ("", str(s.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("", str(s.getComposition()));
  EXPECT_EQ(0, countSets(s).all());

  const Material& m = run().record(1);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("CC(C7H16)CC (3-ethylpentane)", str(m.getFullName()));
  EXPECT_EQ("617-78-7", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("210-529-0", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 7}, {0, 16}}),
            str(m.getComposition()));
  // 7 x 12.011 + 16 x 1.0079 = 100.2034 g/mol, printed to two decimals.
  EXPECT_DOUBLE_EQ(100.2, m.getMolecularWeight());
  EXPECT_DOUBLE_EQ(154, m.getTmp());
  // 93.48 C converted at load.
  EXPECT_NEAR(366.63, m.getTbp(), 1e-9);
}

// The 217 sets: 51 density, dL/L, CTE and MTE isobars each at phase 1, the
// conductivity, surface tension and vapour pressure at the level of phase
// 1, three refractive indices against wavelength and seven against
// temperature at phase 0; no single value.
TEST(OrganicsHydrocarbonsP039_Ethylpentane, TheSetsByProperty) {
  const Material& m = run().record(1);
  const std::map<int, int> CURVES = {{P::DENSITY, ISOBARS},          {P::DL_L, ISOBARS},
                                     {P::CTE, ISOBARS},              {P::MTE, ISOBARS},
                                     {P::THERMAL_CONDUCTIVITY, 1},   {P::SURFACE_TENSION, 1},
                                     {P::VAPOR_PRESSURE, 1},         {P::REFRACTIVE_INDEX_VS_WL, 3},
                                     {P::REFRACTIVE_INDEX_VS_T, 7}};
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = CURVES.find(p);
    EXPECT_EQ(it == CURVES.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
  EXPECT_EQ(217, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(nullptr, run().find(UID, p, LIQUID_PHASE)) << p;
  }
}

}  // namespace
