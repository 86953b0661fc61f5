// Carbon tetrachloride of zDefineOrganicsHydrocarbonsP076: its identity,
// the 1964 density with the expansion calculated from it, the conductivity
// isobars to 100 MPa and the diffusivity, the 1987 liquid heat capacity
// with its specific heat, the ideal gas, the surface tension and the
// refractive-index tables against wavelength and temperature.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP074_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p074::IDEAL_GAS;
constexpr int LIQUID = OrganicsHydrocarbonsTest::p074::LIQUID;
namespace p074 = OrganicsHydrocarbonsTest::p074;

const Fluids& run() { return p074::run76(); }

constexpr long CCL4 = 14671;
constexpr double MASS = 153.823;

TEST(OrganicsHydrocarbonsP076_CarbonTetrachloride, Identity) {
  p074::expectIdentity(run().record(10), {CCL4, "CC(CCl4)CC (carbon tetrachloride)", "56-23-5", "200-262-8",
                                          "carbon tet Halon-104 Refrigerant-10 tetrachloromethane", "C Cl",
                                          {{p074::C, 1}, {p074::Cl, 4}}, 250.23, 349.87, 153.823, 38});
  EXPECT_EQ(38, countSets(run().byId(CCL4)).curves);
}

// The 1964 density at 1 bar and the expansion calculated from it: dL/L
// zero at 293 K, the CTE its slope, the MTE its mean, and the density the
// expansion gives.
TEST(OrganicsHydrocarbonsP076_CarbonTetrachloride, DensityAndExpansion) {
  const BlockOfData& rho = run().at(CCL4, P::DENSITY, LIQUID);
  const BlockOfData& dll = run().at(CCL4, P::DL_L, LIQUID);
  const BlockOfData& cte = run().at(CCL4, P::CTE, LIQUID);
  const BlockOfData& mte = run().at(CCL4, P::MTE, LIQUID);
  EXPECT_EQ("at 1 bar pressure", str(rho.getNote()));
  for (const auto* d : {&rho, &dll, &cte, &mte}) {
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_1964), str(d->getReference()));
    EXPECT_EQ("948", str(d->getAddEditHistoryVersionStr()));
    expectBreakpoints(*d, {293, 328});
    if (d != &rho) { EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(d->getNote())); }
  }
  EXPECT_DOUBLE_EQ(293, dll.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(293, mte.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(0, cte.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-7);
  for (double T : {298.0, 310.0, 325.0}) {
    SCOPED_TRACE(T);
    const double d = valueAt(dll, P::DL_L, T);
    const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-3 * slope);
    EXPECT_NEAR(d / (T - 293), valueAt(mte, P::MTE, T), 5e-3 * d / (T - 293));
    EXPECT_NEAR(1, d / dLLFromDensity(rho, 293, T), 0.02);
  }
}

// The isobars: near 1 atm with the article and the handbook, then 25 to
// 100 MPa with their labels leading the notes; the conductivity rises
// with pressure at every temperature they share and falls as they warm.
TEST(OrganicsHydrocarbonsP076_CarbonTetrachloride, ConductivityIsobars) {
  const BlockOfData& atm = run().at(CCL4, P::THERMAL_CONDUCTIVITY, LIQUID, 0);
  EXPECT_EQ("near 1 atm", run().orientationLabel(CCL4, P::THERMAL_CONDUCTIVITY, LIQUID, 0));
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_ABOVE_BP), str(atm.getNote()));
  const std::string ref = str(atm.getReference());
  const std::size_t cut = ref.find("|||");
  ASSERT_NE(std::string::npos, cut);
  const std::string article = ref.substr(0, cut);
  EXPECT_NE(std::string::npos, article.find("(1985)"));
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), ref.substr(cut + 3));
  expectBreakpoints(atm, {273, 373.16});
  const char* PRESSURES[] = {"25 MPa", "50 MPa", "75 MPa", "100 MPa"};
  for (int o = 1; o <= 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& k = run().at(CCL4, P::THERMAL_CONDUCTIVITY, LIQUID, o);
    const std::string label = str(UserLabels::getPressureMeasuredAtLabel(PRESSURES[o - 1]));
    EXPECT_EQ(label, run().orientationLabel(CCL4, P::THERMAL_CONDUCTIVITY, LIQUID, o));
    const std::string extrap =
        str(o == 4 ? ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C : ConstantsForEstimatedFrom::EXTRAP_35C_TO_20C);
    EXPECT_EQ(label + ", " + extrap, str(k.getNote()));
    EXPECT_EQ(article, str(k.getReference()));
    EXPECT_EQ("980", str(k.getAddEditHistoryVersionStr()));
    expectBreakpoints(k, {293, 363.16});
    const BlockOfData& lower = run().at(CCL4, P::THERMAL_CONDUCTIVITY, LIQUID, o - 1);
    for (double T : {293.0, 330.0, 363.16}) EXPECT_GT(valueAt(k, P::THERMAL_CONDUCTIVITY, T),
                                                       valueAt(lower, P::THERMAL_CONDUCTIVITY, T)) << T;
  }
  // About 20 % more at 100 MPa than near 1 atm, at 293 K.
  EXPECT_NEAR(1.15, valueAt(run().at(CCL4, P::THERMAL_CONDUCTIVITY, LIQUID, 4), P::THERMAL_CONDUCTIVITY, 293) /
                        valueAt(atm, P::THERMAL_CONDUCTIVITY, 293), 0.05);
  const BlockOfData& dif = run().at(CCL4, P::THERMAL_DIFFUSIVITY, LIQUID, 0);
  EXPECT_EQ(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()),
            run().orientationLabel(CCL4, P::THERMAL_DIFFUSIVITY, LIQUID, 0));
  EXPECT_EQ(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()) + ", " +
                str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(dif.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(dif.getReference()));
  expectBreakpoints(dif, {293, 328.16});
}

// The 1987 liquid heat capacity and its specific heat: the same text, the
// specific heat's ending in the record's molecular weight; the ideal gas
// pair over the molar mass.
TEST(OrganicsHydrocarbonsP076_CarbonTetrachloride, HeatCapacities) {
  const Material& m = run().byId(CCL4);
  const BlockOfData& hc = run().at(CCL4, P::HEAT_CAPACITY, LIQUID);
  const BlockOfData& cp = run().at(CCL4, P::SPECIFIC_HEAT, LIQUID);
  EXPECT_EQ(str(hc.getEquation(0)) + str(m.getMolecularWeightStr()), str(cp.getEquation(0)));
  EXPECT_EQ(" 153.8230", str(m.getMolecularWeightStr()));
  for (const auto* d : {&hc, &cp}) {
    EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, d->getEquationType());
    EXPECT_EQ(str(ReferencesThermo::BULL_689_SULFIDES_1987), str(d->getReference()));
    EXPECT_EQ("970", str(d->getAddEditHistoryVersionStr()));
    expectBreakpoints(*d, {293, 350});
  }
  for (double T : {293.0, 320.0, 350.0})
    EXPECT_NEAR(MASS, valueAt(hc, P::HEAT_CAPACITY, T) / valueAt(cp, P::SPECIFIC_HEAT, T), 1e-6 * MASS) << T;
  p074::expectHeatCapacityPair(run(), CCL4, IDEAL_GAS, MASS);
  expectBreakpoints(run().at(CCL4, P::HEAT_CAPACITY, IDEAL_GAS), {100, 600, 1500});
  const BlockOfData& st = run().at(CCL4, P::SURFACE_TENSION, LIQUID);
  EXPECT_EQ("", str(st.getNote()));
  expectBreakpoints(st, {273, 373.16});
}

// Against wavelength: three test temperatures (kelvin as reference, the
// Celsius text as label) of five pressures each; the index falls with
// wavelength and temperature and rises with pressure.
TEST(OrganicsHydrocarbonsP076_CarbonTetrachloride, RefractiveIndexAgainstWavelength) {
  const struct {
    const char* label;
    double refT;
    const char* pressures[5];
  } PHASES[] = {
      {"tested at $$24.8C$$", 297.95, {"1 bar", "277 bar", "523 bar", "797 bar", "1117 bar"}},
      {"tested at $$34.5C$$", 307.65, {"1 bar", "255 bar", "481 bar", "756 bar", "1120 bar"}},
      {"tested at $$54.3C$$", 327.45, {"1 bar", "249 bar", "453 bar", "752 bar", "1059 bar"}},
  };
  const int WL = P::REFRACTIVE_INDEX_VS_WL;
  for (int ph = 0; ph < 3; ++ph) {
    EXPECT_EQ(PHASES[ph].label, run().phaseLabel(CCL4, WL, ph));
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(std::to_string(ph) + "|" + std::to_string(o));
      const BlockOfData& n = run().at(CCL4, WL, ph, o);
      const std::string pressure = std::string("SS(") + PHASES[ph].pressures[o] + ")SS";
      EXPECT_EQ(pressure, run().orientationLabel(CCL4, WL, ph, o));
      EXPECT_EQ("at " + pressure + " pressure", str(n.getNote()));
      EXPECT_NEAR(PHASES[ph].refT, n.getRefTemperatureK(), 1e-9);
      EXPECT_EQ(str(ReferencesGovernment::JRNBS_1964), str(n.getReference()));
      EXPECT_EQ("948", str(n.getAddEditHistoryVersionStr()));
      expectBreakpoints(n, {467, 668});
      EXPECT_GT(valueAt(n, WL, 467), valueAt(n, WL, 668));
      if (o > 0) { EXPECT_GT(valueAt(n, WL, 589), valueAt(run().at(CCL4, WL, ph, o - 1), WL, 589)); }
      if (ph > 0 && o == 0) { EXPECT_LT(valueAt(n, WL, 589), valueAt(run().at(CCL4, WL, ph - 1, 0), WL, 589)); }
    }
  }
}

// Against temperature at 1 bar: eight wavelengths, the longest made first,
// each storing its wavelength and labelled with it; at 24.8 C they meet
// the wavelength table within 1e-4, and nD at 20 C is 1.4601.
TEST(OrganicsHydrocarbonsP076_CarbonTetrachloride, RefractiveIndexAgainstTemperature) {
  const double WAVELENGTHS[] = {467.8, 480.0, 492.2, 501.6, 508.6, 587.6, 643.8, 667.8};
  const int T = P::REFRACTIVE_INDEX_VS_T, WL = P::REFRACTIVE_INDEX_VS_WL;
  EXPECT_EQ("at SS(1 bar)SS", run().phaseLabel(CCL4, T, 0));
  EXPECT_EQ("measured at 480 nm", run().orientationLabel(CCL4, T, 0, 1));
  EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::He_nd_587p6_LINE_WAVELENGTH_NM,
                   run().at(CCL4, T, 0, 5).RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz);
  const BlockOfData& table = run().at(CCL4, WL, 0, 0);
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    const BlockOfData& n = run().at(CCL4, T, 0, k);
    EXPECT_DOUBLE_EQ(WAVELENGTHS[k], n.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz);
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(WAVELENGTHS[k])),
              run().orientationLabel(CCL4, T, 0, k));
    EXPECT_EQ("at SS(1 bar)SS", str(n.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_1964), str(n.getReference()));
    expectBreakpoints(n, {293, 328});
    EXPECT_NEAR(valueAt(table, WL, WAVELENGTHS[k]), valueAt(n, T, 297.95), 1e-4);
    EXPECT_GT(valueAt(n, T, 293), valueAt(n, T, 328));
    if (k > 0) { EXPECT_LT(valueAt(n, T, 300), valueAt(run().at(CCL4, T, 0, k - 1), T, 300)); }
  }
  EXPECT_NEAR(1.4601, valueAt(run().at(CCL4, T, 0, 5), T, 293.15), 1e-3);
}

}  // namespace
