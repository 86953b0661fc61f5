// 1,2,4-Trimethylbenzene (zDefineOrganicsHydrocarbonsP028): the record's
// identity and its liquid isobars of the 2001 tables at 25 pressures of
// 1 bar to 400 bar (density, dL/L, CTE and MTE), the densities between the
// given ones on the Tait form, the expansion each isobar's density gives;
// the conductivity, vapour pressure, surface tension and refractive index.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "data/OrganicsHydrocarbonsP027_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Pseudocumene;
using Liquids::LIQUID_PHASE;

const int ISOBARS = (int)BARS.size();

// One set per isobar of each family, then three phase-level sets and the
// refractive index.
TEST(OrganicsHydrocarbonsP028_Pseudocumene, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("CC(C9H12)CC (1,2,4-trimethylbenzene)", str(m.getFullName()));
  EXPECT_EQ("95-63-6", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("202-436-9", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("pseudocumene pseudocumol psicumene", str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 9}, {0, 12}}),
            str(m.getComposition()));
  EXPECT_NEAR(120.19, m.getMolecularWeight(), 0.005);
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(229, m.getTmp());
  EXPECT_DOUBLE_EQ(441, m.getTbp());
  const std::map<int, int> perProperty = {
      {P::DENSITY, ISOBARS},        {P::DL_L, ISOBARS},     {P::CTE, ISOBARS},       {P::MTE, ISOBARS},
      {P::THERMAL_CONDUCTIVITY, 1}, {P::VAPOR_PRESSURE, 1}, {P::SURFACE_TENSION, 1}, {P::REFRACTIVE_INDEX_VS_WL, 3},
      {P::REFRACTIVE_INDEX_VS_T, 7}};
  EXPECT_EQ(113, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
}

TEST(OrganicsHydrocarbonsP028_Pseudocumene, IsobarsAtTheirOrientationsLabelsAndNotes) {
  C8::expectTablesIsobars(run(), UID, C8::onRange(BARS, 293, 353.15), {3, 4, 3, 3}, {true, true, true, true});
  EXPECT_EQ("at SS(1 bar)SS, extrapolated from $$25C$$ to $$20C$$, calculated from the density",
            str(isobar(P::MTE, 0).getNote()));
}

// The density at 1 bar times 1 / (1 - C log10((B + P) / (B + 1 bar))), C =
// 0.2059, B at each temperature such that it gives the 400 bar isobar.
double taitDensity(double T, double bar) {
  const double rho1 = valueAt(isobar(P::DENSITY, 0), P::DENSITY, T);
  const double target = 1 - rho1 / valueAt(isobar(P::DENSITY, ISOBARS - 1), P::DENSITY, T);
  const double C = 0.2059;
  double lo = 1, hi = 1e5;
  for (int i = 0; i < 200; ++i) {
    const double B = std::sqrt(lo * hi);
    (C * std::log10((B + 400) / (B + 1)) > target ? lo : hi) = B;
  }
  const double B = std::sqrt(lo * hi);
  return rho1 / (1 - C * std::log10((B + bar) / (B + 1)));
}

// Every isobar thins as it warms, the higher pressure is the denser, and
// those between 1 bar and 400 bar lie on the Tait form through them.
TEST(OrganicsHydrocarbonsP028_Pseudocumene, DensityIsobars) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(BARS[o]);
    const BlockOfData& d = isobar(P::DENSITY, o);
    for (int k = 0; k <= 30; ++k) {
      const double T = 293 + (353.15 - 293) * k / 30, rho = valueAt(d, P::DENSITY, T);
      EXPECT_NEAR(taitDensity(T, BARS[o]), rho, 3e-6) << T;
      if (o > 0) {
        EXPECT_GT(rho, valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T)) << T;
      }
    }
    EXPECT_LT(valueAt(d, P::DENSITY, 353.15), valueAt(d, P::DENSITY, 293));
  }
  EXPECT_NEAR(0.875932, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 1e-6);
  EXPECT_NEAR(0.830226, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 353.15), 1e-6);
  EXPECT_NEAR(0.90005, valueAt(isobar(P::DENSITY, ISOBARS - 1), P::DENSITY, 293), 1e-5);
}

// Each dL/L follows the expansion its density gives within 5e-8 and is zero
// at 293 K; each CTE is its slope, coefficient by coefficient within one
// unit of the last digit; each MTE is the dL/L over T - 293 K within 3e-5,
// the CTE at 293 K within 1e-8 per K.
TEST(OrganicsHydrocarbonsP028_Pseudocumene, ExpansionOfEachDensity) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(BARS[o]);
    const BlockOfData& dll = isobar(P::DL_L, o);
    const BlockOfData& cte = isobar(P::CTE, o);
    const BlockOfData& mte = isobar(P::MTE, o);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 3e-11);
    const std::map<int, std::string> a = Branched::coefficients(str(dll.getEquation(0)));
    const std::map<int, std::string> c = Branched::coefficients(str(cte.getEquation(0)));
    for (int k = 1; k <= 3; ++k) {
      const double written = std::atof(c.at(k - 1).c_str()), slope = k * std::atof(a.at(k).c_str());
      EXPECT_NEAR(slope, written, 1.01e-9 * std::fabs(written)) << "x" << k;
    }
    for (int j = 1; j <= 60; ++j) {
      const double T = 293 + (353.15 - 293) * j / 60, m = valueAt(mte, P::MTE, T);
      EXPECT_NEAR(dLLFromDensity(isobar(P::DENSITY, o), 293, T), valueAt(dll, P::DL_L, T), 5e-8) << T;
      const double h = 1e-3, slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
      EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 3e-10 + 1e-9 * slope) << T;
      EXPECT_NEAR(valueAt(dll, P::DL_L, T) / (T - 293), m, 3e-5 * m) << T;
    }
    EXPECT_NEAR(valueAt(cte, P::CTE, 293), valueAt(mte, P::MTE, 293), 1e-8);
  }
  EXPECT_NEAR(1.802404e-2, valueAt(isobar(P::DL_L, 0), P::DL_L, 353.15), 5e-9);
  EXPECT_NEAR(3.081372e-4, valueAt(isobar(P::CTE, 0), P::CTE, 293), 1e-10);
  EXPECT_NEAR(2.902061e-4, valueAt(isobar(P::CTE, 0), P::CTE, 353.15), 1e-10);
  EXPECT_NEAR(3.081414e-4, valueAt(isobar(P::MTE, 0), P::MTE, 293), 1e-10);
  EXPECT_NEAR(2.996522e-4, valueAt(isobar(P::MTE, 0), P::MTE, 353.15), 1e-10);
}

// The liquid's conductivity of the handbook and its surface tension
// (maximum bubble pressure), both falling, version 990; the vapour pressure
// of the saturated liquid (the 1983 review, ln of mm Hg), its segments
// meeting at 429 K, one atmosphere at 442.4 K.
TEST(OrganicsHydrocarbonsP028_Pseudocumene, ConductivityVapourPressureAndSurfaceTension) {
  const BlockOfData& k = run().at(UID, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
  const BlockOfData& vp = run().at(UID, P::VAPOR_PRESSURE, LIQUID_PHASE);
  const BlockOfData& st = run().at(UID, P::SURFACE_TENSION, LIQUID_PHASE);
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
  expectBreakpoints(k, {248, 373.16});
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD), str(st.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
  expectBreakpoints(st, {283, 373.16});
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SURFACE_TENSION}) {
    const BlockOfData& d = run().at(UID, p, LIQUID_PHASE);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(UID, p, LIQUID_PHASE));
    EXPECT_LT(valueAt(d, p, d.getTemperature(1)), valueAt(d, p, d.getTemperature(0)));
  }
  for (int p : {P::THERMAL_CONDUCTIVITY, P::VAPOR_PRESSURE, P::SURFACE_TENSION}) {
    const BlockOfData& d = run().at(UID, p, LIQUID_PHASE);
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(std::to_string(UID) + "|" + std::to_string(p) + "|1|-1", str(d.getDatasetUniqueIdentifierStr()));
  }
  EXPECT_EQ("", str(k.getNote()));
  EXPECT_EQ("", str(vp.getNote()));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(UID, P::VAPOR_PRESSURE, LIQUID_PHASE));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983), str(vp.getReference()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
  expectBreakpoints(vp, {253, 429, 645});
  EXPECT_NEAR(6.2784, std::log(valueAt(vp, P::VAPOR_PRESSURE, 429 - 1e-9)), 5e-5);
  EXPECT_NEAR(6.2784, std::log(valueAt(vp, P::VAPOR_PRESSURE, 429 + 1e-9)), 5e-5);
  EXPECT_NEAR(760, valueAt(vp, P::VAPOR_PRESSURE, 442.4), 1.5);
}

// The 1950 refractive index: lines against temperature but at 501.57 nm;
// the two families agree within 6e-5.
TEST(OrganicsHydrocarbonsP028_Pseudocumene, RefractiveIndex) {
  C8::expectRefractiveIndexFamilies(run(), UID, {1, 1, 1, 1, 2, 1, 1}, 6e-5);
  const int RT = P::REFRACTIVE_INDEX_VS_T;
  const double D[3] = {1.50484, 1.50237, 1.49990}, BLUE[3] = {1.51386, 1.51134, 1.50892};
  for (int j = 0; j < 3; ++j) {
    EXPECT_NEAR(D[j], valueAt(run().at(UID, RT, 0, 2), RT, 293.15 + 5 * j), 1e-10) << j;
    EXPECT_NEAR(BLUE[j], valueAt(run().at(UID, RT, 0, 4), RT, 293.15 + 5 * j), 1e-10) << j;
  }
  EXPECT_EQ("measured at 435.8 nm", run().orientationLabel(UID, RT, 0, 6));
}

}  // namespace
