// Aluminium-copper-nickel alloy 2018: the record, the sets per property and
// slot, the physical and elastic data it shares with 2017, the strengths by
// hold time, and the rupture, fatigue, creep and isochronous sets of the
// T61 temper.
#include <gtest/gtest.h>

#include <string>

#include "data/AlAlloysP07_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloy2018;
using AlAlloysTest::str;
using AlAlloysTest::valueAt;

TEST(AlAlloysP07, AppendsTheAlloyAfter2017) {
  const AlAlloysTest::Grades& g = records();
  EXPECT_EQ(g.start() + 2, g.end());
  const Material& m = g.record(1);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("2018", str(m.getFullName()));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getOtherNames()));
  AlAlloysTest::expectDesignations(m, {{0, "A92018"}});
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (3.5-4.5) Cu, (1.7-2.3) Ni"));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(780.15, m.getTsol());
  EXPECT_EQ(911.15, m.getTliq());
}

TEST(AlAlloysP07, SetsPerPropertyAndSlot) {
  using namespace AlAlloysTest;
  const AlAlloysTest::PropertySets rows[] = {{DLL, 2}, {CTE, 2}, {MTE, 2}, {RHO, 2}, {E, 1},  {G, 1},  {NU, 1},
              {B, 1},   {UTS, 5}, {YS, 5},  {SR, 4},  {FSN, 4}, {CS, 5}, {IC, 6}};
  const int total = AlAlloysTest::expectSetsPerProperty(alloy(), rows);
  EXPECT_EQ(41, total);
  EXPECT_EQ(total, DataTest::countDataSets(alloy()));
  const struct {
    int property, phase, orientation;
    const char* id;
  } ids[] = {{DLL, 0, -1, "30|0|0|-1"}, {RHO, 1, -1, "30|24|1|-1"}, {SR, 0, 3, "30|22|0|3"}, {CS, 0, 1, "30|30|0|1"},
             {IC, 1, 2, "30|39|1|2"}};
  for (const auto& i : ids)
    EXPECT_EQ(i.id, str(set(i.property, i.phase, i.orientation).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(nullptr, DataTest::dataSet(alloy(), CS, 0, 0));
  // creep strength: 400 F only at 0.1 and 0.2 %, 300 F only at 0.5 %, both at 1 %
  EXPECT_EQ(1, AlAlloysTest::orientations(alloy(), CS, 0));
  EXPECT_EQ(1, AlAlloysTest::orientations(alloy(), CS, 1));
  EXPECT_EQ(1, AlAlloysTest::orientations(alloy(), CS, 2));
  EXPECT_EQ(2, AlAlloysTest::orientations(alloy(), CS, 3));
  EXPECT_NE(nullptr, DataTest::dataSet(alloy(), CS, 2, 0));
}

// The solid's expansion and density, the melt's and the elastic constants are
// those of 2017 from one block: the same curves and references, the notes
// of the first three saying so, the modulus referred to the 1999 book.
TEST(AlAlloysP07, PhysicalDataAreThoseOf2017) {
  using namespace AlAlloysTest;
  const Material& a2017 = records().byId(UID_2017);
  int same = 0;
  for (int p : {DLL, CTE, MTE, RHO, E, G, NU, B})
    for (int q = 0; q < 2; ++q) {
      const BlockOfData* mine = DataTest::dataSet(alloy(), p, q);
      const BlockOfData* theirs = DataTest::dataSet(a2017, p, q);
      if (!mine && !theirs) continue;
      ASSERT_TRUE(mine && theirs) << p << "|" << q;
      EXPECT_TRUE(sameCurve(*mine, *theirs)) << p << "|" << q;
      EXPECT_EQ(str(mine->getComposition()), str(theirs->getComposition()));
      if (p != E) {
        EXPECT_EQ(str(mine->getReference()), str(theirs->getReference())) << p << "|" << q;
      }
      ++same;
    }
  EXPECT_EQ(12, same);
  for (int p : {DLL, CTE, MTE}) EXPECT_EQ(0u, str(set(p, 0).note).find("same data as 2017")) << p;
  EXPECT_EQ("same data as 2017", str(set(MTE, 0).note));
  EXPECT_EQ(str(DataTest::dataSet(a2017, DLL, 0)->note), str(set(DLL, 0).note).substr(std::string("same data as 2017, ").size()));
  EXPECT_EQ(str(set(RHO, 0).note), str(DataTest::dataSet(a2017, RHO, 0)->note));
  EXPECT_EQ("", str(set(RHO, 1).note));
  // seven references to the modulus, the first the 1999 book's room-temperature value
  for (int p : {E, G}) {
    const std::string ref = str(set(p, 0).getReference());
    int n = 1;
    for (size_t i = ref.find("|||"); i != std::string::npos; i = ref.find("|||", i + 3)) ++n;
    EXPECT_EQ(7, n) << p;
  }
  EXPECT_NE(str(set(E, 0).getReference()), str(DataTest::dataSet(a2017, E, 0)->getReference()));
}

// Strengths by hold time from 77 K to 643.16 K, the yield sets of 3, 5 or 6
// segments, four of them at 315 MPa from 245 K; longer holds weaken the
// alloy above 450 K.
TEST(AlAlloysP07, StrengthsByHoldTime) {
  const char* holds[] = {"0.5 h hold", "10 h hold", "100 h hold", "1000 h hold", "10,000 h hold"};
  const int yieldSegments[] = {6, 6, 5, 5, 3};
  for (int p : {UTS, YS})
    for (int q = 0; q < 5; ++q) {
      SCOPED_TRACE(testing::Message() << p << "|" << q);
      EXPECT_EQ(holds[q], str(DataTest::phaseLabel(alloy(), p, q)));
      EXPECT_EQ("T61 temper", str(DataTest::orientationLabel(alloy(), p, q, 0)));
      const BlockOfData& d = set(p, q, 0);
      EXPECT_EQ(p == YS ? yieldSegments[q] : 3, d.getNumOfEqu());
      EXPECT_EQ(77, d.getTemperature(0));
      EXPECT_EQ(643.16, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ(0u, str(d.note).find("T61 temper, value after hold of "));
      EXPECT_EQ(p == YS, AlAlloysTest::endsWith(str(d.note), ", 0.2% offset"));
      if (p == YS && q != 4) {
        EXPECT_EQ(245, d.getTemperature(1));
        EXPECT_EQ(315, valueAt(d, YS, 270));
        EXPECT_EQ(str(set(YS, 3, 0).getEquation(0)), str(d.getEquation(0)));
      }
    }
  for (double T : {478.0, 533.0, 588.0})
    for (int q = 0; q < 4; ++q) {
      EXPECT_GT(valueAt(set(UTS, q, 0), UTS, T), valueAt(set(UTS, q + 1, 0), UTS, T)) << q << " at " << T;
      EXPECT_GT(valueAt(set(YS, q, 0), YS, T), valueAt(set(YS, q + 1, 0), YS, T)) << q << " at " << T;
    }
}

// Rupture, fatigue, creep and isochronous sets of the T61 temper: test
// temperatures converted at load, the master curve, the fatigue metadata,
// the isochronous times read from their labels.
TEST(AlAlloysP07, RuptureFatigueCreepAndIsochronousSets) {
  const double rupture[] = {TempConversion::convertCtoK(100), TempConversion::convertFtoK(300),
                            TempConversion::convertFtoK(400)};
  for (int o = 0; o < 3; ++o) {
    EXPECT_DOUBLE_EQ(rupture[o], set(SR, 0, o).getRefTemperatureK());
    EXPECT_EQ(1, set(SR, 0, o).getTemperature(0));
    EXPECT_EQ(1000, set(SR, 0, o).getTemperature(1));
  }
  FeAlloysTest::expectMasterCurve(DataTest::dataSet(alloy(), SR, 0, 3), DataTest::orientation(alloy(), SR, 0, 3),
                                  {19, 373, 478, 5}, 7.08, 10.51);
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = set(AlAlloysTest::FSN, 0, o);
    AlAlloysTest::expectExtras(d, -1, 1e10, 1);
    EXPECT_EQ(o == 0 ? 1e4 : 1e5, d.getTemperature(0));
    EXPECT_TRUE(AlAlloysTest::endsWith(str(DataTest::orientationLabel(alloy(), AlAlloysTest::FSN, 0, o)), "rotating beam, maximum stress"));
  }
  EXPECT_EQ("tested at $$20C$$, R = -1, rotating beam, maximum stress",
            str(DataTest::orientationLabel(alloy(), AlAlloysTest::FSN, 0, 0)));
  const double percent[] = {0.1, 0.2, 0.5, 1};
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < 2; ++o) {
      const BlockOfData* d = DataTest::dataSet(alloy(), CS, q, o);
      if (!d) continue;
      EXPECT_EQ(percent[q], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(o == 0 ? 300 : 400), d->getRefTemperatureK());
    }
  const double hours[2][3] = {{1, 10, 30}, {1, 10, 100}};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = set(IC, q, o);
      const std::string label = str(DataTest::orientationLabel(alloy(), IC, q, o));
      EXPECT_EQ(hours[q][o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(std::to_string((int)hours[q][o]) + " h", label);
      EXPECT_NE(std::string::npos, str(d.note).find("data for " + label + ", total (plastic + elastic) strain"));
      EXPECT_EQ(0u, str(d.note).find("T61 temper, calculated from the creep strength Larson-Miller parameter, "));
      EXPECT_EQ(0.0, valueAt(d, IC, 0.0));
      EXPECT_EQ(q == 1 && o == 2 ? 0.002 : 0.01, d.getTemperature(d.getNumOfEqu()));
    }
  EXPECT_NE(std::string::npos, str(set(IC, 0, 0).note).find("EE(5^-3)EE"));
}
