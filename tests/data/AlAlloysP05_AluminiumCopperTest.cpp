// Aluminium-copper alloy 2014: the record, the sets per property and slot,
// the solid and liquid physical data, the resistivity stored twice, the
// strengths by temper, the true stress-strain and fatigue metadata, the
// stress-rupture and creep-strength master curves and the curves worked out
// from them, and the isochronous curves with their labels, notes and times.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/AlAlloysP05_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloy2014;
using AlAlloysTest::str;
using AlAlloysTest::valueAt;

TEST(AlAlloysP05, AppendsTheAlloyAlone) {
  const AlAlloysTest::Grades& g = records();
  EXPECT_EQ(g.start() + 1, g.end());
  const Material& m = g.record(0);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("2014", str(m.getFullName()));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  AlAlloysTest::expectDesignations(m, {{0, "A92014"}, {8, "A-U4SG"}, {2, "AlCu4SiMg / AlCuSiMn"}, {3, "A2014"}});
  EXPECT_EQ("AlCu4SiMn", str(m.getOtherNames()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (3.9-5) Cu"));
  EXPECT_TRUE(AlAlloysTest::endsWith(str(m.getComposition()), "(wt %)"));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(778.15, m.getTsol());
  EXPECT_EQ(913.15, m.getTliq());
  EXPECT_EQ(-1, g.materials()[(FXint)g.end()].getUniqueID());
}

// 23 properties, 214 sets, every one of the first version.
TEST(AlAlloysP05, SetsPerProperty) {
  using namespace AlAlloysTest;
  const AlAlloysTest::PropertySets rows[] = {{DLL, 2}, {K, 1},  {RES, 1}, {E, 1},   {SSC, 16}, {UTS, 6}, {FSN, 37}, {MTE, 2},
              {CP, 1},  {SIG, 1}, {G, 1},  {YS, 6},  {FEN, 3},  {CTE, 2}, {NU, 1},   {CYS, 1},
              {SR, 26}, {RHO, 2}, {DIF, 1}, {B, 1},  {EL, 1},   {CS, 24}, {IC, 77}};
  const int total = AlAlloysTest::expectSetsPerProperty(alloy(), rows);
  EXPECT_EQ(214, total);
  EXPECT_EQ(total, DataTest::countDataSets(alloy()));
  DataTest::forEachDataSet(alloy(), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
    EXPECT_EQ("28|" + std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(o),
              str(d.getDatasetUniqueIdentifierStr()));
  });
  // no phase holds both a phase-level set and orientations
  DataTest::forEachDataSet(alloy(), [&](int p, int q, int o, const BlockOfData&) {
    if (o < 0) {
      EXPECT_EQ(0, AlAlloysTest::orientations(alloy(), p, q)) << p << "|" << q;
    }
  });
}

// Expansion and density of the solid and of the Al-4 Cu melt: the liquid sets
// carry the melt's composition and span 922 K to 1300 K; dL/L and the mean
// coefficient are referred to 293 K (solid) and 922 K (liquid).
TEST(AlAlloysP05, SolidAndLiquidExpansionAndDensity) {
  using namespace AlAlloysTest;
  const struct {
    int property;
    double solidRefT, liquidRefT;
  } rows[] = {{RHO, 0, 0}, {DLL, 293, 922}, {MTE, 293, 922}, {CTE, 0, 0}};
  const std::string melt = str(set(RHO, 1).getComposition());
  EXPECT_EQ(0u, melt.find("bal. Al"));
  for (const auto& r : rows) {
    SCOPED_TRACE(r.property);
    EXPECT_EQ("solid", str(DataTest::phaseLabel(alloy(), r.property, 0)));
    EXPECT_EQ("liquid", str(DataTest::phaseLabel(alloy(), r.property, 1)));
    EXPECT_EQ(r.solidRefT, set(r.property, 0).getRefTemperatureK());
    EXPECT_EQ(r.liquidRefT, set(r.property, 1).getRefTemperatureK());
    EXPECT_EQ(55, set(r.property, 0).getTemperature(0));
    EXPECT_EQ(588.71, set(r.property, 0).getTemperature(set(r.property, 0).getNumOfEqu()));
    EXPECT_EQ(922, set(r.property, 1).getTemperature(0));
    EXPECT_EQ(1300, set(r.property, 1).getTemperature(1));
    EXPECT_EQ(melt, str(set(r.property, 1).getComposition()));
    EXPECT_EQ("", str(set(r.property, 0).getComposition()));
  }
  // the melt is lighter than the solid at the solidus and expands
  EXPECT_LT(valueAt(set(RHO, 1), RHO, 922), valueAt(set(RHO, 0), RHO, 588.71));
  EXPECT_NEAR(0.0, valueAt(set(DLL, 1), DLL, 922), 1e-4);
}

// Where the sets start, the resistivity pair and the four elastic sets of
// one reference.
TEST(AlAlloysP05, PhysicalSetsStartsTwinAndReferences) {
  using namespace AlAlloysTest;
  for (int p : {E, G, NU, B}) {
    EXPECT_EQ(0, set(p, 0).getTemperature(0)) << p;
    EXPECT_EQ(773.16, set(p, 0).getTemperature(set(p, 0).getNumOfEqu())) << p;
    EXPECT_EQ(str(set(E, 0).getReference()), str(set(p, 0).getReference())) << p;
  }
  EXPECT_EQ(str(set(E, 0).note), str(set(NU, 0).note));
  EXPECT_EQ(20, set(K, 0, 0).getTemperature(0));
  EXPECT_EQ(4, set(RES, 0, 0).getTemperature(0));
  EXPECT_EQ("T651 temper", str(DataTest::orientationLabel(alloy(), RES, 0, 0)));
  EXPECT_EQ("T651 temper", str(DataTest::orientationLabel(alloy(), SIG, 0, 0)));
  AlAlloysTest::expectTwin(set(RES, 0, 0), set(SIG, 0, 0), str(set(RES, 0, 0).note));
  EXPECT_TRUE(AlAlloysTest::endsWith(str(set(SIG, 0, 0).note), ", calculated as the reciprocal of the resistivity"));
}

// The strengths after 10,000 h by temper: orientation 0 is the forgings,
// whose curves start at 4 K with a constant tensile segment; the elongation
// phase is labelled without the "h".
TEST(AlAlloysP05, StrengthsByTemperAfterTheHold) {
  for (int p : {UTS, YS}) {
    EXPECT_EQ("10,000 h hold", str(DataTest::phaseLabel(alloy(), p, 0)));
    EXPECT_EQ(6, AlAlloysTest::orientations(alloy(), p, 0));
    EXPECT_NE(std::string::npos, str(DataTest::orientationLabel(alloy(), p, 0, 0)).find("forgings"));
    EXPECT_EQ(4, set(p, 0, 0).getTemperature(0));
    for (int o = 0; o < 6; ++o) {
      const std::string note = str(set(p, 0, o).note);
      EXPECT_NE(std::string::npos, note.find("value after hold of 10,000 h")) << p << "|" << o;
      EXPECT_EQ(p == YS, AlAlloysTest::endsWith(note, ", 0.2% offset")) << p << "|" << o;
      EXPECT_EQ(0.0, set(p, 0, o).getRefTemperatureK());
    }
  }
  EXPECT_EQ(std::string::npos, str(set(UTS, 0, 0).getEquation(0)).find('x'));
  EXPECT_EQ(valueAt(set(UTS, 0, 0), UTS, 4), valueAt(set(UTS, 0, 0), UTS, 20));
  EXPECT_EQ("10,000 hold", str(DataTest::phaseLabel(alloy(), EL, 0)));
  EXPECT_EQ("clad sheet", str(DataTest::phaseLabel(alloy(), CYS, 0)));
  // every temper has lost most of its strength after 10,000 h at 315 C
  for (int o = 0; o < 6; ++o) EXPECT_LT(valueAt(set(UTS, 0, o), UTS, 588), 0.26 * valueAt(set(UTS, 0, o), UTS, 297)) << o;
}

// True stress-strain curves start at strain 0; only the seven sheet curves
// carry a strain rate (1/s); the three-value room-temperature text prints a
// whole elongation without decimals.
TEST(AlAlloysP05, TrueStressStrainCurves) {
  const int perPhase[] = {2, 7, 4, 1, 2};
  int n = 0;
  for (int q = 0; q < 5; ++q) {
    EXPECT_EQ(perPhase[q], AlAlloysTest::orientations(alloy(), SSC, q)) << q;
    for (int o = 0; o < perPhase[q]; ++o, ++n) {
      const BlockOfData& d = set(SSC, q, o);
      EXPECT_EQ(0, d.getTemperature(0)) << q << "|" << o;
      EXPECT_EQ(q == 1 ? 1.0 : 1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << "|" << o;
    }
  }
  EXPECT_EQ(16, n);
  EXPECT_EQ("tested at $$80F$$, 1/s", str(DataTest::orientationLabel(alloy(), SSC, 1, 0)));
  EXPECT_NE(std::string::npos, str(set(SSC, 1, 0).note).find("held for 1800 s"));
  EXPECT_NE(std::string::npos, str(set(SSC, 2, 3).note).find("YS = SS(436.00 MPa)SS, 9% elongation, "));
  EXPECT_NE(std::string::npos, str(set(SSC, 3, 0).note).find("16.8% elongation"));
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(80), set(SSC, 1, 0).getRefTemperatureK());
}

// S-N curves: the R ratio, the e-N rate (never given) and Kt of every set;
// R = 0 is a given value; labels and notes end in the stress measure.
TEST(AlAlloysP05, FatigueMetadata) {
  const struct {
    int phase;
    std::vector<double> r;
    double kt;
  } rows[] = {{0, {-1, -1}, 1},
              {1, {-1, -0.5, -0.4, 0, 0.06, -1, -1, -1, -1, -1}, 1},
              {2, {-1, 0.01, -1, -1, -1, 0.01}, 1},
              {3, {-1, -1, -1}, 1},
              {4, {-1, -0.4, -0.06, 0.46}, 1.6},
              {5, {-1, -0.4, 0.06, 0.46, 0.74}, 2.4},
              {6, {-1, -0.4, 0.06, 0.46, 0.74}, 3.4},
              {7, {-1}, 3.5},
              {8, {-1}, 8.0}};
  int n = 0;
  for (const auto& row : rows) {
    EXPECT_EQ(int(row.r.size()), AlAlloysTest::orientations(alloy(), AlAlloysTest::FSN, row.phase)) << row.phase;
    for (int o = 0; o < int(row.r.size()); ++o, ++n) {
      SCOPED_TRACE(testing::Message() << row.phase << "|" << o);
      const BlockOfData& d = set(AlAlloysTest::FSN, row.phase, o);
      const double kt = row.phase == 2 && (o == 2 || o == 3) ? (o == 2 ? 3.5 : 8.0) : row.kt;
      AlAlloysTest::expectExtras(d, row.r[o], 1e10, kt);
      EXPECT_EQ(7, d.getEquationType());
      EXPECT_TRUE(AlAlloysTest::endsWith(str(DataTest::orientationLabel(alloy(), AlAlloysTest::FSN, row.phase, o)), ", maximum stress"));
      EXPECT_TRUE(AlAlloysTest::endsWith(str(d.note), ", maximum stress"));
    }
  }
  EXPECT_EQ(37, n);
  EXPECT_EQ(3, set(AlAlloysTest::FSN, 2, 0).getNumOfEqu());
  EXPECT_EQ(3, set(AlAlloysTest::FSN, 2, 1).getNumOfEqu());
  EXPECT_NE(std::string::npos,
            str(set(AlAlloysTest::FSN, 4, 0).note).find("at room temperature: UTS = SS(496.00 MPa)SS, YS = SS(441.00 MPa)SS, maximum stress"));
  // the e-N curves at 4 K, 78 K and 20 C, R = -1
  const double T[] = {4, 78, TempConversion::convertCtoK(20)};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(T[o], set(FEN, 0, o).getRefTemperatureK()) << o;
    AlAlloysTest::expectExtras(set(FEN, 0, o), -1, 1e10, 1);
    EXPECT_TRUE(AlAlloysTest::endsWith(str(DataTest::orientationLabel(alloy(), FEN, 0, o)), "axial, total strain range"));
    EXPECT_TRUE(AlAlloysTest::endsWith(str(set(FEN, 0, o).note), "longitudinal total strain range"));
  }
}

// Stress rupture: nine, nine, seven and one curves; the master curves last;
// the 500 F and 600 F curves are one text for rod, forgings and extrusions,
// and the plate's is the forgings' 300 F curve; 75 F is converted at load.
TEST(AlAlloysP05, StressRuptureCurvesAndMasterCurves) {
  const int perPhase[] = {9, 9, 7, 1};
  for (int q = 0; q < 4; ++q) EXPECT_EQ(perPhase[q], AlAlloysTest::orientations(alloy(), SR, q)) << q;
  const struct {
    int phase, orientation;
    ElementTest::Lmp lmp;
    double first, last;
  } masters[] = {{0, 8, {24, 297, 589, 20}, 6.83, 15.91}, {1, 8, {24.5, 297, 589, 15}, 6.979, 16.198},
                 {2, 6, {27, 422, 589, 15}, 10.96, 17.66}};
  for (const auto& m : masters) {
    SCOPED_TRACE(m.phase);
    const BlockOfData* d = DataTest::dataSet(alloy(), SR, m.phase, m.orientation);
    ElementTest::expectLmp(d, DataTest::orientation(alloy(), SR, m.phase, m.orientation), m.lmp);
    EXPECT_EQ(m.first, d->getTemperature(0));
    EXPECT_EQ(m.last, d->getTemperature(d->getNumOfEqu()));
    // the ends are the parameters of the lowest temperature at 0.1 h and the highest at 1000 h
    EXPECT_NEAR(lmp(m.lmp.c, m.lmp.minT, 0.1), m.first, 0.02);
    EXPECT_NEAR(lmp(m.lmp.c, m.lmp.maxT, 1000), m.last, 0.02);
    for (int o = 0; o < m.orientation; ++o) {
      const BlockOfData& c = set(SR, m.phase, o);
      EXPECT_EQ(3, c.getEquationType());
      EXPECT_EQ(0.1, c.getTemperature(0));
      EXPECT_EQ(1000, c.getTemperature(1));
    }
  }
  EXPECT_EQ(2, set(SR, 1, 8).getNumOfEqu());
  for (const auto& same : {std::pair<int, int>{0, 6}, {1, 6}, {2, 4}}) {
    EXPECT_TRUE(AlAlloysTest::sameCurve(set(SR, 0, 6), set(SR, same.first, same.second))) << same.first;
    EXPECT_EQ("tested at $$500F$$", str(DataTest::orientationLabel(alloy(), SR, same.first, same.second)));
  }
  for (const auto& same : {std::pair<int, int>{1, 7}, {2, 5}})
    EXPECT_TRUE(AlAlloysTest::sameCurve(set(SR, 0, 7), set(SR, same.first, same.second))) << same.first;
  EXPECT_TRUE(AlAlloysTest::sameCurve(set(SR, 1, 2), set(SR, 3, 0)));
  EXPECT_NE(str(set(SR, 1, 2).note), str(set(SR, 3, 0).note));
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(75), set(SR, 0, 0).getRefTemperatureK());
  EXPECT_NEAR(297.03889, set(SR, 0, 0).getRefTemperatureK(), 5e-6);
  EXPECT_EQ("tested at $$75F$$", str(DataTest::orientationLabel(alloy(), SR, 0, 0)));
}

// The rupture curves worked out from a master curve follow it over their
// whole range; the shared 500 F and 600 F curves (the rod's) lie within 13%
// of the forgings' and extrusions' own master curves, inside their spread.
TEST(AlAlloysP05, RuptureCurvesFollowTheirMasterCurve) {
  const double C[] = {24, 24.5, 27};
  const int master[] = {8, 8, 6};
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < master[q]; ++o) {
      if (q == 0 && o == 0) continue;  // the source's 75 F line
      const BlockOfData& d = set(SR, q, o);
      const bool shared = q > 0 && (o == master[q] - 1 || o == master[q] - 2);
      for (double t : {0.1, 3.0, 1000.0}) {
        const double m = valueAt(set(SR, q, master[q]), SR, lmp(C[q], d.getRefTemperatureK(), t));
        EXPECT_NEAR(1.0, valueAt(d, SR, t) / m, shared ? 0.15 : 0.005) << q << "|" << o << " at " << t << " h";
      }
    }
}

// Creep strength: four strain levels, each with five test temperatures and a
// master curve (C = 24, 297 K to 478 K); the strain in percent is the extra
// number; the 0.1% curves at 350 F and 400 F end at 100 h; the curves worked
// out from a master curve follow it.
TEST(AlAlloysP05, CreepStrengthLevelsAndMasterCurves) {
  const double percent[] = {0.1, 0.2, 0.5, 1};
  const double last[] = {12.42, 12.9, 12.9, 12.9};
  const int spread[] = {15, 10, 10, 10};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(6, AlAlloysTest::orientations(alloy(), CS, q));
    EXPECT_TRUE(AlAlloysTest::endsWith(str(DataTest::phaseLabel(alloy(), CS, q)), "% total strain, T6 & T652 tempers, forgings"));
    const BlockOfData* m = DataTest::dataSet(alloy(), CS, q, 5);
    FeAlloysTest::expectMasterCurve(m, DataTest::orientation(alloy(), CS, q, 5), {24, 297, 478, spread[q]}, 6.83, last[q]);
    for (int o = 0; o < 6; ++o) {
      const BlockOfData& d = set(CS, q, o);
      EXPECT_EQ(percent[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
      EXPECT_EQ(str(set(CS, 0, 0).note), str(d.note));
      if (o == 5) continue;
      EXPECT_EQ(7, d.getEquationType());
      EXPECT_EQ(q == 0 && o >= 3 ? 100 : 1000, d.getTemperature(1)) << o;
      if (q == 0 || o == 0) continue;  // the source's own
      for (double t : {0.1, 10.0, 1000.0})
        EXPECT_NEAR(1.0, valueAt(d, CS, t) / masterCreepStrength(q, d.getRefTemperatureK(), t), 0.002) << o << ", " << t;
    }
  }
}

// Isochronous creep: phases of 12, 13, 11, 10, 8, 7, 6, 5 and 5 curves; one
// index per creep time in the forgings (75 F has no 0.1 h curve), the plate
// numbered without gaps; labels and notes name the time alike ("1,000 h"),
// the extra number is the plain time; every curve starts at 0.
TEST(AlAlloysP05, IsochronousCurvesTimesLabelsAndNotes) {
  const double hours[] = {0.1, 1, 10, 30, 100, 300, 1e3, 3e3, 1e4, 3e4, 1e5, 3e5, 1e6};
  const char* labels[] = {"0.1 h", "1 h", "10 h", "30 h", "100 h", "300 h", "1,000 h", "3,000 h", "10,000 h",
                          "30,000 h", "100,000 h", "300,000 h", "1,000,000 h"};
  const int perPhase[] = {12, 13, 11, 10, 8, 7, 6, 5, 5};
  for (int q = 0; q < 9; ++q) EXPECT_EQ(perPhase[q], AlAlloysTest::orientations(alloy(), IC, q)) << q;
  EXPECT_EQ(nullptr, DataTest::dataSet(alloy(), IC, 0, 0));
  for (int q = 0; q < 9; ++q)
    for (int o = q == 0 ? 1 : 0; o < (q == 0 ? 13 : perPhase[q]); ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = set(IC, q, o);
      const int plateTimes[] = {0, 1, 2, 4, 6};  // 0.1, 1, 10, 100, 1000 h
      const int t = q == 8 ? plateTimes[o] : o;
      EXPECT_EQ(hours[t], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(labels[t], str(DataTest::orientationLabel(alloy(), IC, q, o)));
      const std::string note = str(d.note);
      EXPECT_NE(std::string::npos, note.find("EE(1^-3)EE"));
      EXPECT_NE(std::string::npos, note.find(std::string("data for ") + labels[t] + ", total (plastic + elastic) strain"));
      EXPECT_EQ(0u, note.find(q == 8 ? "T651 temper, plate, " : "T6 & T652 temper forgings, "));
      EXPECT_EQ(q == 8 ? 3 : 4, d.getNumOfEqu());
      EXPECT_EQ(0.001, d.getTemperature(1));
      EXPECT_EQ(0.01, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ(0.0, valueAt(d, IC, 0.0));
      EXPECT_EQ('x', str(d.getEquation(0)).back()) << str(d.getEquation(0));
    }
  EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(160), set(IC, 3, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(set(IC, 2, 0).getRefTemperatureK(), set(IC, 8, 0).getRefTemperatureK());
  EXPECT_NE(str(DataTest::phaseLabel(alloy(), IC, 2)), str(DataTest::phaseLabel(alloy(), IC, 8)));
}

// The forgings' isochronous curves take at 0.1, 0.2, 0.5 and 1% strain the
// creep strength of the four master curves at their temperature and time.
TEST(AlAlloysP05, IsochronousCurvesMeetTheMasterCurves) {
  const double hours[] = {0.1, 1, 10, 30, 100, 300, 1e3, 3e3, 1e4, 3e4, 1e5, 3e5, 1e6};
  const int perPhase[] = {13, 13, 11, 10, 8, 7, 6, 5};
  const double strain[] = {0.001, 0.002, 0.005, 0.01};
  for (int q = 0; q < 8; ++q)
    for (int o = q == 0 ? 1 : 0; o < perPhase[q]; ++o) {
      const BlockOfData& d = set(IC, q, o);
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(strain[k], d.getTemperature(k + 1));
        const double m = masterCreepStrength(k, d.getRefTemperatureK(), hours[o]);
        EXPECT_NEAR(1.0, valueAt(d, IC, strain[k]) / m, 2e-7) << q << "|" << o << " at " << strain[k];
      }
    }
}
