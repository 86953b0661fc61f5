// EP741NP, LSHR, SC 16, Incoloy 807 and Incoloy 825 (zDefineNiAlloysP35):
// their records and version codes; LSHR's rupture and creep families on their
// master curves, its creep strength under its rupture strength and its fatigue
// metadata; Incoloy 807's rupture on its master curve; Incoloy 825's
// resistivity pair, its elastic constants from E and G and its values worked
// out at load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long EP741 = 14918, LSHR = 10325, SC16 = 14921, I807 = 1891, I825 = 1892;
constexpr int K = 1, RES = 2, E = 3, UTS = 5, CP = 9, COND = 10, G = 11, EN = 14, NU = 19, RUPTURE = 22, RHO = 24,
              DIF = 25, BULK = 27, CREEP = 30;

const Alloys& alloys() {
  static const Alloys a(35, 35);
  return a;
}

// Expects the curves over time o = 0 .. count-1 of (property, phase) to be
// tested at the Fahrenheit temperatures firstF, firstF + 100, ... and to lie
// on the family's master curve (orientation `count`) within `tolerance`,
// wherever the parameter stays inside the master curve's range.
void expectOnMasterCurve(long uid, int property, int phase, int count, double firstF, const ElementTest::Lmp& lmp,
                         double tolerance) {
  const Alloys& a = alloys();
  const BlockOfData& m = a.at(uid, property, phase, count);
  expectMasterCurve(&m, a.orientation(uid, property, phase, count), lmp, m.getTemperature(0), m.getTemperature(1));
  for (int o = 0; o < count; ++o) {
    const BlockOfData& d = a.at(uid, property, phase, o);
    const double T = TempConversion::convertFtoK(firstF + 100 * o);
    EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK()) << o;
    const double t0 = d.getTemperature(0), t1 = d.getTemperature(1);
    for (double t : {t0, std::sqrt(t0 * t1), t1}) {
      const double p = T * (lmp.c + std::log10(t)) / 1000;
      if (p > m.getTemperature(1) * (1 + 1e-6)) continue;
      EXPECT_NEAR(1, valueAt(d, property, t) / valueAt(m, property, p), tolerance) << uid << " " << phase << " " << o;
    }
  }
}

}  // namespace

TEST(NiAlloysP35, AppendsFiveMaterialsAndASeparator) {
  Row i825{I825,
           "Incoloy 825",
           {{0, "N08825"}, {1, "2.4858"}, {2, "NiCr21Mo / NiCr2Mo / NiFe30Cr21Mo3 / NW8825"}, {3, "NCF 825"}},
           "C65MCuSiC",
           "Ni",
           "(38-46) Ni, 22 Fe min, (19.5-23.5) Cr, (2.5-3.5) Mo, (1.5-3) Cu, (0.6-1.2) Ti, 1 Mn max, 0.05 C max, "
           "0.03 S max, 0.5 Si max, 0.2 Al max (wt %)",
           15,
           2};
  i825.solidus = 1643.15;
  i825.liquidus = 1673.15;
  expectRows(alloys(), 35,
             {{EP741,
               "EP741NP",
               {},
               "",
               "Ni",
               "bal. Ni, 15.8 Co, 9 Cr, 5.5 W, 5.1 Al, 3.9 Mo, 2.6 Nb, 1.8 Ti, 0.25 Hf, 0.015 Zr max, 0.015 B max, "
               "0.04 C (wt %)",
               8,
               4},
              {LSHR,
               "LSHR disk alloy",
               {},
               "",
               "Ni",
               "bal. Ni, 20.7 Co, 12.52 Cr, 4.33 W, 3.5 Ti, 3.46 Al, 2.73 Mo, 1.6 Ta, 1.45 Nb, 0.07 Fe, 0.049 Zr, "
               "0.029 C, 0.028 B (wt %)",
               43,
               0},
              {SC16,
               "SC 16",
               {},
               "",
               "Ni",
               "70.93 Ni, 16.37 Cr, 3.46 Al, 3.5 Ti, 2.84 Mo, 0.09 W, 0.05 Co, 3.6 Ta, 0.16 others (wt %)",
               2,
               0},
              separator("Ni"),
              {I807,
               "Incoloy 807",
               {},
               "",
               "Ni",
               "bal. Ni, 25 Fe, 20.5 Cr, 8 Co, 0.1 Mo, 5 W, 0.2 Al, 0.3 Ti, 0.5 Mn, 0.4 Si, 0.05 C (wt %)",
               16,
               0},
              i825});
  EXPECT_EQ("Curie temperature < $$-320F$$", str(alloys().byId(I825).getMaterialNote()));
  // EP741NP and SC 16 carry the code 950, the other three records the default
  int coded = 0, others = 0;
  for (long uid : {EP741, LSHR, SC16, I807, I825}) {
    const Material& m = alloys().byId(uid);
    expectOwnIdentifiers(m);
    const bool is950 = uid == EP741 || uid == SC16;
    DataTest::forEachDataSet(m, [&](int, int, int, const BlockOfData& d) {
      EXPECT_EQ(is950 ? "950" : "948", str(d.getAddEditHistoryVersionStr())) << uid;
      ++(is950 ? coded : others);
    });
  }
  EXPECT_EQ(14, coded);
  EXPECT_EQ(76, others);
}

// EP741NP keeps its room-temperature values at phase level under the discs'
// name and its thermophysical curves under that name as the solid's
// orientation.
TEST(NiAlloysP35, Ep741npPhasesAndOrientations) {
  const Alloys& a = alloys();
  const std::string discs = "discs, HIPed, aged & hardened";
  for (int p : {UTS, 13, 29, E}) EXPECT_EQ(discs, a.phaseLabel(EP741, p, 0)) << p;
  for (int p : {0, 8, 16, RHO, CP, K, DIF}) {
    EXPECT_EQ("solid", a.phaseLabel(EP741, p, 0)) << p;
    EXPECT_EQ(discs, a.orientationLabel(EP741, p, 0, 0)) << p;
  }
  EXPECT_EQ("tested at $$650F$$", a.orientationLabel(EP741, RUPTURE, 0, 0));
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(650), a.at(EP741, RUPTURE, 0, 0).getRefTemperatureK());
}

TEST(NiAlloysP35, LshrRuptureAndCreepOnTheirMasterCurves) {
  expectOnMasterCurve(LSHR, RUPTURE, 0, 4, 1200, {19, 922, 1089, 2}, 0.02);
  expectOnMasterCurve(LSHR, RUPTURE, 1, 4, 1200, {21.5, 922, 1089, 3}, 0.02);
  expectOnMasterCurve(LSHR, CREEP, 0, 4, 1200, {26, 922, 1089, 8}, 0.02);
  expectOnMasterCurve(LSHR, CREEP, 1, 4, 1200, {24, 922, 1089, 18}, 0.02);
  const Alloys& a = alloys();
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 5; ++o) {
      EXPECT_EQ(0.2, a.at(LSHR, CREEP, q, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << o;
      // 0.2 % creep comes before rupture at every time both curves cover
      if (o == 4) continue;
      const BlockOfData &creep = a.at(LSHR, CREEP, q, o), &rupture = a.at(LSHR, RUPTURE, q, o);
      const double t0 = std::max(creep.getTemperature(0), rupture.getTemperature(0));
      const double t1 = std::min(creep.getTemperature(1), rupture.getTemperature(1));
      for (double t = t0; t <= t1; t *= 3)
        EXPECT_LT(valueAt(creep, CREEP, t), valueAt(rupture, RUPTURE, t)) << q << " " << o << " " << t;
    }
}

TEST(NiAlloysP35, FatigueMetadataAndNotes) {
  const Alloys& a = alloys();
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = a.at(LSHR, EN, q, o);
      expectExtras(d, 0, 1e10, 1.0);
      expectNoteEndsWithLabelKind(a.orientationLabel(LSHR, EN, q, o), str(d.note));
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(o ? 1300 : 800), d.getRefTemperatureK());
    }
  const double rates[] = {0.001, 1e-5};
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& d = a.at(SC16, EN, q, 0);
    expectExtras(d, -1, rates[q], 1.0);
    expectNoteEndsWithLabelKind(a.orientationLabel(SC16, EN, q, 0), str(d.note));
    EXPECT_EQ(str(a.byId(SC16).getComposition()), str(d.getComposition()));
    EXPECT_DOUBLE_EQ(1223.15, d.getRefTemperatureK());
  }
}

TEST(NiAlloysP35, Incoloy807RuptureOnItsMasterCurve) {
  expectOnMasterCurve(I807, RUPTURE, 0, 7, 1300, {20, 977, 1311, 7}, 1e-6);
}

TEST(NiAlloysP35, Incoloy825DerivedAndLoadTimeValues) {
  const Alloys& a = alloys();
  expectTwin(a.at(I825, RES, 0), a.at(I825, COND, 0), "");
  EXPECT_EQ("calculated as the reciprocal of the resistivity", str(a.at(I825, COND, 0).note));
  const double cp = valueAt(a.at(I825, CP, 0), CP, 293);
  EXPECT_NEAR(0.44 * 0.2390057361376673, cp, 1e-9);  // joules to calories at load, printed to nine digits
  // the stated diffusivity agrees with the conductivity, density and specific heat
  const double joules = cp / 0.2390057361376673;
  EXPECT_NEAR(1,
              valueAt(a.at(I825, DIF, 0), DIF, 293) * valueAt(a.at(I825, RHO, 0), RHO, 293) * joules /
                  valueAt(a.at(I825, K, 0), K, 293),
              0.02);
  for (double T : {293.0, 700.0, 1273.16}) {
    const double e = valueAt(a.at(I825, E, 0), E, T), g = valueAt(a.at(I825, G, 0), G, T);
    EXPECT_NEAR(e / (2 * g) - 1, valueAt(a.at(I825, NU, 0), NU, T), 1e-3) << T;
    EXPECT_NEAR(1, valueAt(a.at(I825, BULK, 0), BULK, T) * 3 * (3 * g - e) / (e * g), 2e-3) << T;
  }
  EXPECT_DOUBLE_EQ(293.15, a.at(I825, 4, 0, 0).getRefTemperatureK());
  EXPECT_EQ(1e10, a.at(I825, 4, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int p : {UTS, 13}) EXPECT_EQ(1366.51, a.at(I825, p, 0).getTemperature(3));
  EXPECT_EQ(1200, a.at(I825, 29, 0).getTemperature(3));
  EXPECT_EQ(123, a.at(I825, K, 0).getTemperature(0));
}
