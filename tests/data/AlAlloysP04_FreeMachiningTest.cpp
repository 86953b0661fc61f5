// Free-machining aluminium alloy 2011 and the separator in front of it: the
// records, the sets per property and slot, the test temperatures converted at
// load, the master curves, the isochronous labels and notes, and the relations
// between the creep-strength and isochronous curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/AlAlloysP04_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloy2011;
using AlAlloysTest::str;
using AlAlloysTest::valueAt;

namespace {

const Material& alloy() { return records().byId(UID); }

// The strain of each creep-strength phase in percent, and the time of each
// isochronous orientation in hours.
const double STRAIN_PERCENT[] = {0.1, 0.2, 0.5, 1.0};
const double HOURS[] = {0.1, 1, 10, 100, 1000};

}  // namespace

TEST(AlAlloysP04, AppendsTheSeparatorAnd2011) {
  const AlAlloysTest::Grades& g = records();
  EXPECT_EQ(g.start() + 2, g.end());
  const Material& sep = g.record(0);
  EXPECT_EQ(Material::BREAK_STRING, sep.getFullName());
  EXPECT_EQ("Al", str(sep.getElementFamily()));
  EXPECT_EQ(-1, sep.getUniqueID());
  EXPECT_EQ(0, DataTest::countDataSets(sep));
  const AlAlloysTest::RecordRow row = {
      UID,
      "2011",
      {{0, "A92011"}, {2, "AlCu6BiPb / AlCu4PbMg"}, {1, "3.1056 / 3.1655"}, {6, "J454"}, {4, "B210 / B211"},
       {8, "A-U5PbBi"}, {3, "A2011"}},
      "QQ A-225/3",
      "bal. Al, (5-6) Cu, (0.2-0.6) Bi, (0.2-0.6) Pb, 0.7 Fe max, 0.4 Si max, 0.3 Zn max (wt %)",
      813.15,
      918.15,
      73};
  AlAlloysTest::expectRecord(g.record(1), row);
  EXPECT_EQ(-1, g.materials()[(FXint)g.end()].getUniqueID());
}

// Thirteen properties and no other (no conductivity, resistivity, specific
// heat or fatigue); every set of the first version.
TEST(AlAlloysP04, SetsPerProperty) {
  using namespace AlAlloysTest;
  const AlAlloysTest::PropertySets rows[] = {{DLL, 1}, {E, 1},  {UTS, 6}, {MTE, 1}, {G, 1},  {YS, 6}, {CTE, 1},
              {NU, 1},  {SR, 6}, {RHO, 1}, {B, 1},   {CS, 22}, {IC, 25}};
  const int total = AlAlloysTest::expectSetsPerProperty(alloy(), rows);
  EXPECT_EQ(DataTest::countDataSets(alloy()), total);
  DataTest::forEachDataSet(alloy(), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
}

// Strengths are addressed by hold time (phase) and temper (orientation).
TEST(AlAlloysP04, StrengthsByHoldAndTemper) {
  const char* holds[] = {"0.5 h hold", "1000 h hold"};
  const char* tempers[] = {"T8 temper", "T3 temper", "T451 temper"};
  for (int p : {UTS, YS})
    for (int q = 0; q < 2; ++q)
      for (int o = 0; o < 3; ++o) {
        SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
        EXPECT_EQ(holds[q], str(DataTest::phaseLabel(alloy(), p, q)));
        EXPECT_EQ(tempers[o], str(DataTest::orientationLabel(alloy(), p, q, o)));
        const BlockOfData& d = set(p, q, o);
        EXPECT_EQ("27|" + std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(o),
                  str(d.getDatasetUniqueIdentifierStr()));
        EXPECT_EQ(293, d.getTemperature(0));
        EXPECT_EQ(643.16, d.getTemperature(d.getNumOfEqu()));
        EXPECT_EQ(0.0, d.getRefTemperatureK());
        const std::string note = str(d.note);
        EXPECT_EQ(0u, note.find(std::string(tempers[o]) + ", rolled and drawn screw machine stock"));
        EXPECT_NE(std::string::npos, note.find(q == 0 ? "hold of 0.5 h" : "hold of 1,000 h"));
        EXPECT_EQ(p == YS, note.find("0.2% offset") != std::string::npos);
      }
  // after 1,000 h at 300 C every temper has lost most of its strength, after
  // 0.5 h much less
  for (int o = 0; o < 3; ++o) {
    EXPECT_LT(valueAt(set(UTS, 1, o), UTS, 573.15), 0.25 * valueAt(set(UTS, 1, o), UTS, 293));
    EXPECT_GT(valueAt(set(UTS, 0, o), UTS, 573.15), valueAt(set(UTS, 1, o), UTS, 573.15));
  }
}

// The test temperatures in F and C are kelvin at load, e.g. 297.03889 K for
// 75 F, not 297 or 297.15; the master curves carry 0.
TEST(AlAlloysP04, TestTemperaturesAreConvertedAtLoad) {
  EXPECT_NEAR(297.03889, testTemperature(0), 5e-6);
  EXPECT_NEAR(422.03889, testTemperature(2), 5e-6);
  const char* labels[] = {"tested at $$75F$$", "tested at $$100C$$", "tested at $$300F$$", "tested at $$350F$$",
                          "tested at $$400F$$"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(labels[i]);
    EXPECT_DOUBLE_EQ(testTemperature(i), set(SR, 0, i).getRefTemperatureK());
    EXPECT_EQ(labels[i], str(DataTest::orientationLabel(alloy(), SR, 0, i)));
    for (int q = 0; q < 4; ++q) {
      EXPECT_DOUBLE_EQ(testTemperature(i), set(CS, q, i).getRefTemperatureK());
      EXPECT_EQ(labels[i], str(DataTest::orientationLabel(alloy(), CS, q, i)));
    }
    EXPECT_EQ(std::string(labels[i]) + ", total strain, T3 temper", str(DataTest::phaseLabel(alloy(), IC, i)));
    for (int o = 0; o < 5; ++o) EXPECT_DOUBLE_EQ(testTemperature(i), set(IC, i, o).getRefTemperatureK());
  }
  EXPECT_EQ(0.0, set(SR, 0, 5).getRefTemperatureK());
  EXPECT_EQ(0.0, set(CS, 2, 5).getRefTemperatureK());
  EXPECT_EQ(0.0, set(CS, 3, 5).getRefTemperatureK());
}

// One rupture master curve and creep-strength master curves only at 0.5 and
// 1 %; the strain of each creep phase is its extra number.
TEST(AlAlloysP04, MasterCurvesAndCreepPhases) {
  const struct {
    int property, phase;
    ElementTest::Lmp lmp;
    double first, last;
  } masters[] = {{SR, 0, {15, 297, 478, 15}, 4.15, 8.6},
                 {CS, 2, {14.5, 297, 478, 17}, 4.01, 8.36},
                 {CS, 3, {15, 297, 478, 15}, 4.15, 8.6}};
  for (const auto& m : masters) {
    SCOPED_TRACE(testing::Message() << m.property << "|" << m.phase);
    EXPECT_EQ("Master curve (LMP)", str(DataTest::orientationLabel(alloy(), m.property, m.phase, 5)));
    FeAlloysTest::expectMasterCurve(DataTest::dataSet(alloy(), m.property, m.phase, 5),
                                    DataTest::orientation(alloy(), m.property, m.phase, 5), m.lmp, m.first, m.last);
    // the ends are the Larson-Miller parameters of 297 K at 0.1 h and 478 K at 1000 h
    EXPECT_NEAR(297 * (m.lmp.c - 1) / 1000, m.first, 0.01);
    EXPECT_NEAR(478 * (m.lmp.c + 3) / 1000, m.last, 0.01);
  }
  EXPECT_EQ(nullptr, DataTest::dataSet(alloy(), CS, 0, 5));
  EXPECT_EQ(nullptr, DataTest::dataSet(alloy(), CS, 1, 5));
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    const std::string percent = q == 3 ? "1" : (q == 0 ? "0.1" : (q == 1 ? "0.2" : "0.5"));
    EXPECT_EQ(percent + "% total strain, T3 temper", str(DataTest::phaseLabel(alloy(), CS, q)));
    for (int o = 0; o < (q < 2 ? 5 : 6); ++o) {
      const BlockOfData& d = set(CS, q, o);
      EXPECT_DOUBLE_EQ(STRAIN_PERCENT[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(o == 5 ? 6 : 7, d.getEquationType());
    }
  }
  // the 0.1 % curves at 350 F and 400 F end at 100 h
  EXPECT_EQ(100, set(CS, 0, 3).getTemperature(2));
  EXPECT_EQ(1, set(CS, 0, 4).getNumOfEqu());
  EXPECT_EQ(100, set(CS, 0, 4).getTemperature(1));
}

// Creep strength rises with the strain at every test temperature and time
// the curves share.
TEST(AlAlloysP04, CreepStrengthRisesWithStrain) {
  for (int o = 0; o < 5; ++o)
    for (double t : HOURS) {
      double last = 0;
      for (int q = 0; q < 4; ++q) {
        const BlockOfData& d = set(CS, q, o);
        if (t > d.getTemperature(d.getNumOfEqu())) continue;
        const double v = valueAt(d, CS, t);
        EXPECT_GT(v, last) << "orientation " << o << ", " << t << " h, phase " << q;
        last = v;
      }
    }
}

// The isochronous curves: labelled by time ("1,000 h" for 1000 h), the time
// as extra number, 0 MPa at 0 strain, and at the strains of their breakpoints
// the stress of the creep-strength curves of that temperature and time.
TEST(AlAlloysP04, IsochronousCurvesFollowTheCreepStrength) {
  const char* labels[] = {"0.1 h", "1 h", "10 h", "100 h", "1,000 h"};
  const char* times[] = {"data for 0.1 h", "data for 1 h", "data for 10 h", "data for 100 h", "data for 1,000 h"};
  for (int q = 0; q < 5; ++q)
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = set(IC, q, o);
      EXPECT_EQ(labels[o], str(DataTest::orientationLabel(alloy(), IC, q, o)));
      EXPECT_EQ(HOURS[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0u, str(d.note).find("T3 temper, rolled and drawn screw machine stock, "));
      EXPECT_NE(std::string::npos, str(d.note).find(times[o]));
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ(0.01, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ(0.0, valueAt(d, IC, 0.0));
      // the first segment has no constant term: its text ends in the x term
      EXPECT_EQ('x', str(d.getEquation(0)).back()) << str(d.getEquation(0));
      for (int q2 = 0; q2 < 4; ++q2) {
        const double strain = STRAIN_PERCENT[q2] / 100;
        bool atBreak = false;
        for (int k = 1; k <= d.getNumOfEqu(); ++k) atBreak = atBreak || d.getTemperature(k) == strain;
        const BlockOfData& c = set(CS, q2, q);
        if (!atBreak || HOURS[o] > c.getTemperature(c.getNumOfEqu())) continue;
        // the source's own 75 F and 300 F curves lie within 7 % of the master curves
        EXPECT_NEAR(1.0, valueAt(d, IC, strain) / valueAt(c, CS, HOURS[o]), 0.07) << strain;
      }
    }
  // the note of a curve without a point at 0.1 % names its first strain
  EXPECT_NE(std::string::npos, str(set(IC, 1, 3).note).find("EE(2^-3)EE"));
  EXPECT_NE(std::string::npos, str(set(IC, 2, 3).note).find("EE(1^-3)EE"));
}
