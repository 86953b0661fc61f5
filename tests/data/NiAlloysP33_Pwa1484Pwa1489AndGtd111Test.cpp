// PWA 1484, PWA 1489 and GTD111 DS (zDefineNiAlloysP33): their records and
// sets per property; PWA 1484's creep strength at seven strains on their master
// curves, its isochronous curves through those creep strengths, its stress
// rupture on its master curve and its S-N R ratios; GTD111 DS's conductivity
// from diffusivity, specific heat and density; fatigue metadata.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long PWA1484 = 1888, PWA1489 = 14933, GTD111 = 1890;
constexpr int DLL = 0, K = 1, SN = 6, MTE = 8, CP = 9, EN = 14, RUPTURE = 22, RHO = 24, DIF = 25, CREEP = 30, ISO = 39;

const Alloys& alloys() {
  static const Alloys a(33, 33);
  return a;
}

}  // namespace

TEST(NiAlloysP33, AppendsThreeRecords) {
  Row p84{PWA1484, "PWA 1484", {}, "", "Ni", "bal. Ni, 10 Co, 9 Ta, 6 W, 5.6 Al, 5 Cr, 3 Re, 2 Mo, 0.1 Hf (wt %)",
          59,      1};
  Row p89{PWA1489, "PWA 1489", {}, "", "Ni", "bal. Ni, 10 Co, 10 W, 8.5 Cr, 5.5 Al, 3 Ta, 1.5 Ti, 1.5 Hf (wt %)", 2, 0};
  Row gtd{GTD111,
          "GTD111 DS",
          {},
          "",
          "Ni",
          "bal. Ni, (13.7-14.3) Cr, (9-10) Co, (2.8-3.2) Al, (4.7-5.1) Ti, (3.5-4.1) W, (2.5-3.1) Ta, (0.08-0.12) C, "
          "(0.005-0.04) Zr, (0.005-0.02) B, 0.35 Fe max, 0.30 Si max, 0.10 Mn max, 0.10 Cu max, 0.015 P max, 0.005 S "
          "max (wt %)",
          20,
          0};
  expectRows(alloys(), 33, {p84, p89, gtd});
  for (long uid : {PWA1484, PWA1489, GTD111}) expectOwnIdentifiers(alloys().byId(uid));
  expectSetsPerProperty(alloys().byId(PWA1484),
                        {{1, 1}, {4, 2}, {6, 6}, {13, 1}, {22, 3}, {24, 1}, {29, 1}, {30, 24}, {39, 21}}, 60);
  // sets 16 on carry 974
  EXPECT_EQ("948", str(alloys().at(PWA1484, RUPTURE, 0, 2).getAddEditHistoryVersionStr()));
  EXPECT_EQ("974", str(alloys().at(PWA1484, CREEP, 0, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("974", str(alloys().at(PWA1484, ISO, 2, 0).getAddEditHistoryVersionStr()));
}

// Creep strength: seven strains by three temperatures, 20 % at 1600F alone and
// no 15 % at 1800F; each curve on its strain's master curve where there is
// one; the stress rises with the strain at the same temperature and time.
TEST(NiAlloysP33, CreepStrengthOnItsMasterCurves) {
  const Alloys& a = alloys();
  const double strains[] = {1, 2.5, 5, 7.5, 10, 15, 20};
  const int phasesAt[] = {7, 5, 6};
  int sets = 0;
  for (int q = 0; q < 7; ++q)
    for (int o = 0; o < 4; ++o) {
      const BlockOfData* d = a.find(PWA1484, CREEP, q, o);
      const bool present = o < 3 ? q < phasesAt[o] : q < 6;
      ASSERT_EQ(present, d != nullptr) << q << " " << o;
      if (!d) continue;
      ++sets;
      EXPECT_EQ(strains[q], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      if (o == 3 || q == 6) continue;
      const BlockOfData& m = a.at(PWA1484, CREEP, q, 3);
      for (double t : {d->getTemperature(0), d->getTemperature(1)}) {
        const double lmp = d->getRefTemperatureK() * (m.getLMP_Constant() + std::log10(t)) / 1000;
        EXPECT_NEAR(1, valueAt(*d, CREEP, t) / valueAt(m, CREEP, lmp), q == 1 ? 0.035 : 0.012) << q << " " << o;
      }
      if (q > 0) {
        const double t = d->getTemperature(0);
        EXPECT_GT(valueAt(*d, CREEP, t), valueAt(a.at(PWA1484, CREEP, q - 1, o), CREEP, t)) << q << " " << o;
      }
    }
  EXPECT_EQ(24, sets);
  for (int q = 0; q < 6; ++q)
    EXPECT_EQ(q == 1 ? 19.5 : q == 0 ? 22.4 : 21, a.at(PWA1484, CREEP, q, 3).getLMP_Constant());
}

// Isochronous creep: one time grid for three temperatures; each curve starts
// at zero and passes through the creep strengths at 1 % to 15 % of its
// temperature where their curves reach its time.
TEST(NiAlloysP33, IsochronousCurvesThroughTheCreepStrengths) {
  const Alloys& a = alloys();
  const double hours[] = {0.3, 1, 3, 10, 30, 100, 300, 1000, 3000, 1e4, 3e4, 1e5, 3e5};
  const int first[] = {6, 2, 0};
  const int fahrenheit[] = {1600, 1800, 1900};
  const double strains[] = {0.01, 0.025, 0.05, 0.075, 0.10, 0.15};
  int sets = 0, checked = 0;
  for (int p = 0; p < 3; ++p)
    for (int o = 0; o < 13; ++o) {
      const BlockOfData* d = a.find(PWA1484, ISO, p, o);
      ASSERT_EQ(o >= first[p] && o <= first[p] + 6, d != nullptr) << p << " " << o;
      if (!d) continue;
      ++sets;
      SCOPED_TRACE(testing::Message() << fahrenheit[p] << "F, " << hours[o] << " h");
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[p]), d->getRefTemperatureK());
      EXPECT_EQ(hours[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ((p == 1 && o == 8) || (p == 2 && o == 6) ? 0.05 : 0.01, d->getTemperature(1));
      EXPECT_EQ(0, valueAt(*d, ISO, 0));
      expectZonesMeet(*d, ISO, 1e-6);
      for (int q = 0; q < 6; ++q) {
        const BlockOfData* c = a.find(PWA1484, CREEP, q, p);
        if (!c || strains[q] < d->getTemperature(1) || hours[o] < c->getTemperature(0) ||
            hours[o] > c->getTemperature(1))
          continue;
        ++checked;
        EXPECT_NEAR(1, valueAt(*d, ISO, strains[q]) / valueAt(*c, CREEP, hours[o]), 0.01) << strains[q];
      }
      if (o > first[p]) {
        EXPECT_LT(valueAt(*d, ISO, 0.15), valueAt(a.at(PWA1484, ISO, p, o - 1), ISO, 0.15));
      }
    }
  EXPECT_EQ(21, sets);
  EXPECT_GT(checked, 20);
}

TEST(NiAlloysP33, RuptureAndFatigue) {
  const Alloys& a = alloys();
  expectMasterCurve(a.find(PWA1484, RUPTURE, 0, 2), a.orientation(PWA1484, RUPTURE, 0, 2), {23, 1144, 1311, 10}, 29.25,
                    32.58);
  const BlockOfData& m = a.at(PWA1484, RUPTURE, 0, 2);
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = a.at(PWA1484, RUPTURE, 0, o);
    for (double t : {d.getTemperature(0), d.getTemperature(1)})
      EXPECT_NEAR(1, valueAt(d, RUPTURE, t) / valueAt(m, RUPTURE, d.getRefTemperatureK() * (23 + std::log10(t)) / 1000),
                  1e-3);
  }
  const double ratios[] = {0.05, -1, -0.33, 0.1, 0.5, 0.8};
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = a.at(PWA1484, SN, 0, o);
    expectExtras(d, ratios[o], 1e10, 1.0);
    expectNoteEndsWithLabelKind(a.orientationLabel(PWA1484, SN, 0, o), str(d.note));
    // at 1900F the maximum stress rises with the R ratio
    if (o > 1) {
      EXPECT_GT(valueAt(d, SN, 1e7), valueAt(a.at(PWA1484, SN, 0, o - 1), SN, 1e7));
    }
  }
  for (int q = 0; q < 2; ++q) expectExtras(a.at(PWA1489, EN, q, 0), -1, 1e10, 1.0);
  EXPECT_LT(valueAt(a.at(PWA1489, EN, 1, 0), EN, 8000), valueAt(a.at(PWA1489, EN, 0, 0), EN, 8000) * 1.5);
  expectExtras(a.at(GTD111, EN, 2, 2), 0, 1e10, 3);
  for (int o : {0, 1, 3}) expectExtras(a.at(GTD111, EN, 0, o), 0, 1e10, 1.0);
}

// GTD111 DS: expansion from 293 K, the conductivity from diffusivity, specific
// heat and density.
TEST(NiAlloysP33, GtdExpansionAndConductivity) {
  const Alloys& a = alloys();
  for (int p : {DLL, MTE}) EXPECT_EQ(293, a.at(GTD111, p, 0).getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(a.at(GTD111, DLL, 0), DLL, 293), 1e-9);
  for (double T : {300.0, 700.0, 1255.41}) {
    const double k = valueAt(a.at(GTD111, K, 0), K, T), rho = valueAt(a.at(GTD111, RHO, 0), RHO, T);
    EXPECT_NEAR(1, valueAt(a.at(GTD111, DIF, 0), DIF, T) * rho * valueAt(a.at(GTD111, CP, 0), CP, T) * 4.184 / k, 0.01)
        << T;
    EXPECT_NEAR(1, valueAt(a.at(GTD111, DLL, 0), DLL, T) / ((T - 293) * valueAt(a.at(GTD111, MTE, 0), MTE, T)), 1e-3)
        << T;
  }
  EXPECT_EQ(871, a.at(GTD111, 3, 0, 0).getTemperature(1));
  EXPECT_EQ(700, a.at(GTD111, 5, 0, 0).getTemperature(0));
}
