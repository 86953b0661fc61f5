// Hastelloy X (zDefineNiAlloysP28): its record and sets per property; the
// physical curves from 0 K and the resistivity twins; the stress-strain and
// fatigue slots; creep strength and stress rupture with their master curves;
// and the isochronous curves of sheet and of plate and bar through the
// creep-strength master curves of their product form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long HX = 1873;
constexpr int DLL = 0, RHO_E = 2, TRUE_SS = 4, MTE = 8, SIGMA = 10, EN = 14, CTE = 16, RUPTURE = 22, CREEP = 30,
              ISO = 39, CREEP_RATE = 51;

const Alloys& hastelloyX() {
  static const Alloys a(28, 28);
  return a;
}

// Test temperatures of the creep data, 1200F to 1800F in steps of 50F (the
// isochronous phases); 1650F is stored as 1172 K.
double testK(int fahrenheit) { return fahrenheit == 1650 ? 1172 : TempConversion::convertFtoK(fahrenheit); }

const double HOURS[] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 1e4, 3e4, 1e5, 3e5, 1e6};
const char* const TIME_TEXTS[] = {"0.1",   "1",      "10",     "30",      "100",     "300",      "1,000",
                                  "3,000", "10,000", "30,000", "100,000", "300,000", "1,000,000"};

}  // namespace

TEST(NiAlloysP28, AppendsOneRecord) {
  Row row{HX,
          "Inconel HX / Hastelloy X / Nimonic PE13",
          {{0, "N06002"},
           {1, "2.4665"},
           {2, "NiCr22Fe18Mo / NiCr21Fe18Mo9 / NW6002"},
           {3, "NW6002"},
           {7, "5536 / 5588 / 5754 / 5798"}},
          "",
          "Ni",
          "bal. Ni, (0.05-0.15) C, (20.5-23) Cr, (17-20) Fe, (8-10) Mo, (0.5-2.5) Co, 1 Mn max, 1 Si max, (0.2-1) W, "
          "0.04 P max, 0.03 S max (wt %)",
          357,
          0};
  row.solidus = 1523.15;
  row.liquidus = 1563.15;
  expectRows(hastelloyX(), 28, {row});
  const Material& m = hastelloyX().byId(HX);
  EXPECT_EQ("", str(m.getMaterialNote()));
  expectOwnIdentifiers(m);
  expectSetsPerProperty(m, {{0, 1},  {1, 1},  {2, 1},  {3, 1},  {4, 6},   {5, 1},    {8, 1},  {9, 1},
                            {10, 1}, {11, 1}, {13, 1}, {14, 8}, {16, 1},  {19, 1},   {20, 1}, {22, 14},
                            {24, 1}, {25, 1}, {27, 1}, {29, 1}, {30, 27}, {39, 283}, {48, 1}, {51, 1}},
                        357);
}

TEST(NiAlloysP28, PhysicalCurvesAndTheResistivityTwins) {
  const Alloys& a = hastelloyX();
  EXPECT_EQ(0, valueAt(a.at(HX, CTE, 0), CTE, 0));
  for (int p : {DLL, MTE}) EXPECT_EQ(293, a.at(HX, p, 0).getRefTemperatureK()) << p;
  for (int p : {CTE, 24}) EXPECT_EQ(0, a.at(HX, p, 0).getRefTemperatureK()) << p;
  EXPECT_NEAR(0, valueAt(a.at(HX, DLL, 0), DLL, 293), 2e-6);
  const BlockOfData &r = a.at(HX, RHO_E, 0), &s = a.at(HX, SIGMA, 0);
  expectTwin(r, s, "cold-rolled, annealed at $$2150F$$, rapid air cooled");
  EXPECT_DOUBLE_EQ(1 / 1.27000311E-06, valueAt(s, SIGMA, 900));
  // the emissivity runs past the liquidus, the specific heat to 1366.51 K
  const BlockOfData& e = a.at(HX, 20, 0, 0);
  EXPECT_EQ(2000, e.getTemperature(e.getNumOfEqu()));
  EXPECT_EQ(1366.51, a.at(HX, 9, 0).getTemperature(1));
  EXPECT_EQ(7, a.at(HX, 48, 0, 0).getNumOfEqu());
  EXPECT_FALSE(str(a.at(HX, 48, 0, 0).getComposition()).empty());
  EXPECT_EQ("994", str(a.at(HX, 48, 0, 0).getAddEditHistoryVersionStr()));
  // the tensile sets have their own phase, the physical sets the solid
  EXPECT_EQ("annealed & rapid cooled", a.phaseLabel(HX, 5, 0));
  EXPECT_EQ("solid", a.phaseLabel(HX, 3, 0));
}

// Sheet at room temperature, laser powder bed fused material at 700 C, 815 C
// and 500 F: test temperatures converted at load, strain rates as extras, and
// the two HIPed lots at 815 C of one composition.
TEST(NiAlloysP28, StressStrainSlots) {
  const Alloys& a = hastelloyX();
  const struct {
    int phase, orientation;
    double T, rate;
    const char* version;
  } slots[] = {
      {0, 0, TempConversion::convertCtoK(20), 1e10, "948"},    {1, 0, TempConversion::convertCtoK(700), 0.001, "956"},
      {1, 1, TempConversion::convertCtoK(700), 0.001, "956"},  {1, 2, TempConversion::convertCtoK(815), 2.8e-6, "956"},
      {1, 3, TempConversion::convertCtoK(815), 2.8e-6, "956"}, {1, 4, TempConversion::convertFtoK(500), 0.0083, "994"}};
  for (const auto& t : slots) {
    SCOPED_TRACE(testing::Message() << t.phase << " " << t.orientation);
    const BlockOfData& d = a.at(HX, TRUE_SS, t.phase, t.orientation);
    EXPECT_DOUBLE_EQ(t.T, d.getRefTemperatureK());
    expectExtras(d, t.rate, 1e10, 1.0);
    EXPECT_EQ(t.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0, d.getTemperature(0));
  }
  EXPECT_NE(std::string::npos, a.orientationLabel(HX, TRUE_SS, 0, 0).find("unknown strain rate"));
  EXPECT_EQ(str(a.at(HX, TRUE_SS, 1, 2).getComposition()), str(a.at(HX, TRUE_SS, 1, 3).getComposition()));
  EXPECT_EQ("", str(a.at(HX, TRUE_SS, 1, 4).getComposition()));
  // the 500 F lot is given without its ultimate strength
  const std::string note = str(a.at(HX, TRUE_SS, 1, 4).note);
  EXPECT_EQ(std::string::npos, note.find("UTS"));
  EXPECT_NE(std::string::npos, note.find("YS = SS(275.00 MPa)SS, 37% elongation"));
}

TEST(NiAlloysP28, StrainLifeFatigue) {
  const Alloys& a = hastelloyX();
  const int fahrenheit[] = {1500, 1500, 1500, 1600, 1700, 1700, 1700};
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& d = a.at(HX, EN, 0, o);
    expectExtras(d, -1, 1e10, 1.0);
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[o]), d.getRefTemperatureK()) << o;
    EXPECT_EQ("950", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(7, (int)d.getEquationType());
    // the label and the note end with the same strain-life kind
    expectNoteEndsWithLabelKind(a.orientationLabel(HX, EN, 0, o), str(d.note));
  }
  const BlockOfData& twoSegments = a.at(HX, EN, 0, 3);
  ASSERT_EQ(2, twoSegments.getNumOfEqu());
  const double meet = twoSegments.getTemperature(1);
  EXPECT_EQ(462.066366, meet);
  expectZonesMeet(twoSegments, EN, 1e-4);
  const BlockOfData& lpbf = a.at(HX, EN, 1, 0);
  expectExtras(lpbf, -1, 1e10, 1.0);
  EXPECT_EQ("994", str(lpbf.getAddEditHistoryVersionStr()));
  EXPECT_EQ("", str(lpbf.getComposition()));
  EXPECT_EQ(nullptr, a.find(HX, EN, 0, 7));
}

// Creep strength and stress rupture: curves at one temperature in rising
// temperature, the master curve last; 1650F stored as 1172 K.
TEST(NiAlloysP28, CreepStrengthAndRuptureOnTheirMasterCurves) {
  const Alloys& a = hastelloyX();
  const struct {
    int property, phase;
    std::vector<int> fahrenheit;
    ElementTest::Lmp lmp;
    double first, last, strain;
  } families[] = {{CREEP, 0, {1200, 1400, 1600, 1800}, {17, 922, 1256, 10}, 16.59, 25.11, 0.5},
                  {CREEP, 1, {1200, 1400, 1600, 1800}, {19, 922, 1256, 7}, 18.43, 27.62, 1},
                  {CREEP, 2, {1200, 1400, 1600, 1800}, {19, 922, 1256, 8}, 18.43, 27.62, 2},
                  {CREEP, 3, {1200, 1350, 1500, 1650, 1800}, {20, 922, 1256, 10}, 19.36, 30.13, 1},
                  {CREEP, 4, {1200, 1350, 1500, 1650, 1800}, {19, 922, 1256, 10}, 18.44, 27.62, 5},
                  {RUPTURE, 0, {1200, 1400, 1600, 1800, 2000}, {20, 922, 1367, 10}, 19.35, 31.43, 1e10},
                  {RUPTURE, 1, {1200, 1350, 1500, 1650, 1800, 1950, 2100}, {20, 922, 1423, 10}, 19.35, 32.72, 1e10}};
  int extrapolated = 0;
  for (const auto& f : families) {
    SCOPED_TRACE(testing::Message() << "property " << f.property << ", phase " << f.phase);
    const int n = (int)f.fahrenheit.size();
    for (int o = 0; o < n; ++o) {
      const BlockOfData& d = a.at(HX, f.property, f.phase, o);
      EXPECT_EQ(testK(f.fahrenheit[o]), d.getRefTemperatureK()) << o;
      EXPECT_EQ("tested at $$" + std::to_string(f.fahrenheit[o]) + "F$$",
                a.orientationLabel(HX, f.property, f.phase, o));
      EXPECT_EQ(f.strain, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(f.property == CREEP ? 7 : 3, (int)d.getEquationType());
      if (str(d.note).find(", data at 10000 h reported as extrapolated") != std::string::npos) {
        ++extrapolated;
        EXPECT_EQ(10000, d.getTemperature(1));
      }
    }
    expectMasterCurve(a.find(HX, f.property, f.phase, n), a.orientation(HX, f.property, f.phase, n), f.lmp, f.first,
                      f.last);
    EXPECT_EQ(f.strain, a.at(HX, f.property, f.phase, n).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(nullptr, a.find(HX, f.property, f.phase, n + 1));
  }
  EXPECT_EQ(6, extrapolated);
  const BlockOfData& rate = a.at(HX, CREEP_RATE, 0, 0);
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1200), rate.getRefTemperatureK());
  EXPECT_EQ(3, (int)rate.getEquationType());
  EXPECT_FALSE(str(rate.getComposition()).empty());
  EXPECT_EQ("994", str(rate.getAddEditHistoryVersionStr()));
}

// The isochronous curves: phase = test temperature, sheet at orientations 0
// to 12 and plate and bar at 13 to 25, each product form an unbroken run of
// times per temperature; each curve through its product form's
// creep-strength master curves at its temperature and time, and the stress at
// the last breakpoint falling with time and with temperature.
TEST(NiAlloysP28, IsochronousCurvesThroughTheCreepStrengths) {
  const Alloys& a = hastelloyX();
  const struct {
    int orientationBase;
    const char* product;
    int first[13], last[13];
    std::vector<StrainMaster> masters;
    double end;
  } forms[] = {{0,
                "sheet",
                {2, 2, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0},
                {12, 12, 12, 12, 12, 12, 12, 11, 10, 9, 8, 7, 6},
                {{0.005, 0, 4}, {0.01, 1, 4}, {0.02, 2, 4}},
                0.02},
               {13,
                "plate & bar",
                {2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                {12, 12, 12, 12, 12, 12, 12, 11, 10, 9, 8, 7, 6},
                {{0.01, 3, 5}, {0.05, 4, 5}},
                0.05}};
  int sets = 0, fromOnePercent = 0;
  for (const auto& f : forms)
    for (int q = 0; q < 13; ++q) {
      const int fahrenheit = 1200 + 50 * q;
      const double T = testK(fahrenheit);
      EXPECT_EQ("tested at $$" + std::to_string(fahrenheit) + "F$$, plastic strain, solution annealed & rapid cooled",
                a.phaseLabel(HX, ISO, q));
      for (int t = 0; t < 13; ++t) {
        const int o = f.orientationBase + t;
        const BlockOfData* d = a.find(HX, ISO, q, o);
        ASSERT_EQ(t >= f.first[q] && t <= f.last[q], d != nullptr) << f.product << " " << q << " " << t;
        if (!d) continue;
        ++sets;
        SCOPED_TRACE(testing::Message() << fahrenheit << "F, " << HOURS[t] << " h, " << f.product);
        EXPECT_EQ(HOURS[t], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        EXPECT_EQ(T, d->getRefTemperatureK());
        EXPECT_EQ(std::string(TIME_TEXTS[t]) + " h, " + f.product, a.orientationLabel(HX, ISO, q, o));
        const std::string note = str(d->note);
        EXPECT_EQ(0u, note.find(f.product));
        EXPECT_NE(std::string::npos, note.find(std::string("data for ") + TIME_TEXTS[t] + " h, plastic strain"));
        const double middle = d->getTemperature(1);
        EXPECT_NE(std::string::npos, note.find(middle == 0.01 ? "EE(1^-2)EE strain" : "EE(5^-3)EE strain"));
        EXPECT_EQ(f.end, d->getTemperature(2));
        // the first segment ends where the lowest master curve that reaches
        // this temperature and time takes over
        std::vector<StrainMaster> through;
        for (const StrainMaster& s : f.masters)
          if (s.strain >= middle) through.push_back(s);
        if (f.orientationBase == 0 && middle == 0.01) ++fromOnePercent;
        expectThroughMasterCurves(a, HX, *d, TempConversion::convertFtoK(fahrenheit), HOURS[t], through, 1e-6);
        if (t > f.first[q]) {
          EXPECT_LT(valueAt(*d, ISO, f.end), valueAt(a.at(HX, ISO, q, o - 1), ISO, f.end));
        }
        if (q > 0 && a.find(HX, ISO, q - 1, o)) {
          EXPECT_LT(valueAt(*d, ISO, f.end), valueAt(a.at(HX, ISO, q - 1, o), ISO, f.end));
        }
      }
    }
  EXPECT_EQ(141 + 142, sets);
  EXPECT_EQ(5, fromOnePercent);
}
