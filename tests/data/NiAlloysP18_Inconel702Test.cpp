// Inconel 702 (zDefineNiAlloysP18): its one record and sets per property;
// the expansion sets tied by their relations and the resistivity twin; the
// moduli and tensile sets of strip and sheet; fatigue with its metadata and
// the notched pair the source gives twice; stress rupture and creep strength
// in their slots, each test curve read from its master curve where one
// covers it; and the isochronous curves through the creep strengths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long I702 = 1865;
constexpr int DLL = 0, RHO_E = 2, E = 3, UTS = 5, SN = 6, MTE = 8, SIGMA = 10, YS = 13, CTE = 16, CYS = 21,
              RUPTURE = 22, EL = 29, CREEP = 30, ISO = 39;

const Alloys& inconel702() {
  static const Alloys a(18, 18);
  return a;
}

std::string replaced(std::string s, const std::string& from, const std::string& to) {
  const size_t at = s.find(from);
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// Test temperatures (F) of the slots of the rupture and creep phases; 0 for
// an empty slot, -1 for the master curve.
struct Slots {
  int property, phase;
  int fahrenheit[5];
};
const Slots SLOTS[] = {
    {RUPTURE, 0, {1200, 1400, 1600, 1800, -1}}, {RUPTURE, 1, {1200, 1400, 1600, 1800, -1}},
    {RUPTURE, 2, {0, 1400, 0, 1800, -1}},       {RUPTURE, 3, {1200, 1400, 1600, 1800, -1}},
    {RUPTURE, 4, {800, 1100, 1400, -1, 0}},     {CREEP, 0, {800, 1100, 1400, -1, 0}},
    {CREEP, 1, {1200, 1400, 1600, 0, 0}},       {CREEP, 2, {1200, 1400, 1600, 1800, -1}},
    {CREEP, 3, {1200, 1400, 1600, 1800, -1}},   {CREEP, 4, {1200, 1400, 1600, 1800, -1}},
    {CREEP, 5, {1200, 0, 1600, 1800, -1}},
};

double lmp(double T, double hours, double C) { return T * (C + std::log10(hours)) / 1000; }

}  // namespace

TEST(NiAlloysP18, AppendsOneRecord) {
  expectRows(inconel702(), 18,
             {{I702, "Inconel 702", {{0, "N07702"}}, "", "Ni", "bal. Ni, 17 Cr, 2.5 Al, 0.6 Ti, 0.36 Fe (wt %)", 109, 0}});
  const Material& m = inconel702().byId(I702);
  EXPECT_EQ("", str(m.getMaterialNote()));
  expectOwnIdentifiers(m);
  const int counts[][2] = {{0, 1},  {1, 2},  {2, 1},  {3, 6},  {5, 4},   {6, 18},  {8, 1},  {9, 1},  {10, 1}, {11, 0},
                           {13, 4}, {16, 1}, {19, 0}, {20, 1}, {21, 2},  {22, 22}, {24, 1}, {25, 2}, {29, 2}, {30, 26},
                           {39, 13}};
  int all = 0;
  for (const auto& c : counts) {
    EXPECT_EQ(c[1], countSets(m, c[0]).all()) << "property " << c[0];
    all += c[1];
  }
  EXPECT_EQ(109, all);
  DataTest::forEachDataSet(m, [](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
    EXPECT_EQ("", str(d.getComposition())) << p << " " << q << " " << r;
  });
}

// dL/L is the mean coefficient times (T - 293), zero at 293 K, and the CTE
// its derivative; the conductivity is the resistivity's reciprocal.
TEST(NiAlloysP18, ExpansionRelationsAndTheResistivityTwin) {
  const Alloys& a = inconel702();
  const BlockOfData &dll = a.at(I702, DLL, 0), &mte = a.at(I702, MTE, 0), &cte = a.at(I702, CTE, 0);
  EXPECT_NEAR(0, valueAt(dll, DLL, 293), 1e-8);
  for (double T : {400.0, 700.0, 1000.0}) {
    EXPECT_NEAR(valueAt(dll, DLL, T), valueAt(mte, MTE, T) * (T - 293), 1e-8) << T;
    EXPECT_NEAR(valueAt(cte, CTE, T), valueAt(dll, DLL, T + 0.5) - valueAt(dll, DLL, T - 0.5), 1e-10) << T;
  }
  for (int p : {DLL, MTE}) EXPECT_EQ(293, a.at(I702, p, 0).getRefTemperatureK()) << p;
  for (int p : {CTE, 24}) EXPECT_EQ(0, a.at(I702, p, 0).getRefTemperatureK()) << p;
  EXPECT_EQ(str(dll.note), str(cte.note));
  expectTwin(a.at(I702, RHO_E, 0), a.at(I702, SIGMA, 0), "annealed");
  EXPECT_DOUBLE_EQ(1 / valueAt(a.at(I702, RHO_E, 0), RHO_E, 293), valueAt(a.at(I702, SIGMA, 0), SIGMA, 293));
  // the diffusivity of each condition carries the conductivity's note and the remark of its derivation
  for (int o : {0, 1}) {
    EXPECT_EQ(a.orientationLabel(I702, 1, 0, o), a.orientationLabel(I702, 25, 0, o));
    const std::string k = str(a.at(I702, 1, 0, o).note), dif = str(a.at(I702, 25, 0, o).note);
    EXPECT_EQ(0u, dif.find(k + ", ")) << o;
  }
  const std::string aged = str(a.at(I702, 1, 0, 1).note);
  size_t degrees = 0;
  for (size_t at = aged.find(";deg;C/h"); at != std::string::npos; at = aged.find(";deg;C/h", at + 1)) ++degrees;
  EXPECT_EQ(3u, degrees);
}

TEST(NiAlloysP18, ModuliAndTensileSets) {
  const Alloys& a = inconel702();
  // compression notes are the tension notes with the test named in place
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(replaced(str(a.at(I702, E, 0, o).note), "in tension", "in compression"), str(a.at(I702, E, 1, o).note)) << o;
    EXPECT_EQ(a.orientationLabel(I702, E, 0, o), a.orientationLabel(I702, E, 1, o));
  }
  // the averages: exact mean in compression (same breakpoints), within 2 % in tension
  for (double T : {293.0, 350.0, 394.0, 450.0, 533.16}) {
    for (int phase : {0, 1}) {
      const double mean = (valueAt(a.at(I702, E, phase, 0), E, T) + valueAt(a.at(I702, E, phase, 1), E, T)) / 2;
      EXPECT_NEAR(mean, valueAt(a.at(I702, E, phase, 2), E, T), (phase == 1 ? 1e-6 : 0.02) * mean) << phase << " " << T;
    }
  }
  const struct {
    int property;
    double rate;
  } rates[] = {{UTS, 8.33e-05}, {CYS, 8.33e-05}, {YS, 0.000667}};
  for (const auto& r : rates)
    for (int phase : {0, 1})
      for (int o : {0, 1}) {
        const BlockOfData* d = a.find(I702, r.property, phase, o);
        ASSERT_EQ(r.property != CYS || phase == 1, d != nullptr) << r.property << " " << phase << " " << o;
        if (!d) continue;
        expectExtras(*d, r.rate, 1e10, 1.0);
        EXPECT_EQ(0, d->getRefTemperatureK());
        EXPECT_EQ(o == 0 ? "0.5 h" : "1000 h", a.orientationLabel(I702, r.property, phase, o));
        if (o == 1) {
          EXPECT_EQ(replaced(str(a.at(I702, r.property, phase, 0).note), "held 0.5 h", "held 1000 h"), str(d->note));
        }
      }
  // elongation: phase level in both products, beyond the strength curves' ranges
  const double elongationEnds[] = {2173.16, 2073.16};
  for (int phase : {0, 1}) {
    const BlockOfData& d = a.at(I702, EL, phase);
    EXPECT_EQ(nullptr, a.find(I702, EL, phase, 0));
    expectExtras(d, 0.000667, 1e10, 1e10);
    EXPECT_EQ(elongationEnds[phase], d.getTemperature(2));
    EXPECT_EQ(a.phaseLabel(I702, UTS, phase), a.phaseLabel(I702, EL, phase));
  }
  EXPECT_EQ(a.phaseLabel(I702, UTS, 1), a.phaseLabel(I702, CYS, 1));
}

TEST(NiAlloysP18, FatigueMetadataAndTheNotchedPair) {
  const Alloys& a = inconel702();
  const int fahrenheit[3][12] = {{68, 600, 1000},
                                 {68, 600, 1000},
                                 {68, 1400, 68, 400, 800, 1200, 1400, 1600, 68, 600, 1400, 1800}};
  const double r2[] = {0.6, 0.6, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.01, 0.01, 0.01, 0.01};
  const int sets[] = {3, 3, 12};
  for (int phase = 0; phase < 3; ++phase)
    for (int o = 0; o < 13; ++o) {
      const BlockOfData* d = a.find(I702, SN, phase, o);
      ASSERT_EQ(o < sets[phase], d != nullptr) << phase << " " << o;
      if (!d) continue;
      SCOPED_TRACE(testing::Message() << "phase " << phase << ", orientation " << o);
      const int F = fahrenheit[phase][o];
      EXPECT_DOUBLE_EQ(F == 68 ? TempConversion::convertCtoK(20) : TempConversion::convertFtoK(F), d->getRefTemperatureK());
      EXPECT_EQ(7, (int)d->getEquationType());
      expectExtras(*d, phase == 2 ? r2[o] : 0.1, 1e10, phase == 1 ? 3.0 : 1.0);
      const std::string label = a.orientationLabel(I702, SN, phase, o);
      EXPECT_TRUE(has(label, F == 68 ? "$$20C$$" : "$$" + std::to_string(F) + "F$$")) << label;
      EXPECT_TRUE(has(str(d->note), "maximum stress") && has(label, "maximum stress"));
      EXPECT_EQ(phase == 2 && F != 68, str(d->note).find("limited data, ") == 0);
    }
  // the notched sheet at 600F and 1000F: one curve stored twice
  const BlockOfData &n600 = a.at(I702, SN, 1, 1), &n1000 = a.at(I702, SN, 1, 2);
  ElementTest::expectSameSegments(n600, n1000);
  EXPECT_EQ(str(n600.note), str(n1000.note));
  EXPECT_NE(a.orientationLabel(I702, SN, 1, 1), a.orientationLabel(I702, SN, 1, 2));
  EXPECT_EQ(0u, str(n600.note).find("same data given for $$600F$$ and $$1000F$$, "));
  EXPECT_EQ(std::string::npos, str(a.at(I702, SN, 1, 0).note).find("same data"));
}

// Every test curve at its converted temperature, every master curve with
// its record; the supplied test curves in a master curve's range are that
// curve read at their temperature.
TEST(NiAlloysP18, RuptureAndCreepSlotsOnTheirMasterCurves) {
  const Alloys& a = inconel702();
  const struct {
    int property, phase;
    ElementTest::Lmp lmp;
    double first, last, strain;
  } masters[] = {
      {RUPTURE, 0, {18.0, 1033, 1256, 10}, 17.56, 26.36, 1e10},  {RUPTURE, 1, {24.0, 1033, 1256, 12}, 23.77, 33.9, 1e10},
      {RUPTURE, 2, {27.0, 1033, 1256, 5}, 26.86, 37.67, 1e10},   {RUPTURE, 3, {24.0, 1033, 1256, 5}, 23.77, 33.91, 1e10},
      {RUPTURE, 4, {15.5, 699, 1034, 10}, 11.56, 19.1, 1e10},    {CREEP, 0, {15.5, 669, 1034, 10}, 11.55, 19.12, 0.2},
      {CREEP, 2, {23.0, 922, 1256, 10}, 22.262, 32.139, 0.1},   {CREEP, 3, {19.5, 922, 1256, 10}, 19.581, 28.148, 0.3},
      {CREEP, 4, {21.0, 922, 1256, 10}, 21.124, 29.589, 0.5},   {CREEP, 5, {18.0, 922, 1256, 10}, 18.581, 25.85, 1.0},
  };
  const double strains[] = {0.2, 0.05, 0.1, 0.3, 0.5, 1.0};
  int tests = 0, onMaster = 0;
  for (const Slots& s : SLOTS) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << ", phase " << s.phase);
    const BlockOfData* master = nullptr;
    for (const auto& m : masters)
      if (m.property == s.property && m.phase == s.phase) {
        const int slot = s.fahrenheit[3] == -1 ? 3 : 4;
        master = a.find(I702, s.property, s.phase, slot);
        expectMasterCurve(master, a.orientation(I702, s.property, s.phase, slot), m.lmp, m.first, m.last);
        ASSERT_TRUE(master);
        EXPECT_EQ(0, master->getRefTemperatureK());
        EXPECT_EQ(m.strain, master->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      }
    for (int o = 0; o < 5; ++o) {
      const int F = s.fahrenheit[o];
      const BlockOfData* d = a.find(I702, s.property, s.phase, o);
      ASSERT_EQ(F != 0, d != nullptr) << o;
      if (F <= 0) continue;
      ++tests;
      const double T = TempConversion::convertFtoK(F);
      EXPECT_DOUBLE_EQ(T, d->getRefTemperatureK()) << o;
      EXPECT_EQ(3, (int)d->getEquationType());
      EXPECT_EQ(1.0, d->getKtForFatigue());
      EXPECT_EQ("tested at $$" + std::to_string(F) + "F$$", a.orientationLabel(I702, s.property, s.phase, o));
      EXPECT_EQ(s.property == CREEP ? strains[s.phase] : 1e10, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      if (!master || a.family().isQuoted(0, s.property, s.phase, o) || T < master->getLMP_MinT()) continue;
      ++onMaster;
      const double C = master->getLMP_Constant();
      for (double f : {0.0, 0.5, 1.0}) {
        const double t = d->getTemperature(0) * std::pow(d->getTemperature(d->getNumOfEqu()) / d->getTemperature(0), f);
        EXPECT_NEAR(1, valueAt(*d, s.property, t) / valueAt(*master, s.property, lmp(T, t, C)), 1e-6) << F << "F, " << t << " h";
      }
    }
  }
  EXPECT_EQ(38, tests);
  EXPECT_EQ(30, onMaster);
}

// Isochronous creep: phases 1200F to 1800F, a slot per load time; each curve
// starts at the origin and, where the source leaves it open, passes through
// the creep strengths at its breakpoints and near them at the strains
// between (a straight segment where a parabola would not rise).
TEST(NiAlloysP18, IsochronousCurvesThroughTheCreepStrengths) {
  const Alloys& a = inconel702();
  const double hours[] = {10, 30, 100, 300, 1000};
  const char* const shown[] = {"10", "30", "100", "300", "1,000"};
  const int fahrenheit[] = {1200, 1400, 1600, 1800};
  const int first[] = {2, 0, 0, 1}, last[] = {4, 3, 2, 3};
  const double strains[] = {0.0005, 0.001, 0.003, 0.005, 0.01};
  int sets = 0;
  for (int q = 0; q < 4; ++q) {
    const double T = TempConversion::convertFtoK(fahrenheit[q]);
    EXPECT_EQ(0u, a.phaseLabel(I702, ISO, q).find("tested at $$" + std::to_string(fahrenheit[q]) + "F$$, plastic strain"));
    for (int o = 0; o < 5; ++o) {
      const BlockOfData* d = a.find(I702, ISO, q, o);
      ASSERT_EQ(o >= first[q] && o <= last[q], d != nullptr) << q << " " << o;
      if (!d) continue;
      ++sets;
      SCOPED_TRACE(testing::Message() << fahrenheit[q] << "F, " << hours[o] << " h");
      EXPECT_EQ(hours[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(T, d->getRefTemperatureK());
      EXPECT_EQ(std::string(shown[o]) + " h", a.orientationLabel(I702, ISO, q, o));
      EXPECT_TRUE(has(str(d->note), std::string(", data for ") + shown[o] + " h, plastic strain"));
      EXPECT_TRUE(has(str(d->note), d->getTemperature(1) == 0.001 ? "between 0 and EE(1^-3)EE strain"
                                                                  : "between 0 and EE(5^-4)EE strain"));
      EXPECT_EQ(q == 3 ? 0.001 : 0.0005, d->getTemperature(1));
      EXPECT_EQ(0, valueAt(*d, ISO, 0));
      if (a.family().isQuoted(0, ISO, q, o)) continue;
      for (int s = 0; s < 5; ++s) {
        const double e = strains[s];
        if (e < d->getTemperature(1) || e > d->getTemperature(d->getNumOfEqu())) continue;
        double creep;
        if (s == 0) {
          creep = valueAt(a.at(I702, CREEP, 1, q), CREEP, hours[o]);
        } else {
          const BlockOfData& m = a.at(I702, CREEP, s + 1, 4);
          creep = valueAt(m, CREEP, lmp(T, hours[o], m.getLMP_Constant()));
        }
        bool breakpoint = false;
        for (int k = 1; k <= d->getNumOfEqu(); ++k) breakpoint = breakpoint || d->getTemperature(k) == e;
        EXPECT_NEAR(1, valueAt(*d, ISO, e) / creep, breakpoint ? 1e-6 : 0.1) << e;
      }
    }
  }
  EXPECT_EQ(13, sets);
}
