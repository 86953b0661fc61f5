// Dunite, gabbro, gabbro-diorite, gneiss and granite by sample
// (zDefineMineralsRocksSoilsP01): records behind tagged separators, the
// samples' orientations and the texts each sample's sets share.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/MineralsRocksSoilsP00_Support.h"
#include "model/Material.h"

namespace {

using namespace min00;

// Checks one class of rock records by how its data sets are laid out and how they agree with each
// other, with few stored numbers compared directly. The run is built on the first call and kept in
// a function-local static, so the three tests share one read-only load and can run alone or in any
// order. The first test walks the records by position, while the other two look data sets up by
// unique ID, property, phase and orientation, where an orientation stands for one rock sample.
const Rocks& rocks() {
  static const Rocks r(1, 1, 25, 9);
  return r;
}

// Unique IDs, not positions, and the two orders differ: gabbro-diorite (1737) sits at position 4,
// after gabbro (1738) at 3.
constexpr long DUNITE = 1734, GABBRO = 1738, GABBRO_DIORITE = 1737, GNEISS = 1741, GRANITE = 1742;

}  // namespace

TEST(MineralsRocksSoilsP01, RecordsBehindTaggedSeparators) {
  const Rocks& r = rocks();
  // Nine records are four separators (0, 2, 5, 7) plus five rocks (1, 3, 4, 6, 8). The slot after
  // them must still have no ID, which shows that nothing was written past the end.
  EXPECT_EQ(r.start() + 9, r.end());
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
  for (int at : {0, 2, 5, 7}) expectTaggedSeparator(r.record(at), "Si");
  // Granite's counts follow from its sample table in the next test: 9 conductivity, 5 diffusivity
  // and 3 specific-heat sets make 17 curves, and its 9 densities are the singles. Adding a set
  // means changing both tables.
  const struct {
    int at;
    long uid;
    const char* name;
    const char* family;
    bool composed;
    int curves, singles;
  } rows[] = {{1, DUNITE, "Dunite", "Si Mg Fe O", false, 4, 4},
              {3, GABBRO, "Gabbro", "Si Na Al Ca O", false, 4, 4},
              {4, GABBRO_DIORITE, "Gabbro-diorite", "Si Al Na Ca O", true, 3, 1},
              {6, GNEISS, "Gneiss", "Si Mg Fe Al Na K", false, 3, 1},
              {8, GRANITE, "Granite", "Si Al Na Ca K O", false, 17, 9}};
  for (const auto& row : rows) {
    const Material& m = r.record(row.at);
    expectRockRecord(m, row.uid, row.name, row.family, "", row.composed);
    EXPECT_EQ(row.curves, countSets(m).curves) << row.name;
    EXPECT_EQ(row.singles, countSets(m).singles) << row.name;
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      if (d.isSinglePointData()) { EXPECT_EQ(P::DENSITY, p) << row.name; }
      // The && terms bind before the ?:, so "958" is expected only for gneiss conductivity at
      // orientation 2 and "948" for every other set.
      EXPECT_EQ(row.uid == GNEISS && p == P::THERMAL_CONDUCTIVITY && o == 2 ? "958" : "948",
                str(d.getAddEditHistoryVersionStr()))
          << row.name << " " << p << "|" << q << "|" << o;
    });
  }
  EXPECT_EQ("1741|24|0|-1", str(r.at(GNEISS, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
}

// Granite's ten samples: which properties each holds; the Egyptian samples
// share one specific-heat fit; the fine-grain density alone goes without
// its sample's make-up.
TEST(MineralsRocksSoilsP01, GraniteSamples) {
  const Rocks& r = rocks();
  const struct {
    int o;
    bool k, a, cp, rho;
  } rows[] = {{0, true, true, true, true},    {1, true, true, true, true},    {2, true, true, true, true},
              {3, true, true, false, true},   {4, true, false, false, true},  {5, true, false, false, true},
              {6, true, false, false, true},  {7, true, false, false, true},  {8, true, false, false, true},
              {9, false, true, false, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.o);
    EXPECT_EQ(row.k, r.find(GRANITE, P::THERMAL_CONDUCTIVITY, 0, row.o) != nullptr);
    EXPECT_EQ(row.a, r.find(GRANITE, P::THERMAL_DIFFUSIVITY, 0, row.o) != nullptr);
    EXPECT_EQ(row.cp, r.find(GRANITE, P::SPECIFIC_HEAT, 0, row.o) != nullptr);
    EXPECT_EQ(row.rho, r.find(GRANITE, P::DENSITY, 0, row.o) != nullptr);
  }
  EXPECT_EQ(nullptr, r.find(GRANITE, P::THERMAL_DIFFUSIVITY, 0, 10));
  EXPECT_EQ("Stripa", r.orientationLabel(GRANITE, P::THERMAL_DIFFUSIVITY, 0, 9));
  EXPECT_EQ(str(r.at(GRANITE, P::SPECIFIC_HEAT, 0, 1).getEquation(0)), str(r.at(GRANITE, P::SPECIFIC_HEAT, 0, 2).getEquation(0)));
  EXPECT_EQ("", str(r.at(GRANITE, P::DENSITY, 0, 2).getComposition()));
  EXPECT_FALSE(str(r.at(GRANITE, P::THERMAL_CONDUCTIVITY, 0, 2).getComposition()).empty());
  EXPECT_EQ(1223.16, r.at(GRANITE, P::SPECIFIC_HEAT, 0, 0).getTemperature(1));
  // Every set of a sample bears the sample's label; the samples differ.
  std::set<std::string> labels;
  for (int o = 0; o < 10; ++o) {
    // Sample 9 has no conductivity, so its label is read from its diffusivity instead.
    const int first = o == 9 ? P::THERMAL_DIFFUSIVITY : P::THERMAL_CONDUCTIVITY;
    const std::string label = r.orientationLabel(GRANITE, first, 0, o);
    labels.insert(label);
    for (int p : {P::THERMAL_DIFFUSIVITY, P::SPECIFIC_HEAT, P::DENSITY})
      if (r.find(GRANITE, p, 0, o)) { EXPECT_EQ(label, r.orientationLabel(GRANITE, p, 0, o)) << o << " " << p; }
  }
  // The set drops duplicates, so a size of 10 proves that no two samples share a label.
  EXPECT_EQ(10u, labels.size());
}

// A sample's density follows its conductivity with the same note and
// make-up; crystalline rocks conduct less as they warm (gabbro from
// Mellen but slightly more, as measured).
TEST(MineralsRocksSoilsP01, SamplesShareTheirTexts) {
  const Rocks& r = rocks();
  for (long uid : {DUNITE, GABBRO})
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& k = r.at(uid, P::THERMAL_CONDUCTIVITY, 0, o);
      const BlockOfData& rho = r.at(uid, P::DENSITY, 0, o);
      EXPECT_EQ(str(k.note), str(rho.note)) << uid << " " << o;
      EXPECT_EQ(str(k.getComposition()), str(rho.getComposition())) << uid << " " << o;
      EXPECT_EQ(str(k.getReference()), str(rho.getReference())) << uid << " " << o;
    }
  EXPECT_EQ(str(r.at(DUNITE, P::DENSITY, 0, 0).note), str(r.at(DUNITE, P::DENSITY, 0, 2).note));
  for (long uid : {DUNITE, GNEISS, GABBRO_DIORITE})
    DataTest::forEachDataSet(r.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      // This return skips one data set, not the rest of the test.
      if (p != P::THERMAL_CONDUCTIVITY) return;
      // Compares the two ends of the curve's first temperature range, whatever those temperatures
      // are.
      EXPECT_LT(valueAt(d, p, d.getTemperature(1)), valueAt(d, p, d.getTemperature(0))) << uid << " " << q << "|" << o;
    });
  // Gabbro is left out of the falling check above because these two samples rise between 273 and
  // 473.
  for (int o : {1, 2})
    EXPECT_GT(valueAt(r.at(GABBRO, P::THERMAL_CONDUCTIVITY, 0, o), P::THERMAL_CONDUCTIVITY, 473.0),
              valueAt(r.at(GABBRO, P::THERMAL_CONDUCTIVITY, 0, o), P::THERMAL_CONDUCTIVITY, 273.0));
}
