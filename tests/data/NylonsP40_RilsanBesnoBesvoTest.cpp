// The Rilsan polyamide 11 grades BESNO TL NB, BESVO A FDA and BESVO A MED
// (zDefineNylonsPolyamidesP40): their counts and metadata, and the sheets'
// shared data: BESNO TL NB holds, set by set, BESNO TL's data of the class
// before, and the two BESVO A grades hold the same data as each other.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP28_Support.h"

namespace {

using namespace NylonsP28Test;
using P = DefinePropNames;

// BESNO TL (the class before) and this class's three grades.
const Nylons& run() {
  static const Nylons n(39, 40, 3, 4);
  return n;
}

// Expects the two records to hold the same data sets with the same texts.
void expectSameData(long a, long b) {
  SCOPED_TRACE(testing::Message() << a << " and " << b);
  int sets = 0;
  DataTest::forEachDataSet(run().byId(a), [&](int p, int q, int o, const BlockOfData& d) {
    ++sets;
    const BlockOfData* e = run().find(b, p, q, o);
    ASSERT_NE(nullptr, e) << p << " " << q << " " << o;
    EXPECT_EQ(run().phaseLabel(a, p, q), run().phaseLabel(b, p, q));
    if (o >= 0) {
      EXPECT_EQ(run().orientationLabel(a, p, q, o), run().orientationLabel(b, p, q, o));
    }
    EXPECT_EQ(str(d.note), str(e->note)) << p;
    EXPECT_EQ(str(d.getReference()), str(e->getReference())) << p;
    EXPECT_EQ(d.getRefTemperatureK(), e->getRefTemperatureK()) << p;
    EXPECT_EQ(d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
              e->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
    ASSERT_EQ(d.getNumOfEqu(), e->getNumOfEqu()) << p;
    for (int k = 0; k < d.getNumOfEqu(); ++k) EXPECT_EQ(str(d.getEquation(k)), str(e->getEquation(k))) << p;
    for (int k = 0; k <= d.getNumOfEqu(); ++k) EXPECT_EQ(d.getTemperature(k), e->getTemperature(k)) << p;
  });
  EXPECT_EQ(DataTest::countDataSets(run().byId(a)), DataTest::countDataSets(run().byId(b)));
  EXPECT_GT(sets, 0);
}

TEST(NylonsP40_RilsanBesnoBesvo, AppendsThreeGrades) {
  expectRecordCounts(run(), {{11782, 49, 5}, {11783, 49, 5}, {11784, 3, 3}, {11785, 3, 3}}, 120);
  for (long uid : {11783L, 11784L, 11785L}) {
    SCOPED_TRACE(uid);
    const Material& m = run().byId(uid);
    EXPECT_DOUBLE_EQ(459.15, m.getTmp());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(28, (int)m.getGenericPolymerType());
    EXPECT_FALSE(str(m.getMaterialNote()).empty());
    expectVersions(run(), uid, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  }
  EXPECT_EQ(str(run().byId(11784).getMaterialNote()), str(run().byId(11785).getMaterialNote()));
}

TEST(NylonsP40_RilsanBesnoBesvo, SameDataGivenForTwoGrades) {
  expectSameData(11782, 11783);
  expectSameData(11784, 11785);
  // The BESVO A sheet: its melt thins with shear rate and temperature, its
  // -30 C curve rises from the origin; its density note is empty.
  expectMeltThins(run(), 11784, 2);
  EXPECT_EQ(1, expectTensileCurves(run(), 11784));
  EXPECT_EQ("", str(run().at(11784, P::DENSITY, 0).note));
}

}  // namespace
