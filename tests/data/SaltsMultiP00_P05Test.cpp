// zDefineSaltsMultiP05: the remaining carbonates, the calcium oxalates,
// the chlorates and the potassium and lithium perchlorates.  Its records
// and separators in order, the family's record checks, manganese
// carbonate's axes, the oxalate monohydrate's two orientations, the heats
// and the single values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltsIodidesP02_Support.h"
#include "data/SaltsMultiP00_Support.h"

using namespace multi00;

namespace {

const Complexes& p05() {
  static const Complexes r(5, 5, 25, 20);
  return r;
}

constexpr long MNCO3 = 2468, NA2CO3 = 3537, SRCO3 = 16045, ZNCO3 = 16084, OXALATE = 16200, HYDRATE = 16199,
               AGCLO3 = 3491, KCLO3 = 6442, LICLO3 = 5282, NACLO3 = 3492, KCLO4 = 9317, LICLO4 = 3512;

}  // namespace

TEST(SaltsMultiP05, AppendsItsRecordsAndThreeSeparators) {
  const Complexes& r = p05();
  EXPECT_EQ(r.start() + 20, r.end());
  for (int at : {9, 12, 17}) {
    EXPECT_EQ(-1, r.record(at).getUniqueID()) << at;
    EXPECT_EQ(0, DataTest::countDataSets(r.record(at)));
  }
  EXPECT_EQ("Rb C Ag Cl O", str(r.record(9).getElementFamily()));
  EXPECT_EQ("Na Cl O Li", str(r.record(17).getElementFamily()));
  EXPECT_EQ(15940, r.record(0).getUniqueID());
  EXPECT_EQ(OXALATE, r.record(10).getUniqueID());
  EXPECT_EQ(HYDRATE, r.record(11).getUniqueID());
  int curves = 0, singles = 0;
  for (int i = 0; i < 20; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int, int, int, const BlockOfData& d) { ++(d.isSinglePointData() ? singles : curves); });
  EXPECT_EQ(91, curves);
  EXPECT_EQ(10, singles);
  EXPECT_EQ("Ca C O", str(r.byId(HYDRATE).getElementFamily()));
  EXPECT_EQ("carbonates smithsonite", str(r.byId(ZNCO3).getOtherNames()));
  EXPECT_EQ(400.95, r.byId(LICLO3).getTmp());
  // The monohydrate's family leaves out its hydrogen, as given; the other
  // records pass the family's record checks.
  for (int i = 0; i < 20; ++i) {
    if (i == 11) continue;
    multirecords::expectSaltRecord(r.record(i), r.record(i).getUniqueID() == -1);
  }
  multirecords::expectCompositionOfFormula(r.byId(OXALATE));
}

// Manganese carbonate: the polycrystal is (2a + c) / 3; each axis's mean
// coefficient is its dL/L over T - 293 and its coefficient the derivative;
// the density follows the polycrystal.
TEST(SaltsMultiP05, ManganeseCarbonateAxes) {
  const Complexes& r = p05();
  EXPECT_EQ("a-axis", r.orientationLabel(MNCO3, P::DL_L, SOLID, 1));
  EXPECT_EQ("c-axis", r.orientationLabel(MNCO3, P::DL_L, SOLID, 2));
  EXPECT_EQ("polycrystal", r.orientationLabel(MNCO3, P::DL_L, SOLID, 0));
  for (double T : {293.0, 400.0, 538.16}) {
    const double a = valueAt(r.at(MNCO3, P::DL_L, SOLID, 1), P::DL_L, T);
    const double c = valueAt(r.at(MNCO3, P::DL_L, SOLID, 2), P::DL_L, T);
    EXPECT_NEAR((2 * a + c) / 3, valueAt(r.at(MNCO3, P::DL_L, SOLID, 0), P::DL_L, T), 1e-9) << T;
    EXPECT_NEAR(3.70 / std::pow(1 + valueAt(r.at(MNCO3, P::DL_L, SOLID, 0), P::DL_L, T), 3),
                valueAt(r.at(MNCO3, P::DENSITY, SOLID), P::DENSITY, T), 1e-5);
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& l = r.at(MNCO3, P::DL_L, SOLID, o);
      const double h = 0.5;
      EXPECT_NEAR((valueAt(l, P::DL_L, T + h) - valueAt(l, P::DL_L, T - h)) / (2 * h),
                  valueAt(r.at(MNCO3, P::CTE, SOLID, o), P::CTE, T), 1e-10);
      if (T > 300) {
        EXPECT_NEAR(valueAt(l, P::DL_L, T) / (T - 293), valueAt(r.at(MNCO3, P::MTE, SOLID, o), P::MTE, T), 1e-9);
      }
    }
  }
}

// The monohydrate's apparent specific heat with and without the peak of
// its change near 80 C: two orientations of the solid; the peak lies
// above the baseline.
TEST(SaltsMultiP05, OxalateMonohydratePeak) {
  const Complexes& r = p05();
  const BlockOfData& without = r.at(HYDRATE, P::SPECIFIC_HEAT, SOLID, 0);
  const BlockOfData& with = r.at(HYDRATE, P::SPECIFIC_HEAT, SOLID, 1);
  EXPECT_EQ("without peak do to phase change", r.orientationLabel(HYDRATE, P::SPECIFIC_HEAT, SOLID, 0));
  EXPECT_EQ(1, without.getNumOfEqu());
  EXPECT_EQ(4, with.getNumOfEqu());
  EXPECT_NEAR(valueAt(with, P::SPECIFIC_HEAT, 243), valueAt(without, P::SPECIFIC_HEAT, 243), 0.01);
  EXPECT_GT(valueAt(with, P::SPECIFIC_HEAT, 355), 1.1 * valueAt(without, P::SPECIFIC_HEAT, 355));
  EXPECT_NEAR(valueAt(with, P::SPECIFIC_HEAT, 373.16), valueAt(without, P::SPECIFIC_HEAT, 373.16), 0.01);
  EXPECT_EQ(nullptr, r.find(OXALATE, P::DENSITY, SOLID));
  EXPECT_EQ(1, DataTest::countDataSets(r.byId(OXALATE)));
}

// Heats and single values: Na2CO3's solid and melt pairs stored apart,
// KClO3's as room-temperature values, SrCO3's and KClO4's two segments;
// AgClO3's conductance a quadratic of T, LiClO3's without a method.
TEST(SaltsMultiP05, HeatsSingleValuesAndConductance) {
  const Complexes& r = p05();
  EXPECT_EQ(100.0, low(r.at(NA2CO3, P::HEAT_CAPACITY, SOLID)));
  EXPECT_EQ(723.0, r.at(NA2CO3, P::SPECIFIC_HEAT, SOLID).getTemperature(1));
  EXPECT_TRUE(r.at(KCLO3, P::HEAT_CAPACITY, SOLID).isSinglePointData());
  EXPECT_NEAR(23.96 / 122.5, valueAt(r.at(KCLO3, P::SPECIFIC_HEAT, SOLID), P::SPECIFIC_HEAT, 293.15), 1e-8);
  EXPECT_EQ("monoclinic", r.orientationLabel(KCLO3, P::DENSITY, SOLID, 0));
  EXPECT_EQ("orthorhombic", r.orientationLabel(KCLO4, P::DENSITY, SOLID, 0));
  for (long uid : {SRCO3, KCLO4}) {
    const BlockOfData& hc = r.at(uid, P::HEAT_CAPACITY, SOLID);
    const BlockOfData& sh = r.at(uid, P::SPECIFIC_HEAT, SOLID);
    EXPECT_EQ(2, sh.getNumOfEqu());
    for (int k = 0; k < 2; ++k)
      EXPECT_EQ(str(hc.getEquation(k)) + str(r.byId(uid).getMolecularWeightStr()), str(sh.getEquation(k)));
  }
  EXPECT_EQ(528.0, high(r.at(NACLO3, P::SPECIFIC_HEAT, SOLID)));
  EXPECT_EQ(520.7, low(r.at(LICLO4, P::HEAT_CAPACITY, LIQUID)));
  EXPECT_EQ(2000.16, high(r.at(LICLO4, P::SPECIFIC_HEAT, LIQUID)));
  EXPECT_EQ(0, (int)r.at(AGCLO3, P::ELECTRICAL_RESISTIVITY, LIQUID).getEquationType());
  iodides02::expectConductanceLoop(r.byId(AGCLO3), "classical AC technique");
  iodides02::expectConductanceLoop(r.byId(LICLO3), "");
  iodides02::expectConductanceLoop(r.byId(NA2CO3), "classical AC method");
  EXPECT_EQ("970", str(r.at(15940, P::DENSITY, SOLID).getAddEditHistoryVersionStr()));
  EXPECT_EQ("990", str(r.at(NA2CO3, P::DENSITY, SOLID).getAddEditHistoryVersionStr()));
}
