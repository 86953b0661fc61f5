// Hastelloy B, B-2, B-3, C, C-4 and C-22 HS (zDefineNiAlloysP46): the six
// records with their set counts, the resistivity and conductivity pairs, the
// tensile families written out of orientation order, the version codes,
// Hastelloy C's fatigue grid and low-temperature data shared with Hastelloy
// A, the expansion, density and diffusivity sets that follow from the
// record's own sets, and C-22 HS's density and flow curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long HB = 1912, B2 = 1913, B3 = 1914, HC = 1915, C4 = 1916, C22HS = 1917;
constexpr long PAIRED[] = {HB, B2, B3, HC, C4};
constexpr int DLL = 0, K = 1, RES = 2, E = 3, FLOW = 4, UTS = 5, SN = 6, MTE = 8, CP = 9, COND = 10, YS = 13, CTE = 16,
              VP = 18, RHO = 24, DIF = 25, EM = 28, EL = 29;

const Alloys& alloys() {
  static const Alloys a(46, 46);
  return a;
}

}  // namespace

TEST(NiAlloysP46, AppendsSixHastelloys) {
  expectRows(alloys(), 46,
             {{HB,
               "Hastelloy B",
               {{0, "N10001"}, {1, "2.4600"}, {8, "Ni-Mo28"}, {3, "NW0001"}},
               "",
               "Ni",
               "bal. Ni, 28 Mo, 5 Fe, 0.3 V, 2.5 Co, 1 Cr, 1 Mn, 1 Si, 0.5 Cu, 0.05 C (wt %)",
               16,
               0},
              {B2,
               "Hastelloy B-2",
               {{0, "N10665"}, {1, "2.4817"}, {2, "NiMo28 / NW0665"}},
               "",
               "Ni",
               "69 Ni, 28 Mo, 2 Fe, 1 Co, 1 Cr, 1 Mn, 0.1 Si, 0.01 C (wt %)",
               16,
               0},
              {B3,
               "Hastelloy B-3",
               {{0, "N10675"}},
               "",
               "Ni",
               "65 Ni min, 28.5 Mo, 1.5 Cr, 1.5 Fe, 3 Co max, 3 Mn max, 3 W max, 0.5 Al max, 0.2 Nb max, 0.2 V max, "
               "0.2 Cu max, 0.2 Ta max, 0.2 Ti max, 0.1 Si max, 0.01 Zr max, 0.01 C max (wt %)",
               16,
               0},
              {HC,
               "Hastelloy C",
               {{0, "N10002"}, {1, "2.4602"}, {8, "NiMo16Cr15C"}},
               "",
               "Ni",
               "56.07 Ni, 18.83 Cr, 14.57 Mo, 4.94 Fe, 4.41 W, 0.07 C (wt %)",
               23,
               0},
              {C4,
               "Hastelloy C-4",
               {{0, "N06455"}, {1, "2.4610"}, {2, "NiMo16Cr16Ti / NW6455"}},
               "",
               "Ni",
               "bal. Ni, 16 Cr, 16 Mo, 0.7 Ti, 3 Fe, 2 Co, 1 Mn, 0.08 Si, 0.01 C (wt %)",
               25,
               0},
              {C22HS,
               "Hastelloy C-22 HS",
               {},
               "",
               "Ni",
               "61 Ni, 21 Cr, 17 Mo, 2 Fe max, 1 W max, 0.08 Si max, 0.01 C max (wt %)",
               1,
               1}});
  const Alloys& a = alloys();
  for (long uid : {HB, B2, B3, HC, C4, C22HS}) expectOwnIdentifiers(a.byId(uid));
  // the physical sets all but C-22 HS have, the modulus all but Hastelloy C
  const std::vector<std::pair<int, int>> physical = {{DLL, 1}, {MTE, 1}, {CTE, 1}, {RHO, 1}, {K, 1},
                                                     {DIF, 1}, {CP, 1},  {RES, 1}, {COND, 1}};
  const auto with = [&](std::vector<std::pair<int, int>> more) {
    more.insert(more.end(), physical.begin(), physical.end());
    return more;
  };
  expectSetsPerProperty(a.byId(HB), with({{E, 1}, {VP, 1}, {EM, 2}, {UTS, 1}, {YS, 1}, {EL, 1}}), 16);
  expectSetsPerProperty(a.byId(HC), with({{EM, 2}, {UTS, 1}, {YS, 1}, {EL, 1}, {SN, 9}}), 23);
  expectSetsPerProperty(a.byId(B2), with({{E, 1}, {UTS, 2}, {YS, 2}, {EL, 2}}), 16);
  expectSetsPerProperty(a.byId(B3), with({{E, 1}, {UTS, 2}, {YS, 2}, {EL, 2}}), 16);
  expectSetsPerProperty(a.byId(C4), with({{E, 1}, {UTS, 5}, {YS, 5}, {EL, 5}}), 25);
  expectSetsPerProperty(a.byId(C22HS), {{RHO, 1}, {FLOW, 1}}, 2);
}

// One loop of two passes: the same curve under resistivity and conductivity,
// the conductivity's note with the reciprocal remark; Hastelloy C's pair
// spans 4 K to 293.16 K with its boundary at 19.7 K.
TEST(NiAlloysP46, ResistivityAndConductivityPairs) {
  const Alloys& a = alloys();
  const std::string nc =
      "hot-rolled, Rockwell hardness C22, 50 micron average grain size, 1% error, interpolated between $$0C$$ and "
      "$$20C$$, Haynes International Inc.";
  for (long uid : PAIRED) {
    SCOPED_TRACE(uid);
    expectTwin(a.at(uid, RES, 0), a.at(uid, COND, 0), uid == HC ? nc : "");
    for (double T : {a.at(uid, RES, 0).getTemperature(0), 250.0, a.at(uid, RES, 0).getTemperature(1)}) {
      const double rho = valueAt(a.at(uid, RES, 0), RES, T);
      EXPECT_NEAR(1, rho * valueAt(a.at(uid, COND, 0), COND, T), 1e-9) << T;
      EXPECT_GT(rho, 1.2e-6);
      EXPECT_LT(rho, 1.5e-6);
    }
  }
  EXPECT_EQ(nullptr, a.find(C22HS, RES, 0));
  EXPECT_EQ(nullptr, a.find(C22HS, COND, 0));
  const BlockOfData& c = a.at(HC, RES, 0);
  ASSERT_EQ(2, c.getNumOfEqu());
  EXPECT_EQ(4, c.getTemperature(0));
  EXPECT_EQ(19.7, c.getTemperature(1));
  EXPECT_EQ(293.16, c.getTemperature(2));
  EXPECT_EQ(0u, str(a.at(HC, COND, 0).note).find(nc + ", "));
}

// The tensile families land at their own orientation indices whatever the
// order they are written in; each note opens with its orientation's
// condition, and the yield strength stays below the tensile strength.
TEST(NiAlloysP46, TensileFamiliesByOrientation) {
  const Alloys& a = alloys();
  struct Form {
    long uid;
    int o;
    const char* label;
    const char* condition;
    double last;  // the last breakpoint of the tensile and yield strength
  };
  const Form forms[] = {
      {B2, 0, "LL(2.5 mm to 8.9 mm)LL plate", "LL(2.5 mm to 8.9 mm)LL plate, heat treated at $$1950F$$, rapid quenched",
       700},
      {B2, 1, "LL(9.1 mm to 51 mm)LL plate", "LL(9.1 mm to 51 mm)LL plate, heat treated at $$1950F$$, rapid quenched",
       700},
      {B3, 0, "plate", "LL(0.25 inch)LL plate", 923.16},
      {B3, 1, "sheet", "LL(0.125 inch)LL bright annealed sheet", 923.16},
      {C4, 0, "LL(0.25 inch)LL plate", "LL(0.25 inch)LL plate, heat treated at $$1950F$$, rapid quenched", 700},
      {C4, 1, "LL(0.375 inch)LL plate", "LL(0.375 inch)LL plate, heat treated at $$1950F$$, rapid quenched", 1033.16},
      {C4, 2, "LL(0.375 inch)LL plate, aged", "LL(0.375 inch)LL plate, aged 100 h at $$1650F$$", 1033.16},
      {C4, 3, "LL(0.125 inch)LL sheet, aged", "LL(0.125 inch)LL sheet, aged 100 h at $$1650F$$", 1033.16},
      {C4, 4, "LL(0.5 inch)LL plate", "LL(0.5 inch)LL plate, heat treated at $$1950F$$, rapid quenched", 811},
  };
  for (const Form& f : forms) {
    SCOPED_TRACE(testing::Message() << f.uid << " orientation " << f.o);
    for (int p : {UTS, YS, EL}) {
      EXPECT_EQ(f.label, a.orientationLabel(f.uid, p, 0, f.o));
      EXPECT_EQ(0u, str(a.at(f.uid, p, 0, f.o).note).find(f.condition));
    }
    EXPECT_EQ(f.last, a.at(f.uid, UTS, 0, f.o).getTemperature(1));
    EXPECT_EQ(f.last, a.at(f.uid, YS, 0, f.o).getTemperature(1));
    for (double T : {293.0, 500.0, f.last})
      EXPECT_LT(valueAt(a.at(f.uid, YS, 0, f.o), YS, T), valueAt(a.at(f.uid, UTS, 0, f.o), UTS, T)) << T;
  }
  EXPECT_EQ(nullptr, a.find(B2, UTS, 0, 2));
  EXPECT_EQ(nullptr, a.find(C4, UTS, 0, 5));
  EXPECT_EQ("bright anneal", a.phaseLabel(HB, UTS, 0));
  for (double T : {293.0, 923.0, 1143.0, 1253.0, 1368.16})
    EXPECT_LT(valueAt(a.at(HB, YS, 0), YS, T), valueAt(a.at(HB, UTS, 0), UTS, T)) << T;
  // the sheet's ductility trough of the nickel-molybdenum alloys at 1033 K
  const BlockOfData& el = a.at(HB, EL, 0);
  EXPECT_LT(valueAt(el, EL, 1033), valueAt(el, EL, 830) - 10);
  EXPECT_LT(valueAt(el, EL, 1033), valueAt(el, EL, 1368.16) - 10);
}

// Hastelloy C's conductivity, specific heat and diffusivity carry "948 970";
// every other set of the class the default code.
TEST(NiAlloysP46, VersionCodes) {
  const Alloys& a = alloys();
  int others = 0;
  for (long uid : {HB, B2, B3, HC, C4, C22HS})
    DataTest::forEachDataSet(a.byId(uid), [&](int p, int, int, const BlockOfData& d) {
      const bool v = uid == HC && (p == K || p == CP || p == DIF);
      EXPECT_EQ(v ? "948 970" : "948", str(d.getAddEditHistoryVersionStr())) << uid << " property " << p;
      if (!v) ++others;
    });
  EXPECT_EQ(95, others);
}

// Nine S-N curves in three conditions at three temperatures: R = -1 in all,
// Kt 3.8 and no strain rate for the notched sheet, reference temperatures by
// orientation; strength rises in the cold and falls with the weld and the
// notch.
TEST(NiAlloysP46, HastelloyCFatigueGrid) {
  const Alloys& a = alloys();
  const char* const phases[] = {"solution treated", "TIG welded", "solution treated, Kt = 3.8"};
  const char* const tested[] = {"$$20C$$", "$$77K$$", "$$20K$$"};
  const double T[] = {TempConversion::convertCtoK(20), 77, 20};
  const double first[3][3] = {{600, 600, 400}, {1000, 4000, 600}, {2000, 2000, 2000}};
  const double last[3][3] = {{4e6, 2e6, 1e6}, {2e6, 4e6, 2e6}, {2e6, 4e6, 4e6}};
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(phases[q], a.phaseLabel(HC, SN, q));
    EXPECT_EQ(nullptr, a.find(HC, SN, q, 3));
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = a.at(HC, SN, q, o);
      EXPECT_EQ(std::string("tested at ") + tested[o] + ", R = -1, axial, maximum stress",
                a.orientationLabel(HC, SN, q, o));
      expectNoteEndsWithLabelKind(a.orientationLabel(HC, SN, q, o), str(d.note));
      expectExtras(d, -1, 1e10, q == 2 ? 3.8 : 1.0);
      EXPECT_EQ(T[o], d.getRefTemperatureK());
      EXPECT_EQ(7, d.getEquationType());
      EXPECT_EQ(first[q][o], d.getTemperature(0));
      EXPECT_EQ(last[q][o], d.getTemperature(1));
      EXPECT_EQ(str(a.at(HC, SN, q == 1 ? 1 : 0, 0).note), str(d.note));
    }
    for (double N : {4000.0, 1e5, 1e6}) {
      EXPECT_LT(valueAt(a.at(HC, SN, q, 0), SN, N), valueAt(a.at(HC, SN, q, 1), SN, N)) << N;
      EXPECT_LT(valueAt(a.at(HC, SN, q, 1), SN, N), valueAt(a.at(HC, SN, q, 2), SN, N)) << N;
    }
  }
  for (int o = 0; o < 3; ++o)
    for (double N : {4000.0, 1e6}) {
      EXPECT_LT(valueAt(a.at(HC, SN, 1, o), SN, N), valueAt(a.at(HC, SN, 0, o), SN, N));
      EXPECT_LT(valueAt(a.at(HC, SN, 2, o), SN, N), valueAt(a.at(HC, SN, 1, o), SN, N));
    }
}

// The sets that follow from others: mean expansion divided out of dL/L
// exactly, and the diffusivities whose notes do not say so (the checker
// tests those that do) k / (4.184 rho cp) of the record's own sets.
TEST(NiAlloysP46, SetsThatFollowFromTheRecordsOwn) {
  const Alloys& a = alloys();
  for (long uid : PAIRED) {
    const BlockOfData &dll = a.at(uid, DLL, 0), &mte = a.at(uid, MTE, 0);
    EXPECT_EQ(293, dll.getRefTemperatureK());
    EXPECT_EQ(293, mte.getRefTemperatureK());
    for (double f : {0.0, 0.3, 0.7, 1.0}) {
      const double T = dll.getTemperature(0) + f * (dll.getTemperature(1) - dll.getTemperature(0));
      if (std::fabs(T - 293) < 1) continue;
      EXPECT_NEAR(valueAt(dll, DLL, T) / (T - 293), valueAt(mte, MTE, T), 1e-11) << uid << " at " << T;
    }
  }
  for (long uid : {B2, B3, C4}) {
    const BlockOfData& dif = a.at(uid, DIF, 0);
    EXPECT_EQ("", str(dif.note));
    for (double T : {dif.getTemperature(0), 600.0, dif.getTemperature(1)}) {
      const double k = valueAt(a.at(uid, K, 0), K, T), cp = valueAt(a.at(uid, CP, 0), CP, T),
                   rho = valueAt(a.at(uid, RHO, 0), RHO, T);
      EXPECT_NEAR(1, valueAt(dif, DIF, T) * 4.184 * rho * cp / k, 0.01) << uid << " at " << T;
    }
  }
  for (const auto& z : std::vector<std::pair<long, int>>{
           {HB, K}, {HB, YS}, {HB, EL}, {B3, CP}, {B3, RES}, {HC, K}, {HC, DIF}, {HC, EL}})
    expectZonesMeet(a.at(z.first, z.second, 0), z.second, 1e-6);
  for (long uid : {HB, HC}) {
    expectZonesMeet(a.at(uid, EM, 0, 1), EM, 1e-6);
    for (double T : {100.0, 437.0, 752.0, 1100.0})
      EXPECT_GT(valueAt(a.at(uid, EM, 0, 1), EM, T), valueAt(a.at(uid, EM, 0, 0), EM, T)) << uid << " at " << T;
  }
}

// Hastelloy C's low-temperature tensile sets come from the block Hastelloy A
// uses: the same phase label, note and source; the label says "&", the note
// "and".
TEST(NiAlloysP46, LowTemperatureTensileSharedWithHastelloyA) {
  const Alloys both(45, 46);
  for (int p : {UTS, YS, EL}) {
    const BlockOfData &c = both.at(HC, p, 0), &ha = both.at(1911, p, 0);
    EXPECT_EQ("rolled & annealed", both.phaseLabel(HC, p, 0));
    EXPECT_EQ(both.phaseLabel(1911, p, 0), both.phaseLabel(HC, p, 0));
    EXPECT_EQ("rolled and annealed", str(c.note));
    EXPECT_EQ(str(ha.note), str(c.note));
    EXPECT_EQ(str(ha.reference), str(c.reference));
    EXPECT_EQ(73, c.getTemperature(0));
    EXPECT_EQ(300, c.getTemperature(c.getNumOfEqu()));
  }
}

// C-22 HS: a single density with an empty source and one flow curve at
// 0.001/s from 0 to 0.3 true strain, its note naming the grain size (the
// source's "gain size" mended).
TEST(NiAlloysP46, HastelloyC22HS) {
  const Alloys& a = alloys();
  const BlockOfData& rho = a.at(C22HS, RHO, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_NEAR(8.7, valueAt(rho, RHO, 293.15), 1e-6);
  EXPECT_EQ("estimated value", str(rho.note));
  EXPECT_EQ("", str(rho.reference));
  const BlockOfData& flow = a.at(C22HS, FLOW, 0, 0);
  EXPECT_EQ("annealed", a.phaseLabel(C22HS, FLOW, 0));
  EXPECT_EQ("tested at $$20C$$, 0.001/s", a.orientationLabel(C22HS, FLOW, 0, 0));
  EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(20), flow.getRefTemperatureK());
  EXPECT_EQ(0.001, flow.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  ASSERT_EQ(2, flow.getNumOfEqu());
  EXPECT_EQ(0, flow.getTemperature(0));
  EXPECT_EQ(0.3, flow.getTemperature(2));
  const std::string note = str(flow.note);
  EXPECT_NE(std::string::npos, note.find("90 micron grain size"));
  EXPECT_EQ(std::string::npos, note.find("gain size"));
  EXPECT_NE(std::string::npos, str(flow.reference).find("(2008)"));
}
