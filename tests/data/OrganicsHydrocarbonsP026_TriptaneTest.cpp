// 2,2,3-Trimethylbutane (zDefineOrganicsHydrocarbonsP026): the record's
// identity and its liquid isobars of the 2003 tables at 48 pressures of
// 1 bar to 1100 bar (density, dL/L, CTE and MTE), each at its orientation
// under its label, note, reference, reference temperature, range and
// version code; the densities between the given ones on the Tait form, the
// expansion each isobar's density gives; the conductivity, surface tension,
// vapour pressure of the saturated liquid and the refractive index.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/OrganicsHydrocarbonsP025_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Triptane;
using Liquids::LIQUID_PHASE;

// The isobar families of the record, the density first, and its other sets
// by property.
const std::vector<int> FAMILIES = {P::DENSITY, P::DL_L, P::CTE, P::MTE};
const std::map<int, int> OTHER_SETS = {{P::THERMAL_CONDUCTIVITY, 1}, {P::SURFACE_TENSION, 1},
                                       {P::VAPOR_PRESSURE, 1},       {P::REFRACTIVE_INDEX_VS_WL, 3},
                                       {P::REFRACTIVE_INDEX_VS_T, 7}};

// One set per isobar of each family; the phase-level sets and the
// refractive index follow them.
TEST(OrganicsHydrocarbonsP026_Triptane, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("CC(C7H16)CC (2,2,3-trimethylbutane)", str(m.getFullName()));
  EXPECT_EQ("464-06-2", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("207-346-3", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("Triptan Triptane", str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 7}, {0, 16}}),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(100.2, m.getMolecularWeight());
  EXPECT_EQ("", str(m.getMaterialNote()));
  // The melting point in kelvin; 80.9 C converted at load.
  EXPECT_DOUBLE_EQ(248, m.getTmp());
  EXPECT_NEAR(354.05, m.getTbp(), 1e-9);
  std::map<int, int> perProperty = OTHER_SETS;
  for (int p : FAMILIES) perProperty[p] = ISOBARS;
  int curves = 0;
  for (const auto& sets : perProperty) curves += sets.second;
  EXPECT_EQ(205, curves);
  EXPECT_EQ(curves, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
}

// Each isobar at its orientation under its label, noted by it (the
// expansion sets with their derivation) and, up to 750 bar, by the
// extrapolation from 25 C; the 2003 tables, version 992; dL/L and MTE from
// the isobar's first breakpoint.
TEST(OrganicsHydrocarbonsP026_Triptane, IsobarsAtTheirOrientationsLabelsNotesAndReferences) {
  const std::string extrapolation = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
  const std::string derivation = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int p : FAMILIES) {
    SCOPED_TRACE(p);
    EXPECT_EQ(nullptr, run().find(UID, p, LIQUID_PHASE));
    EXPECT_EQ(nullptr, run().find(UID, p, LIQUID_PHASE, ISOBARS));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(UID, p, LIQUID_PHASE));
    for (int o = 0; o < ISOBARS; ++o) {
      SCOPED_TRACE(label(o));
      const BlockOfData& d = isobar(p, o);
      EXPECT_EQ(label(o), run().orientationLabel(UID, p, LIQUID_PHASE, o));
      EXPECT_EQ(label(o) + (p == P::DENSITY ? "" : derivation) + (extrapolated(o) ? extrapolation : ""),
                str(d.getNote()));
      EXPECT_EQ(str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_125_2003), str(d.getReference()));
      EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? entry(o).low : 0, d.getRefTemperatureK());
      expectBreakpoints(d, {entry(o).low, entry(o).high});
      EXPECT_EQ(std::to_string(UID) + "|" + std::to_string(p) + "|1|" + std::to_string(o),
                str(d.getDatasetUniqueIdentifierStr()));
    }
  }
  EXPECT_EQ(750, BARS[LAST_EXTRAPOLATED]);
  EXPECT_EQ(1100, BARS[ISOBARS - 1]);
}

// The density at 3 bar times 1 / (1 - C log10((B + P) / (B + 3 bar))), C =
// 0.2059, B at each temperature such that it gives the 750 bar isobar.
double taitDensity(double T, double bar) {
  const double rho3 = valueAt(isobar(P::DENSITY, 1), P::DENSITY, T);
  const double target = 1 - rho3 / valueAt(isobar(P::DENSITY, LAST_EXTRAPOLATED), P::DENSITY, T);
  const double C = 0.2059;
  double lo = 1, hi = 1e5;
  for (int i = 0; i < 200; ++i) {
    const double B = std::sqrt(lo * hi);
    (C * std::log10((B + 750) / (B + 3)) > target ? lo : hi) = B;
  }
  const double B = std::sqrt(lo * hi);
  return rho3 / (1 - C * std::log10((B + bar) / (B + 3)));
}

// Every isobar thins as it warms and the higher pressure is the denser; the
// isobars of 5 to 700 bar lie on the Tait form through 3 bar and 750 bar,
// which also meets the given 800 bar line; lines from 800 bar on, three
// pairs of them sharing a slope.
TEST(OrganicsHydrocarbonsP026_Triptane, DensityIsobars) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(label(o));
    const BlockOfData& d = isobar(P::DENSITY, o);
    const bool line = o == 0 || !extrapolated(o);
    EXPECT_EQ(line ? 2u : 3u, Branched::coefficients(str(d.getEquation(0))).size());
    for (int k = 0; k <= 20; ++k) {
      const double T = entry(o).low + (entry(o).high - entry(o).low) * k / 20;
      if (k > 0) {
        EXPECT_LT(valueAt(d, P::DENSITY, T), valueAt(d, P::DENSITY, T - (entry(o).high - entry(o).low) / 20)) << T;
      }
      if (o > 0 && T >= entry(o - 1).low) {
        EXPECT_GT(valueAt(d, P::DENSITY, T), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T)) << T;
      }
      if (o >= 2 && o < LAST_EXTRAPOLATED) {
        EXPECT_NEAR(taitDensity(T, BARS[o]), valueAt(d, P::DENSITY, T), 3e-6) << T;
      }
    }
  }
  for (double T : {333.0, 353.15}) {
    EXPECT_NEAR(valueAt(isobar(P::DENSITY, 42), P::DENSITY, T), taitDensity(T, 800), 2e-4) << T;
  }
  const std::pair<int, double> RAISED[] = {{43, 0.003}, {45, 0.003}, {47, 0.005}};
  for (const auto& raised : RAISED) {
    const int o = raised.first;
    for (double T : {333.0, 353.15})
      EXPECT_NEAR(raised.second,
                  valueAt(isobar(P::DENSITY, o), P::DENSITY, T) - valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T),
                  1e-12)
          << label(o) << " " << T;
  }
  EXPECT_NEAR(0.689015, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 1e-6);
  EXPECT_NEAR(0.646528, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 353.15), 1e-6);
  EXPECT_NEAR(0.740966, valueAt(isobar(P::DENSITY, 41), P::DENSITY, 293), 1e-6);
  EXPECT_NEAR(0.728420, valueAt(isobar(P::DENSITY, 42), P::DENSITY, 333), 1e-6);
  EXPECT_NEAR(0.744217, valueAt(isobar(P::DENSITY, 47), P::DENSITY, 333), 1e-6);
  EXPECT_NEAR(0.738147, valueAt(isobar(P::DENSITY, 47), P::DENSITY, 353.15), 1e-6);
}

// Each dL/L is zero at its reference temperature and follows (rho(Tref) /
// rho(T))^(1/3) - 1 of its density within 1e-7 (the one-atmosphere
// quadratic of a line within 3.4e-6), a degree above the density; each CTE
// is its derivative, coefficient by coefficient; the liquid expands less
// under pressure.
TEST(OrganicsHydrocarbonsP026_Triptane, ExpansionOfEachDensity) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(label(o));
    const BlockOfData& rho = isobar(P::DENSITY, o);
    const BlockOfData& dll = isobar(P::DL_L, o);
    const double ref = entry(o).low;
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, ref), 1e-10);
    EXPECT_EQ(Branched::coefficients(str(rho.getEquation(0))).size() + 1,
              Branched::coefficients(str(dll.getEquation(0))).size());
    for (int k = 1; k <= 60; ++k) {
      const double T = ref + (entry(o).high - ref) * k / 60;
      EXPECT_NEAR(dLLFromDensity(rho, ref, T), valueAt(dll, P::DL_L, T), o == 0 ? 3.4e-6 : 1e-7) << T;
    }
    Branched::expectCteIsDerivativeText(dll, isobar(P::CTE, o));
    if (o > 0 && extrapolated(o) == extrapolated(o - 1)) {
      EXPECT_LT(valueAt(dll, P::DL_L, 353.15), valueAt(isobar(P::DL_L, o - 1), P::DL_L, 353.15));
    }
  }
  EXPECT_NEAR(2.143864e-2, valueAt(isobar(P::DL_L, 0), P::DL_L, 353.15), 5e-9);
  EXPECT_NEAR(2.138178e-2, valueAt(isobar(P::DL_L, 1), P::DL_L, 353.15), 5e-9);
  EXPECT_NEAR(2.733761e-3, valueAt(isobar(P::DL_L, 47), P::DL_L, 353.15), 5e-9);
  EXPECT_NEAR(3.414024e-4, valueAt(isobar(P::CTE, 0), P::CTE, 293), 1e-10);
  EXPECT_NEAR(3.714368e-4, valueAt(isobar(P::CTE, 0), P::CTE, 353.15), 1e-10);
  EXPECT_NEAR(3.574266e-4, valueAt(isobar(P::CTE, 1), P::CTE, 293), 1e-10);
  EXPECT_NEAR(3.527953e-4, valueAt(isobar(P::CTE, 1), P::CTE, 353.15), 1e-10);
  EXPECT_NEAR(1.349299e-4, valueAt(isobar(P::CTE, 47), P::CTE, 333), 1e-10);
  EXPECT_NEAR(1.364111e-4, valueAt(isobar(P::CTE, 47), P::CTE, 353.15), 1e-10);
}

// Each MTE follows the mean expansion its density gives from the first
// breakpoint within 2.5e-5 and its dL/L over T - Tref within 6e-5, its
// value at Tref the CTE there (one atmosphere: 4e-4 and 1.3e-3); a
// quadratic up to 750 bar, a line above.
TEST(OrganicsHydrocarbonsP026_Triptane, MeanExpansionOfEachDensity) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(label(o));
    const BlockOfData& rho = isobar(P::DENSITY, o);
    const BlockOfData& mte = isobar(P::MTE, o);
    const double ref = entry(o).low;
    const double toDensity = o == 0 ? 4e-4 : 2.5e-5, toDll = o == 0 ? 1.3e-3 : 6e-5;
    EXPECT_EQ(extrapolated(o) ? 3u : 2u, Branched::coefficients(str(mte.getEquation(0))).size());
    const double cte = valueAt(isobar(P::CTE, o), P::CTE, ref);
    EXPECT_NEAR(cte, valueAt(mte, P::MTE, ref), toDll * cte);
    for (int k = 1; k <= 60; ++k) {
      const double T = ref + (entry(o).high - ref) * k / 60;
      const double m = valueAt(mte, P::MTE, T);
      EXPECT_NEAR(dLLFromDensity(rho, ref, T) / (T - ref), m, toDensity * m) << T;
      EXPECT_NEAR(valueAt(isobar(P::DL_L, o), P::DL_L, T) / (T - ref), m, toDll * m) << T;
    }
  }
  EXPECT_NEAR(3.418388e-4, valueAt(isobar(P::MTE, 0), P::MTE, 293), 1e-10);
  EXPECT_NEAR(3.564813e-4, valueAt(isobar(P::MTE, 0), P::MTE, 353.15), 1e-10);
  EXPECT_NEAR(1.349309e-4, valueAt(isobar(P::MTE, 47), P::MTE, 333), 1e-10);
  EXPECT_NEAR(1.356704e-4, valueAt(isobar(P::MTE, 47), P::MTE, 353.15), 1e-10);
}

// The liquid's conductivity from the melting point and its surface tension
// (maximum bubble pressure), both falling, version 990; the vapour
// pressure of the saturated liquid at phase 1 (ln of mm Hg), one
// atmosphere at the boiling point, version 992.
TEST(OrganicsHydrocarbonsP026_Triptane, ConductivitySurfaceTensionAndVapourPressure) {
  const BlockOfData& k = run().at(UID, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
  const BlockOfData& st = run().at(UID, P::SURFACE_TENSION, LIQUID_PHASE);
  const BlockOfData& vp = run().at(UID, P::VAPOR_PRESSURE, LIQUID_PHASE);
  EXPECT_EQ("", str(k.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
  expectBreakpoints(k, {run().record(0).getTmp(), 373.16});
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD), str(st.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
  expectBreakpoints(st, {283, 363.16});
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SURFACE_TENSION}) {
    const BlockOfData& d = run().at(UID, p, LIQUID_PHASE);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(UID, p, LIQUID_PHASE));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    EXPECT_LT(valueAt(d, p, d.getTemperature(1)), valueAt(d, p, d.getTemperature(0)));
    EXPECT_EQ(std::to_string(UID) + "|" + std::to_string(p) + "|1|-1", str(d.getDatasetUniqueIdentifierStr()));
  }
  EXPECT_NEAR(9.494478e-4, valueAt(k, P::THERMAL_CONDUCTIVITY, 298.15), 1e-10);
  EXPECT_NEAR(1.825336e-2, valueAt(st, P::SURFACE_TENSION, 298.15), 1e-8);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(UID, P::VAPOR_PRESSURE, LIQUID_PHASE));
  EXPECT_EQ("", str(vp.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::JRNBS_V43_1949), str(vp.getReference()));
  EXPECT_EQ("992", str(vp.getAddEditHistoryVersionStr()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
  expectBreakpoints(vp, {285, 356});
  EXPECT_NEAR(55.73, valueAt(vp, P::VAPOR_PRESSURE, 285), 0.005);
  EXPECT_NEAR(102.36, valueAt(vp, P::VAPOR_PRESSURE, 298.15), 0.005);
  EXPECT_NEAR(760.40, valueAt(vp, P::VAPOR_PRESSURE, run().record(0).getTbp()), 0.005);
  EXPECT_NEAR(804.86, valueAt(vp, P::VAPOR_PRESSURE, 356), 0.005);
}

// The 1950 refractive index: against wavelength at 20, 25 and 30 C, against
// temperature at the seven lines through their five-decimal values at 20 C
// and 30 C, the 20 C and 30 C wavelength curves within 3e-6 of them.
TEST(OrganicsHydrocarbonsP026_Triptane, RefractiveIndex) {
  const double n20[7] = {1.38719, 1.38746, 1.38944, 1.39112, 1.39335, 1.39428, 1.39807};
  const double n30[7] = {1.38219, 1.38246, 1.38440, 1.38604, 1.38823, 1.38914, 1.39285};
  Branched::expectRefractiveIndexFamily(run(), UID, n20, n30);
  const int WL = P::REFRACTIVE_INDEX_VS_WL;
  for (int o = 0; o < 7; ++o) {
    EXPECT_NEAR(n20[o], valueAt(run().at(UID, WL, 0, 0), WL, Branched::LINES_NM[o]), 3e-6) << o;
    EXPECT_NEAR(n30[o], valueAt(run().at(UID, WL, 0, 2), WL, Branched::LINES_NM[o]), 3e-6) << o;
  }
  EXPECT_EQ("measured at 667.8 nm", run().orientationLabel(UID, P::REFRACTIVE_INDEX_VS_T, 0, 0));
}

}  // namespace
