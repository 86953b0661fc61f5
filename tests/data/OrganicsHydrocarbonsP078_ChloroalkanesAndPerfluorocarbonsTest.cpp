// The chloroalkanes, chloronaphthalene and perfluorocarbons
// (zDefineOrganicsHydrocarbonsP078): the records in append order with the
// separator after the two chlorinated compounds; 1-chlorononane's quoted
// conductivity at its range ends and its single density; 1-chloronaphthalene's
// single values with the diffusivity that follows from them, its viscosity
// and surface tension; tetrafluoromethane's phases, the ideal gas's density
// and specific heats, the vapour pressure at the boiling point and the
// liquid's surface tension kept below the critical point; the three
// perfluoroalkanes that close the class.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP077_Support.h"
#include "notes/ConstantsForData.h"
#include "notes/References.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p077::run078;

constexpr long CHLORONONANE = 17579, CHLORONAPHTHALENE = 17571, CF4 = 2156;
constexpr int LIQUID = 1;

TEST(OrganicsHydrocarbonsP078_ChloroalkanesAndPerfluorocarbons, TheRecordsInAppendOrder) {
  EXPECT_EQ(run078().start() + p077::RECORDS_078, run078().end());
  EXPECT_EQ(1, run078().separators());
  p077::expectSeparator(2, run078());
  const p077::Chlorinated ROWS[] = {
      {CHLORONONANE, "CC(C9H19Cl)CC (1-chlorononane)", "2473-01-0", "219-595-5", "Nonyl chloride", 9, 19, 1, 234.15, 475.15, 162.70, 2, 1},
      {CHLORONAPHTHALENE, "CC(C10H7Cl)CC (1-chloronaphthalene)", "90-13-1", "201-967-3", "", 10, 7, 1, 253, 536, 162.62, 2, 5},
  };
  for (int i = 0; i < 2; ++i) p077::expectChlorinated(run078().record(i), ROWS[i]);
  EXPECT_EQ("66.44 C, 11.77 H, 21.79 Cl (wt %) or 31.03 C, 65.52 H, 3.45 Cl (at %), MW = 162.70 g/mol",
            str(run078().record(0).getComposition()));
  for (int i = 0; i < 2; ++i) EXPECT_EQ("", str(run078().record(i).getMaterialNote())) << i;
  const Material& cf4 = run078().record(3);
  EXPECT_EQ(CF4, cf4.getUniqueID());
  EXPECT_EQ("CC(CF4)CC (HFC-14)", str(cf4.getFullName()));
  EXPECT_EQ("75-73-0", str(cf4.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("200-896-5", str(cf4.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C F", str(cf4.getElementFamily()));
  EXPECT_EQ("tetrafluoromethane carbon tetrafluoride", str(cf4.getOtherNames()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 1}, {8, 4}}), str(cf4.getComposition()));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(227.5, 3.74)), str(cf4.getMaterialNote()));
  EXPECT_DOUBLE_EQ(89.5, cf4.getTmp());
  EXPECT_DOUBLE_EQ(145.3, cf4.getTbp());
  EXPECT_EQ(10, countSets(cf4).curves);
  const Material& c2f6 = run078().record(4);
  EXPECT_EQ(2157, c2f6.getUniqueID());
  EXPECT_EQ("CC(C2F6)CC (hexafluoroethane)", str(c2f6.getFullName()));
  EXPECT_EQ("C F", str(c2f6.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 2}, {8, 6}}), str(c2f6.getComposition()));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(292.8, 2.98)), str(c2f6.getMaterialNote()));
  EXPECT_EQ(5, countSets(c2f6).curves);
  const Material& c3f8 = run078().record(5);
  EXPECT_EQ(17756, c3f8.getUniqueID());
  EXPECT_EQ("Perfluoropropane Freon 218 R-218", str(c3f8.getOtherNames()));
  EXPECT_DOUBLE_EQ(125.5, c3f8.getTmp());
  EXPECT_DOUBLE_EQ(236.5, c3f8.getTbp());
  EXPECT_EQ("", str(c3f8.getMaterialNote()));
  EXPECT_EQ(1, countSets(c3f8).curves);
}

// 1-Chlorononane: the supplier's density stored at 293.15 K, the quoted
// conductivity at its ends, the surface tension by differential capillary
// rise.
TEST(OrganicsHydrocarbonsP078_ChloroalkanesAndPerfluorocarbons, Chlorononane) {
  const BlockOfData& rho = run078().at(CHLORONONANE, P::DENSITY, LIQUID);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("8.70000000E-01", str(rho.getEquation(0)));
  EXPECT_EQ("988", str(rho.getAddEditHistoryVersionStr()));
  const BlockOfData& k = run078().at(CHLORONONANE, P::THERMAL_CONDUCTIVITY, LIQUID);
  expectBreakpoints(k, {273, 373.16});
  EXPECT_NEAR(1.3191e-3, valueAt(k, P::THERMAL_CONDUCTIVITY, 273), 5e-8);
  EXPECT_NEAR(1.1508e-3, valueAt(k, P::THERMAL_CONDUCTIVITY, 373.16), 5e-8);
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
  const BlockOfData& st = run078().at(CHLORONONANE, P::SURFACE_TENSION, LIQUID);
  expectBreakpoints(st, {283, 373.16});
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_P841_1972_DIFF_CAP_RISE_METHOD), str(st.getNote()));
  EXPECT_EQ("990", str(st.getAddEditHistoryVersionStr()));
}

// 1-Chloronaphthalene: five single values of 1994 and the handbook; the
// diffusivity is k / (rho cp 4.184) of the three others; the 1974 viscosity
// gives about 3.33 mPa-s at 293 K.
TEST(OrganicsHydrocarbonsP078_ChloroalkanesAndPerfluorocarbons, Chloronaphthalene) {
  const auto single = [](int p) { return valueAt(run078().at(CHLORONAPHTHALENE, p, LIQUID), p, 293.15); };
  for (int p : {P::DENSITY, P::HEAT_CAPACITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    const BlockOfData& d = run078().at(CHLORONAPHTHALENE, p, LIQUID);
    EXPECT_TRUE(d.isSinglePointData()) << p;
    EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ(str(p == P::THERMAL_CONDUCTIVITY ? ReferencesGovernment::NIST_CRC_HANDBOOK_2021 : References::JSC_P307_1994),
              str(d.getReference()))
        << p;
  }
  EXPECT_DOUBLE_EQ(1.187, single(P::DENSITY));
  EXPECT_DOUBLE_EQ(50.45, single(P::HEAT_CAPACITY));
  EXPECT_DOUBLE_EQ(0.31, single(P::SPECIFIC_HEAT));
  EXPECT_DOUBLE_EQ(0.00126, single(P::THERMAL_CONDUCTIVITY));
  EXPECT_NEAR(single(P::THERMAL_CONDUCTIVITY) / (single(P::DENSITY) * single(P::SPECIFIC_HEAT) * 4.184),
              single(P::THERMAL_DIFFUSIVITY), 1e-10);
  // The single value's note opens with the derivation.
  EXPECT_EQ(0u, str(run078().at(CHLORONAPHTHALENE, P::THERMAL_DIFFUSIVITY, LIQUID).getNote())
                    .find(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY)));
  // The heat capacity over the molar mass is the specific heat to 0.1 %.
  EXPECT_NEAR(single(P::SPECIFIC_HEAT), single(P::HEAT_CAPACITY) / run078().record(1).getMolecularWeight(), 1e-3);
  const BlockOfData& eta = run078().at(CHLORONAPHTHALENE, P::VISCOSITY, LIQUID);
  expectBreakpoints(eta, {293, 328.16});
  EXPECT_EQ(9, eta.getEquationType());
  EXPECT_NEAR(3.33e-3, valueAt(eta, P::VISCOSITY, 293), 1e-5);
  EXPECT_NE(std::string::npos, str(eta.getReference()).find("v70, p1202 (1974)"));
  const BlockOfData& st = run078().at(CHLORONAPHTHALENE, P::SURFACE_TENSION, LIQUID);
  expectBreakpoints(st, {293, 358.16});
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_P841_1972_MAX_BUBBLE_PRESS_METHOD), str(st.getNote()));
}

// Tetrafluoromethane: the ideal gas's density C/T, the conductivity's
// segments meeting at 265 K, the specific heats over 88.0 (solid) and
// 88.00461 g/mol (ideal gas) from 2 to 5400 K, the diffusivity of the
// gas's sets, one atmosphere at the boiling point; its liquid's surface
// tension positive from the melting to the boiling point, below the
// critical 227.5 K where a surface can be.
TEST(OrganicsHydrocarbonsP078_ChloroalkanesAndPerfluorocarbons, Tetrafluoromethane) {
  const BlockOfData& rho = run078().at(CF4, P::DENSITY, 2);
  EXPECT_EQ(EquationTypeEnums::IDEAL_GAS_DENSITY, rho.getEquationType());
  EXPECT_NEAR(0.003921, valueAt(rho, P::DENSITY, 273.15), 5e-7);
  EXPECT_EQ(str(ConstantsForData::IDEAL_GAS_LAW_DENSITY_NOTE), str(rho.getNote()));
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run078().phaseLabel(CF4, P::HEAT_CAPACITY, 2));
  EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run078().phaseLabel(CF4, P::THERMAL_CONDUCTIVITY, 2));
  const BlockOfData& k = run078().at(CF4, P::THERMAL_CONDUCTIVITY, 2);
  expectBreakpoints(k, {150, 265, 1000});
  EXPECT_NEAR(valueAt(k, P::THERMAL_CONDUCTIVITY, 265 - 1e-7), valueAt(k, P::THERMAL_CONDUCTIVITY, 265 + 1e-7), 2e-7);
  const BlockOfData& solid = run078().at(CF4, P::HEAT_CAPACITY, 0);
  expectBreakpoints(solid, {2, 2.92, 5.62, 19.6});
  OrganicsHydrocarbonsTest::Alcohols::expectSpecificHeatOf(solid, run078().at(CF4, P::SPECIFIC_HEAT, 0), 88.0, 1e-7);
  const BlockOfData& gas = run078().at(CF4, P::HEAT_CAPACITY, 2);
  expectBreakpoints(gas, {100, 500, 1300, 3000, 5400});
  OrganicsHydrocarbonsTest::Alcohols::expectSpecificHeatOf(gas, run078().at(CF4, P::SPECIFIC_HEAT, 2), 88.00461, 1e-8);
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 990", str(gas.getAddEditHistoryVersionStr()));
  const BlockOfData& a = run078().at(CF4, P::THERMAL_DIFFUSIVITY, 2);
  expectBreakpoints(a, {150, 1000});
  for (double T : {200.0, 400.0, 700.0, 1000.0}) {
    const double expected = valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
                            (valueAt(rho, P::DENSITY, T) * valueAt(run078().at(CF4, P::SPECIFIC_HEAT, 2), P::SPECIFIC_HEAT, T) * 4.184);
    EXPECT_NEAR(expected, valueAt(a, P::THERMAL_DIFFUSIVITY, T), 0.02 * expected) << T;
  }
  const BlockOfData& vp = run078().at(CF4, P::VAPOR_PRESSURE, 1);
  expectBreakpoints(vp, {101.7, 167, 227});
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run078().phaseLabel(CF4, P::VAPOR_PRESSURE, 1));
  EXPECT_NEAR(750.6, valueAt(vp, P::VAPOR_PRESSURE, 145.3), 0.5);
  const BlockOfData& st = run078().at(CF4, P::SURFACE_TENSION, 1);
  EXPECT_EQ("in CF4 vapor", str(st.getNote()));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run078().phaseLabel(CF4, P::SURFACE_TENSION, 1));
  EXPECT_LT(st.getTemperature(1), 227.5);
  for (double T : {st.getTemperature(0), st.getTemperature(1)}) EXPECT_GT(valueAt(st, P::SURFACE_TENSION, T), 0) << T;
}

// Hexafluoroethane: the 1975 ideal gas with its specific heat over
// 138.0124 g/mol, the vapour pressure kept in phase 2 under the gas's
// label, about one atmosphere at 195 K.
TEST(OrganicsHydrocarbonsP078_ChloroalkanesAndPerfluorocarbons, Hexafluoroethane) {
  constexpr long C2F6 = 2157;
  const BlockOfData& hc = run078().at(C2F6, P::HEAT_CAPACITY, 2);
  expectBreakpoints(hc, {100, 273, 600, 1500});
  EXPECT_EQ("992", str(hc.getAddEditHistoryVersionStr()));
  OrganicsHydrocarbonsTest::Alcohols::expectSpecificHeatOf(hc, run078().at(C2F6, P::SPECIFIC_HEAT, 2), 138.0124, 1e-8);
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run078().phaseLabel(C2F6, P::HEAT_CAPACITY, 2));
  const BlockOfData& vp = run078().at(C2F6, P::VAPOR_PRESSURE, 2);
  EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run078().phaseLabel(C2F6, P::VAPOR_PRESSURE, 2));
  expectBreakpoints(vp, {170, 292});
  EXPECT_NEAR(761.9, valueAt(vp, P::VAPOR_PRESSURE, 195), 0.5);
  EXPECT_EQ("1% uncertainty", str(vp.getNote()));
  for (int p : {P::THERMAL_CONDUCTIVITY, P::VISCOSITY, P::VAPOR_PRESSURE})
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(run078().at(C2F6, p, 2).getAddEditHistoryVersionStr())) << p;
  const BlockOfData& k = run078().at(17756, P::THERMAL_CONDUCTIVITY, 1);
  expectBreakpoints(k, {248, 373.16});
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_ABOVE_BP), str(k.getNote()));
}

// The three perfluoroalkanes that close the class: each a liquid density at
// room temperature and a handbook conductivity falling on its range, all of
// version 990; the last record of the class is octadecafluorooctane.
TEST(OrganicsHydrocarbonsP078_ChloroalkanesAndPerfluorocarbons, ThePerfluoroalkanes) {
  const struct {
    long uid;
    const char* name;
    const char* otherNames;
    double carbons, fluorines, Tmp, Tbp, density, low, high;
  } ROWS[] = {
      {17754, "CC(C6F14)CC (tetradecafluorohexane)", "Perfluorohexane", 6, 14, 183, 329, 1.68, 273, 323.16},
      {17753, "CC(C7F16)CC (hexadecafluoroheptane)", "Perfluoroheptane", 7, 16, 222, 355, 1.75, 248, 348.16},
      {17755, "CC(C8F18)CC (octadecafluorooctane)", "Perfluorooctane PF5080", 8, 18, 217, 376, 1.766, 273, 373.16},
  };
  EXPECT_EQ(17755, run078().record(p077::RECORDS_078 - 1).getUniqueID());
  for (int i = 0; i < 3; ++i) {
    const auto& r = ROWS[i];
    SCOPED_TRACE(r.name);
    const Material& m = run078().record(8 + i);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
    EXPECT_EQ("C F", str(m.getElementFamily()));
    EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, r.carbons}, {8, r.fluorines}}),
              str(m.getComposition()));
    EXPECT_DOUBLE_EQ(r.Tmp, m.getTmp());
    EXPECT_DOUBLE_EQ(r.Tbp, m.getTbp());
    EXPECT_EQ(1, countSets(m).curves);
    EXPECT_EQ(1, countSets(m).singles);
    const BlockOfData& rho = run078().at(r.uid, P::DENSITY, LIQUID);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_DOUBLE_EQ(r.density, valueAt(rho, P::DENSITY, 293.15));
    const BlockOfData& k = run078().at(r.uid, P::THERMAL_CONDUCTIVITY, LIQUID);
    expectBreakpoints(k, {r.low, r.high});
    EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
    EXPECT_GT(valueAt(k, P::THERMAL_CONDUCTIVITY, r.low), valueAt(k, P::THERMAL_CONDUCTIVITY, r.high));
    for (const BlockOfData* d : {&rho, &k}) {
      EXPECT_EQ("990", str(d->getAddEditHistoryVersionStr()));
    }
    EXPECT_EQ("", str(k.getNote()));
  }
}

}  // namespace
