// The nitrites and nitrates of zDefineSaltsMultiP08: its records in order
// with their data sets, the family's record checks over each, melting
// points, the single-value densities, the loop pairs, the lithium nitrate
// solid conductivity placed on its melting point, segments and version
// codes.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "data/SaltsMultiP08_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace multi08;

namespace {

const std::string CLASS = "zDefineSaltsMultiP08";

const Mixtures& nitrates() {
  static const Mixtures r(std::vector<std::string>{CLASS}, 41);
  return r;
}

constexpr long NaNO2 = 4950, RbNO2 = 8487, TlNO2 = 6004, AgNO3 = 3576, BaNO3 = 6181, CaNO3 = 9315, CsNO3 = 3663,
               KNO3 = 3488, LiNO3 = 2467;

int numbersIn(const std::string& text) {
  std::istringstream in(text);
  int n = 0;
  for (double v; in >> v;) ++n;
  return n;
}

}  // namespace

TEST(SaltsMultiP08, RecordsInOrderWithTheirSets) {
  expectClassCounts(CLASS, {14, 4, 6, -1, 12, 4, 3, 14, 16, 15});
  const long ids[] = {NaNO2, RbNO2, TlNO2, -1, AgNO3, BaNO3, CaNO3, CsNO3, KNO3, LiNO3};
  for (long i = 0; i < 10; ++i) EXPECT_EQ(ids[i], nitrates().record(i).getUniqueID()) << i;
}

// The sodium nitrite melt's conductivity runs from 543 K, 11.15 K below its
// melting point (554.15 K), as do its density (553 K) and the silver
// nitrate melt's (480 K, 3.15 K below 483.15 K): the sources' own ranges.
TEST(SaltsMultiP08, EveryRecordPassesTheSaltChecks) {
  for (long i = 0; i < nitrates().count(); ++i) {
    SCOPED_TRACE(i);
    expectSaltRecord(nitrates().record(i), 11.15 + 1e-9);
  }
}

TEST(SaltsMultiP08, MeltingPointsInKelvinAsGiven) {
  const std::pair<long, double> tm[] = {{NaNO2, 554.15}, {RbNO2, 0}, {TlNO2, 0},     {AgNO3, 483.15}, {BaNO3, 868.15},
                                        {CaNO3, 824.15}, {CsNO3, 679}, {KNO3, 610}, {LiNO3, 529.7}};
  for (const auto& t : tm) EXPECT_EQ(t.second, nitrates().byId(t.first).getTmp()) << t.first;
}

// The lithium nitrate solid's one conductivity is set on its melting point
// and the 10 K above it.
TEST(SaltsMultiP08, LithiumNitrateSolidConductivityFollowsItsMeltingPoint) {
  const BlockOfData& k = nitrates().at(LiNO3, TC, SOLID);
  ASSERT_EQ(1, k.getNumOfEqu());
  EXPECT_EQ(nitrates().byId(LiNO3).getTmp(), low(k));
  EXPECT_DOUBLE_EQ(529.7 + 10, high(k));
}

// Potassium nitrate's approximate density stands at phase level without a
// reference; the three others at orientation 0 of the solid, labelled and
// noted with the crystal system and citing a database page of the salt.
TEST(SaltsMultiP08, SingleValueDensities) {
  const BlockOfData* k = DataTest::dataSet(nitrates().byId(KNO3), RHO, SOLID);
  ASSERT_NE(nullptr, k);
  EXPECT_TRUE(k->isSinglePointData());
  EXPECT_EQ("", str(k->getReference()));
  EXPECT_EQ(nullptr, DataTest::orientation(nitrates().byId(KNO3), RHO, SOLID, 0));
  const struct {
    long uid;
    const char* system;
    const char* page;
  } oriented[] = {{RbNO2, "trigonal", "mp-752580"}, {BaNO3, "cubic", "Barium_nitrate"}, {CaNO3, "cubic", "mp-3142"}};
  for (const auto& o : oriented) {
    SCOPED_TRACE(o.uid);
    const Material& m = nitrates().byId(o.uid);
    EXPECT_EQ(nullptr, DataTest::dataSet(m, RHO, SOLID));
    const BlockOfData* d = DataTest::dataSet(m, RHO, SOLID, 0);
    ASSERT_NE(nullptr, d);
    EXPECT_TRUE(d->isSinglePointData());
    EXPECT_EQ(o.system, str(DataTest::orientationLabel(m, RHO, SOLID, 0)));
    EXPECT_EQ(o.system, str(d->note));  // as stored; shown with ", room temperature value"
    EXPECT_EQ("solid", str(DataTest::phaseLabel(m, RHO, SOLID)));
    EXPECT_NE(std::string::npos, str(d->getReference()).find(o.page));
  }
}

// Every pair stores one text twice; only the lithium nitrate pair carries a
// method note besides the reciprocal's.
TEST(SaltsMultiP08, ConductancePairsShareOneText) {
  int pairs = 0;
  for (long i = 0; i < nitrates().count(); ++i) {
    const Material& m = nitrates().record(i);
    const BlockOfData* r = DataTest::dataSet(m, RES, LIQUID);
    const BlockOfData* s = DataTest::dataSet(m, SIGMA, LIQUID);
    if (!r) continue;
    ++pairs;
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(str(r->getEquation(0)), str(s->getEquation(0)));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, r->getEquationType());
    const std::string reciprocal = ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text();
    const std::string note = str(r->getNote());
    EXPECT_EQ(reciprocal, note.substr(note.size() - std::min(note.size(), reciprocal.size())));
    EXPECT_EQ(m.getUniqueID() == LiNO3, !str(s->getNote()).empty()) << m.getUniqueID();
  }
  EXPECT_EQ(7, pairs);
}

// Heat-capacity-form specific heats hold five numbers, their heat
// capacities four.
TEST(SaltsMultiP08, HeatCapacityFormTextsCarryTheMolecularWeight) {
  for (long uid : {BaNO3, CsNO3, KNO3, LiNO3}) {
    const Material& m = nitrates().byId(uid);
    DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
      if (p != HCAP && p != SPH) return;
      EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, d.getEquationType());
      for (int i = 0; i < d.getNumOfEqu(); ++i)
        EXPECT_EQ(p == SPH ? 5 : 4, numbersIn(str(d.getEquation(i)))) << uid << ", phase " << q;
    });
  }
}

// No set has more than three segments; silver nitrate's solid heat
// capacity ends at 483.16 K, its melt's begins at 483 K; caesium nitrate's
// melt heat capacity carries the transition note of its solid's, the other
// melts' heat capacities none.
TEST(SaltsMultiP08, SegmentsAndHeatCapacityRanges) {
  for (long i = 0; i < nitrates().count(); ++i)
    DataTest::forEachDataSet(nitrates().record(i), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_LE(d.getNumOfEqu(), 3) << i << ", property " << p;
    });
  for (int p : {HCAP, SPH}) {
    EXPECT_EQ(483.16, high(nitrates().at(AgNO3, p, SOLID)));
    EXPECT_EQ(483.0, low(nitrates().at(AgNO3, p, LIQUID)));
    EXPECT_EQ(str(nitrates().at(CsNO3, p, SOLID).getNote()), str(nitrates().at(CsNO3, p, LIQUID).getNote()));
    for (long uid : {NaNO2, AgNO3, KNO3, LiNO3}) EXPECT_EQ("", str(nitrates().at(uid, p, LIQUID).getNote())) << uid;
  }
}

// The version codes other than 878.
TEST(SaltsMultiP08, VersionCodes) {
  const struct {
    long uid;
    int property, phase;
    const char* version;
  } codes[] = {{NaNO2, TC, LIQUID, "980 988"}, {NaNO2, DIFFUSIVITY, LIQUID, "980"}, {CsNO3, TC, LIQUID, "988"},
               {CsNO3, DIFFUSIVITY, LIQUID, "988"}, {BaNO3, HCAP, SOLID, "878 970"}, {BaNO3, SPH, SOLID, "878 970"},
               {CsNO3, HCAP, SOLID, "970"},      {CsNO3, HCAP, LIQUID, "970"},     {CsNO3, SPH, SOLID, "970"},
               {CsNO3, SPH, LIQUID, "970"}};
  std::set<const BlockOfData*> other;
  for (const auto& c : codes) {
    const BlockOfData& d = nitrates().at(c.uid, c.property, c.phase);
    EXPECT_EQ(c.version, str(d.getAddEditHistoryVersionStr())) << c.uid << ", property " << c.property;
    other.insert(&d);
  }
  for (long i = 0; i < nitrates().count(); ++i)
    DataTest::forEachDataSet(nitrates().record(i), [&](int p, int, int, const BlockOfData& d) {
      if (!other.count(&d)) {
        EXPECT_EQ("878", str(d.getAddEditHistoryVersionStr())) << i << ", property " << p;
      }
    });
}
