// Methanol (zDefineOrganicsHydrocarbonsP043) after its separator: the
// record's identity, its count of sets and its saturation sets, the
// saturated liquid's density, dL/L, MTE and CTE and the saturated vapour's
// density, all citing the 2006 viscosity correlation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP042_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Methanol;

// The separator has no unique ID and no data, and the C H family although
// methanol after it is C H O.
TEST(OrganicsHydrocarbonsP043_Methanol, TheSeparatorAndTheRecord) {
  ASSERT_EQ(run().start() + 2, run().end());
  const Material& s = run().record(0);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ("C H", str(s.getElementFamily()));
  EXPECT_EQ("", str(s.getOtherNames()));
  EXPECT_EQ("", str(s.getComposition()));
  EXPECT_EQ(0, countSets(s).all());

  const Material& m = run().record(1);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("CC(CH4O)CC (methanol)", str(m.getFullName()));
  EXPECT_EQ("67-56-1", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("200-659-6", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("methyl alcohol CH3OH", str(m.getOtherNames()));
  EXPECT_EQ("C H O", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 1}, {0, 4}, {7, 1}}),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(32.042, m.getMolecularWeight());
  const std::string note = str(m.getMaterialNote());
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(513.0, 7.954, 175.5, 0.000186)), note);
  // The triple point's 0.000186 kPa in exponent form, the critical pressure
  // to two decimals.
  EXPECT_NE(std::string::npos, note.find("1.9e-04 kPa"));
  EXPECT_NE(std::string::npos, note.find("SS(7.95 MPa)SS"));
  EXPECT_DOUBLE_EQ(175.4, m.getTmp());
  EXPECT_DOUBLE_EQ(337.7, m.getTbp());
  // The five saturation sets, the 43 density, dL/L, CTE and MTE isobars, the two saturation
  // viscosities, the 43 viscosity isobars, 14 more phase-level sets, 8 frequency sets and 12
  // refractive-index sets; no single value.
  EXPECT_EQ(5 + 4 * 43 + 2 + 43 + 14 + 8 + 12, countSets(m).curves);
  EXPECT_EQ(256, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

// The five phase-level sets: phase names, notes built of the state and the
// pressure range, reference temperatures, fits, breakpoints and versions;
// all five cite the same 2006 correlation.
TEST(OrganicsHydrocarbonsP043_Methanol, TheSaturationSets) {
  const std::string range = ", pressure ranged from SS(0.2 Pa)SS to SS(8.1 MPa)SS";
  const std::string liquid = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string derived = liquid + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) + range;
  const std::vector<double> whole = {176, 370, 500, 512};
  const struct {
    int property, phase;
    std::string note;
    double refT;
    EquationTypeEnums::EquationFitTypes fit;
    std::vector<double> x;
  } SETS[] = {
      {P::DENSITY, SAT_LIQUID_PHASE, liquid + range, 0, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, whole},
      {P::DL_L, SAT_LIQUID_PHASE, derived, 293, EquationTypeEnums::POLYNOMINAL, whole},
      {P::MTE, SAT_LIQUID_PHASE, derived, 293, EquationTypeEnums::POLYNOMINAL, whole},
      {P::CTE, SAT_LIQUID_PHASE, derived, 0, EquationTypeEnums::POLYNOMINAL, {176, 370}},
      {P::DENSITY, SAT_VAPOR_PHASE, str(PhaseOrientationNames::SATURATED_VAPOR_PHASE) + range, 0,
       EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, whole},
  };
  const std::string reference = str(set(P::DENSITY, SAT_LIQUID_PHASE).getReference());
  EXPECT_NE(std::string::npos, reference.find("Viscosity of Methanol"));
  EXPECT_NE(std::string::npos, reference.find("(2006)"));
  for (const auto& s : SETS) {
    SCOPED_TRACE(testing::Message() << s.property << " " << s.phase);
    const BlockOfData& d = set(s.property, s.phase);
    EXPECT_EQ("2125|" + std::to_string(s.property) + "|" + std::to_string(s.phase) + "|-1",
              str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(str(s.phase == SAT_VAPOR_PHASE ? PhaseOrientationNames::SATURATED_VAPOR_PHASE
                                             : PhaseOrientationNames::SATURATED_LIQUID_PHASE),
              run().phaseLabel(UID, s.property, s.phase));
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(reference, str(d.getReference()));
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ(s.fit, d.getEquationType());
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
  }
}

// The saturated liquid's density is stored as its logarithm: about -0.23656
// at 293 K, a density of 0.78934 g/cm^3.  Its expansion holds the
// relations: dL/L zero at 293 K and within 0.5 % of the density's, the CTE
// its slope, the MTE dL/L / (T - 293 K) within 1 %; each meets itself at
// 370 K and 500 K.
TEST(OrganicsHydrocarbonsP043_Methanol, TheSaturatedLiquidsExpansionFollowsItsDensity) {
  const BlockOfData& rho = set(P::DENSITY, SAT_LIQUID_PHASE);
  const BlockOfData& dll = set(P::DL_L, SAT_LIQUID_PHASE);
  const BlockOfData& mte = set(P::MTE, SAT_LIQUID_PHASE);
  const BlockOfData& cte = set(P::CTE, SAT_LIQUID_PHASE);
  EXPECT_NEAR(0.78934, valueAt(rho, P::DENSITY, 293), 5e-6);
  EXPECT_NEAR(-0.23656, std::log(valueAt(rho, P::DENSITY, 293)), 5e-6);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-4);
  for (int j = 0; j <= 84; ++j) {
    const double T = 176 + 4.0 * j;
    if (std::fabs(T - 293) < 2) continue;
    SCOPED_TRACE(testing::Message() << T << " K");
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(dLLFromDensity(rho, 293, T), d, 0.005 * std::fabs(d));
    EXPECT_NEAR(d / (T - 293), valueAt(mte, P::MTE, T), 0.01 * std::fabs(d / (T - 293)));
    if (T <= 370) {
      const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-6 * slope);
    }
  }
  for (const BlockOfData* s : {&rho, &dll, &mte})
    for (double b : {370.0, 500.0}) {
      const int p = s == &rho ? P::DENSITY : (s == &dll ? P::DL_L : P::MTE);
      const double below = valueAt(*s, p, b - 1e-9), above = valueAt(*s, p, b + 1e-9);
      EXPECT_NEAR(below, above, 5e-5 * std::fabs(below)) << p << " at " << b << " K";
    }
}

// The saturated vapour rises from 5e-9 g/cm^3 at the triple point, lies
// below the liquid everywhere, and near the critical point (512.64 K,
// 0.2755 g/cm^3) the two densities close on it from both sides.
TEST(OrganicsHydrocarbonsP043_Methanol, TheSaturatedVapourMeetsTheLiquidNearTheCriticalPoint) {
  const BlockOfData& vapour = set(P::DENSITY, SAT_VAPOR_PHASE);
  const BlockOfData& liquid = set(P::DENSITY, SAT_LIQUID_PHASE);
  double before = 0;
  for (int j = 0; j <= 168; ++j) {
    const double T = 176 + 2.0 * j;
    const double v = valueAt(vapour, P::DENSITY, T);
    EXPECT_GT(v, before) << T;
    EXPECT_LT(v, valueAt(liquid, P::DENSITY, T)) << T;
    before = v;
  }
  for (double b : {370.0, 500.0}) {
    const double below = valueAt(vapour, P::DENSITY, b - 1e-9), above = valueAt(vapour, P::DENSITY, b + 1e-9);
    EXPECT_NEAR(below, above, 5e-5 * below) << b;
  }
  EXPECT_NEAR(5.1e-9, valueAt(vapour, P::DENSITY, 176), 0.3e-9);
  const double v = valueAt(vapour, P::DENSITY, 512), l = valueAt(liquid, P::DENSITY, 512);
  EXPECT_LT(v, 0.2755);
  EXPECT_GT(l, 0.2755);
  EXPECT_NEAR(0.2755, (v + l) / 2, 0.002);
}

}  // namespace
