// Aluminium-copper alloy 2021, T81 plate: the record, the sets per property
// and slot, the strengths by hold time, the rupture and creep master curves
// and the curves worked out from them, and the isochronous curves with their
// times, labels, notes and the creep strengths they take.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/AlAlloysP09_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloy2021;
using AlAlloysTest::str;
using AlAlloysTest::valueAt;

namespace {

int references(const BlockOfData& d) {
  const std::string ref = str(d.getReference());
  int n = 1;
  for (size_t i = ref.find("|||"); i != std::string::npos; i = ref.find("|||", i + 3)) ++n;
  return n;
}

// 100 C, then 250 F to 700 F in steps of 50 F.
double icTemperature(int phase) {
  return phase == 0 ? TempConversion::convertCtoK(100) : TempConversion::convertFtoK(200 + 50 * phase);
}

// 100 C, 300 F, 350 F, 400 F, 450 F, 500 F, 600 F, 700 F.
double testTemperature(int o) {
  const double f[] = {0, 300, 350, 400, 450, 500, 600, 700};
  return o == 0 ? TempConversion::convertCtoK(100) : TempConversion::convertFtoK(f[o]);
}

}  // namespace

TEST(AlAlloysP09, AppendsTheAlloyAlone) {
  const AlAlloysTest::Grades& g = records();
  EXPECT_EQ(g.start() + 1, g.end());
  const Material& m = g.record(0);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("2021", str(m.getFullName()));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  AlAlloysTest::expectDesignations(m, {{0, "A92021"}});
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (5.8-6.8) Cu"));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(0.0, m.getTsol());
}

TEST(AlAlloysP09, SetsPerPropertyAndSlot) {
  using namespace AlAlloysTest;
  const AlAlloysTest::PropertySets rows[] = {{RHO, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1}, {UTS, 6}, {YS, 6}, {SR, 9}, {CS, 36}, {IC, 98}};
  const int total = AlAlloysTest::expectSetsPerProperty(alloy(), rows);
  EXPECT_EQ(160, total);
  EXPECT_EQ(total, DataTest::countDataSets(alloy()));
  const BlockOfData& rho = set(RHO, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_DOUBLE_EQ(2.82, valueAt(rho, RHO, 293.15));
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
  EXPECT_EQ("32|24|0|-1", str(rho.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("32|30|3|8", str(set(CS, 3, 8).getDatasetUniqueIdentifierStr()));
  // six references to the modulus, seven to the other elastic constants
  EXPECT_EQ(6, references(set(E, 0)));
  for (int p : {G, NU, B}) {
    EXPECT_EQ(7, references(set(p, 0))) << p;
    EXPECT_EQ(0, set(p, 0).getTemperature(0));
    EXPECT_EQ(773.16, set(p, 0).getTemperature(1));
  }
}

// Strengths by hold time: tensile curves constant from 4 K to 20 K, yield
// curves from 4 K in four segments, all to 813.16 K; longer holds weaken the
// plate above 450 K.
TEST(AlAlloysP09, StrengthsByHoldTime) {
  const char* holds[] = {"0.1 h hold", "0.5 h hold", "10 h hold", "100 h hold", "1000 h hold", "10,000 h hold"};
  const char* inNote[] = {"hold of 0.1 h,", "hold of 0.5 h,", "hold of 10 h,", "hold of 100 h,", "hold of 1,000 h,", "hold of 10,000 h,"};
  for (int p : {UTS, YS})
    for (int q = 0; q < 6; ++q) {
      SCOPED_TRACE(testing::Message() << p << "|" << q);
      EXPECT_EQ(holds[q], str(DataTest::phaseLabel(alloy(), p, q)));
      EXPECT_EQ("T81 temper, plate", str(DataTest::orientationLabel(alloy(), p, q, 0)));
      const BlockOfData& d = set(p, q, 0);
      EXPECT_EQ(p == UTS ? 5 : 4, d.getNumOfEqu());
      EXPECT_EQ(4, d.getTemperature(0));
      EXPECT_EQ(813.16, d.getTemperature(d.getNumOfEqu()));
      if (p == UTS) {
        EXPECT_EQ(20, d.getTemperature(1));
        EXPECT_EQ(std::string::npos, str(d.getEquation(0)).find('x'));
      }
      EXPECT_NE(std::string::npos, str(d.note).find(inNote[q]));
      EXPECT_EQ(p == YS, AlAlloysTest::endsWith(str(d.note), ", 0.2% offset"));
    }
  for (double T : {478.0, 588.0})
    for (int q = 1; q < 5; ++q) {
      EXPECT_GT(valueAt(set(UTS, q, 0), UTS, T), valueAt(set(UTS, q + 1, 0), UTS, T)) << q << " at " << T;
      EXPECT_GT(valueAt(set(YS, q, 0), YS, T), valueAt(set(YS, q + 1, 0), YS, T)) << q << " at " << T;
    }
}

// Rupture and creep strength: eight test temperatures and a master curve at
// orientation 8; the creep master curves' note lacks ", plate"; the curves
// worked out from a master curve follow it; the time ranges of the cold and
// hot curves.
TEST(AlAlloysP09, RuptureAndCreepMasterCurves) {
  FeAlloysTest::expectMasterCurve(DataTest::dataSet(alloy(), SR, 0, 8), DataTest::orientation(alloy(), SR, 0, 8),
                                  {18, 373, 645, 5}, 7.17, 12.36);
  const struct {
    ElementTest::Lmp lmp;
    double first, last;
  } masters[] = {{{18.5, 373, 645, 10}, 7.38, 12.66}, {{19, 373, 645, 10}, 7.59, 12.96},
                 {{17, 373, 645, 10}, 6.75, 11.78}, {{16.5, 373, 645, 10}, 6.54, 11.49}};
  const double percent[] = {0.1, 0.2, 0.5, 1};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    FeAlloysTest::expectMasterCurve(DataTest::dataSet(alloy(), CS, q, 8), DataTest::orientation(alloy(), CS, q, 8),
                                    masters[q].lmp, masters[q].first, masters[q].last);
    EXPECT_EQ("total (plastic + elastic) strain, T81 temper", str(set(CS, q, 8).note));
    EXPECT_TRUE(AlAlloysTest::endsWith(str(DataTest::phaseLabel(alloy(), CS, q)), "% total strain, T81 temper, plate"));
    for (int o = 0; o < 9; ++o) {
      const BlockOfData& d = set(CS, q, o);
      EXPECT_EQ(percent[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      if (o == 8) continue;
      EXPECT_DOUBLE_EQ(testTemperature(o), d.getRefTemperatureK());
      EXPECT_EQ("total (plastic + elastic) strain, T81 temper, plate", str(d.note));
      EXPECT_EQ(str(DataTest::orientationLabel(alloy(), SR, 0, o)), str(DataTest::orientationLabel(alloy(), CS, q, o)));
      if (o == 0 || (o == 7 && q > 0)) continue;  // the source's own
      for (double t : {d.getTemperature(0), d.getTemperature(1)})
        EXPECT_NEAR(1.0, valueAt(d, CS, t) / masterCreepStrength(q, d.getRefTemperatureK(), t), 0.003) << o << " at " << t;
    }
  }
  EXPECT_EQ(100, set(CS, 0, 0).getTemperature(0));
  EXPECT_EQ(1000, set(CS, 2, 0).getTemperature(0));
  EXPECT_EQ(10, set(CS, 1, 7).getTemperature(1));
  EXPECT_EQ(1, set(CS, 3, 7).getTemperature(1));
  EXPECT_EQ(10, set(SR, 0, 7).getTemperature(1));
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(300), set(SR, 0, 1).getRefTemperatureK());
}

// Isochronous curves: 11 temperatures, one orientation per creep time in one
// unbroken range; labels and notes name the time alike; the curves take the
// creep strength of the four master curves at their breakpoints; the values
// the source states of three of them.
TEST(AlAlloysP09, IsochronousCurves) {
  const double hours[] = {0.1, 1, 10, 30, 100, 300, 1e3, 3e3, 1e4, 3e4, 1e5, 3e5, 1e6};
  const char* labels[] = {"0.1 h", "1 h", "10 h", "30 h", "100 h", "300 h", "1,000 h", "3,000 h", "10,000 h",
                          "30,000 h", "100,000 h", "300,000 h", "1,000,000 h"};
  const int first[] = {7, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, last[] = {8, 11, 11, 12, 12, 12, 10, 8, 6, 4, 2};
  const double strains[] = {0.001, 0.002, 0.005, 0.01};
  int n = 0;
  for (int q = 0; q < 11; ++q)
    for (int o = 0; o < 13; ++o) {
      const BlockOfData* d = DataTest::dataSet(alloy(), IC, q, o);
      EXPECT_EQ(o >= first[q] && o <= last[q], d != nullptr) << q << "|" << o;
      if (!d) continue;
      ++n;
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      EXPECT_DOUBLE_EQ(icTemperature(q), d->getRefTemperatureK());
      EXPECT_EQ(hours[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(labels[o], str(DataTest::orientationLabel(alloy(), IC, q, o)));
      EXPECT_TRUE(AlAlloysTest::endsWith(str(DataTest::phaseLabel(alloy(), IC, q)), ", T81 temper, plate"));
      const std::string note = str(d->note);
      EXPECT_EQ(0u, note.find(q == 0 ? "T81 temper, plate, calculated from" : "T81 temper, calculated from"));
      EXPECT_TRUE(AlAlloysTest::endsWith(note, std::string("data for ") + labels[o] + ", total (plastic + elastic) strain"));
      EXPECT_NE(std::string::npos, note.find("EE(1^-3)EE"));
      const bool short83 = q == 7 && o == 8;
      EXPECT_EQ(short83 ? 3 : 5, d->getNumOfEqu());
      EXPECT_EQ(short83 ? 0.005 : 0.01, d->getTemperature(d->getNumOfEqu()));
      EXPECT_EQ(0.0, valueAt(*d, IC, 0.0));
      for (int k = 0; k < (short83 ? 3 : 4); ++k)
        EXPECT_NEAR(1.0, valueAt(*d, IC, strains[k]) / masterCreepStrength(k, d->getRefTemperatureK(), hours[o]), 1e-6)
            << strains[k];
    }
  EXPECT_EQ(98, n);
  const struct {
    int phase, orientation;
    double values[5];
  } stated[] = {{0, 7, {272.112, 299.471, 299.517, 299.646, 301.780}},
                {7, 8, {30.169, 34.134, 36.652, 0, 0}},
                {10, 2, {31.250, 34.462, 38.815, 41.057, 43.397}}};
  for (const auto& s : stated) {
    const BlockOfData& d = set(IC, s.phase, s.orientation);
    for (int k = 1; k <= d.getNumOfEqu(); ++k)
      EXPECT_NEAR(s.values[k - 1], valueAt(d, IC, d.getTemperature(k)), 5e-4) << s.phase << "|" << s.orientation << " " << k;
  }
}
