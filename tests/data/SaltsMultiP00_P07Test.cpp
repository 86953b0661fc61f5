// zDefineSaltsMultiP07: the remaining molybdates and, after a separator,
// the nitrites.  Its records in order, the family's record checks, the
// lithium molybdate axes, the quoted expansions and the densities they
// follow, the sodium molybdate heat's four segments and potassium
// nitrite's conductance over the solid and the melt.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/MaterialStandardsEnums.h"
#include "data/SaltsIodidesP02_Support.h"
#include "data/SaltsMultiP00_Support.h"

using namespace multi00;

namespace {

const Complexes& p07() {
  static const Complexes r(7, 7, 25, 12);
  return r;
}

constexpr long K2MOO4 = 3508, LI2MOO4 = 575, LITH = 580, MGMOO4 = 15943, NA2MOO4 = 3510, PBMOO4 = 3511,
               BANO2 = 3960, CANO2 = 7084, CSNO2 = 7385, KNO2 = 4924, LINO2 = 8149;

}  // namespace

TEST(SaltsMultiP07, AppendsItsRecordsAndOneSeparator) {
  const Complexes& r = p07();
  EXPECT_EQ(r.start() + 12, r.end());
  const long ids[] = {K2MOO4, LI2MOO4, LITH, MGMOO4, NA2MOO4, PBMOO4, -1, BANO2, CANO2, CSNO2, KNO2, LINO2};
  const int sets[] = {8, 22, 3, 2, 12, 7, 0, 7, 3, 4, 14, 8};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(ids[i], r.record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(r.record(i))) << i;
  }
  EXPECT_EQ(str(r.record(7).getElementFamily()), str(r.record(6).getElementFamily()));
  EXPECT_EQ("13780-06-8", str(r.byId(CANO2).getMaterialStandard(MaterialStandardsEnums::CAS)));
  EXPECT_EQ("CaN2O4 Calcium nitrite Nitrous acid calcium salt", str(r.byId(CANO2).getOtherNames()));
  expectSaltRecords(r);
  // Several melts' lines begin below the melting point.
  EXPECT_LT(high(r.at(K2MOO4, P::DENSITY, LIQUID)), r.byId(K2MOO4).getTmp());
  EXPECT_LT(low(r.at(NA2MOO4, P::SURFACE_TENSION, LIQUID)), r.byId(NA2MOO4).getTmp());
}

// Lithium molybdate: polycrystal, a and c axes with the polycrystal
// (2a + c) / 3; its quoted solid density follows the polycrystal; its
// melt's expansion comes with the density line.
TEST(SaltsMultiP07, LithiumMolybdateAxes) {
  const Complexes& r = p07();
  EXPECT_EQ("polycrystal", r.orientationLabel(LI2MOO4, P::DL_L, SOLID, 0));
  EXPECT_EQ("c-axis", r.orientationLabel(LI2MOO4, P::MTE, SOLID, 2));
  const BlockOfData& rho = r.at(LI2MOO4, P::DENSITY, SOLID);
  for (double T : {73.0, 293.0, 600.0, 973.16}) {
    const double poly = valueAt(r.at(LI2MOO4, P::DL_L, SOLID, 0), P::DL_L, T);
    const double a = valueAt(r.at(LI2MOO4, P::DL_L, SOLID, 1), P::DL_L, T);
    const double c = valueAt(r.at(LI2MOO4, P::DL_L, SOLID, 2), P::DL_L, T);
    EXPECT_NEAR(poly, (2 * a + c) / 3, 1e-9) << T;
    EXPECT_NEAR(3.07 / std::pow(1 + poly, 3), valueAt(rho, P::DENSITY, T), 2e-3) << T;
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& l = r.at(LI2MOO4, P::DL_L, SOLID, o);
      const double h = 0.5;
      EXPECT_NEAR((valueAt(l, P::DL_L, T + h) - valueAt(l, P::DL_L, T - h)) / (2 * h),
                  valueAt(r.at(LI2MOO4, P::CTE, SOLID, o), P::CTE, T), 1e-10);
    }
  }
  EXPECT_EQ(974.0, low(r.at(LI2MOO4, P::HEAT_CAPACITY, LIQUID)));
  EXPECT_EQ(1060.0, r.at(LI2MOO4, P::MTE, LIQUID).getRefTemperatureK());
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(r.at(LITH, P::CTE, SOLID).getAddEditHistoryVersionStr()));
}

// Sodium molybdate's solid heat in four segments at its three changes,
// the specific heat the same texts with the molecular weight; its
// coefficient the quoted quartic's derivative as a quadratic.
TEST(SaltsMultiP07, SodiumMolybdateHeatAndExpansion) {
  const Complexes& r = p07();
  const BlockOfData& hc = r.at(NA2MOO4, P::HEAT_CAPACITY, SOLID);
  const BlockOfData& sh = r.at(NA2MOO4, P::SPECIFIC_HEAT, SOLID);
  EXPECT_EQ(4, hc.getNumOfEqu());
  EXPECT_EQ(915.0, sh.getTemperature(3));
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(str(hc.getEquation(k)) + str(r.byId(NA2MOO4).getMolecularWeightStr()), str(sh.getEquation(k)));
  EXPECT_EQ("phase changes near $$718K$$, $$866K$$, and $$915K$$", str(hc.getNote()));
  const BlockOfData& l = r.at(NA2MOO4, P::DL_L, LIQUID);
  for (double T : {900.0, 1050.0, 1200.0}) {
    const double h = 0.5;
    const double slope = (valueAt(l, P::DL_L, T + h) - valueAt(l, P::DL_L, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(r.at(NA2MOO4, P::CTE, LIQUID), P::CTE, T), 3e-5 * slope) << T;
  }
  // PbMoO4's quoted linear expansion and the density it follows.
  const BlockOfData& rho = r.at(PBMOO4, P::DENSITY, LIQUID);
  EXPECT_NEAR(std::cbrt(valueAt(rho, P::DENSITY, 1350) / valueAt(rho, P::DENSITY, 1400)) - 1,
              valueAt(r.at(PBMOO4, P::DL_L, LIQUID), P::DL_L, 1400), 1e-6);
}

// Potassium nitrite's conductance over the solid (three Arrhenius
// segments) and the melt: both resistivities, then both conductivities;
// the other nitrites' melts from one loop each.
TEST(SaltsMultiP07, NitriteConductance) {
  const Complexes& r = p07();
  const BlockOfData& solid = r.at(KNO2, P::ELECTRICAL_CONDUCTIVITY, SOLID);
  EXPECT_EQ(3, solid.getNumOfEqu());
  EXPECT_EQ(636.4, solid.getTemperature(1));
  EXPECT_EQ("992", str(solid.getAddEditHistoryVersionStr()));
  EXPECT_EQ(713.0, low(r.at(KNO2, P::ELECTRICAL_RESISTIVITY, LIQUID)));
  for (long uid : {BANO2, CANO2, CSNO2, LINO2}) iodides02::expectConductanceLoop(r.byId(uid), "");
  iodides02::expectConductanceLoop(r.byId(K2MOO4), "classical AC technique");
  EXPECT_EQ("trigonal", r.orientationLabel(CSNO2, P::DENSITY, SOLID, 0));
  EXPECT_EQ("", str(r.at(CANO2, P::DENSITY, SOLID).getReference()));
  EXPECT_EQ(2, r.at(LINO2, P::HEAT_CAPACITY, SOLID).getNumOfEqu());
  EXPECT_EQ(2, DataTest::countDataSets(r.byId(MGMOO4)));
}
