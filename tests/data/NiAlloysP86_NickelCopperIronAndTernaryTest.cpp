// Ni - 35 Cu to Ni - 45 Cu, the nickel-iron series and the ternary melts
// (zDefineNiAlloysP86): the records with their compositions built from the
// atomic weights, Curie notes and melting points, set counts and version
// codes; the resistivity of solid and melt stored with its conductivity,
// the conductivity from 4 K and the surface tension; and every melt
// expanding by its density.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/EquationTypeEnums.h"
#include "catalog/TempConversion.h"
#include "data/NiAlloysBinarySupport.h"
#include "data/NiAlloysTestSupport.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

using namespace NiAlloysTest;

namespace {

constexpr int DLL = 0, K = 1, RES = 2, MTE = 8, CP = 9, COND = 10, CTE = 16, RHO = 24, VIS = 26, ST = 38;
constexpr long NI_35CU = 15302, NI_40CU = 15301, NI_45CU = 15300;

const std::vector<SeriesRow> COPPER = {
    {NI_35CU, "Ni - 35 Cu (wt %)", "Ni", "65 Ni, 35 Cu (wt %) or 66.79 Ni, 33.21 Cu (at %)", 1597, 1637, 6, 1, 0},
    {NI_40CU, "Ni - 40 Cu (wt %)", "Ni", "60 Ni, 40 Cu (wt %) or 61.89 Ni, 38.11 Cu (at %)", 1579, 1622, 10, 1, 0},
    {NI_45CU, "Ni - 45 Cu (wt %)", "Ni Cu", "55 Ni, 45 Cu (wt %) or 56.96 Ni, 43.04 Cu (at %)", 1560, 1605, 3, 1, 0},
};
const std::vector<SeriesRow> IRON = {
    {16115, "Ni - 45 Fe (wt %)", "Ni", "55 Ni, 45 Fe (wt %) or 53.77 Ni, 46.23 Fe (at %)", 0, 0, 6, 1, 1710},
    {16116, "Ni - 40 Fe (wt %)", "Ni", "60 Ni, 40 Fe (wt %) or 58.8 Ni, 41.2 Fe (at %)", 0, 0, 10, 1, 1709},
    {16117, "Ni - 35 Fe (wt %)", "Ni", "65 Ni, 35 Fe (wt %) or 63.86 Ni, 36.14 Fe (at %)", 0, 0, 6, 1, 1710},
    {16118, "Ni - 30 Fe (wt %)", "Ni", "70 Ni, 30 Fe (wt %) or 68.95 Ni, 31.05 Fe (at %)", 0, 0, 6, 1, 1710},
    {16119, "Ni - 25 Fe (wt %)", "Ni", "75 Ni, 25 Fe (wt %) or 74.06 Ni, 25.94 Fe (at %)", 0, 0, 6, 1, 1712},
    {16120, "Ni - 20 Fe (wt %)", "Ni", "80 Ni, 20 Fe (wt %) or 79.19 Ni, 20.81 Fe (at %)", 0, 0, 10, 1, 1714},
    {16121, "Ni - 15 Fe (wt %)", "Ni", "85 Ni, 15 Fe (wt %) or 84.36 Ni, 15.64 Fe (at %)", 0, 0, 6, 1, 1717},
    {16122, "Ni - 10 Fe (wt %)", "Ni", "90 Ni, 10 Fe (wt %) or 89.54 Ni, 10.46 Fe (at %)", 0, 0, 6, 1, 1720},
    {16123, "Ni - 5 Fe (wt %)", "Ni", "95 Ni, 5 Fe (wt %) or 94.76 Ni, 5.24 Fe (at %)", 0, 0, 6, 1, 1724},
    {16124, "Ni - 3 Fe (wt %)", "Ni", "97 Ni, 3 Fe (wt %) or 96.85 Ni, 3.15 Fe (at %)", 0, 0, 6, 1, 1726},
    {16125, "Ni - 1 Fe (wt %)", "Ni", "99 Ni, 1 Fe (wt %) or 98.95 Ni, 1.05 Fe (at %)", 0, 0, 6, 1, 1727},
    {16126, "Ni - 0.5 Fe (wt %)", "Ni", "99.5 Ni, 0.5 Fe (wt %) or 99.47 Ni, 0.525 Fe (at %)", 0, 0, 6, 1, 1728},
};
const std::vector<SeriesRow> COPPER_IRON = {
    {16996, "CC(Ni70Cu20Fe10)CC", "Ni", "69.19 Ni, 21.4 Cu, 9.41 Fe (wt %) or 70 Ni, 20 Cu, 10 Fe (at %)", 0, 0, 4, 0,
     0},
    {16997, "CC(Ni60Cu20Fe20)CC", "Ni", "59.59 Ni, 21.51 Cu, 18.9 Fe (wt %) or 60 Ni, 20 Cu, 20 Fe (at %)", 0, 0, 4, 0,
     0},
    {16998, "CC(Ni45Cu20Fe35)CC", "Ni", "45.02 Ni, 21.66 Cu, 33.32 Fe (wt %) or 45 Ni, 20 Cu, 35 Fe (at %)", 0, 0, 4, 0,
     0},
};
const std::vector<SeriesRow> IRON_CHROMIUM = {
    {17514, "CC(Ni72Fe18Cr10)CC", "Ni", "73.48 Ni, 17.48 Fe, 9.04 Cr (wt %) or 72 Ni, 18 Fe, 10 Cr (at %)", 0, 0, 4, 0,
     0},
    {17515, "CC(Ni64Fe16Cr20)CC", "Ni", "66.02 Ni, 15.7 Fe, 18.28 Cr (wt %) or 64 Ni, 16 Fe, 20 Cr (at %)", 0, 0, 5, 0,
     0},
    {17516, "CC(Ni54Fe36Cr10)CC", "Ni", "55.61 Ni, 35.27 Fe, 9.12 Cr (wt %) or 54 Ni, 36 Fe, 10 Cr (at %)", 0, 0, 4, 0,
     0},
};

const Alloys& alloys() {
  static const Alloys a(86, 86);
  return a;
}

/// The Curie temperature of a nickel-iron record's note, in kelvin (the one
/// given in Fahrenheit converted).
double curieOf(const Material& m) {
  const std::string note = str(m.getMaterialNote());
  const double t = numberIn(note, "near $$", "$$");
  return note.find("F$$") != std::string::npos ? TempConversion::convertFtoK(t) : t;
}

}  // namespace

TEST(NiAlloysP86, AppendsTwentyFourRecords) {
  expectRows(alloys(), 86, seriesRows({&COPPER, &IRON, &COPPER_IRON, &IRON_CHROMIUM}));
  const Alloys& a = alloys();
  expectSetsPerProperty(a.byId(NI_35CU), oneEach({RHO, CP, K}, {{RES, 2}, {COND, 2}}), 7);
  expectSetsPerProperty(a.byId(NI_40CU), oneEach({DLL, MTE, CTE, ST, K}, {{RHO, 2}, {RES, 2}, {COND, 2}}), 11);
  expectSetsPerProperty(a.byId(16116), oneEach({DLL, MTE, CTE, ST, K}, {{RHO, 2}, {RES, 2}, {COND, 2}}), 11);
  expectSetsPerProperty(a.byId(17515), oneEach({RHO, DLL, MTE, CTE, VIS}), 5);
  for (long i = 0; i < a.records(); ++i) expectOwnIdentifiers(a.record(i));
}

// The version codes by source (the binary and the ternary melts cite two
// papers of one journal and year, alike in the text); every curve of
// several segments meets at its inner breakpoints.
TEST(NiAlloysP86, VersionCodesAndContinuity) {
  expectVersionsAndContinuity(alloys(), [](const Material& m, int, const std::string& ref) -> std::string {
    const long uid = m.getUniqueID();
    const bool iron = uid >= 16115 && uid <= 16126, ternary = uid >= 17514;
    if (!ternary && (ref == str(References::AALTO_SULFIDE_ALLOY_DENSITY_2010) ||
                     ref == str(References::JMS_LIQUID_BINARY_DENSITY_2013) ||
                     ref == str(ReferencesInternationalJournalOfThermophysics::IJTP_P1778_2006)))
      return "978";
    if (ref == str(References::JMS_LIQUID_TERNARY_DENSITY_2013) ||
        ref == str(ReferencesInternationalJournalOfThermophysics::IJTP_FE_NI_SURFACE_TENSION_1999) ||
        ref == str(ReferencesInternationalJournalOfThermophysics::IJTP_CU_NI_BINARY_2010))
      return "988";
    if (ref == str(ReferencesGovernment::CINDAS_REPORT_59_1981)) return "970";
    if (ref == str(ReferencesInternationalJournalOfThermophysics::IJTP_UNDERCOOLED_CU_NI_2004) ||
        ref == str(ReferencesInternationalJournalOfThermophysics::IJTP_CU_NI_RESISTIVITY_2002))
      return "982";
    return iron ? "970" : "958";
  });
}

// The nickel-iron series: Curie temperature notes (one in Fahrenheit) with
// a breakpoint of the solid resistivity within 15 K of each; the resistivity
// of solid and melt stored with its conductivity, rising with temperature
// and, at room temperature, with iron, the melt above the solid; the
// conductivity from 4 K above the electrons' L0 T over the residual
// resistivity of its note; the surface tension rising with iron.
TEST(NiAlloysP86, NickelIronSeries) {
  const Alloys& a = alloys();
  double rho293 = 1e9, gamma = 1e9;
  int fahrenheit = 0;
  for (const SeriesRow& s : IRON) {
    SCOPED_TRACE(s.name);
    const Material& m = a.byId(s.uid);
    const std::string note = str(m.getMaterialNote());
    EXPECT_EQ(0u, note.find(str(ConstantsForDiscontinuities::CURIE) + " temperature near $$"));
    if (note.find("F$$") != std::string::npos) ++fahrenheit;
    const double tc = curieOf(m);
    const BlockOfData &res = a.at(s.uid, RES, 0), &melt = a.at(s.uid, RES, 1);
    double nearest = 1e9;
    for (int i = 1; i < res.getNumOfEqu(); ++i) nearest = std::fmin(nearest, std::fabs(res.getTemperature(i) - tc));
    EXPECT_GT(15, nearest) << tc;
    expectTwin(res, a.at(s.uid, COND, 0), str(ReferencesGovernment::CINDAS_REPORT_59_1981_BASE_NOTE));
    expectTwin(melt, a.at(s.uid, COND, 1), str(ReferencesGovernment::CINDAS_REPORT_59_1981_BASE_NOTE));
    EXPECT_EQ(1, res.getTemperature(0));
    EXPECT_EQ(2000.16, melt.getTemperature(1));
    EXPECT_LE(res.getTemperature(res.getNumOfEqu()), melt.getTemperature(0));
    EXPECT_GT(valueAt(melt, RES, melt.getTemperature(0)), valueAt(res, RES, res.getTemperature(res.getNumOfEqu())));
    for (double T = 2; T < res.getTemperature(res.getNumOfEqu()); T += 2)
      EXPECT_LE(valueAt(res, RES, T), valueAt(res, RES, T + 2)) << T;
    EXPECT_LT(valueAt(res, RES, 293), rho293);
    rho293 = valueAt(res, RES, 293);
    const BlockOfData& k = a.at(s.uid, K, 0);
    EXPECT_EQ(4, k.getTemperature(0));
    EXPECT_EQ(1100.16, k.getTemperature(k.getNumOfEqu()));
    const double residual = numberIn(str(k.note), "EE(", "^-6)EE ohm-cm") * 1e-8;
    const double electrons = 2.44e-8 * 4 / residual / 100;
    EXPECT_LT(0.99 * electrons, valueAt(k, K, 4));
    EXPECT_GT(3.5 * electrons, valueAt(k, K, 4));
    for (double T = 4; T <= 1100; T += 4) EXPECT_LT(0, valueAt(k, K, T)) << T;
    const BlockOfData& st = a.at(s.uid, ST, 1);
    EXPECT_LT(valueAt(st, ST, 1728), gamma);
    gamma = valueAt(st, ST, 1728);
    EXPECT_GT(valueAt(st, ST, 1500), valueAt(st, ST, 1800));
  }
  EXPECT_EQ(1, fahrenheit);
  EXPECT_NEAR(655.37, curieOf(a.byId(16124)), 0.01);
  // Ni - 40 Fe and Ni - 5 Fe: no resistivity between the solid's end and the
  // melt's start
  for (long uid : {16116L, 16123L}) {
    EXPECT_EQ(1600.16, a.at(uid, RES, 0).getTemperature(a.at(uid, RES, 0).getNumOfEqu()));
    EXPECT_LT(1700, a.at(uid, RES, 1).getTemperature(0));
  }
}

// The nickel-copper end of the series: the resistivity of the solid rising
// with copper at room temperature and stored with its conductivity, with
// the melts of Ni - 35 Cu (its conductivity note the reciprocal remark
// alone) and Ni - 40 Cu (of its nickel-rich lot); the copper-rich lot of
// Ni - 40 Cu's melt density, which its expansion follows.
TEST(NiAlloysP86, NickelCopperAlloys) {
  const Alloys& a = alloys();
  double rho293 = 0;
  for (const SeriesRow& s : COPPER) {
    SCOPED_TRACE(s.name);
    const BlockOfData& res = a.at(s.uid, RES, 0);
    expectTwin(res, a.at(s.uid, COND, 0), str(ReferencesGovernment::CINDAS_REPORT_59_1981_BASE_NOTE));
    EXPECT_GT(valueAt(res, RES, 293), rho293);
    rho293 = valueAt(res, RES, 293);
    for (double T = 2; T < 1100; T += 2) EXPECT_LE(valueAt(res, RES, T), valueAt(res, RES, T + 2)) << T;
    const BlockOfData& k = a.at(s.uid, K, 0);
    for (double T = 4; T <= 1200; T += 4) EXPECT_LT(0, valueAt(k, K, T)) << T;
    EXPECT_TRUE(a.at(s.uid, RHO, 0).isSinglePointData());
  }
  expectTwin(a.at(NI_35CU, RES, 1), a.at(NI_35CU, COND, 1), "");
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(a.at(NI_35CU, COND, 1).note));
  const BlockOfData& melt = a.at(NI_40CU, RES, 1);
  expectTwin(melt, a.at(NI_40CU, COND, 1),
             str(ReferencesInternationalJournalOfThermophysics::IJTP_CU_NI_RESISTIVITY_2002_BASE_NOTE));
  const std::string nickelRich = str(melt.getComposition()), copperRich = str(a.at(NI_40CU, RHO, 1).getComposition());
  EXPECT_EQ(nickelRich, str(a.at(NI_40CU, ST, 1).getComposition()));
  EXPECT_NEAR(40, atomPercentOf(nickelRich, "Cu"), 1e-9);
  EXPECT_EQ(0u, copperRich.find("61.89 Cu, 38.11 Ni (wt %)"));
  for (int p : {DLL, MTE, CTE}) EXPECT_EQ(copperRich, str(a.at(NI_40CU, p, 1).getComposition()));
  expectExpansionFromDensity(a.at(NI_40CU, RHO, 1), a.at(NI_40CU, DLL, 1), a.at(NI_40CU, MTE, 1), a.at(NI_40CU, CTE, 1),
                             2e-6);
  EXPECT_EQ(nullptr, a.find(NI_45CU, RES, 1));
  EXPECT_EQ(valueAt(a.at(NI_35CU, CP, 1), CP, 1700), valueAt(a.at(NI_35CU, CP, 1), CP, 1900));
}

// Every melt expands by its density; the ternary melts lie above 1400 K,
// the one viscosity is on the Arrhenius form.
TEST(NiAlloysP86, MeltsExpandByTheirDensity) {
  const Alloys& a = alloys();
  for (long uid : {16116L, 16120L, 16996L, 16997L, 16998L, 17514L, 17515L, 17516L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = a.at(uid, RHO, 1);
    expectExpansionFromDensity(rho, a.at(uid, DLL, 1), a.at(uid, MTE, 1), a.at(uid, CTE, 1), 1e-6);
    EXPECT_LT(1400, rho.getTemperature(0));
    EXPECT_EQ(rho.getTemperature(0), a.at(uid, DLL, 1).getRefTemperatureK());
    EXPECT_GT(valueAt(rho, RHO, rho.getTemperature(0)), valueAt(rho, RHO, rho.getTemperature(1)));
  }
  for (long uid : {16116L, 16120L}) EXPECT_NE("", str(a.at(uid, RHO, 1).getComposition()));
  const BlockOfData& vis = a.at(17515, VIS, 1);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, vis.getEquationType());
  EXPECT_GT(valueAt(vis, VIS, 1700), valueAt(vis, VIS, 1800));
  for (long uid : {17514L, 17516L}) EXPECT_EQ(nullptr, a.find(uid, VIS, 1));
}
