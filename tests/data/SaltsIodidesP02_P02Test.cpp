// zDefineSaltsIodidesP02: the iodides of lithium, magnesium, sodium,
// neodymium, protactinium, lead and praseodymium.  Its records in order,
// the family's record checks, the melting and boiling points as given, the
// sets stored from one curve (the heat-capacity pair, the conductance
// loops), the expansion computed from each density, the phase labels and
// the sets whose x is the wavelength.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/SaltsIodidesP02_Support.h"

using namespace iodides02;

namespace {

const Iodides& p02() {
  static const Iodides r(2, 2, 25, 7);
  return r;
}

constexpr long LII = 3478, MGI2 = 8202, NAI = 2463, NDI3 = 3479, PAI4 = 16025, PBI2 = 3480, PRI3 = 8470;

}  // namespace

TEST(SaltsIodidesP02, AppendsItsSevenRecordsInOrder) {
  const Iodides& r = p02();
  EXPECT_EQ(r.start() + 7, r.end());
  EXPECT_EQ(0, r.separators());
  const long ids[] = {LII, MGI2, NAI, NDI3, PAI4, PBI2, PRI3};
  const char* names[] = {"LiI", "CC(MgI2)CC", "NaI", "CC(NdI3)CC", "CC(PaI4)CC", "CC(PbI2)CC", "CC(PrI3)CC"};
  const int curves[] = {16, 2, 28, 6, 2, 11, 2};
  const int singles[] = {1, 1, 1, 0, 0, 1, 1};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(ids[i], r.record(i).getUniqueID());
    EXPECT_EQ(names[i], str(r.record(i).getFullName()));
    int c = 0, s = 0;
    DataTest::forEachDataSet(r.record(i), [&](int, int, int, const BlockOfData& d) { ++(d.isSinglePointData() ? s : c); });
    EXPECT_EQ(curves[i], c) << names[i];
    EXPECT_EQ(singles[i], s) << names[i];
  }
  expectSaltRecords(r);
}

// Melting and boiling points as given (NdI3 and PrI3 in Celsius); PaI4 has
// neither, MgI2 no boiling point.
TEST(SaltsIodidesP02, MeltingAndBoilingPoints) {
  const Iodides& r = p02();
  const struct {
    long uid;
    double tmp, tbp;
  } points[] = {{LII, 742, 1444},          {MGI2, 910, 0}, {NAI, 935.15, 1577}, {NDI3, 1060.15, 1643.15},
                {PAI4, 0, 0},              {PBI2, 683, 1145}, {PRI3, 1011.15, 1653.15}};
  for (const auto& p : points) {
    EXPECT_NEAR(p.tmp, r.byId(p.uid).getTmp(), 1e-9) << p.uid;
    EXPECT_NEAR(p.tbp, r.byId(p.uid).getTbp(), 1e-9) << p.uid;
  }
}

// PaI4's two heat-capacity sets share one text; the specific heat's holds
// the record's molecular weight with four decimals as its fifth number.
TEST(SaltsIodidesP02, ProtactiniumIodideHeatCapacityPair) {
  const Iodides& r = p02();
  const BlockOfData& hc = r.at(PAI4, P::HEAT_CAPACITY, SOLID);
  const BlockOfData& sh = r.at(PAI4, P::SPECIFIC_HEAT, SOLID);
  EXPECT_EQ(4, (int)hc.getEquationType());
  EXPECT_EQ(4, (int)sh.getEquationType());
  EXPECT_EQ(str(hc.getEquation(0)) + str(r.byId(PAI4).getMolecularWeightStr()), str(sh.getEquation(0)));
  std::istringstream in(str(sh.getEquation(0)));
  std::vector<double> numbers;
  for (double v; in >> v;) numbers.push_back(v);
  ASSERT_EQ(5u, numbers.size());
  EXPECT_NEAR(738.66, numbers[4], 1e-9);
  EXPECT_EQ(" 738.6600", str(r.byId(PAI4).getMolecularWeightStr()));
  EXPECT_EQ(1000.16, high(sh));
  EXPECT_EQ("970", str(sh.getAddEditHistoryVersionStr()));
}

// Each melt's conductance comes from one loop; the notes carry "classical
// AC technique" where the source names it (not for MgI2 and PrI3).
TEST(SaltsIodidesP02, ConductancePairs) {
  const Iodides& r = p02();
  const std::string ac = "classical AC technique";
  const std::map<long, std::string> extras = {{LII, ac}, {MGI2, ""}, {NAI, ac}, {NDI3, ac}, {PBI2, ac}, {PRI3, ""}};
  for (const auto& e : extras) expectConductanceLoop(r.byId(e.first), e.second);
  // LiI's alone is a polynomial of T; the others are Arrhenius lines.
  EXPECT_EQ(0, (int)r.at(LII, P::ELECTRICAL_RESISTIVITY, LIQUID).getEquationType());
  for (long uid : {MGI2, NAI, NDI3, PBI2, PRI3})
    EXPECT_EQ(9, (int)r.at(uid, P::ELECTRICAL_CONDUCTIVITY, LIQUID).getEquationType()) << uid;
}

// The expansion of a melt starts at its density's first breakpoint, not at
// the melting point (LiI 748 K, melting at 742 K); NaI's solid expansion
// runs from 293 K and its solid density follows it.
TEST(SaltsIodidesP02, ExpansionFromTheDensity) {
  const Iodides& r = p02();
  const std::map<long, double> x0 = {{LII, 748}, {NAI, 945}, {NDI3, 1110}, {PBI2, 690}};
  for (const auto& e : x0) {
    EXPECT_EQ(e.second, r.at(e.first, P::DL_L, LIQUID).getRefTemperatureK()) << e.first;
    EXPECT_EQ(e.second, r.at(e.first, P::MTE, LIQUID).getRefTemperatureK()) << e.first;
    EXPECT_EQ(0.0, r.at(e.first, P::CTE, LIQUID).getRefTemperatureK()) << e.first;
  }
  EXPECT_LT(r.byId(LII).getTmp(), low(r.at(LII, P::DL_L, LIQUID)));
  expectSolidExpansion(r.byId(NAI), 293, 0.01);
  EXPECT_EQ(2, r.at(NAI, P::CTE, SOLID).getNumOfEqu());
  EXPECT_EQ(215.0, r.at(NAI, P::CTE, SOLID).getTemperature(1));
  expectDiffusivityFromConductivity(r.byId(LII), LIQUID, 1e-3);
  expectDiffusivityFromConductivity(r.byId(NAI), LIQUID, 1e-3);
  // LiI's conductivity reaches beyond its density's range on both sides.
  EXPECT_LT(low(r.at(LII, P::THERMAL_DIFFUSIVITY, LIQUID)), low(r.at(LII, P::DENSITY, LIQUID)));
  EXPECT_GT(high(r.at(LII, P::THERMAL_DIFFUSIVITY, LIQUID)), high(r.at(LII, P::DENSITY, LIQUID)));
}

// Phase labels go with the sets: PbI2's vapour pressure lies under
// "condensed phases", its other phase-1 sets under "liquid"; NaI alone has
// gas sets; PrI3's density is the class's one orientation-level set.
TEST(SaltsIodidesP02, PhasesAndOrientations) {
  const Iodides& r = p02();
  EXPECT_EQ(str(PhaseOrientationNames::CONDENSED_PHASE), r.phaseLabel(PBI2, P::VAPOR_PRESSURE, 1));
  for (int p : {P::DENSITY, P::HEAT_CAPACITY, P::ELECTRICAL_RESISTIVITY})
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), r.phaseLabel(PBI2, p, 1)) << p;
  int gasSets = 0, orientationSets = 0;
  for (int i = 0; i < 7; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int p, int q, int o, const BlockOfData&) {
      if (q == GAS) {
        ++gasSets;
        EXPECT_EQ(NAI, r.record(i).getUniqueID()) << p;
      }
      if (o >= 0) ++orientationSets;
    });
  EXPECT_EQ(4, gasSets);
  EXPECT_EQ(1, orientationSets);
  const BlockOfData& hex = r.at(PRI3, P::DENSITY, SOLID, 0);
  EXPECT_TRUE(hex.isSinglePointData());
  EXPECT_EQ("hexagonal", r.orientationLabel(PRI3, P::DENSITY, SOLID, 0));
  EXPECT_EQ("3.860000E+00", str(hex.getEquation(0)));
  // A phase-level single value prints eight decimals.
  EXPECT_EQ("1.53000000E-02", str(r.at(NAI, P::THERMAL_CONDUCTIVITY, SOLID).getEquation(0)));
  EXPECT_EQ("976", str(r.at(NAI, P::THERMAL_CONDUCTIVITY, SOLID).getAddEditHistoryVersionStr()));
}

// The refractive indices run over wavelengths in nm at 293.15 K (version
// 992); NaI's elastic sets start at 0 K and its gas and melt heat
// capacities reach 5000 K.
TEST(SaltsIodidesP02, RangesOutsideTheUsual) {
  const Iodides& r = p02();
  const BlockOfData& li = r.at(LII, P::REFRACTIVE_INDEX_VS_WL, SOLID);
  const BlockOfData& na = r.at(NAI, P::REFRACTIVE_INDEX_VS_WL, SOLID);
  EXPECT_EQ(8, li.getNumOfEqu());
  EXPECT_EQ(10, na.getNumOfEqu());
  EXPECT_EQ(25000.0, high(li));
  EXPECT_EQ(40000.0, high(na));
  for (const BlockOfData* d : {&li, &na}) {
    EXPECT_EQ(250.0, low(*d));
    EXPECT_EQ(293.15, d->getRefTemperatureK());
    EXPECT_EQ("992", str(d->getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ("tested at $$293.15K$$", r.phaseLabel(NAI, P::REFRACTIVE_INDEX_VS_WL, SOLID));
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::BULK_MODULUS, P::POISSONS_RATIO})
    EXPECT_EQ(0.0, low(r.at(NAI, p, SOLID))) << p;
  EXPECT_EQ(30.0, r.at(NAI, P::POISSONS_RATIO, SOLID).getTemperature(1));
  EXPECT_EQ(5000.0, high(r.at(NAI, P::HEAT_CAPACITY, GAS)));
  EXPECT_EQ(5000.0, high(r.at(NAI, P::SPECIFIC_HEAT, LIQUID)));
  EXPECT_EQ(1144.31, high(r.at(PBI2, P::VAPOR_PRESSURE, 1)));
  EXPECT_EQ(1028.16, high(r.at(LII, P::VISCOSITY, LIQUID)));
}
