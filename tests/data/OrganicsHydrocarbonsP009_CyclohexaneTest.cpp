// Cyclohexane (zDefineOrganicsHydrocarbonsP009): the record's identity
// (melting and boiling point given in Celsius), its sets per property, and
// its liquid density isobars of 1 bar to 1800 bar, each at its orientation
// under its label, note, reference, range and version code, denser with
// pressure.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP008_Support.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Liquids::LIQUID_PHASE;

using namespace Cyclohexane;
constexpr long CYCLOHEXANE = UID;

TEST(OrganicsHydrocarbonsP009_Cyclohexane, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(CYCLOHEXANE, m.getUniqueID());
  EXPECT_EQ("CC(C6H12)CC (cyclohexane)", str(m.getFullName()));
  EXPECT_EQ("110-82-7", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("203-806-2 / 601-849-5", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 6}, {0, 12}}),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(84.16, m.getMolecularWeight());
  // No other names and no critical-values note.
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  // 6.5 C and 80.7 C, converted at load.
  EXPECT_NEAR(6.5 + 273.15, m.getTmp(), 1e-9);
  EXPECT_NEAR(80.7 + 273.15, m.getTbp(), 1e-9);
  // The four isobar groups with the saturated liquid's set each, five
  // heat-transport orientations (the heat capacity and specific heat with
  // the ideal gas), sixteen viscosity orientations and one set each of the
  // rest.
  const std::map<int, int> perProperty = {{P::DENSITY, COUNT + 1},
                                          {P::DL_L, COUNT + 1},
                                          {P::CTE, COUNT + 1},
                                          {P::MTE, COUNT + 1},
                                          {P::THERMAL_CONDUCTIVITY, 5},
                                          {P::HEAT_CAPACITY, 6},
                                          {P::SPECIFIC_HEAT, 6},
                                          {P::THERMAL_DIFFUSIVITY, 5},
                                          {P::BULK_MODULUS, 1},
                                          {P::VISCOSITY, 16},
                                          {P::VAPOR_PRESSURE, 1},
                                          {P::SURFACE_TENSION, 1},
                                          {P::REFRACTIVE_INDEX_VS_T, 1}};
  EXPECT_EQ(222, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
}

// Each isobar lies at its orientation under the label of its pressure in
// bar (1 bar too), noted by it (from 1300 bar with the extrapolation down
// to 350 K), citing the tables alone; no phase-level density.
TEST(OrganicsHydrocarbonsP009_Cyclohexane, IsobarsAtTheirOrientationsLabelsNotesAndRanges) {
  EXPECT_EQ(nullptr, run().find(CYCLOHEXANE, P::DENSITY, LIQUID_PHASE));
  EXPECT_EQ(nullptr, run().find(CYCLOHEXANE, P::DENSITY, LIQUID_PHASE, COUNT));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(CYCLOHEXANE, P::DENSITY, LIQUID_PHASE));
  std::vector<std::string> tails;
  for (int o = 0; o < COUNT; ++o) {
    SCOPED_TRACE(pressure(o));
    const BlockOfData& d = isobar(P::DENSITY, o);
    const std::string label = str(UserLabels::getPressureMeasuredAtLabel(pressure(o).c_str()));
    EXPECT_EQ(label, run().orientationLabel(CYCLOHEXANE, P::DENSITY, LIQUID_PHASE, o));
    const std::string note = str(d.getNote());
    ASSERT_EQ(0u, note.find(label));
    tails.push_back(note.substr(label.size()));
    EXPECT_EQ(str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_122_2001), str(d.getReference()));
    EXPECT_EQ("982 992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(992, d.getLastAddEditHistoryVersion());
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    expectBreakpoints(d, {ISOBARS[o].low, ISOBARS[o].high});
  }
  // After the label: nothing up to 1200 bar, one extrapolation remark down
  // to 350 K for 1300 to 1600 bar, another (from a higher temperature) for
  // 1700 and 1800 bar.
  ASSERT_EQ((size_t)COUNT, tails.size());
  for (int o = 0; o < COUNT; ++o) {
    const std::string& expected = ISOBARS[o].bar < 1300 ? "" : ISOBARS[o].bar < 1700 ? tails[38] : tails[42];
    EXPECT_EQ(expected, tails[o]) << pressure(o);
  }
  EXPECT_NE(tails[38], tails[42]);
  for (int o : {38, 42}) EXPECT_NE(std::string::npos, tails[o].find("to $$350K$$")) << tails[o];
}

// 350 K lies in every range: there, and at 400 K from 10 bar on (the
// cubics and above), the liquid grows denser with pressure; every isobar
// thins as it warms.
TEST(OrganicsHydrocarbonsP009_Cyclohexane, DensityRisesWithPressureAndFallsWithTemperature) {
  for (int o = 1; o < COUNT; ++o) {
    SCOPED_TRACE(pressure(o));
    EXPECT_GT(valueAt(isobar(P::DENSITY, o), P::DENSITY, 350), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, 350));
    if (o > 4) {
      EXPECT_GT(valueAt(isobar(P::DENSITY, o), P::DENSITY, 400), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, 400));
    }
  }
  for (int o = 0; o < COUNT; ++o) {
    const BlockOfData& d = isobar(P::DENSITY, o);
    for (int k = 1; k <= 20; ++k) {
      const double a = ISOBARS[o].low + (ISOBARS[o].high - ISOBARS[o].low) * (k - 1) / 20;
      const double b = ISOBARS[o].low + (ISOBARS[o].high - ISOBARS[o].low) * k / 20;
      EXPECT_LT(valueAt(d, P::DENSITY, b), valueAt(d, P::DENSITY, a)) << pressure(o) << " at " << b << " K";
    }
  }
}

}  // namespace
