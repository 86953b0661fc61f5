// The bismuth fusible alloys, lithium-lead alloys and potassium-caesium
// melts (zDefineSoldersEtcP17): three groups after their separators, the
// expansion computed from each melt density, the twins, and the stated
// relations of the Dorvan's metal, LiPb and Li17Pb83 sets.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SoldersTestSupport.h"

namespace {

using namespace SoldersTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const Solders& s() {
  static const Solders run(17, 17, 580, 28);
  return run;
}

constexpr int LI = 2, K = 18, CD = 47, CS = 54, BI = 82;
constexpr long LIPB = 2770, LI17PB83 = 2771;
// The lithium-lead records from 90 to 15.7 at % lithium, LiPb and Li17Pb83
// among them.
const long LITHIUM_LEAD[] = {17294, 17295, 17296, 17297, 17298, 17299, 17300, 17301,
                             17302, 17307, 17303, LIPB,  17304, 17305, LI17PB83, 17306};

TEST(SoldersP17_FusibleLithiumLeadAlkali, AppendsTwentyFiveMaterialsInThreeGroups) {
  EXPECT_EQ(s().start() + 28, s().end());
  const RecordRow SEPARATOR = {-1, "", "", "", nullptr, 0, 0, 0, 0};
  std::vector<RecordRow> rows = {
      SEPARATOR,
      {2768, "Varel's metal", "Bi Pb Sn", byWeight({{BI, 0}, {PB, 25}, {SN, 25}}), nullptr, 369.15, 383.15, 1, 1},
      {2767, "Kestrin alloy (Cerrobend)", "Bi Pb", byWeight({{BI, 0}, {PB, 25}, {SN, 14}, {CD, 11}}), nullptr, 0, 343.15, 1, 3},
      {17170, "LMA-158", "Bi Pb", byWeight({{BI, 0}, {PB, 26.7}, {SN, 13.3}, {CD, 10}}), nullptr, 0, 343.15, 4, 1},
      {2769, "Dorvan's metal", "Bi Pb", byWeight({{BI, 0}, {PB, 26}, {CD, 13}, {SN, 13}}), nullptr, 343.15, 345.15, 3, 1},
      SEPARATOR,
  };
  const struct {
    long uid;
    const char* name;
    double li, tsol, tliq;
    int curves, singles;
  } lithiumLead[] = {
      {17294, "90 Li - 10 Pb (at %)", 89.98, 450.15, 831.15, 4, 0},  {17295, "85 Li - 15 Pb (at %)", 85.02, 450.15, 895.15, 4, 0},
      {17296, "82 Li - 18 Pb (at %)", 81.94, 450.15, 920.15, 4, 0},  {17297, "80 Li - 20 Pb (at %) (CC(Li4Pb)CC)", 4, 920.15, 980.15, 4, 0},
      {17298, "77 Li - 23 Pb (at %)", 76.91, 999.15, 999.15, 4, 0},  {17299, "75 Li - 25 Pb (at %) (CC(Li3Pb)CC)", 3, 931.15, 971.15, 4, 0},
      {17300, "70 Li - 30 Pb (at %)", 69.85, 737.15, 915.15, 4, 0},  {17301, "62 Li - 38 Pb (at %)", 61.79, 737.15, 737.15, 4, 0},
      {17302, "60 Li - 40 Pb (at %)", 59.89, 737.15, 743.15, 4, 0},  {17307, "57 Li - 43 Pb (at %)", 56.92, 737.15, 748.15, 4, 0},
      {17303, "53 Li - 47 Pb (at %)", 53.35, 737.15, 753.15, 4, 0},  {LIPB, "LiPb", 1, 0, 0, 8, 1},
      {17304, "40 Li - 60 Pb (at %)", 39.77, 508.15, 699.15, 4, 0},  {17305, "30 Li - 70 Pb (at %)", 29.99, 508.15, 622.15, 4, 0},
      {LI17PB83, "17 Li - 83 Pb (at %)", 17, 510, 510, 20, 0},       {17306, "15.7 Li - 84.3 Pb (at %)", 15.7, 508, 508, 4, 0}};
  const long COMPOUNDS[] = {17297, 17299, LIPB};
  for (const auto& l : lithiumLead) {
    bool compound = false;
    for (long c : COMPOUNDS) compound = compound || c == l.uid;
    // The compounds are built from their formulas, with their weights.
    const std::string composition =
        compound ? str(s().byId(l.uid).getComposition()) : byAtoms({{LI, l.li}, {PB, 100 - l.li}});
    rows.push_back({l.uid, l.name, "Li Pb", composition, nullptr, l.tsol, l.tliq, l.curves, l.singles});
  }
  rows.push_back(SEPARATOR);
  const double cs[] = {90, 80, 70, 60, 49.5};
  const char* names[] = {"10 K - 90 Cs (at %)", "20 K - 80 Cs (at %)", "30 K - 70 Cs (at %)", "40 K - 60 Cs (at %)",
                         "50.5 K - 49.5 Cs (at %)"};
  const double tsol[] = {277, 257, 243, 237, 235}, tliq[] = {287, 272, 257, 244, 235};
  for (int k = 0; k < 5; ++k)
    rows.push_back({17206 + k, names[k], "K Cs", byAtoms({{K, 0}, {CS, cs[k]}}), nullptr, tsol[k], tliq[k], 4, 0});
  const RecordTotals t = expectRecordRows(s(), rows);
  EXPECT_EQ(113, t.curves);
  EXPECT_EQ(7, t.singles);
  EXPECT_EQ(3, t.separators);
  // The formula weights, read back from the compounds' texts.
  EXPECT_NEAR(234.964, s().byId(17297).getMolecularWeight(), 1e-9);
  EXPECT_NEAR(214.141, s().byId(LIPB).getMolecularWeight(), 1e-9);
  EXPECT_EQ(0, s().byId(17294).getMolecularWeight());
  EXPECT_EQ(755.15, s().byId(LIPB).getTmp());
  EXPECT_EQ("Cerrobend", str(s().byId(17170).getOtherNames()));
  EXPECT_EQ("Li17Pb83", str(s().byId(LI17PB83).getOtherNames()));
  EXPECT_EQ("eutectic", str(s().byId(17170).getMaterialNote()));
  EXPECT_EQ("near the eutectic composition", str(s().byId(17306).getMaterialNote()));
}

TEST(SoldersP17_FusibleLithiumLeadAlkali, MeltExpansionIsComputedFromTheDensity) {
  for (long uid : LITHIUM_LEAD) {
    const BlockOfData& rho = s().at(uid, P::DENSITY, 1);
    // The first melt's three texts are the source's own, within 0.4 %.
    expectMeltExpansionFromDensity(s(), uid, rho.getTemperature(0), -1, 1, uid == 17294 ? 5e-3 : 1e-3);
    EXPECT_EQ("calculated from the density", str(s().at(uid, P::MTE, 1).getNote())) << uid;
  }
  for (long uid = 17206; uid <= 17210; ++uid) {
    expectMeltExpansionFromDensity(s(), uid, 350);
    EXPECT_EQ("saturated liquid", s().phaseLabel(uid, P::DENSITY, 1));
    const std::string pressure = str(s().at(uid, P::DENSITY, 1).getNote());
    EXPECT_EQ(0u, pressure.find("pressure ranged from EE("));
    EXPECT_EQ(pressure + ", calculated from the density", str(s().at(uid, P::CTE, 1).getNote()));
  }
  // LiPb's melt was measured on 49.85 at % lithium; no other set carries a batch.
  const std::string batch = byAtoms({{LI, 49.85}, {PB, 50.15}});
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(batch, str(s().at(LIPB, p, 1).getComposition())) << p;
  EXPECT_EQ("", str(s().at(LIPB, P::SPECIFIC_HEAT, 0).getComposition()));
}

TEST(SoldersP17_FusibleLithiumLeadAlkali, StatedRelationsOfTheSolidSets) {
  // Dorvan's metal: conductivity over specific heat and diffusivity is the
  // constant density in J/cal, 40.0 to 40.8 from 2 K to 20 K.
  for (double T = 2; T <= 20; T += 0.5) {
    const double k = DataTest::curveValue(s().at(2769, P::THERMAL_CONDUCTIVITY, 0), T);
    const double cp = DataTest::curveValue(s().at(2769, P::SPECIFIC_HEAT, 0), T);
    const double d = DataTest::curveValue(s().at(2769, P::THERMAL_DIFFUSIVITY, 0), T);
    EXPECT_GE(k / (cp * d), 40.0) << T;
    EXPECT_LE(k / (cp * d), 40.8) << T;
  }
  // LiPb: the specific heat is the heat capacity over the formula weight.
  for (double T : {300.0, 400.0, 500.0})
    EXPECT_NEAR(DataTest::curveValue(s().at(LIPB, P::HEAT_CAPACITY, 0), T) / 214.141,
                DataTest::curveValue(s().at(LIPB, P::SPECIFIC_HEAT, 0), T), 1e-6)
        << T;
  // Li17Pb83's solid: the line of dL/L from 293 K, its slope as both
  // coefficients, the density from it.
  expectMeltExpansionFromDensity(s(), LI17PB83, 293, -1, 0);
  EXPECT_EQ(3, s().at(LI17PB83, P::MTE, 0).getNumOfEqu());
  EXPECT_EQ(335, s().at(LI17PB83, P::MTE, 0).getTemperature(2));
  // The Kestrin alloy's 6 ksi in MPa.
  EXPECT_NEAR(41.37, DataTest::curveValue(s().at(2767, P::ULTIMATE_TENSILE_STRENGTH, 0), 293.15), 1e-9);
}

TEST(SoldersP17_FusibleLithiumLeadAlkali, ResistivityTwinsShareOneCurve) {
  const std::string field = "measured with magnetic field of B = 0.1 T rotating at 35 rpm";
  expectResistivityTwins(s(), 17170, field, 0);
  expectResistivityTwins(s(), 17170, field, 1);
  expectResistivityTwins(s(), LIPB, "phase change near $$487K$$", 0);
  EXPECT_EQ(493.4, s().at(LIPB, P::ELECTRICAL_RESISTIVITY, 0).getTemperature(1));
  expectResistivityTwins(s(), LI17PB83, "5% uncertainty", 0);
  expectResistivityTwins(s(), LI17PB83, "5% uncertainty", 1);
  // LMA-158 at 300 K: 3.055e-7 ohm-m, read back as its reciprocal.
  EXPECT_NEAR(3.273e6, DataChecker::value(s().at(17170, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 300),
              2e3);
  EXPECT_EQ("948 982 992", str(s().at(LI17PB83, P::DENSITY, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, s().at(LI17PB83, P::VISCOSITY, 1).getEquationType());
}

}  // namespace
