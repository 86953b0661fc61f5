// 1,3,5-Trimethylbenzene (zDefineOrganicsHydrocarbonsP029): the record's
// identity and critical point, its liquid isobars of the 2001 tables at 26
// pressures of 1 bar to 2000 bar (density, dL/L, CTE and MTE), the
// densities between the given ones on the Tait form and the expansion each
// gives; the saturated liquid, the viscosity at eleven pressures, the
// conductivity, vapour pressure, surface tension and refractive index.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "data/OrganicsHydrocarbonsP027_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Mesitylene;
using Liquids::LIQUID_PHASE;

const int ISOBARS = (int)ENTRIES.size();

// The two records in load order; mesitylene's sets per property.
TEST(OrganicsHydrocarbonsP029_Mesitylene, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 2, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ(ETHYLTOLUENE, run().record(1).getUniqueID());
  EXPECT_EQ("CC(C9H12)CC (1,3,5-trimethylbenzene)", str(m.getFullName()));
  EXPECT_EQ("108-67-8", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("203-604-4", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("sym-Trimethylbenzene mesitylene C6H3(CH3)3 C6H3Me3", str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 9}, {0, 12}}),
            str(m.getComposition()));
  EXPECT_EQ("critical point: $$639.0K$$ and SS(3.20 MPa)SS", str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(228.3, m.getTmp());
  EXPECT_DOUBLE_EQ(437.8, m.getTbp());
  const std::map<int, int> perProperty = {
      {P::DENSITY, ISOBARS + 1},    {P::DL_L, ISOBARS + 1},  {P::CTE, ISOBARS + 1},
      {P::MTE, ISOBARS + 1},        {P::VISCOSITY, 11},      {P::THERMAL_CONDUCTIVITY, 1},
      {P::VAPOR_PRESSURE, 1},       {P::SURFACE_TENSION, 1}, {P::REFRACTIVE_INDEX_VS_WL, 3},
      {P::REFRACTIVE_INDEX_VS_T, 7}};
  EXPECT_EQ(132, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
}

// Only the MTE isobars are noted by the extrapolation from 25 C; the
// density, dL/L and CTE quadratic, quadratic and linear, the MTE lines.
TEST(OrganicsHydrocarbonsP029_Mesitylene, IsobarsAtTheirOrientationsLabelsAndNotes) {
  C8::expectTablesIsobars(run(), UID, ENTRIES, {3, 3, 2, 2}, {false, false, false, true});
  EXPECT_EQ("at SS(2000 bar)SS", str(isobar(P::DENSITY, 25).getNote()));
  EXPECT_EQ("at SS(2000 bar)SS, calculated from the density", str(isobar(P::CTE, 25).getNote()));
}

// The density at 1 bar times 1 / (1 - C log10((B + P) / (B + 1 bar))), C =
// 0.2059, B at each temperature such that it gives the 2000 bar isobar.
double taitDensity(double T, double bar) {
  const double rho1 = valueAt(isobar(P::DENSITY, 0), P::DENSITY, T);
  const double target = 1 - rho1 / valueAt(isobar(P::DENSITY, ISOBARS - 1), P::DENSITY, T);
  const double C = 0.2059;
  double lo = 1, hi = 1e6;
  for (int i = 0; i < 200; ++i) {
    const double B = std::sqrt(lo * hi);
    (C * std::log10((B + 2000) / (B + 1)) > target ? lo : hi) = B;
  }
  const double B = std::sqrt(lo * hi);
  return rho1 / (1 - C * std::log10((B + bar) / (B + 1)));
}

// At every temperature the higher pressure is the denser (283 K to 340 K
// for all), each isobar thins as it warms, and those between 1 bar and
// 2000 bar lie on the Tait form through them.
TEST(OrganicsHydrocarbonsP029_Mesitylene, DensityIsobars) {
  for (int T = 283; T <= 340; T += 3)
    for (int o = 1; o < ISOBARS; ++o)
      EXPECT_GT(valueAt(isobar(P::DENSITY, o), P::DENSITY, T), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T))
          << ENTRIES[o].bar << " bar at " << T << " K";
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(ENTRIES[o].bar);
    const BlockOfData& d = isobar(P::DENSITY, o);
    for (int k = 0; k <= 30; ++k) {
      const double T = ENTRIES[o].low + (ENTRIES[o].high - ENTRIES[o].low) * k / 30;
      EXPECT_NEAR(taitDensity(T, ENTRIES[o].bar), valueAt(d, P::DENSITY, T), 7.5e-5) << T;
    }
    EXPECT_LT(valueAt(d, P::DENSITY, ENTRIES[o].high), valueAt(d, P::DENSITY, ENTRIES[o].low));
  }
  EXPECT_NEAR(0.865312, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 1e-6);
  EXPECT_NEAR(0.910100, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 240), 1e-6);
  EXPECT_NEAR(0.954712, valueAt(isobar(P::DENSITY, 25), P::DENSITY, 283), 1e-6);
  EXPECT_NEAR(0.925943, valueAt(isobar(P::DENSITY, 25), P::DENSITY, 350), 1e-6);
}

// Each dL/L is zero at 293 K, negative below and positive above, within
// 2.2e-5 of the expansion its density gives; each CTE is its slope, the
// doubled x2 coefficient to ten digits; each MTE follows the mean expansion
// from 293 K within 0.5 % (at 293 K its limit).
TEST(OrganicsHydrocarbonsP029_Mesitylene, ExpansionOfEachDensity) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(ENTRIES[o].bar);
    const BlockOfData& rho = isobar(P::DENSITY, o);
    const BlockOfData& dll = isobar(P::DL_L, o);
    const BlockOfData& mte = isobar(P::MTE, o);
    const double lo = ENTRIES[o].low, hi = ENTRIES[o].high;
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 4e-11);
    EXPECT_LT(valueAt(dll, P::DL_L, lo), 0);
    EXPECT_GT(valueAt(dll, P::DL_L, hi), 0);
    Branched::expectCteIsDerivativeText(dll, isobar(P::CTE, o));
    for (int k = 0; k <= 60; ++k) {
      const double T = lo + (hi - lo) * k / 60;
      EXPECT_NEAR(dLLFromDensity(rho, 293, T), valueAt(dll, P::DL_L, T), 2.2e-5) << T;
      EXPECT_GT(valueAt(isobar(P::CTE, o), P::CTE, T), 0) << T;
      if (std::fabs(T - 293) < 0.5) continue;
      const double mean = dLLFromDensity(rho, 293, T) / (T - 293);
      EXPECT_NEAR(mean, valueAt(mte, P::MTE, T), 5e-3 * mean) << T;
    }
    const double limit = dLLFromDensity(rho, 293, 293.001) / 0.001;
    EXPECT_NEAR(limit, valueAt(mte, P::MTE, 293), 5e-3 * limit);
  }
  EXPECT_NEAR(-1.668799e-2, valueAt(isobar(P::DL_L, 0), P::DL_L, 240), 5e-9);
  EXPECT_NEAR(1.784834e-2, valueAt(isobar(P::DL_L, 0), P::DL_L, 350), 5e-9);
  EXPECT_NEAR(3.140299e-4, valueAt(isobar(P::CTE, 0), P::CTE, 293), 1e-10);
  EXPECT_NEAR(1.983787e-4, valueAt(isobar(P::CTE, 25), P::CTE, 283), 1e-10);
  EXPECT_NEAR(1.072858e-4, valueAt(isobar(P::CTE, 25), P::CTE, 350), 1e-10);
  EXPECT_NEAR(3.149915e-4, valueAt(isobar(P::MTE, 0), P::MTE, 240), 1e-10);
  EXPECT_NEAR(1.912953e-4, valueAt(isobar(P::MTE, 25), P::MTE, 283), 1e-10);
}

// The saturated liquid at phase 2 (the 1985 measurements, version 988):
// the catalogue's texts on 293 K to 393.16 K, the CTE the slope of the
// dL/L, the MTE its mean.
TEST(OrganicsHydrocarbonsP029_Mesitylene, SaturatedLiquid) {
  const std::string calculated = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(UID, p, 2);
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(UID, p, 2));
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE) + (p == P::DENSITY ? "" : calculated),
              str(d.getNote()));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_VI_1985), str(d.getReference()));
    EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
    expectBreakpoints(d, {293.0, 393.16});
    EXPECT_EQ("17248|" + std::to_string(p) + "|2|-1", str(d.getDatasetUniqueIdentifierStr()));
  }
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::MESITYLENE_SATURATED_LIQUID_EQN_CTE),
            str(run().at(UID, P::CTE, 2).getEquation(0)));
  EXPECT_NEAR(0.865129, valueAt(run().at(UID, P::DENSITY, 2), P::DENSITY, 293), 1e-6);
  EXPECT_NEAR(0.780675, valueAt(run().at(UID, P::DENSITY, 2), P::DENSITY, 393.16), 1e-6);
  EXPECT_NEAR(3.483304e-2, valueAt(run().at(UID, P::DL_L, 2), P::DL_L, 393.16), 5e-9);
  EXPECT_NEAR(3.725297e-4, valueAt(run().at(UID, P::CTE, 2), P::CTE, 393.16), 1e-10);
  EXPECT_NEAR(3.477704e-4, valueAt(run().at(UID, P::MTE, 2), P::MTE, 393.16), 1e-10);
}

// The viscosity (ln of Pa-s in 1/T, the 1992 vibrating-wire measurements,
// version 982): one atmosphere to 328.16 K, 5 MPa to 45 MPa to 313.16 K,
// rising with the pressure at both ends, each note's extrapolation and
// method joined by ", " (mended: the source ran them together); the
// saturated liquid of the 1985 measurements at orientation 10.
TEST(OrganicsHydrocarbonsP029_Mesitylene, ViscosityIsobars) {
  const int V = P::VISCOSITY;
  const std::string tail = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C) + ", " +
                           str(ReferencesInternationalJournalOfThermophysics::IJTP_P791_1992_BASE_NOTE);
  for (int o = 0; o <= 10; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(UID, V, LIQUID_PHASE, o);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, d.getEquationType());
    if (o == 10) continue;
    const std::string label =
        o == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM())
               : str(UserLabels::getPressureMeasuredAtLabel((std::to_string(5 * o) + " MPa").c_str()));
    EXPECT_EQ(label, run().orientationLabel(UID, V, LIQUID_PHASE, o));
    EXPECT_EQ(label + tail, str(d.getNote()));
    EXPECT_EQ(std::string::npos, str(d.getNote()).find("$$v"));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P791_1992), str(d.getReference()));
    EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {293.0, o == 0 ? 328.16 : 313.16});
    if (o > 0) {
      for (double T : {293.0, 313.16})
        EXPECT_GT(valueAt(d, V, T), valueAt(run().at(UID, V, LIQUID_PHASE, o - 1), V, T)) << T;
    }
  }
  const BlockOfData& saturated = run().at(UID, V, LIQUID_PHASE, 10);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().orientationLabel(UID, V, LIQUID_PHASE, 10));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(saturated.getNote()));
  EXPECT_EQ("988", str(saturated.getAddEditHistoryVersionStr()));
  expectBreakpoints(saturated, {293.0, 393.16});
  EXPECT_EQ(nullptr, run().find(UID, V, LIQUID_PHASE, 11));
  EXPECT_NEAR(7.050296e-4, valueAt(run().at(UID, V, LIQUID_PHASE, 0), V, 293), 1e-10);
  EXPECT_NEAR(7.329871e-4, valueAt(run().at(UID, V, LIQUID_PHASE, 1), V, 293), 1e-10);
  EXPECT_NEAR(1.000542e-3, valueAt(run().at(UID, V, LIQUID_PHASE, 9), V, 293), 1e-9);
  EXPECT_NEAR(6.979124e-4, valueAt(saturated, V, 293), 1e-10);
  EXPECT_NEAR(2.757172e-4, valueAt(saturated, V, 393.16), 1e-10);
  EXPECT_NEAR(5.484781e-4, valueAt(run().at(UID, V, LIQUID_PHASE, 0), V, 313.16), 1e-10);
  EXPECT_NEAR(7.772095e-4, valueAt(run().at(UID, V, LIQUID_PHASE, 9), V, 313.16), 1e-10);
}

// The liquid's conductivity of the handbook, the vapour pressure of the
// saturated liquid (continuous at 425 K, one atmosphere at the boiling
// point), the surface tension by the maximum bubble pressure method.
TEST(OrganicsHydrocarbonsP029_Mesitylene, ConductivityVapourPressureAndSurfaceTension) {
  const BlockOfData& k = run().at(UID, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
  const BlockOfData& vp = run().at(UID, P::VAPOR_PRESSURE, LIQUID_PHASE);
  const BlockOfData& st = run().at(UID, P::SURFACE_TENSION, LIQUID_PHASE);
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983), str(vp.getReference()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD), str(st.getNote()));
  for (const BlockOfData* d : {&k, &vp, &st}) EXPECT_EQ("990", str(d->getAddEditHistoryVersionStr()));
  expectBreakpoints(vp, {253, 425, 635});
  EXPECT_NEAR(1.364690e-3, valueAt(k, P::THERMAL_CONDUCTIVITY, 293), 1e-9);
  EXPECT_NEAR(2.799655e-2, valueAt(st, P::SURFACE_TENSION, 293), 1e-8);
  EXPECT_NEAR(7.050181e-2, valueAt(vp, P::VAPOR_PRESSURE, 253), 1e-7);
  EXPECT_NEAR(541.6018, valueAt(vp, P::VAPOR_PRESSURE, 425 - 1e-9), 5e-4);
  EXPECT_NEAR(541.6018, valueAt(vp, P::VAPOR_PRESSURE, 425 + 1e-9), 5e-4);
  EXPECT_NEAR(762.7237, valueAt(vp, P::VAPOR_PRESSURE, run().record(0).getTbp()), 5e-4);
  EXPECT_NEAR(22916.92, valueAt(vp, P::VAPOR_PRESSURE, 635), 0.01);
}

// The 1950 refractive index: all seven curves against temperature bent.
TEST(OrganicsHydrocarbonsP029_Mesitylene, RefractiveIndex) {
  C8::expectRefractiveIndexFamilies(run(), UID, {2, 2, 2, 2, 2, 2, 2});
  const int RT = P::REFRACTIVE_INDEX_VS_T, WL = P::REFRACTIVE_INDEX_VS_WL;
  EXPECT_NEAR(1.499378, valueAt(run().at(UID, WL, 0, 0), WL, 589.26), 1e-6);
  const double D[3] = {1.499370, 1.496840, 1.494370};
  for (int j = 0; j < 3; ++j) EXPECT_NEAR(D[j], valueAt(run().at(UID, RT, 0, 2), RT, 293.15 + 5 * j), 1e-10) << j;
}

// 1-Ethyl-2-methylbenzene: identity (its own boiling point of 165.2 C,
// mended from o-xylene's 144.4 C), the density at room temperature (its own
// 0.8807 g/cm^3, mended from 0.917), the vapour pressure meeting itself at
// 447 K and the refractive index.
TEST(OrganicsHydrocarbonsP029_Mesitylene, Ethyltoluene) {
  const Material& m = run().record(1);
  EXPECT_EQ("CC(C9H12)CC (1-ethyl-2-methylbenzene)", str(m.getFullName()));
  EXPECT_EQ("611-14-3", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("247-093-6", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("2-Ethyltoluene o-ethyltoluene o-Methylethylbenzene 1-methyl-2-ethylbenzene", str(m.getOtherNames()));
  EXPECT_EQ(str(run().record(0).getComposition()), str(m.getComposition()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(192.4, m.getTmp());
  EXPECT_NEAR(438.35, m.getTbp(), 1e-9);
  EXPECT_EQ(11, countSets(m).curves);
  EXPECT_EQ(1, countSets(m).singles);
  const BlockOfData& rho = run().at(ETHYLTOLUENE, P::DENSITY, LIQUID_PHASE);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("", std::string(rho.note.text()));
  EXPECT_NEAR(0.8807, valueAt(rho, P::DENSITY, 293.15), 1e-12);
  EXPECT_EQ("990", str(rho.getAddEditHistoryVersionStr()));
  const BlockOfData& vp = run().at(ETHYLTOLUENE, P::VAPOR_PRESSURE, LIQUID_PHASE);
  expectBreakpoints(vp, {285, 447, 645});
  EXPECT_NEAR(1.057065, valueAt(vp, P::VAPOR_PRESSURE, 285), 1e-6);
  EXPECT_NEAR(943.3776, valueAt(vp, P::VAPOR_PRESSURE, 447 - 1e-9), 5e-4);
  EXPECT_NEAR(943.3776, valueAt(vp, P::VAPOR_PRESSURE, 447 + 1e-9), 5e-4);
  C8::expectRefractiveIndexFamilies(run(), ETHYLTOLUENE, {1, 1, 1, 1, 2, 2, 2});
}

}  // namespace
