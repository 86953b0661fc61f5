// The wear-resistant, cast and high-temperature alloys of zDefineNiAlloysP83:
// the records with their separators, designations, set counts, identifiers
// and version codes; the Colmonoy expansion groups and thermal data by their
// relations; CX2MW's quoted expansion and CY40's wrought Inconel 600 curves;
// GH413's tensile values and strain-life fatigue, GH742's compressive yield
// strength by strain rate, GH2984's tensile data, flow curves and rupture on
// the master curve, and IC21's tensile data along and across the build
// direction.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace NiAlloysTest;

namespace {

constexpr long COLMONOY4 = 14905, COLMONOY5 = 14903, COLMONOY6 = 14904, CX2MW = 9653, CY40 = 9654, GH413 = 10259,
               GH742 = 14927, GH2984 = 10255, IC21 = 15100, INCONEL600 = 1856;
constexpr int DLL = 0, K = 1, E = 3, FLOW = 4, UTS = 5, MTE = 8, CP = 9, G = 11, YS = 13, EN = 14, CTE = 16, VAPOR = 18,
              NU = 19, HEMI = 20, CYS = 21, RUPTURE = 22, RHO = 24, DIF = 25, B = 27, NORMAL = 28, EL = 29;

const Alloys& alloys() {
  static const Alloys a(83, 83);
  return a;
}

const Alloys& inconel600() {
  static const Alloys a(11, 11);
  return a;
}

double C(double celsius) { return TempConversion::convertCtoK(celsius); }

}  // namespace

TEST(NiAlloysP83, AppendsElevenRecords) {
  std::vector<Row> rows = {
      separator("Ni"),
      {COLMONOY4, "Colmonoy 4", {}, "", "Ni", "bal. Ni, 10 Cr, 2.5 Fe, 2.3 Si, 2.2 B, 0.4 C (wt %)", 3, 0},
      {COLMONOY5, "Colmonoy 5", {}, "", "Ni", "bal. Ni, 13.8 Cr, 4 Fe, 3.4 Si, 2.3 B, 0.5 C (wt %)", 6, 0},
      {COLMONOY6, "Colmonoy 6", {{7, "4775A"}}, "", "Ni", "bal. Ni, 14 Cr, 4 Fe, 4.2 Si, 3 B, 0.6 C (wt %)", 6, 0},
      separator("Ni"),
      {CX2MW,
       "CX2MW",
       {{0, "N26022"}, {4, "A494 / CX2MW"}, {2, "NC6022 / C-NiCr21Mo14Fe4W3"}},
       "Hastelloy C-22",
       "Ni",
       "bal. Ni, (20-22.5) Cr, (12.5-14.5) Mo, (2-6) Fe, (2.5-3.5) W, 0.02 C max, 0.8 Si max, 1 Mn max, 0.025 P max, "
       "0.025 S max (wt %)",
       6,
       0},
      {CY40,
       "CY40",
       {{0, "N06040"}, {2, "NC6040 / C-NiCr15Fe"}, {4, "A743 / A744 / A494 / CY-40"}},
       "",
       "Ni",
       "bal. Ni, (14-17.5) Cr, 11 Fe max, 0.4 C max, 3 Si max, 1.5 Mn max, 0.03 P max, 0.03 S max (wt %)",
       15,
       0},
      {GH413,
       "GH413",
       {},
       "",
       "Ni",
       "bal. Ni, (13-16) Cr, (5-7) W, (2.5-4) Mo, (2.4-2.9) Al, (1.7-2.2) Ti, (0.04-0.1) C, 0.5 V, 5 Fe max, 0.6 Si "
       "max, 0.02 B max, 0.5 Mn max (wt %)",
       6,
       4},
      {GH742,
       "GH742",
       {},
       "EP742",
       "Ni",
       "bal. Ni, 14.15 Cr, 10.4 Co, 5.03 Mo, 2.62 Nb, 2.56 Ti, 2.51 Al, 0.054 C (wt %)",
       4,
       1},
      {GH2984,
       "GH2984",
       {},
       "",
       "Ni",
       "bal. Ni, (32-34) Fe, (18-20) Cr, (1.8-2.2) Mo, (0.9-1.2) Ti, (0.9-1.2) Nb, (0.2-0.5) Al, (0.04-0.08) C, 0.5 Si "
       "max, 0.5 Mn max (wt %)",
       13,
       1},
      {IC21,
       "IC21",
       {},
       "",
       "Ni",
       "bal. Ni, (9-12.6) Mo, (7.6-8.3) Al, (2.4-4) Ta, (1.5-2.5) Cr, (0.8-1.5) Re (wt %)",
       7,
       1}};
  expectRows(alloys(), 83, rows);
  const Alloys& a = alloys();
  for (long uid : {COLMONOY4, COLMONOY5, COLMONOY6}) {
    EXPECT_EQ(0u, str(a.byId(uid).getMaterialNote()).find("hardness Rockwell C ")) << uid;
    expectOwnIdentifiers(a.byId(uid));
  }
  for (long uid : {CX2MW, CY40, GH413, GH742, GH2984, IC21}) {
    EXPECT_EQ("", str(a.byId(uid).getMaterialNote())) << uid;
    expectOwnIdentifiers(a.byId(uid));
  }
  for (const char* id : {"14905|8|0|0", "14905|0|0|0", "14905|24|0|0"}) {
    int p = 0;
    ASSERT_EQ(1, std::sscanf(id + 6, "%d", &p));
    EXPECT_EQ(id, str(a.at(COLMONOY4, p, 0, 0).getDatasetUniqueIdentifierStr()));
  }
  EXPECT_EQ("9653|0|0|-1", str(a.at(CX2MW, DLL, 0).getDatasetUniqueIdentifierStr()));
}

// GH413's tensile values, all of GH742 and all of IC21 carry their own
// codes, everything else the default; every curve of several segments is
// continuous; single values only for the densities and GH413's tensile data.
TEST(NiAlloysP83, VersionCodesAndContinuity) {
  const Alloys& a = alloys();
  for (long i = 0; i < a.records(); ++i) {
    const Material& m = a.record(i);
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      const long uid = m.getUniqueID();
      const char* code = "948";
      if (uid == IC21) {
        code = "956";
      } else if (uid == GH742 || (uid == GH413 && d.isSinglePointData() && p != RHO)) {
        code = "950";
      }
      EXPECT_EQ(code, str(d.getAddEditHistoryVersionStr())) << uid << " " << p;
      if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 1e-6);
      if (d.isSinglePointData()) {
        EXPECT_TRUE(p == RHO || uid == GH413) << uid << " " << p;
      }
    });
  }
}

// Each Colmonoy's mean coefficient, dL/L as its product with (T - 293) and
// the density from dL/L on shared breakpoints, one citation; Colmonoy 5's and
// 6's conductivity and specific heat of their measured lots and the
// diffusivity from them.
TEST(NiAlloysP83, ColmonoyExpansionAndThermalData) {
  const Alloys& a = alloys();
  const std::string cite = str(a.at(COLMONOY4, MTE, 0, 0).getReference());
  for (long uid : {COLMONOY4, COLMONOY5, COLMONOY6}) {
    SCOPED_TRACE(uid);
    const BlockOfData &mte = a.at(uid, MTE, 0, 0), &dll = a.at(uid, DLL, 0, 0), &rho = a.at(uid, RHO, 0, 0);
    EXPECT_EQ(293, mte.getRefTemperatureK());
    EXPECT_EQ(293, dll.getRefTemperatureK());
    EXPECT_EQ(0, rho.getRefTemperatureK());
    for (const BlockOfData* d : {&dll, &rho}) {
      EXPECT_EQ(mte.getNumOfEqu(), d->getNumOfEqu());
      for (int k = 0; k <= mte.getNumOfEqu(); ++k) EXPECT_EQ(mte.getTemperature(k), d->getTemperature(k));
      EXPECT_EQ(cite, str(d->getReference()));
      EXPECT_EQ(0u, str(d->note).find(str(mte.note) + ", "));
    }
    EXPECT_EQ(str(mte.note) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(dll.note));
    const double rho293 = valueAt(rho, RHO, 293);
    for (double T = 313; T <= 923; T += 10) {
      EXPECT_NEAR(1, valueAt(dll, DLL, T) / (valueAt(mte, MTE, T) * (T - 293)), 1e-6) << T;
      EXPECT_NEAR(1, valueAt(rho, RHO, T) * std::pow(1 + valueAt(dll, DLL, T), 3) / rho293, 1e-5) << T;
    }
    EXPECT_GT(rho293, 7.5);
    EXPECT_LT(rho293, 8.9);
  }
  EXPECT_EQ(nullptr, a.find(COLMONOY4, K, 0));
  const std::string lotA = str(a.at(COLMONOY5, K, 0).getComposition());
  EXPECT_EQ(lotA, str(a.at(COLMONOY5, CP, 0).getComposition()));
  EXPECT_EQ(lotA, str(a.at(COLMONOY6, K, 0).getComposition()));
  EXPECT_NE(lotA, str(a.at(COLMONOY6, CP, 0).getComposition()));
  for (long uid : {COLMONOY5, COLMONOY6}) {
    const BlockOfData &k = a.at(uid, K, 0), &cp = a.at(uid, CP, 0), &rho = a.at(uid, RHO, 0, 0),
                      &dif = a.at(uid, DIF, 0);
    EXPECT_EQ("", str(dif.getComposition()));
    EXPECT_EQ(923.16, dif.getTemperature(1));
    EXPECT_EQ(1088.7, k.getTemperature(1));
    expectDiffusivityFollows(dif, k, cp, rho, 293, 923, 30, 1e-3);
  }
}

// CX2MW's quoted expansion with the density of wrought Hastelloy C-22 over
// it; CY40 takes wrought Inconel 600's expansion, vapour pressure, elastic
// constants and emissivity, its notes opened by the wrought alloy's name,
// and its own specific heat and tensile data of the casting.
TEST(NiAlloysP83, CastAlloysTakeTheWroughtAlloysData) {
  const Alloys& a = alloys();
  expectExpansionFollowsDlL(a, CX2MW, 1e-4, 1e-5);
  expectDensityFollowsDlL(a, CX2MW, 8.69, 1e-5);
  EXPECT_EQ(811, a.at(CX2MW, RHO, 0).getTemperature(1));
  struct Shared {
    int property, orientation;
  };
  const Shared SHARED[] = {{DLL, -1}, {CTE, -1}, {MTE, -1}, {RHO, -1},  {VAPOR, -1}, {E, -1},
                           {G, -1},   {NU, -1},  {B, -1},   {HEMI, -1}, {NORMAL, 0}, {NORMAL, 1}};
  const std::string open = str(a.at(CY40, MTE, 0).note).substr(0, str(a.at(CY40, MTE, 0).note).find("material"));
  EXPECT_LT(0u, open.size());
  for (const Shared& s : SHARED) {
    SCOPED_TRACE(s.property);
    const BlockOfData &cast = a.at(CY40, s.property, 0, s.orientation),
                      &wrought = inconel600().at(INCONEL600, s.property, 0, s.orientation);
    EXPECT_TRUE(sameCurve(cast, wrought));
    const std::string note = str(wrought.note);
    if (note.empty() || s.property == NU || s.property == B) {
      EXPECT_EQ(note, str(cast.note));
    } else {
      EXPECT_EQ(open + note, str(cast.note));
    }
    if (s.property != E && s.property != G && s.property != NU && s.property != B) {
      EXPECT_EQ(str(wrought.getReference()), str(cast.getReference()));
    }
    EXPECT_EQ(inconel600().phaseLabel(INCONEL600, s.property, 0), a.phaseLabel(CY40, s.property, 0));
  }
  const BlockOfData& cp = a.at(CY40, CP, 0);
  EXPECT_EQ(473, cp.getTemperature(1));
  EXPECT_EQ(0u, str(cp.note).find(open));
  for (int p : {UTS, EL}) {
    EXPECT_EQ("as-cast", a.phaseLabel(CY40, p, 0));
    EXPECT_EQ(1088.71, a.at(CY40, p, 0).getTemperature(2));
  }
  EXPECT_EQ(nullptr, a.find(CY40, NORMAL, 0));
}

// GH413: the density is the mixture of its elements, not the 11.2 g/cm3 its
// source gives; the tensile values of the lot are those its fatigue notes
// state; total strain amplitude the sum of the elastic and plastic parts.
TEST(NiAlloysP83, GH413TensileValuesAndStrainLife) {
  const Alloys& a = alloys();
  const double rho = valueAt(a.at(GH413, RHO, 0), RHO, 293.15);
  EXPECT_GT(rho, 7.9);
  EXPECT_LT(rho, 8.6);
  const double uts = valueAt(a.at(GH413, UTS, 0), UTS, 293.15), ys = valueAt(a.at(GH413, YS, 0), YS, 293.15),
               el = valueAt(a.at(GH413, EL, 0), EL, 293.15);
  EXPECT_LT(ys, uts);
  const std::string lot = str(a.at(GH413, UTS, 0).getComposition());
  EXPECT_NE("", lot);
  for (int p : {UTS, YS, EL}) {
    EXPECT_TRUE(a.at(GH413, p, 0).isSinglePointData());
    EXPECT_EQ(lot, str(a.at(GH413, p, 0).getComposition()));
  }
  const std::string roomTemperature = str(UserLabels::UTS_et_al_MPa_at_RT(uts, ys, el));
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = expectFatigueSet(a, GH413, EN, 0, o, -1, 1, C(o < 3 ? 20 : 850));
    EXPECT_EQ(lot, str(d.getComposition()));
    EXPECT_EQ(50, d.getTemperature(0));
    EXPECT_EQ(20000, d.getTemperature(1));
    EXPECT_EQ(o < 3, str(d.note).find(roomTemperature) != std::string::npos);
    EXPECT_EQ(0u, str(d.note).find(str(a.at(GH413, UTS, 0).note) + ", "));
  }
  for (int first : {0, 3})
    for (double N : {50.0, 300.0, 2000.0, 20000.0}) {
      const double total = valueAt(a.at(GH413, EN, 0, first), EN, N),
                   elastic = valueAt(a.at(GH413, EN, 0, first + 1), EN, N),
                   plastic = valueAt(a.at(GH413, EN, 0, first + 2), EN, N);
      EXPECT_NEAR(1, (elastic + plastic) / total, 0.02) << first << " " << N;
      EXPECT_GT(plastic, 0);
    }
}

// GH742's compressive yield strength at four strain rates (its extra
// value), stronger the faster, weaker the hotter, on common breakpoints.
TEST(NiAlloysP83, GH742CompressiveYieldStrengthByStrainRate) {
  const Alloys& a = alloys();
  const double RATES[4] = {0.001, 0.01, 0.1, 1};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = a.at(GH742, CYS, 0, o);
    expectExtras(d, RATES[o], 1e10, 1);
    EXPECT_EQ(3, d.getNumOfEqu());
    EXPECT_EQ(1339, d.getTemperature(1));
    EXPECT_EQ(str(a.at(GH742, CYS, 0, 0).note), str(d.note));
    for (double T = 1223; T <= 1423; T += 20) {
      if (o > 0) {
        EXPECT_GT(valueAt(d, CYS, T), valueAt(a.at(GH742, CYS, 0, o - 1), CYS, T)) << T;
      }
      EXPECT_GT(valueAt(d, CYS, T), valueAt(d, CYS, T + 0.5)) << T;
    }
  }
}

// GH2984's tensile data, flow curves and rupture: one tested lot and strain
// rate per kind; the flow curves from 500 C to 750 C start at the yield
// strength of their temperature; rupture at 700 C and 750 C on the quoted
// master curve, and the quoted 650 C curve near it.
TEST(NiAlloysP83, GH2984TensileFlowAndRupture) {
  const Alloys& a = alloys();
  const std::string lot = str(a.at(GH2984, UTS, 0).getComposition());
  EXPECT_NE("", lot);
  expectExtras(a.at(GH2984, UTS, 0), 0.005, 1e10, 1e10);
  expectExtras(a.at(GH2984, YS, 0), 0.0002, 1e10, 1e10);
  expectExtras(a.at(GH2984, EL, 0), 0.005, 1e10, 1e10);
  const double CELSIUS[6] = {20, 500, 650, 700, 750, 800};
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = a.at(GH2984, FLOW, 0, o);
    expectExtras(d, 0.005, 1e10, 1);
    EXPECT_EQ(lot, str(d.getComposition()));
    EXPECT_DOUBLE_EQ(C(CELSIUS[o]), d.getRefTemperatureK());
    EXPECT_NEAR(1, valueAt(d, FLOW, 0) / valueAt(a.at(GH2984, YS, 0), YS, C(CELSIUS[o])),
                o == 0 || o == 5 ? 1e-3 : 1e-6);
    EXPECT_GT(valueAt(d, FLOW, d.getTemperature(d.getNumOfEqu())), valueAt(d, FLOW, 0));
  }
  EXPECT_EQ(1, a.at(GH2984, FLOW, 0, 5).getNumOfEqu());
  expectMasterCurve(&a.at(GH2984, RUPTURE, 0, 3), a.orientation(GH2984, RUPTURE, 0, 3), {26.0, 923, 1024, 10}, 26.709,
                    31.078);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    EXPECT_DOUBLE_EQ(C(650 + 50 * o), a.at(GH2984, RUPTURE, 0, o).getRefTemperatureK());
    EXPECT_LE(2, expectOnMasterCurve(a, GH2984, RUPTURE, 0, o, 3, o == 0 ? 0.09 : 1e-6));
  }
  EXPECT_EQ("solid", a.phaseLabel(GH2984, RHO, 0));
}

// IC21: tensile data along and across the build direction, straight between
// 20 C and 1000 C at one strain rate, no elongation across; the flow curves
// along it start at its yield strength at their temperature.
TEST(NiAlloysP83, IC21AlongAndAcrossTheBuildDirection) {
  const Alloys& a = alloys();
  for (int p : {UTS, YS, EL}) {
    for (int o = 0; o < 2; ++o) {
      if (p == EL && o == 1) {
        EXPECT_EQ(nullptr, a.find(IC21, p, 0, o));
        continue;
      }
      const BlockOfData& d = a.at(IC21, p, 0, o);
      expectExtras(d, 0.006, 1e10, 1);
      EXPECT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(293, d.getTemperature(0));
      EXPECT_EQ(1273.16, d.getTemperature(1));
      const std::string note = str(d.note);
      const std::string tail = str(UserLabels::limitedData("$$20C$$ and $$1000C$$"));
      EXPECT_EQ(tail, note.substr(note.size() - tail.size()));
    }
  }
  for (int p : {UTS, YS})
    for (double T : {293.0, 1273.0})
      EXPECT_LT(valueAt(a.at(IC21, p, 0, 1), p, T), valueAt(a.at(IC21, p, 0, 0), p, T)) << p << " " << T;
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = a.at(IC21, FLOW, 0, o);
    expectExtras(d, 0.006, 1e10, 1);
    EXPECT_DOUBLE_EQ(C(o == 0 ? 20 : 1000), d.getRefTemperatureK());
    EXPECT_NEAR(1, valueAt(d, FLOW, 0) / valueAt(a.at(IC21, YS, 0, 0), YS, o == 0 ? 293 : 1273.16), 1e-3) << o;
  }
  EXPECT_NE("", str(a.at(IC21, RHO, 0).getReference()));
  EXPECT_EQ("", str(a.at(GH2984, RHO, 0).getReference()));
}
