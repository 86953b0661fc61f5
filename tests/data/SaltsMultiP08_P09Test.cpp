// The nitrates, hydroxides and silver metaphosphate of
// zDefineSaltsMultiP09: its records in order with their data sets, the
// family's record checks over each, the hydroxides' registry numbers, the
// sodium nitrate conductance and refractive indices, the potassium
// hydroxide heat capacity in seven segments and the two crystal forms of
// silver metaphosphate.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalog/MaterialStandardsEnums.h"
#include "data/SaltsMultiP08_Support.h"

using namespace multi08;

namespace {

const std::string CLASS = "zDefineSaltsMultiP09";

const Mixtures& salts() {
  static const Mixtures r(std::vector<std::string>{CLASS}, 43);
  return r;
}

constexpr long MgNO3 = 9318, NH4NO3 = 5869, NaNO3 = 3513, RbNO3 = 3723, SrNO3 = 9321, TlNO3 = 3733, CsOH = 18596,
               KOH = 4970, LiOH = 5338, MgOH = 15944, NaOH = 5680, SrOH = 16049, AgPO3 = 3494;
constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_WL;

}  // namespace

TEST(SaltsMultiP09, RecordsInOrderWithTheirSets) {
  expectClassCounts(CLASS, {3, 9, 18, 9, 3, 8, -1, 6, 14, 13, 2, 14, 4, -1, 3});
  const long ids[] = {MgNO3, NH4NO3, NaNO3, RbNO3, SrNO3, TlNO3, -1, CsOH, KOH, LiOH, MgOH, NaOH, SrOH, -1, AgPO3};
  for (long i = 0; i < 15; ++i) EXPECT_EQ(ids[i], salts().record(i).getUniqueID()) << i;
}

// The sources start some melt ranges below the melting point: rubidium
// nitrate's tension at 500 K (89.15 K below 589.15 K), potassium
// hydroxide's conductivity at 635 K (38 K below 673 K), lithium
// hydroxide's at 735 K (9.3 K below 744.3 K), sodium hydroxide's at 590 K
// (6 K below 596 K) and sodium nitrate's conductance at 583 K.
TEST(SaltsMultiP09, EveryRecordPassesTheSaltChecks) {
  const std::map<long, double> slack = {{RbNO3, 89.15}, {KOH, 38}, {LiOH, 9.3}, {NaOH, 6}, {NaNO3, 0.15}};
  for (long i = 0; i < salts().count(); ++i) {
    SCOPED_TRACE(i);
    const Material& m = salts().record(i);
    expectSaltRecord(m, (slack.count(m.getUniqueID()) ? slack.at(m.getUniqueID()) : 0.0) + 1e-9);
  }
}

// The hydroxides carry their CAS and EC numbers, the others none; the
// magnesium nitrate, magnesium hydroxide and silver metaphosphate records
// no melting point.
TEST(SaltsMultiP09, RegistryNumbersAndMeltingPoints) {
  for (long i = 0; i < salts().count(); ++i) {
    const Material& m = salts().record(i);
    const long uid = m.getUniqueID();
    const bool hydroxide = uid == CsOH || uid == KOH || uid == LiOH || uid == MgOH || uid == NaOH || uid == SrOH;
    EXPECT_EQ(hydroxide, !str(m.getMaterialStandard(MaterialStandardsEnums::CAS)).empty()) << uid;
    EXPECT_EQ(hydroxide, !str(m.getMaterialStandard(MaterialStandardsEnums::EC)).empty()) << uid;
    if (uid > 0) {
      EXPECT_EQ(uid == MgNO3 || uid == MgOH || uid == AgPO3, m.getTmp() == 0.0) << uid;
    }
  }
  EXPECT_EQ(2, DataTest::countDataSets(salts().byId(MgOH)));
}

// One text for both: 0.00945 ohm-m and 106 S/m at 600 K.
TEST(SaltsMultiP09, SodiumNitrateConductance) {
  EXPECT_NEAR(0.00945, valueAt(salts().at(NaNO3, RES, LIQUID), RES, 600), 0.00002);
  EXPECT_NEAR(106, valueAt(salts().at(NaNO3, SIGMA, LIQUID), SIGMA, 600), 0.5);
}

// The ordinary and extraordinary rays are phases 0 and 1, measured at 23 C
// converted, from 434 to 668 nm, the second in six segments; ordinary
// above extraordinary everywhere.
TEST(SaltsMultiP09, SodiumNitrateRefractiveIndices) {
  const BlockOfData& o = salts().at(NaNO3, RI, 0);
  const BlockOfData& e = salts().at(NaNO3, RI, 1);
  EXPECT_EQ(1, o.getNumOfEqu());
  EXPECT_EQ(6, e.getNumOfEqu());
  for (const BlockOfData* d : {&o, &e}) {
    EXPECT_DOUBLE_EQ(23 + 273.15, d->getRefTemperatureK());
    EXPECT_EQ(434, low(*d));
    EXPECT_EQ(668, high(*d));
  }
  for (double nm = 434; nm <= 668; nm += 9) {
    EXPECT_NEAR(1.587, valueAt(o, RI, nm), 0.025) << nm;
    EXPECT_NEAR(1.336, valueAt(e, RI, nm), 0.01) << nm;
  }
}

// Seven segments on eight breakpoints from 20 K to 679 K, the last a
// constant; the liquid and solid pairs carry their own version codes.
TEST(SaltsMultiP09, PotassiumHydroxideHeatCapacity) {
  for (int p : {HCAP, SPH}) {
    const BlockOfData& s = salts().at(KOH, p, SOLID);
    ASSERT_EQ(7, s.getNumOfEqu());
    EXPECT_EQ(20, low(s));
    EXPECT_EQ(679, high(s));
    EXPECT_EQ(std::string::npos, str(s.getEquation(6)).find('x'));
    EXPECT_EQ("878 992", str(s.getAddEditHistoryVersionStr()));
    EXPECT_EQ("878", str(salts().at(KOH, p, LIQUID).getAddEditHistoryVersionStr()));
  }
}

// Two crystal forms at orientations 0 and 1 of the solid, each labelled
// and noted with its structure; no phase-level density.
TEST(SaltsMultiP09, SilverMetaphosphateCrystalForms) {
  const Material& m = salts().byId(AgPO3);
  EXPECT_EQ(nullptr, DataTest::dataSet(m, RHO, SOLID));
  for (int r : {0, 1}) {
    const BlockOfData* d = DataTest::dataSet(m, RHO, SOLID, r);
    ASSERT_NE(nullptr, d);
    EXPECT_EQ("3494|24|0|" + std::to_string(r), str(d->getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(str(DataTest::orientationLabel(m, RHO, SOLID, r)), str(d->note));
  }
  EXPECT_NE(str(DataTest::orientationLabel(m, RHO, SOLID, 0)), str(DataTest::orientationLabel(m, RHO, SOLID, 1)));
}
