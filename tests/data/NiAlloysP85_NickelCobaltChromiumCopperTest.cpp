// The nickel-cobalt, nickel-chromium and nickel-copper series
// (zDefineNiAlloysP85): the records with their compositions built from the
// atomic weights and their set counts and version codes; the nickel-cobalt
// resistivity through the Curie point and the melt surface tension; the
// nickel-chromium expansion and density of the solid, the melts' expansion
// from their density, conductivity and viscosity; and the nickel-copper
// densities, conductivity from 4 K, resistivity from 1 K stored with its
// conductivity, and melts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/EquationTypeEnums.h"
#include "data/NiAlloysBinarySupport.h"
#include "data/NiAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

using namespace NiAlloysTest;

namespace {

constexpr int DLL = 0, K = 1, RES = 2, MTE = 8, CP = 9, COND = 10, CTE = 16, RHO = 24, VIS = 26, ST = 38;

/// A record of the three series: unique ID, full name, family, composition
/// text, solidus and liquidus, curves and single values.

const std::vector<SeriesRow> COBALT = {
    {17431, "Ni - 26 Co (at %)", "Ni", "73.92 Ni, 26.08 Co (wt %) or 74 Ni, 26 Co (at %)", 1738.65, 1738.65, 2, 0, 0},
    {17430, "Ni - 27.4 Co (at %)", "Ni", "72.52 Ni, 27.48 Co (wt %) or 72.6 Ni, 27.4 Co (at %)", 1739.25, 1739.25, 2, 0,
     0},
    {17413, "Ni - 30 Co (at %)", "Ni Co", "69.91 Ni, 30.09 Co (wt %) or 70 Ni, 30 Co (at %)", 1740.25, 1740.25, 3, 0,
     0},
    {17414, "Ni - 35 Co (at %)", "Ni Co", "64.91 Ni, 35.09 Co (wt %) or 65 Ni, 35 Co (at %)", 1742.35, 1742.35, 3, 0,
     0},
    {16991, "Ni - 40 Co (at %)", "Ni Co", "59.9 Ni, 40.1 Co (wt %) or 60 Ni, 40 Co (at %)", 1744.35, 1744.35, 7, 0, 0},
    {17415, "Ni - 45 Co (at %)", "Ni Co", "54.9 Ni, 45.1 Co (wt %) or 55 Ni, 45 Co (at %)", 1746.45, 1746.45, 3, 0, 0},
    {17416, "Ni - 50 Co (at %)", "Ni Co", "49.9 Ni, 50.1 Co (wt %) or 50 Ni, 50 Co (at %)", 1748.45, 1748.45, 3, 0, 0},
};
const std::vector<SeriesRow> CHROMIUM = {
    {18546, "Ni - 5.6 Cr (at %)", "Ni", "95.01 Ni, 4.99 Cr (wt %) or 94.4 Ni, 5.6 Cr (at %)", 1718, 1722, 8, 0, 0},
    {17486, "Ni - 8 Cr (at %)", "Ni", "92.85 Ni, 7.15 Cr (wt %) or 92 Ni, 8 Cr (at %)", 1710, 1715, 8, 0, 0},
    {16344, "Ni - 10 Cr (at %)", "Ni", "91.04 Ni, 8.96 Cr (wt %) or 90 Ni, 10 Cr (at %)", 1705, 1710, 9, 0, 0},
    {18547, "Ni - 12.7 Cr (at %)", "Ni", "88.58 Ni, 11.42 Cr (wt %) or 87.3 Ni, 12.7 Cr (at %)", 1695, 1715, 8, 0, 0},
    {17487, "Ni - 16 Cr (at %)", "Ni", "85.56 Ni, 14.44 Cr (wt %) or 84 Ni, 16 Cr (at %)", 1689, 1708, 8, 0, 0},
    {16345, "Ni - 20 Cr (at %)", "Ni", "81.87 Ni, 18.13 Cr (wt %) or 80 Ni, 20 Cr (at %)", 1693, 1709, 6, 0, 0},
    {17498, "Ni - 22 Cr (at %)", "Ni Cr", "80.01 Ni, 19.99 Cr (wt %) or 78 Ni, 22 Cr (at %)", 1683, 1707, 5, 0, 0},
    {16346, "Ni - 40 Cr (at %)", "Ni Cr", "62.87 Ni, 37.13 Cr (wt %) or 60 Ni, 40 Cr (at %)", 1648, 1655, 4, 0, 0},
};
const std::vector<SeriesRow> COPPER = {
    {15289, "Ni - 0.5 Cu (wt %)", "Ni", "99.5 Ni, 0.5 Cu (wt %) or 99.54 Ni, 0.462 Cu (at %)", 1726, 1727, 3, 1, 0},
    {15310, "Ni - 1 Cu (wt %)", "Ni", "99 Ni, 1 Cu (wt %) or 99.08 Ni, 0.924 Cu (at %)", 1724, 1726, 3, 1, 0},
    {15309, "Ni - 3 Cu (wt %)", "Ni", "97 Ni, 3 Cu (wt %) or 97.22 Ni, 2.78 Cu (at %)", 1717, 1722, 3, 1, 0},
    {15308, "Ni - 5 Cu (wt %)", "Ni", "95 Ni, 5 Cu (wt %) or 95.36 Ni, 4.64 Cu (at %)", 1709, 1717, 3, 1, 0},
    {15307, "Ni - 10 Cu (wt %)", "Ni", "90 Ni, 10 Cu (wt %) or 90.69 Ni, 9.31 Cu (at %)", 1691, 1706, 8, 1, 0},
    {15306, "Ni - 15 Cu (wt %)", "Ni", "85 Ni, 15 Cu (wt %) or 85.98 Ni, 14.02 Cu (at %)", 1672, 1693, 3, 1, 0},
    {15305, "Ni - 20 Cu (wt %)", "Ni", "80 Ni, 20 Cu (wt %) or 81.24 Ni, 18.76 Cu (at %)", 1653, 1680, 11, 1, 0},
    {15304, "Ni - 25 Cu (wt %)", "Ni", "75 Ni, 25 Cu (wt %) or 76.46 Ni, 23.54 Cu (at %)", 1635, 1666, 3, 1, 0},
    {15303, "Ni - 30 Cu (wt %)", "Ni", "70 Ni, 30 Cu (wt %) or 71.64 Ni, 28.36 Cu (at %)", 1616, 1652, 8, 1, 0},
};
constexpr long NI_40CO = 16991, NI_20CR = 16345, NI_10CU = 15307, NI_20CU = 15305, NI_30CU = 15303;

const Alloys& alloys() {
  static const Alloys a(85, 85);
  return a;
}

}  // namespace

TEST(NiAlloysP85, AppendsTwentySixRecords) {
  expectRows(alloys(), 85, seriesRows({&COBALT, &CHROMIUM, &COPPER}));
  const Alloys& a = alloys();
  expectSetsPerProperty(a.byId(NI_40CO), oneEach({RHO, DLL, MTE, CTE, RES, COND, ST}), 7);
  expectSetsPerProperty(a.byId(NI_20CR), oneEach({RHO, DLL, MTE, CTE, K, VIS}), 6);
  expectSetsPerProperty(a.byId(17486), {{DLL, 2}, {CTE, 2}, {MTE, 2}, {RHO, 2}}, 8);
  expectSetsPerProperty(a.byId(NI_20CU), oneEach({DLL, MTE, CTE, ST, CP, K}, {{RHO, 2}, {RES, 2}, {COND, 2}}), 12);
  expectSetsPerProperty(a.byId(NI_10CU), oneEach({DLL, MTE, CTE, ST, K, RES, COND}, {{RHO, 2}}), 9);
  expectSetsPerProperty(a.byId(15289), oneEach({RHO, K, RES, COND}), 4);
  for (long i = 0; i < a.records(); ++i) expectOwnIdentifiers(a.record(i));
}

// The version codes by source; every curve of several segments meets at its
// inner breakpoints.
TEST(NiAlloysP85, VersionCodesAndContinuity) {
  expectVersionsAndContinuity(alloys(), [](const Material&, int p, const std::string& ref) -> std::string {
    if (ref == str(References::TJIM_NI_CO_RESISTIVITY_1988) ||
        ref == str(ReferencesInternationalJournalOfThermophysics::IJTP_FE_NI_SURFACE_TENSION_1999) ||
        ref == str(ReferencesInternationalJournalOfThermophysics::IJTP_NI_CR_CONDUCTIVITY_2010) ||
        ref == str(ReferencesInternationalJournalOfThermophysics::IJTP_CU_NI_BINARY_2010) || p == VIS)
      return "988";
    if (ref == str(References::AALTO_SULFIDE_ALLOY_DENSITY_2010) ||
        ref == str(References::JMS_LIQUID_BINARY_DENSITY_2013))
      return "978";
    if (ref == str(References::JPCRD_BINARY_ALLOY_CONDUCTIVITY_1978) ||
        ref == str(ConstantsForEstimatedFrom::ESTIMATED_BY_WEXO_SOFTWARE))
      return "958";
    if (ref == str(ReferencesGovernment::CINDAS_REPORT_59_1981)) return "970";
    if (ref == str(ReferencesInternationalJournalOfThermophysics::IJTP_UNDERCOOLED_CU_NI_2004)) return "982";
    if (ref.find(str(References::MT_NI_CR_DENSITY_2004)) == 0) return "992";
    if (p == RES || p == COND) return "982 988";
    return "";
  });
  EXPECT_EQ(988, (int)alloys().at(NI_20CU, RES, 1).getLastAddEditHistoryVersion());
}

// The nickel-cobalt series: resistivity through the Curie point, the Curie
// temperature rising with cobalt; the tested lot of three alloys within
// 1.5 at % of the record; the melt surface tension from 30 at % Co on,
// rising with cobalt; Ni - 40 Co's melt expanding by its quoted density.
TEST(NiAlloysP85, NickelCobaltSeries) {
  const Alloys& a = alloys();
  double curie = 0, gamma = 0;
  for (const SeriesRow& s : COBALT) {
    SCOPED_TRACE(s.name);
    const double tc = expectNickelCobaltResistivity(a, s.uid);
    EXPECT_GT(a.at(s.uid, RES, 0).getTemperature(3), tc);
    EXPECT_GT(tc, curie);
    curie = tc;
    const std::string lot = str(a.at(s.uid, RES, 0).getComposition());
    if (!lot.empty()) {
      EXPECT_NEAR(atomPercentOf(s.composition, "Co"), atomPercentOf(lot, "Co"), 1.5);
      EXPECT_NE(s.composition, lot);
    }
    const BlockOfData* st = a.find(s.uid, ST, 1);
    EXPECT_EQ(std::string(s.family) == "Ni Co", st != nullptr);
    if (st) {
      EXPECT_EQ(1373, st->getTemperature(0));
      EXPECT_EQ(1873.16, st->getTemperature(1));
      EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_FE_NI_SURFACE_TENSION_1999_BASE_NOTE),
                str(st->note));
      EXPECT_GT(valueAt(*st, ST, 1740), gamma);
      gamma = valueAt(*st, ST, 1740);
    }
  }
  EXPECT_EQ(3, [&] {
    int lots = 0;
    for (const SeriesRow& s : COBALT) lots += str(a.at(s.uid, RES, 0).getComposition()).empty() ? 0 : 1;
    return lots;
  }());
  expectExpansionFromDensity(a.at(NI_40CO, RHO, 1), a.at(NI_40CO, DLL, 1), a.at(NI_40CO, MTE, 1), a.at(NI_40CO, CTE, 1),
                             1e-6);
}

// The solid nickel-chromium alloys up to 16 at % Cr: dL/L zero at 293 K,
// its slope and mean coefficient, the density at 293 K over (1 + dL/L)^3,
// falling with chromium; the alloys between measured ones estimated from
// their neighbours, with the expansion between theirs.
TEST(NiAlloysP85, NickelChromiumSolids) {
  const Alloys& a = alloys();
  double rho293 = 1e9;
  for (size_t i = 0; i < 5; ++i) {
    const SeriesRow& s = CHROMIUM[i];
    SCOPED_TRACE(s.name);
    expectExpansionFollowsDlL(a, s.uid, 1e-6, 1e-6);
    const BlockOfData& rho = a.at(s.uid, RHO, 0);
    const double r0 = valueAt(rho, RHO, 293);
    expectDensityFollowsDlL(a, s.uid, r0, 1e-6);
    EXPECT_LT(r0, rho293);
    rho293 = r0;
    for (int p : {DLL, CTE, MTE, RHO}) EXPECT_EQ(883.16, a.at(s.uid, p, 0).getTemperature(1)) << p;
    const bool estimated =
        str(a.at(s.uid, DLL, 0).note) == str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS);
    EXPECT_EQ(estimated, s.uid != 17486 && s.uid != 17487);
    if (!estimated) {
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L), str(a.at(s.uid, CTE, 0).note));
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L) + ", " +
                    str(ConstantsForEstimatedFrom::DENSITY_CALCULATED_FROM_LATTICE_PARAMS),
                str(rho.note));
    }
  }
  // Ni - 10 Cr and Ni - 12.7 Cr expand between Ni - 8 Cr and Ni - 16 Cr
  for (long uid : {16344L, 18547L})
    for (double T : {400.0, 800.0}) {
      const double e = valueAt(a.at(uid, DLL, 0), DLL, T);
      EXPECT_LT(e, valueAt(a.at(17486, DLL, 0), DLL, T)) << uid << " " << T;
      EXPECT_GT(e, valueAt(a.at(17487, DLL, 0), DLL, T)) << uid << " " << T;
    }
  EXPECT_NE(std::string::npos, str(a.at(18546, DLL, 0).getReference()).find("|||"));
}

// Every nickel-chromium melt expands by its density, which falls with
// chromium; Ni - 16 Cr's melt is of its tested lot; the conductivity of
// three alloys rises with temperature and falls with chromium; the one
// viscosity, on the Arrhenius form.
TEST(NiAlloysP85, NickelChromiumMeltsConductivityAndViscosity) {
  const Alloys& a = alloys();
  double rho = 1e9;
  for (const SeriesRow& s : CHROMIUM) {
    SCOPED_TRACE(s.name);
    const BlockOfData& d = a.at(s.uid, RHO, 1);
    expectExpansionFromDensity(d, a.at(s.uid, DLL, 1), a.at(s.uid, MTE, 1), a.at(s.uid, CTE, 1), 1e-9);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), a.phaseLabel(s.uid, RHO, 1));
    EXPECT_LE(s.liquidus - 10, d.getTemperature(0));
    EXPECT_LT(valueAt(d, RHO, 1720), rho);
    rho = valueAt(d, RHO, 1720);
    const std::string lot = str(d.getComposition());
    EXPECT_EQ(s.uid == 17487, !lot.empty());
    for (int p : {DLL, MTE, CTE}) EXPECT_EQ(lot, str(a.at(s.uid, p, 1).getComposition()));
  }
  EXPECT_NEAR(16.6, atomPercentOf(str(a.at(17487, RHO, 1).getComposition()), "Cr"), 1e-9);
  double k293 = 1e9;
  for (long uid : {16344L, NI_20CR, 17498L}) {
    const BlockOfData& k = a.at(uid, K, 0);
    EXPECT_EQ(293, k.getTemperature(0));
    EXPECT_LT(valueAt(k, K, 293), k293);
    k293 = valueAt(k, K, 293);
    for (double T = 293; T < k.getTemperature(k.getNumOfEqu()); T += 50)
      EXPECT_LT(valueAt(k, K, T), valueAt(k, K, T + 50)) << uid << " " << T;
  }
  int arrhenius = 0;
  for (long i = 0; i < a.records(); ++i)
    DataTest::forEachDataSet(a.record(i), [&](int, int, int, const BlockOfData& d) {
      if (d.getEquationType() == EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS) ++arrhenius;
    });
  EXPECT_EQ(1, arrhenius);
  const BlockOfData& vis = a.at(NI_20CR, VIS, 1);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, vis.getEquationType());
  EXPECT_GT(valueAt(vis, VIS, 1700), valueAt(vis, VIS, 1800));
  EXPECT_EQ("", str(vis.note));
}

// The nickel-copper solids: room-temperature densities; conductivity from
// 4 K that starts above L0 T over the residual resistivity of its note and
// falls with copper at room temperature; resistivity from 1 K, the leanest
// alloys from a constant, rising with temperature and with copper, stored
// with its conductivity.
TEST(NiAlloysP85, NickelCopperSolids) {
  const Alloys& a = alloys();
  double k293 = 1e9, rho293 = 0;
  for (const SeriesRow& s : COPPER) {
    SCOPED_TRACE(s.name);
    const BlockOfData& rho = a.at(s.uid, RHO, 0);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_NEAR(8.9, valueAt(rho, RHO, 293.15), 0.011);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::VOLUME_AVERAGED_VALUE_FROM_ELEMENTS) + ", room temperature value",
              str(rho.getNote()));
    const BlockOfData& k = a.at(s.uid, K, 0);
    EXPECT_EQ(4, k.getNumOfEqu());
    EXPECT_EQ(4, k.getTemperature(0));
    EXPECT_EQ(1200, k.getTemperature(4));
    const double residual = numberIn(str(k.note), "EE(", "^-6)EE ohm-cm") * 1e-8;  // ohm-m
    // at 4 K the electrons carry L0 T over the residual resistivity, the
    // lattice up to as much again or twice as much in the richer alloys
    const double electrons = 2.44e-8 * 4 / residual / 100;
    EXPECT_LT(0.99 * electrons, valueAt(k, K, 4));
    EXPECT_GT(3.5 * electrons, valueAt(k, K, 4));
    for (double T = 4; T <= 1200; T += 4) EXPECT_LT(0, valueAt(k, K, T)) << T;
    EXPECT_LT(valueAt(k, K, 293), k293);
    k293 = valueAt(k, K, 293);
    const BlockOfData &res = a.at(s.uid, RES, 0), &cond = a.at(s.uid, COND, 0);
    expectTwin(res, cond, str(ReferencesGovernment::CINDAS_REPORT_59_1981_BASE_NOTE));
    EXPECT_EQ(1, res.getTemperature(0));
    EXPECT_EQ(1100.16, res.getTemperature(res.getNumOfEqu()));
    for (double T = 2; T < 1100; T += 2) EXPECT_LE(valueAt(res, RES, T), valueAt(res, RES, T + 2)) << T;
    EXPECT_GT(valueAt(res, RES, 293), rho293);
    rho293 = valueAt(res, RES, 293);
    // the residual resistivity of the conductivity's note, from the other
    // source, within a quarter
    EXPECT_NEAR(1, valueAt(res, RES, 4) / residual, 0.25);
  }
  for (size_t i = 0; i < 4; ++i) {
    const BlockOfData& res = a.at(COPPER[i].uid, RES, 0);
    EXPECT_EQ(4, res.getNumOfEqu());
    EXPECT_EQ(valueAt(res, RES, 1), valueAt(res, RES, res.getTemperature(1) * (1 - 1e-9)));
  }
}

// The nickel-copper melts: expansion from the density, zero at 1706 K and
// 1653 K inside the range for 10 and 30 wt % Cu; the copper-rich lot of Ni
// - 20 Cu's density and the nickel-rich one of its surface tension and
// liquid resistivity; that resistivity stored with its conductivity, whose
// note is the reciprocal remark alone.
TEST(NiAlloysP85, NickelCopperMelts) {
  const Alloys& a = alloys();
  for (long uid : {NI_10CU, NI_20CU, NI_30CU}) {
    SCOPED_TRACE(uid);
    expectExpansionFromDensity(a.at(uid, RHO, 1), a.at(uid, DLL, 1), a.at(uid, MTE, 1), a.at(uid, CTE, 1), 1e-9);
    const BlockOfData& st = a.at(uid, ST, 1);
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_UNDERCOOLED_CU_NI_2004_ST_BASE_NOTE),
              str(st.note));
    EXPECT_GT(valueAt(st, ST, 1600), valueAt(st, ST, 1800));
  }
  for (long uid : {NI_10CU, NI_30CU}) {
    const BlockOfData& dll = a.at(uid, DLL, 1);
    EXPECT_LT(dll.getTemperature(0), dll.getRefTemperatureK());
    EXPECT_LT(valueAt(dll, DLL, dll.getTemperature(0)), 0);
    EXPECT_EQ(str(a.at(uid, RHO, 1).getComposition()), str(a.at(uid, ST, 1).getComposition()));
  }
  EXPECT_EQ(a.at(NI_20CU, DLL, 1).getTemperature(0), a.at(NI_20CU, DLL, 1).getRefTemperatureK());
  const std::string copperRich = str(a.at(NI_20CU, RHO, 1).getComposition()),
                    nickelRich = str(a.at(NI_20CU, ST, 1).getComposition());
  EXPECT_EQ(0u, copperRich.find("81.24 Cu, 18.76 Ni (wt %)"));
  EXPECT_NEAR(20, atomPercentOf(nickelRich, "Cu"), 1e-9);
  const BlockOfData &res = a.at(NI_20CU, RES, 1), &cond = a.at(NI_20CU, COND, 1);
  expectTwin(res, cond, "");
  EXPECT_EQ(nickelRich, str(res.getComposition()));
  EXPECT_EQ(nickelRich, str(cond.getComposition()));
  EXPECT_NE(std::string::npos, str(res.getReference()).find("|||"));
  EXPECT_GT(valueAt(res, RES, 1700), valueAt(a.at(NI_20CU, RES, 0), RES, 1100));
  const BlockOfData& cp = a.at(NI_20CU, CP, 1);
  EXPECT_EQ(valueAt(cp, CP, 1700), valueAt(cp, CP, 1900));
  EXPECT_EQ("", str(cp.getComposition()));
}
