// CM 186 LC, DD6 and DS CM 247 LC (zDefineNiAlloysP34): their records and sets
// per property; CM 186 LC's solid and liquid specific heat, its isochronous
// curves through its creep strengths and its rupture on its master curve; DD6's
// strength falling with the misorientation; DS CM 247 LC's seven rupture
// families on their master curves and its fatigue metadata.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long CM186 = 14926, DD6 = 14928, CM247 = 14922;
constexpr int UTS = 5, SN = 6, CP = 9, EN = 14, RUPTURE = 22, RHO = 24, CREEP = 30, ISO = 39;

const Alloys& alloys() {
  static const Alloys a(34, 34);
  return a;
}

}  // namespace

TEST(NiAlloysP34, AppendsThreeRecords) {
  Row c186{
      CM186,
      "CM 186 LC",
      {},
      "",
      "Ni",
      "bal. Ni, 9.3 Co, 8.4 W, 6.1 Cr, 5.7 Al, 3.4 Ta, 2.9 Re, 1.4 Hf, 0.73 Ti, 0.51 Mo, 0.062 C, 0.016 B, 0.004 Zr "
      "(wt %)",
      33,
      0};
  c186.solidus = 1540;
  c186.liquidus = 1667;
  Row dd6{
      DD6,
      "DD6",
      {},
      "",
      "Ni",
      "bal. Ni, (8.5-9.5) Co, (7-9) W, (6-8.5) Ta, (5.2-6.2) Al, (3.8-4.8) Cr, (1.5-2.5) Mo, (1.6-2.4) Re, 1.2 Nb max, "
      "0.3 Fe max, 0.1 Ti max, (0.05-0.15) Hf, (0.001-0.04) C (wt %)",
      10,
      1};
  Row c247{
      CM247,
      "DS CM 247 LC",
      {},
      "CM247LC-DS",
      "Ni",
      "bal. Ni, 9.5 W, 9.3 Co, 8.1 Cr, 5.6 Al, 3.2 Ta, 1.4 Hf, 0.5 Mo, 0.07 C, 0.022 Fe, 0.7 Ti, 0.015 Zr, 0.015 B, "
      "0.03 Si max, 0.0015 S max (wt %)",
      53,
      1};
  expectRows(alloys(), 34, {c186, dd6, c247});
  for (long uid : {CM186, DD6, CM247}) expectOwnIdentifiers(alloys().byId(uid));
  EXPECT_EQ("estimated value", str(alloys().at(DD6, RHO, 0).note));
  EXPECT_EQ("", str(alloys().at(DD6, RHO, 0).getReference()));
  EXPECT_EQ("950 978", str(alloys().at(CM186, RHO, 0).getAddEditHistoryVersionStr()));
  // the solid's specific heat ends at the solidus, the melt's starts at the liquidus
  EXPECT_EQ(1540, alloys().at(CM186, CP, 0).getTemperature(3));
  EXPECT_EQ(1667, alloys().at(CM186, CP, 1).getTemperature(0));
}

// CM 186 LC at 750 C: the isochronous curves pass through the creep strengths
// at 3 % to 8 % where those reach their time, and fall with time.
TEST(NiAlloysP34, Cm186IsochronousCurvesThroughItsCreepStrengths) {
  const Alloys& a = alloys();
  const double hours[] = {200, 300, 700, 1000};
  const char* const labels[] = {"200 h", "300 h", "700 h", "1,000 h"};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(labels[o]);
    const BlockOfData& d = a.at(CM186, ISO, 0, o);
    EXPECT_EQ(labels[o], a.orientationLabel(CM186, ISO, 0, o));
    EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0, valueAt(d, ISO, 0));
    expectZonesMeet(d, ISO, 1e-6);
    for (int q = 0; q < 6; ++q) {
      const double strain = 0.03 + 0.01 * q;
      EXPECT_NEAR(1, valueAt(d, ISO, strain) / valueAt(a.at(CM186, CREEP, q, 0), CREEP, hours[o]), 2e-3) << strain;
    }
    if (o > 0) {
      EXPECT_LT(valueAt(d, ISO, 0.05), valueAt(a.at(CM186, ISO, 0, o - 1), ISO, 0.05));
    }
  }
  for (int q = 0; q < 6; ++q)
    EXPECT_EQ(3 + q, a.at(CM186, CREEP, q, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// Rupture curves at one temperature lie on their family's master curve; every
// master curve has C = 20 over 1144 K to 1256 K.
TEST(NiAlloysP34, RuptureFamiliesOnTheirMasterCurves) {
  const Alloys& a = alloys();
  const struct {
    long uid;
    int families;
  } alloysWithRupture[] = {{CM186, 1}, {CM247, 6}};
  int curves = 0;
  for (const auto& r : alloysWithRupture)
    for (int f = 0; f < r.families; ++f) {
      const BlockOfData& m = a.at(r.uid, RUPTURE, f, 5);
      expectMasterCurve(&m, a.orientation(r.uid, RUPTURE, f, 5), {20, 1144, 1256, 99999}, m.getTemperature(0),
                        m.getTemperature(1));
      for (int o = 0; o < 5; ++o) {
        const BlockOfData& d = a.at(r.uid, RUPTURE, f, o);
        EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1600 + 50 * o), d.getRefTemperatureK());
        ++curves;
        const double t0 = d.getTemperature(0), t1 = d.getTemperature(1);
        for (double t : {t0, std::sqrt(t0 * t1), t1}) {
          const double lmp = d.getRefTemperatureK() * (20 + std::log10(t)) / 1000;
          EXPECT_NEAR(1, valueAt(d, RUPTURE, t) / valueAt(m, RUPTURE, lmp), 0.02) << r.uid << " " << f << " " << o;
        }
      }
    }
  EXPECT_EQ(35, curves);
}

TEST(NiAlloysP34, TensileAndFatigue) {
  const Alloys& a = alloys();
  // DD6: the strength of a bi-crystal falls as its boundary's misorientation grows
  for (int o = 1; o < 5; ++o)
    for (double T : {1073.0, 1173.0, 1253.16})
      EXPECT_LT(valueAt(a.at(DD6, UTS, 0, o), UTS, T), valueAt(a.at(DD6, UTS, 0, o - 1), UTS, T)) << o << " " << T;
  for (int o = 0; o < 9; ++o) {
    const BlockOfData& d = a.at(CM247, EN, 0, o);
    expectExtras(d, -1, 0.003, 1.0);
    expectNoteEndsWithLabelKind(a.orientationLabel(CM247, EN, 0, o), str(d.note));
  }
  // the plastic and the elastic part each stay under the total strain range
  for (int c = 0; c < 3; ++c)
    for (double n : {300.0, 3000.0}) {
      const double total = valueAt(a.at(CM247, EN, 0, c), EN, n);
      EXPECT_LT(valueAt(a.at(CM247, EN, 0, 3 + c), EN, n), total) << c << " " << n;
      EXPECT_LT(valueAt(a.at(CM247, EN, 0, 6 + c), EN, n), total) << c << " " << n;
    }
  expectExtras(a.at(CM247, SN, 0, 0), 0.1, 1e10, 1.0);
}
