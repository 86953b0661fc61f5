// Nimonic 90 (zDefineNiAlloysP40): its record and set counts, the resistivity
// pair, values the sources state, zones that meet, rupture and creep strength
// on their master curves, the isochronous creep of extrusions through their
// creep strengths and of sheet through its master curves, and the fatigue
// metadata.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long N90 = 1902;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, SN = 6, MTE = 8, CP = 9, COND = 10, G = 11, YS = 13, CTE = 16,
              NU = 19, RUPTURE = 22, RHO = 24, DIF = 25, BULK = 27, EL = 29, CREEP = 30, ISO = 39;

const Alloys& alloys() {
  static const Alloys a(40, 40);
  return a;
}

const char* const TIMES[] = {"0.1",   "1",      "10",     "30",      "100",     "300",      "1,000",
                             "3,000", "10,000", "30,000", "100,000", "300,000", "1,000,000"};
const double HOURS[] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000};

// The test temperatures of the extrusions' creep and isochronous creep.
double extrusionT(int i) {
  const double celsius[] = {600, 650, 700, 750};
  return i < 4 ? TempConversion::convertCtoK(celsius[i]) : TempConversion::convertFtoK(i == 4 ? 1500 : 1600);
}

}  // namespace

TEST(NiAlloysP40, AppendsNimonic90) {
  Row n90{N90,
          "Nimonic 90",
          {{0, "N07090"}, {1, "2.4632"}, {2, "NiCr20Co18Ti / NiCr20Co18Ti3 / NW7090"}},
          "",
          "Ni",
          "bal. Ni, 19.5 Cr, 16.5 Co, 2.45 Ti, 0.14 Cu, 0.4 Fe, 0.65 Si (wt %)",
          180,
          0};
  n90.solidus = 1608.15;
  n90.liquidus = 1656.15;
  expectRows(alloys(), 40, {n90});
  const Material& m = alloys().byId(N90);
  expectOwnIdentifiers(m);
  expectSetsPerProperty(
      m, {{MTE, 1}, {DLL, 1}, {CTE, 1},  {RHO, 1}, {K, 2},  {CP, 1}, {DIF, 2},      {RES, 1},    {COND, 1}, {E, 4},
          {G, 1},   {NU, 1},  {BULK, 1}, {UTS, 4}, {YS, 8}, {EL, 4}, {RUPTURE, 11}, {CREEP, 31}, {ISO, 96}, {SN, 8}},
      180);
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
  });
  EXPECT_EQ("", str(alloys().at(N90, CP, 0).note));
}

// Values the sources state, the resistivity pair and zones that meet.
TEST(NiAlloysP40, StatedValuesAndZones) {
  const Alloys& a = alloys();
  expectTwin(a.at(N90, RES, 0), a.at(N90, COND, 0), "calculated from the electrical resistivity");
  EXPECT_NEAR(530.7, valueAt(a.at(N90, RUPTURE, 0, 0), RUPTURE, 100), 0.1);
  EXPECT_NEAR(163.2, valueAt(a.at(N90, RUPTURE, 0, 4), RUPTURE, 25), 0.1);
  EXPECT_NEAR(591.97, valueAt(a.at(N90, CREEP, 0, 0), CREEP, 100), 0.01);
  EXPECT_NEAR(592.0, valueAt(a.at(N90, ISO, 0, 4), ISO, 0.001), 0.01);
  EXPECT_NEAR(320.2, valueAt(a.at(N90, CREEP, 3, 0), CREEP, 100), 0.1);
  EXPECT_NEAR(417.0, valueAt(a.at(N90, SN, 0, 0), SN, 1.5e7), 0.1);
  EXPECT_NEAR(353.0, valueAt(a.at(N90, SN, 0, 0), SN, 1.5e8), 0.1);
  EXPECT_EQ(
      "cold-rolled sheet, 0.1% proof stress, 2-3 minutes at $$1150C$$, fast brine quench, 20 minutes at $$1040C$$, "
      "air cooled, 4 h at $$750C$$, air cooled, approximately 15% spread in data, 0.005/min strain rate to proof "
      "stress at $$20C$$, 0.002/min strain rate to proof stress at elevated temperatures, and 0.1/min thereafter, "
      "time at test temperature not given",
      str(a.at(N90, YS, 0, 0).note));
  int joined = 0;
  DataTest::forEachDataSet(a.byId(N90), [&](int p, int q, int r, const BlockOfData& d) {
    if (d.getNumOfEqu() < 2) return;
    SCOPED_TRACE(testing::Message() << "property " << p << ", phase " << q << ", orientation " << r);
    expectZonesMeet(d, p, 1e-3);
    ++joined;
  });
  EXPECT_EQ(2 + 16 + 96, joined);
}

// Rupture of bar and sheet and creep strength of extrusions (0.1 %) and sheet
// on their master curves, within the spreads the sources state or, where they
// state none, the master curves' typical 15 %.  The sources' own departures
// are kept: the sheet's rupture lines at 800 C and 850 C bend away from its
// master curve beyond 300 h (to 48 % and 27 % below it at 3,000 h), and the
// extrusions' 0.1 % curves at 700 C and 1600 F lie up to 20 % above theirs.
TEST(NiAlloysP40, RuptureAndCreepOnTheirMasterCurves) {
  const Alloys& a = alloys();
  const struct {
    int property, phase, master;
    ElementTest::Lmp lmp;
    double first, last;
    std::vector<double> tolerance;  // per orientation
  } families[] = {
      {RUPTURE, 0, 4, {20, 973, 1145, 99999}, 21.5, 27.3, {0.15, 0.15, 0.15, 0.15}},
      {RUPTURE, 1, 5, {20, 973, 1174, 99999}, 19, 26.4, {0.15, 0.15, 0.5, 0.3, 0.15}},
      {CREEP, 0, 6, {16, 873, 1145, 15}, 15.71, 22.87, {0.15, 0.15, 0.2, 0.15, 0.15, 0.2}},
      {CREEP, 3, 5, {15, 973, 1174, 10}, 16.24, 20.51, {0.1, 0.1, 0.1, 0.1, 0.1}},
      {CREEP, 4, 5, {15, 973, 1174, 10}, 16.24, 20.51, {0.1, 0.1, 0.1, 0.1, 0.1}},
  };
  for (const auto& f : families) {
    SCOPED_TRACE(testing::Message() << "property " << f.property << ", phase " << f.phase);
    const BlockOfData& m = a.at(N90, f.property, f.phase, f.master);
    expectMasterCurve(&m, a.orientation(N90, f.property, f.phase, f.master), f.lmp, f.first, f.last);
    ASSERT_EQ(f.master, (int)f.tolerance.size());
    for (int o = 0; o < f.master; ++o)
      EXPECT_LT(0, expectOnMasterCurve(a, N90, f.property, f.phase, o, f.master, f.tolerance[o]));
    EXPECT_EQ(nullptr, a.find(N90, f.property, f.phase, f.master + 1));
  }
  EXPECT_EQ(1e10, a.at(N90, RUPTURE, 0, 4).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.1, a.at(N90, CREEP, 0, 6).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int q = 0; q < 3; ++q) EXPECT_EQ(nullptr, a.find(N90, CREEP, q + 1, 6));
}

// Extrusions: each curve of 100 h to 10,000 h passes through the creep
// strengths at 0.1 %, 0.2 % and 0.5 % for its temperature and time, where
// the creep-strength curve reaches that time; sheet: through the 0.1 % and
// 0.2 % master curves (C = 15).
TEST(NiAlloysP40, IsochronousCreepThroughTheCreepStrengths) {
  const Alloys& a = alloys();
  for (int q = 0; q < 6; ++q)
    for (int o = 4; o <= 8; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = a.at(N90, ISO, q, o);
      EXPECT_DOUBLE_EQ(extrusionT(q), d.getRefTemperatureK());
      EXPECT_EQ(HOURS[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(std::string(TIMES[o]) + " h", a.orientationLabel(N90, ISO, q, o));
      EXPECT_EQ(0, valueAt(d, ISO, 0));
      const double strains[] = {0.001, 0.002, 0.005};
      int through = 0;
      for (int s = 0; s < 3; ++s) {
        const BlockOfData& c = a.at(N90, CREEP, s, q);
        EXPECT_DOUBLE_EQ(d.getRefTemperatureK(), c.getRefTemperatureK());
        if (HOURS[o] < c.getTemperature(0) || HOURS[o] > c.getTemperature(1)) continue;
        EXPECT_NEAR(valueAt(c, CREEP, HOURS[o]), valueAt(d, ISO, strains[s]), 0.2) << strains[s];
        ++through;
      }
      EXPECT_EQ(d.getNumOfEqu(), through);
    }
  EXPECT_EQ(nullptr, a.find(N90, ISO, 0, 3));
  const std::vector<StrainMaster> sheet = {{0.001, 3, 5}, {0.002, 4, 5}};
  const int first[] = {4, 3, 2, 2, 2, 1, 1, 1, 0}, last[] = {12, 11, 10, 9, 8, 7, 6, 5, 5};
  int curves = 0;
  for (int q = 6; q <= 14; ++q) {
    const int celsius = 700 + 25 * (q - 6);
    EXPECT_EQ("tested at $$" + std::to_string(celsius) + "C$$, plastic strain, solution annealed & treated sheet",
              a.phaseLabel(N90, ISO, q));
    for (int o = 0; o < 13; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData* d = a.find(N90, ISO, q, o);
      ASSERT_EQ(o >= first[q - 6] && o <= last[q - 6], d != nullptr);
      if (!d) continue;
      ++curves;
      EXPECT_EQ(std::string(TIMES[o]) + " h", a.orientationLabel(N90, ISO, q, o));
      EXPECT_NE(std::string::npos, str(d->note).find(std::string("data for ") + TIMES[o] + " h,"));
      expectThroughMasterCurves(a, N90, *d, TempConversion::convertCtoK(celsius), HOURS[o], sheet, 1e-6);
    }
  }
  EXPECT_EQ(66, curves);
}

TEST(NiAlloysP40, FatigueMetadata) {
  const Alloys& a = alloys();
  const int counts[] = {3, 5};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < counts[q]; ++o) {
      const BlockOfData& d = a.at(N90, SN, q, o);
      expectExtras(d, -1, 1e10, 1.0);
      expectNoteEndsWithLabelKind(a.orientationLabel(N90, SN, q, o), str(d.note));
    }
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1500), a.at(N90, SN, 1, 3).getRefTemperatureK());
  EXPECT_EQ("tested at $$1600F$$, R = -1, axial, maximum stress", a.orientationLabel(N90, SN, 1, 4));
}
