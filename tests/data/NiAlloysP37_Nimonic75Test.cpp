// Nimonic 75 (zDefineNiAlloysP37) after its separator: the records and version
// codes, the resistivity pair holding one value, the bar and sheet tensile
// sets in their orientations, zones that meet, and the sheet and bar rupture
// curves on their master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long N75 = 1898;
constexpr int RES = 2, UTS = 5, COND = 10, YS = 13, RUPTURE = 22, EMISSIVITY = 28, EL = 29, SS = 4;

const Alloys& alloys() {
  static const Alloys a(37, 37);
  return a;
}

}  // namespace

TEST(NiAlloysP37, AppendsASeparatorAndNimonic75) {
  Row n75{N75,
          "Nimonic 75",
          {{0, "N06075"}, {1, "2.4951 / 2.4630"}, {2, "NiCr20Ti"}},
          "",
          "Ni",
          "bal. Ni, (18-21) Cr, 5 Fe max, 1 Mn max, 1 Si max, (0.2-0.6) Ti, 0.5 Cu max, (0.08-0.15) C (wt %)",
          36,
          2};
  n75.solidus = 1613.15;
  n75.liquidus = 1653.15;
  expectRows(alloys(), 37, {separator("Ni"), n75});
  const Material& m = alloys().byId(N75);
  EXPECT_EQ("", str(m.getMaterialNote()));
  expectOwnIdentifiers(m);
  // only the six normal emissivities carry the code 976; the thermal
  // conductivity alone starts below 293 K
  int emissivities = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(p == EMISSIVITY ? "976" : "948", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
    if (p == EMISSIVITY) ++emissivities;
    if (d.getEquationType() == 0 && p != SS && !d.isSinglePointData()) {
      EXPECT_EQ(p == DefinePropNames::THERMAL_CONDUCTIVITY ? 273 : 293, std::fmin(293, d.getTemperature(0))) << p;
    }
  });
  EXPECT_EQ(6, emissivities);
}

TEST(NiAlloysP37, ResistivityPairHoldsOneValue) {
  const BlockOfData &rho = alloys().at(N75, RES, 0), &sigma = alloys().at(N75, COND, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_DOUBLE_EQ(1.09e-6, valueAt(rho, RES, 293.15));
  expectTwin(rho, sigma, "");
  EXPECT_EQ("calculated as the reciprocal of the resistivity", str(sigma.note));
  EXPECT_EQ(str(rho.getReference()), str(sigma.getReference()));
}

// Bar takes orientation 1 and is written first, sheet orientation 0, for each
// tensile property; every curve of several zones is continuous.
TEST(NiAlloysP37, TensileSetsAndZonesThatMeet) {
  const Alloys& a = alloys();
  for (int p : {UTS, YS, EL}) {
    EXPECT_EQ("heat treated bar", a.orientationLabel(N75, p, 0, 1)) << p;
    EXPECT_EQ("heat treated sheet", a.orientationLabel(N75, p, 0, 0)) << p;
    EXPECT_EQ(nullptr, a.find(N75, p, 0, 2)) << p;
  }
  const std::string ss = str(a.at(N75, SS, 0, 0).note);
  EXPECT_NE(std::string::npos, ss.find("37% elongation")) << ss;
  EXPECT_DOUBLE_EQ(293.15, a.at(N75, SS, 0, 0).getRefTemperatureK());
  int joined = 0;
  DataTest::forEachDataSet(a.byId(N75), [&](int p, int q, int r, const BlockOfData& d) {
    if (d.getNumOfEqu() < 2) return;
    SCOPED_TRACE(testing::Message() << "property " << p << ", phase " << q << ", orientation " << r);
    expectZonesMeet(d, p, 1e-3);
    ++joined;
  });
  EXPECT_EQ(9, joined);
}

// Sheet (phase 0) and bar (phase 1): the curves at each test temperature come
// first, the master curve (C = 20) last; each curve gives its master curve's
// stresses within 5 % where the parameter lies in the master curve's range,
// the quoted 450 C sheet curve included.
TEST(NiAlloysP37, RuptureCurvesOnTheirMasterCurves) {
  const Alloys& a = alloys();
  const struct {
    int phase;
    const char* product;
    std::vector<int> celsius;
    ElementTest::Lmp lmp;
    double first, second;  // the master curve's first breakpoints
  } families[] = {
      {0, "sheet, $$1050C$$, air cooled", {450, 500, 550, 600, 625}, {20, 723, 899, 99999}, 18, 22.5},
      {1, "bar, $$1050C$$, air cooled", {600, 650, 700, 750, 800, 850, 900}, {20, 873, 1174, 99999}, 22.2, 22.7},
  };
  for (const auto& f : families) {
    const int master = (int)f.celsius.size();
    expectMasterCurve(&a.at(N75, RUPTURE, f.phase, master), a.orientation(N75, RUPTURE, f.phase, master), f.lmp,
                      f.first, f.second);
    EXPECT_EQ(f.product, a.phaseLabel(N75, RUPTURE, f.phase));
    const std::string treated = str(a.at(N75, RUPTURE, f.phase, master).note);
    for (int o = 0; o < master; ++o) {
      const BlockOfData& d = a.at(N75, RUPTURE, f.phase, o);
      EXPECT_EQ("tested at $$" + std::to_string(f.celsius[o]) + "C$$", a.orientationLabel(N75, RUPTURE, f.phase, o));
      EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(f.celsius[o]), d.getRefTemperatureK());
      EXPECT_EQ(7, (int)d.getEquationType());
      EXPECT_EQ(treated + ", calculated from the Larson-Miller data", str(d.note));
      EXPECT_LT(3, expectOnMasterCurve(a, N75, RUPTURE, f.phase, o, master, 0.05)) << f.phase << " " << o;
    }
    EXPECT_EQ(nullptr, a.find(N75, RUPTURE, f.phase, master + 1));
  }
  EXPECT_EQ(30.1, a.at(N75, RUPTURE, 1, 7).getTemperature(2));
  EXPECT_EQ(1e12, a.at(N75, RUPTURE, 1, 0).getTemperature(1));
}
