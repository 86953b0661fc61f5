// zDefineSaltsMultiP02: the second complex fluorides.  Its records in
// order, the family's record checks, which records carry which sets, the
// heat pairs written phase by phase with their melting points, values
// worked from the quoted texts, and the phases out of the usual.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltsIodidesP02_Support.h"
#include "data/SaltsMultiP00_Support.h"

using namespace multi00;

namespace {

const Complexes& p02() {
  static const Complexes r(2, 2, 25, 20);
  return r;
}

constexpr long TPABF4 = 5850, TPAPF6 = 5851, TBABF4 = 5853, TBAPF6 = 5856, THABF4 = 5858, NH4F = 15970,
               NH4HF2 = 15971, NA3ALF6 = 3493, CHIOLITE = 15974, NABF4 = 3528, NA2TAF7 = 8432, NA2TIF6 = 5522,
               NA2ZRF6 = 5612, PBSNF4 = 17091, RB3ALF6 = 3542, RBASF6 = 2176, RBBF4 = 3529, SRSNF4 = 17092,
               THOF2 = 16059, WOF4 = 16075;

}  // namespace

TEST(SaltsMultiP02, AppendsItsTwentyRecordsInOrder) {
  const Complexes& r = p02();
  EXPECT_EQ(r.start() + 20, r.end());
  EXPECT_EQ(0, r.separators());
  const long ids[] = {TPABF4, TPAPF6, TBABF4, TBAPF6,  THABF4, NH4F,    NH4HF2, NA3ALF6, CHIOLITE, NABF4,
                      NA2TAF7, NA2TIF6, NA2ZRF6, PBSNF4, RB3ALF6, RBASF6, RBBF4,  SRSNF4,  THOF2,    WOF4};
  const int sets[] = {7, 7, 5, 7, 5, 4, 4, 15, 2, 12, 3, 6, 4, 2, 4, 3, 8, 3, 2, 6};
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(ids[i], r.record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(r.record(i))) << i;
  }
  EXPECT_EQ("chiolite", str(r.byId(CHIOLITE).getOtherNames()));
  expectSaltRecords(r);
}

// Which records carry which sets: no conductance for TBABF4 and THABF4,
// heats alone for the chiolite and ThOF2, the solid's conductance alone
// for PbSnF4, WOF4 alone with a gas set.
TEST(SaltsMultiP02, WhichSetsEachRecordCarries) {
  const Complexes& r = p02();
  for (long uid : {TBABF4, THABF4}) {
    EXPECT_EQ(nullptr, r.find(uid, P::ELECTRICAL_RESISTIVITY, LIQUID)) << uid;
    EXPECT_NE(nullptr, r.find(uid, P::VISCOSITY, LIQUID)) << uid;
  }
  for (long uid : {CHIOLITE, THOF2}) {
    EXPECT_NE(nullptr, r.find(uid, P::SPECIFIC_HEAT, SOLID)) << uid;
    EXPECT_EQ(nullptr, r.find(uid, P::HEAT_CAPACITY, LIQUID)) << uid;
  }
  EXPECT_NE(nullptr, r.find(PBSNF4, P::ELECTRICAL_CONDUCTIVITY, SOLID));
  int gas = 0;
  for (int i = 0; i < 20; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int, int q, int, const BlockOfData&) {
      if (q == GAS) {
        ++gas;
        EXPECT_EQ(WOF4, r.record(i).getUniqueID());
      }
    });
  EXPECT_EQ(2, gas);
  EXPECT_EQ(460.0, low(r.at(WOF4, P::SPECIFIC_HEAT, GAS)));
  EXPECT_EQ(2000.16, high(r.at(WOF4, P::HEAT_CAPACITY, GAS)));
  EXPECT_EQ("approximate value", str(r.at(NA2TAF7, P::DENSITY, SOLID).getNote()).substr(0, 17));
  EXPECT_EQ("", str(r.at(NA2TAF7, P::DENSITY, SOLID).getReference()));
  EXPECT_EQ(8, (int)r.at(NA2TAF7, P::ELECTRICAL_RESISTIVITY, LIQUID).getEquationType());
  EXPECT_EQ(6.0, low(r.at(SRSNF4, P::HEAT_CAPACITY, SOLID)));
}

// The heats end at each melting point where the melt's begin; the solid
// heats of Na3AlF6, NaBF4 and RbBF4 have two segments split at a change
// their notes name.
TEST(SaltsMultiP02, HeatPairsAndMeltingPoints) {
  const Complexes& r = p02();
  const struct {
    long uid;
    double tmp;
  } melts[] = {{NH4F, 511}, {NH4HF2, 399.6}, {NA3ALF6, 1285}, {NABF4, 679}, {RBBF4, 855}, {WOF4, 379}};
  for (const auto& m : melts) {
    EXPECT_EQ(m.tmp, r.byId(m.uid).getTmp());
    EXPECT_EQ(m.tmp, high(r.at(m.uid, P::HEAT_CAPACITY, SOLID))) << m.uid;
    EXPECT_EQ(m.tmp, low(r.at(m.uid, P::SPECIFIC_HEAT, LIQUID))) << m.uid;
    const BlockOfData& hc = r.at(m.uid, P::HEAT_CAPACITY, SOLID);
    const BlockOfData& sh = r.at(m.uid, P::SPECIFIC_HEAT, SOLID);
    for (int k = 0; k < hc.getNumOfEqu(); ++k)
      EXPECT_EQ(str(hc.getEquation(k)) + str(r.byId(m.uid).getMolecularWeightStr()), str(sh.getEquation(k)));
  }
  const struct {
    long uid;
    double at;
    const char* note;
  } changes[] = {{NA3ALF6, 836, "phase change at $$836K$$"},
                 {NABF4, 516, "phase change near $$516K$$"},
                 {RBBF4, 518, "phase change near $$518K$$"}};
  for (const auto& c : changes) {
    const BlockOfData& d = r.at(c.uid, P::SPECIFIC_HEAT, SOLID);
    EXPECT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(c.at, d.getTemperature(1));
    EXPECT_EQ(c.note, str(d.getNote()));
  }
  EXPECT_EQ("878", str(r.at(NA3ALF6, P::HEAT_CAPACITY, LIQUID).getAddEditHistoryVersionStr()));
  EXPECT_EQ("970", str(r.at(NH4F, P::HEAT_CAPACITY, LIQUID).getAddEditHistoryVersionStr()));
}

// Values worked from the quoted texts, and the phases out of the usual:
// Na3AlF6's vapour at phase 0 under "liquid", its viscosity's version list.
TEST(SaltsMultiP02, QuotedTextsAndPhases) {
  const Complexes& r = p02();
  EXPECT_EQ("3493|18|0|-1", str(r.at(NA3ALF6, P::VAPOR_PRESSURE, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("liquid", r.phaseLabel(NA3ALF6, P::VAPOR_PRESSURE, 0));
  EXPECT_EQ(1285.0, low(r.at(NA3ALF6, P::VAPOR_PRESSURE, 0)));
  EXPECT_EQ("878 990", str(r.at(NA3ALF6, P::VISCOSITY, LIQUID).getAddEditHistoryVersionStr()));
  EXPECT_EQ("990", str(r.at(NA3ALF6, P::THERMAL_DIFFUSIVITY, LIQUID).getAddEditHistoryVersionStr()));
  // Molten cryolite conducts heat at 0.62 W/m-K at 1300 K by its quoted
  // line; its diffusivity 1.55e-3 cm2/s.
  expectWorked(r, {{NA3ALF6, P::THERMAL_CONDUCTIVITY, LIQUID, 1300, 7.782240e-5 * 1300 - 9.5068848e-2, 1e-9},
                   {NA3ALF6, P::THERMAL_DIFFUSIVITY, LIQUID, 1300, 2.095578604e-5 * 1300 - 2.568764361e-2, 1e-9}});
  iodides02::expectConductanceLoop(r.byId(NA3ALF6), "classical AC technique");
  for (long uid : {TPABF4, TPAPF6, TBAPF6, NABF4, NA2TAF7, NA2TIF6}) iodides02::expectConductanceLoop(r.byId(uid), "");
  const BlockOfData& pb = r.at(PBSNF4, P::ELECTRICAL_RESISTIVITY, SOLID);
  EXPECT_EQ(342.0, pb.getTemperature(1));
  EXPECT_EQ("980", str(pb.getAddEditHistoryVersionStr()));
  // NaBF4's surface tension is molten NaI's line.
  EXPECT_NEAR(0.1275 - 4.4e-5 * 740, valueAt(r.at(NABF4, P::SURFACE_TENSION, LIQUID), P::SURFACE_TENSION, 740), 1e-9);
  EXPECT_EQ("trigonal", r.orientationLabel(RBASF6, P::DENSITY, SOLID, 0));
  EXPECT_EQ("980", str(r.at(SRSNF4, P::DENSITY, SOLID).getAddEditHistoryVersionStr()));
}
