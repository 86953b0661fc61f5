// Inconel 718 (zDefineNiAlloysP22): its one record and sets per property;
// the expansion relations of the solid and the liquid and the resistivity
// twins; the single values of powder bed fused material; the stress-strain
// grids with their strain rates, test temperatures and notes; and the
// rupture and fatigue sets with their master curves and metadata.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long I718 = 1868;
constexpr int DLL = 0, RHO_E = 2, E = 3, TRUE_SS = 4, UTS = 5, SN = 6, MTE = 8, SIGMA = 10, HOT = 12, YS = 13,
              EN = 14, CTE = 16, EMISSIVITY = 20, RUPTURE = 22, EL = 29;

const Alloys& inconel718() {
  static const Alloys a(22, 22);
  return a;
}

bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
bool endsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

TEST(NiAlloysP22, AppendsOneRecord) {
  Row row{I718, "Inconel 718",
          {{0, "N07718"}, {1, "2.4668"}, {2, "NiCr19NbMo / NiCr19Fe19Nb5Mo3"}, {4, "B637 / B670"}},
          "GH4169 Nc19FeNb", "Ni",
          "(50-55) Ni, (17-21) Cr, (16-20) Fe, (4.75-5.5) Nb+Ta, (2.8-3.3) Mo, (0.65-1.15) Ti, (0.2-0.8) Al, 1 Co max, "
          "0.08 C max, 0.35 Mn max, 0.35 Si max, 0.015 P max, 0.015 S max, 0.006 B max, 0.3 Cu max (wt %)",
          273, 4};
  row.solidus = 1533.15;
  row.liquidus = 1609.15;
  expectRows(inconel718(), 22, {row});
  const Material& m = inconel718().byId(I718);
  const std::string note = str(m.getMaterialNote());
  EXPECT_EQ(0u, note.find("Curie temperature (annealed) < "));
  EXPECT_NE(std::string::npos, note.find(", Curie temperature (annealed & aged) = "));
  expectOwnIdentifiers(m);
  const int counts[][2] = {{0, 2},  {1, 2},  {2, 3},  {3, 3},   {4, 64}, {5, 12}, {6, 40}, {8, 2},  {9, 4},
                           {10, 3}, {11, 1}, {12, 57}, {13, 12}, {14, 25}, {16, 2}, {19, 1}, {20, 10}, {22, 14},
                           {24, 2}, {25, 3}, {26, 1}, {27, 1}, {29, 11}, {38, 1}, {48, 1}};
  int all = 0;
  for (const auto& c : counts) {
    EXPECT_EQ(c[1], countSets(m, c[0]).all()) << "property " << c[0];
    all += c[1];
  }
  EXPECT_EQ(277, all);
}

TEST(NiAlloysP22, ExpansionRelationsAndTheResistivityTwins) {
  const Alloys& a = inconel718();
  const BlockOfData &dll = a.at(I718, DLL, 0), &cte = a.at(I718, CTE, 0), &mte = a.at(I718, MTE, 0);
  EXPECT_NEAR(0, valueAt(dll, DLL, 293), 1e-6);
  for (double T : {100.0, 600.0, 1100.0}) {
    EXPECT_NEAR(valueAt(cte, CTE, T), valueAt(dll, DLL, T + 0.5) - valueAt(dll, DLL, T - 0.5), 1e-10) << T;
    EXPECT_NEAR(valueAt(dll, DLL, T), valueAt(mte, MTE, T) * (T - 293), 3e-5) << T;
  }
  // the liquid: from 1609 K, below the stored liquidus, its expansion from the density
  const BlockOfData &liquid = a.at(I718, DLL, 1), &rho = a.at(I718, 24, 1);
  EXPECT_EQ(1609.0, liquid.getTemperature(0));
  EXPECT_EQ(1609.0, liquid.getRefTemperatureK());
  for (double T : {1650.0, 1800.0})
    EXPECT_NEAR(std::cbrt(valueAt(rho, 24, 1609) / valueAt(rho, 24, T)) - 1, valueAt(liquid, DLL, T), 1e-6) << T;
  EXPECT_EQ(1802.0, a.at(I718, 38, 1).getTemperature(0));
  EXPECT_EQ(1773.15, a.at(I718, 26, 1).getTemperature(1));
  EXPECT_EQ("948 994", str(a.at(I718, 26, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("948 992", str(a.at(I718, 25, 0, 1).getAddEditHistoryVersionStr()));
  const char* const base[] = {"annealed, ", "aged, ", "fully hardened"};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData &r = a.at(I718, RHO_E, 0, o), &s = a.at(I718, SIGMA, 0, o);
    expectTwin(r, s, str(r.note));
    EXPECT_EQ(0u, str(r.note).find(base[o]));
    EXPECT_DOUBLE_EQ(1 / valueAt(r, RHO_E, 250), valueAt(s, SIGMA, 250));
  }
  EXPECT_EQ("full hardened", a.orientationLabel(I718, RHO_E, 0, 2));
}

TEST(NiAlloysP22, ModuliAndTheSingleValuesOfPowderBedFusedMaterial) {
  const Alloys& a = inconel718();
  EXPECT_EQ("conventionally processed", a.phaseLabel(I718, E, 0));
  ASSERT_NE(nullptr, a.find(I718, E, 0));
  EXPECT_EQ(nullptr, a.find(I718, E, 0, 0));
  EXPECT_FALSE(a.at(I718, E, 1, 0).isSinglePointData());
  const struct {
    int property, phase;
    double value, extra;
  } singles[] = {{E, 1, 155.0, 1e10}, {UTS, 2, 1340.0, 0.0001}, {YS, 2, 1085.0, 0.0001}, {EL, 2, 16.0, 0.0001}};
  const std::string note = str(a.at(I718, E, 1, 1).note);
  for (const auto& s : singles) {
    const BlockOfData& d = a.at(I718, s.property, s.phase, 1);
    EXPECT_TRUE(d.isSinglePointData()) << s.property;
    EXPECT_EQ(293.15, d.getTemperature(0));
    EXPECT_DOUBLE_EQ(s.value, valueAt(d, s.property, 293.15)) << s.property;
    EXPECT_EQ(s.extra, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << s.property;
    EXPECT_EQ(note, str(d.note));
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
  }
  EXPECT_TRUE(has(note, "laser power = 280 W, scan speed = 900 mm/s, layer thickness = 60 microns, hatch spacing = 90 microns, "
                        "67 degree rotation between layers, substrate preheated to $$170C$$"));
  // the same note opens and closes the powder bed fused fatigue sets
  EXPECT_TRUE(has(str(a.at(I718, SN, 9, 0).note), note));
  // emissivity: the as-rolled phase has one orientation; elongation four other conditions
  EXPECT_EQ(nullptr, a.find(I718, EMISSIVITY, 3, 1));
  EXPECT_EQ(nullptr, a.find(I718, EL, 0, 4));
  EXPECT_NE(nullptr, a.find(I718, UTS, 0, 4));
  EXPECT_TRUE(endsWith(str(a.at(I718, EL, 0, 1).note), "0.2% offset, Special Metals Corporation"));
}

// Stress-strain grids: strain rates, test temperatures converted at load, the
// missing strain rate exactly where the label says so, note B without the
// alloy source, and flow stresses that rise with the rate and fall with the
// temperature.
TEST(NiAlloysP22, StressStrainCurves) {
  const Alloys& a = inconel718();
  const double rates[] = {0.001, 0.01, 0.1, 1, 10, 100};
  for (int p = 0; p < 6; ++p)
    for (int o = 0; o < 7; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << p << ", orientation " << o);
      const BlockOfData& d = a.at(I718, HOT, p, o);
      expectExtras(d, rates[p], 1e10, 1.0);
      EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(900 + 50 * o), d.getRefTemperatureK());
      EXPECT_EQ(0.5, d.getTemperature(d.getNumOfEqu()));
      const std::string note = str(d.note), b = str(a.at(I718, HOT, 0, 1).note);
      if (o == 1 || o == 5) {
        EXPECT_EQ(b, note);
      } else {
        EXPECT_TRUE(has(note, b) && note != b);
      }
      if (o > 0) {
        EXPECT_LT(valueAt(d, HOT, 0.1), valueAt(a.at(I718, HOT, p, o - 1), HOT, 0.1));
      }
      if (p > 0) {
        EXPECT_GT(valueAt(d, HOT, 0.1), valueAt(a.at(I718, HOT, p - 1, o), HOT, 0.1));
      }
    }
  int unknown = 0, sets = 0;
  DataTest::forEachDataSet(a.byId(I718), [&](int p, int q, int r, const BlockOfData& d) {
    if (p != TRUE_SS && p != HOT) return;
    ++sets;
    EXPECT_EQ(0, d.getTemperature(0));
    const bool missing = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() > 5e9;
    unknown += missing;
    EXPECT_EQ(missing, endsWith(DataTest::orientationLabel(a.byId(I718), p, q, r).text(), "unknown strain rate"))
        << p << " " << q << " " << r;
    // the impact tests and the powder bed fused build-angle and anisotropy studies name their batch
    const bool batch = (p == HOT && q >= 6) || (p == TRUE_SS && (q == 7 || q == 8));
    EXPECT_EQ(batch, !str(d.getComposition()).empty()) << p << " " << q << " " << r;
  });
  EXPECT_EQ(121, sets);
  EXPECT_EQ(12, unknown);
  const struct {
    int phase, orientation;
  } fahrenheit[] = {{3, 8}, {4, 7}, {5, 7}, {6, 7}};
  for (const auto& f : fahrenheit)
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1200), a.at(I718, TRUE_SS, f.phase, f.orientation).getRefTemperatureK());
  for (int o = 0; o < 4; ++o) EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(650), a.at(I718, TRUE_SS, 9, o).getRefTemperatureK());
}

TEST(NiAlloysP22, RuptureAndFatigue) {
  const Alloys& a = inconel718();
  expectMasterCurve(a.find(I718, RUPTURE, 0, 4), a.orientation(I718, RUPTURE, 0, 4), {22.5, 810, 978, 5}, 20.982, 25.739);
  expectMasterCurve(a.find(I718, RUPTURE, 1, 4), a.orientation(I718, RUPTURE, 1, 4), {24.0, 922, 978, 5}, 22.26, 26.29);
  expectMasterCurve(a.find(I718, RUPTURE, 2, 5), a.orientation(I718, RUPTURE, 2, 5), {27.5, 810, 1034, 14}, 23.444, 31.386);
  EXPECT_EQ(nullptr, a.find(I718, RUPTURE, 1, 0));
  EXPECT_EQ(nullptr, a.find(I718, RUPTURE, 1, 1));
  EXPECT_EQ("1868|22|1|2", str(a.at(I718, RUPTURE, 1, 2).getDatasetUniqueIdentifierStr()));
  // metadata of the fatigue phases: R, strain rate, Kt of one member each
  const struct {
    int property, phase, orientation;
    double r, rate, kt;
  } meta[] = {{SN, 0, 0, -1, 1e10, 1}, {SN, 2, 3, -1, 1e10, 3.5}, {SN, 3, 1, -1, 1e10, 2.7}, {SN, 6, 0, 0.05, 1e10, 1},
              {SN, 9, 0, 0, 1e10, 1},  {SN, 9, 6, 0.1, 1e10, 1},  {EN, 1, 0, -1, 0.004, 1}, {EN, 3, 0, 0, 0.002, 3},
              {EN, 3, 3, -1, 1e10, 1}, {EN, 4, 0, 0, 1e10, 1},    {EN, 5, 0, 0.05, 1e10, 1}};
  for (const auto& m : meta) expectExtras(a.at(I718, m.property, m.phase, m.orientation), m.r, m.rate, m.kt);
  // a run-out joins its curve and keeps its constant to the last breakpoint
  const BlockOfData& runout = a.at(I718, SN, 0, 1);
  EXPECT_NEAR(758.67, valueAt(runout, SN, 999995.5799), 0.01);
  EXPECT_NEAR(758.67, valueAt(runout, SN, 999995.5799 * (1 + 1e-9)), 0.01);
  EXPECT_NEAR(758.67, valueAt(runout, SN, 1e8), 0.01);
  EXPECT_NEAR(0.0774, valueAt(a.at(I718, EN, 0, 0), EN, 100), 1e-4);
  // the note of the liquid-helium curve joins "longitudinal " and its fatigue type without a comma
  EXPECT_TRUE(endsWith(str(a.at(I718, EN, 0, 0).note), "longitudinal total strain range"));
  EXPECT_TRUE(endsWith(str(a.at(I718, EN, 0, 1).note), "longitudinal, total strain range"));
  // the elastic strain ranges say how they were found and carry their own version
  for (int o : {1, 4, 7}) {
    const BlockOfData& d = a.at(I718, EN, 5, o);
    EXPECT_TRUE(endsWith(str(d.note), ", calculated from the total and plastic strains")) << o;
    EXPECT_EQ("958", str(d.getAddEditHistoryVersionStr()));
  }
  EXPECT_TRUE(has(str(a.at(I718, SN, 3, 0).note), "grain size of ASTM 10 and finer, UTS = SS("));
  EXPECT_TRUE(has(str(a.at(I718, SN, 3, 1).note), "grain size of ASTM 10 and finer, at room temperature: UTS = SS("));
}
