// The chromites, cobaltites, ferrites and other perovskite-type oxides
// (zDefineFuelCellBatteryElectroMatsP03): the separators, the chromites'
// Neel peaks, the bulletin's heat-capacity pairs, the resistivity pairs
// and their notes, the measured samples' compositions and the cobaltite's
// density from its expansion.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "data/BoridesTestSupport.h"
#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace ElectroMatsTest;
using P = DefinePropNames;

const ElectroMats& oxides() {
  static const ElectroMats s(3, 3, 70, 29);
  return s;
}

// The amount a label's formula gives the element after "CC(" (Ca in
// "x = 0.1, CC(La0.7Ca0.2Sr0.1MnO3)CC"); 0 when it is not there.
double amountInFormula(const std::string& label, const std::string& element) {
  size_t open = label.find("CC(");
  size_t at = open == std::string::npos ? open : label.find(element, open);
  return at == std::string::npos ? 0.0 : std::atof(label.c_str() + at + element.size());
}

}  // namespace

TEST(FuelCellBatteryElectroMatsP03, RecordsAndSetCounts) {
  const ElectroMats& r = oxides();
  expectRecordsAndSets(r,
                       {-1,   1286, -1,   1287, -1,    1288, 15878, 16210, -1,    9253, -1,   16365, -1,    17143, 1289,
                        1290, -1,   1291, -1,   16367, 1292, -1,    1293,  17205, 1294, 1295, 17192, 15919, 2477},
                       {0, 3, 0, 3, 0, 3, 2, 4, 0, 11, 0, 8, 0, 3, 3, 4, 0, 3, 0, 2, 4, 0, 4, 5, 5, 8, 10, 2, 3});
  for (int i : {0, 2, 4, 8, 10, 12, 16, 18, 21}) EXPECT_EQ("O", str(r.record(i).getElementFamily())) << i;
  EXPECT_EQ("", str(r.byId(17205).getComposition()));
  EXPECT_EQ(0.0, r.byId(17205).getMolecularWeight());
}

// Each chromite's heat capacity peaks at its Neel point, the first inner
// breakpoint, falls to the second and rises with the lattice above; its
// specific heat is the heat capacity per gram; its density is a single
// value at "orthorhombic".
TEST(FuelCellBatteryElectroMatsP03, ChromitesNeelPeaks) {
  const ElectroMats& r = oxides();
  for (long uid : {1286L, 1287L, 1289L, 1291L, 1295L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& hc = r.at(uid, P::HEAT_CAPACITY, 0);
    ASSERT_EQ(3, hc.getNumOfEqu());
    const double tN = hc.getTemperature(1), t2 = hc.getTemperature(2), hi = hc.getTemperature(3);
    const double peak = valueAt(hc, P::HEAT_CAPACITY, tN);
    EXPECT_GT(peak, valueAt(hc, P::HEAT_CAPACITY, tN - 5));
    EXPECT_GT(peak, valueAt(hc, P::HEAT_CAPACITY, t2));
    for (double T = t2 + 10; T <= hi; T += 10)
      EXPECT_GT(valueAt(hc, P::HEAT_CAPACITY, T), valueAt(hc, P::HEAT_CAPACITY, T - 10)) << T;
    expectSpecificHeatPerGram(r.byId(uid), hc, r.at(uid, P::SPECIFIC_HEAT, 0));
    if (uid != 1295) {
      EXPECT_TRUE(r.at(uid, P::DENSITY, 0, 0).isSinglePointData());
      EXPECT_EQ("orthorhombic", r.orientationLabel(uid, P::DENSITY, 0, 0));
    }
  }
  expectSpecificHeatPerGram(r.byId(16210), r.at(16210, P::HEAT_CAPACITY, 0), r.at(16210, P::SPECIFIC_HEAT, 0));
}

// The bulletin's coefficients: the specific heat is the heat capacity's
// text with the record's molecular weight, for both of ilmenite's phases,
// which end at its melting point.
TEST(FuelCellBatteryElectroMatsP03, BulletinHeatCapacityPairs) {
  const ElectroMats& r = oxides();
  for (long uid : {15878L, 15919L})
    BoridesTest::expectSpecificHeatOfFit(r.byId(uid), r.at(uid, P::HEAT_CAPACITY, 0), r.at(uid, P::SPECIFIC_HEAT, 0));
  for (int ph : {0, 1}) {
    const BlockOfData& hc = r.at(9253, P::HEAT_CAPACITY, ph);
    BoridesTest::expectSpecificHeatOfFit(r.byId(9253), hc, r.at(9253, P::SPECIFIC_HEAT, ph));
    EXPECT_EQ(r.byId(9253).getTmp(), hc.getTemperature(1)) << ph;
  }
}

// Every resistivity and conductivity pair stores one text twice; the
// lanthanum chromite's notes come from the note function's one-argument
// form, and the undoped phase of the doped series is the same conduction.
TEST(FuelCellBatteryElectroMatsP03, ResistivityPairs) {
  const ElectroMats& r = oxides();
  const PairSite PAIRS[] = {{16210, 0, -1}, {9253, 0, 0},   {9253, 0, 1},  {16365, 0, 0}, {16365, 1, 0},  {16365, 1, 1},
                            {16365, 1, 2},  {17143, 0, -1}, {16367, 0, 0}, {1295, 0, -1}, {17192, 0, -1}, {17192, 1, 0},
                            {17192, 2, 0},  {17192, 2, 1},  {17192, 2, 2}, {2477, 0, -1}};
  for (const PairSite& q : PAIRS) expectPairAt(r, q);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY),
            str(r.at(1295, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ("", str(r.at(1295, P::ELECTRICAL_CONDUCTIVITY, 0).note));
  const BlockOfData& own = r.at(1295, P::ELECTRICAL_CONDUCTIVITY, 0);
  const BlockOfData& undoped = r.at(17192, P::ELECTRICAL_CONDUCTIVITY, 0);
  ASSERT_EQ(own.getNumOfEqu(), undoped.getNumOfEqu());
  for (int k = 0; k < own.getNumOfEqu(); ++k) EXPECT_EQ(str(own.getEquation(k)), str(undoped.getEquation(k)));
  // Doping makes the chromite conduct far better at every temperature.
  for (int o = 0; o < 3; ++o)
    for (double T = 470; T <= 1170; T += 100)
      EXPECT_GT(valueAt(r.at(17192, P::ELECTRICAL_CONDUCTIVITY, 2, o), P::ELECTRICAL_CONDUCTIVITY, T),
                10 * valueAt(undoped, P::ELECTRICAL_CONDUCTIVITY, T))
          << o << " " << T;
}

// The measured samples: the doped GaFeO3 lots hold Fe + Sm = 1 as their
// labels do; LCSMO's five lots hold La 0.7 with Ca + Sr = 0.3, their
// labels the same amounts; the undoped GaFeO3 has no lot.
TEST(FuelCellBatteryElectroMatsP03, SampleCompositionsMatchTheirLabels) {
  const ElectroMats& r = oxides();
  EXPECT_EQ("", str(r.at(16365, P::ELECTRICAL_RESISTIVITY, 0, 0).getComposition()));
  for (int o = 0; o < 3; ++o) {
    const std::string label = r.orientationLabel(16365, P::ELECTRICAL_RESISTIVITY, 1, o);
    const std::string lot = str(r.at(16365, P::ELECTRICAL_RESISTIVITY, 1, o).getComposition());
    EXPECT_NEAR(1.0, amountInFormula(label, "Fe") + amountInFormula(label, "Sm"), 1e-9) << label;
    EXPECT_NEAR(atomicPercent(lot, "Ga"), atomicPercent(lot, "Fe") + atomicPercent(lot, "Sm"), 0.02) << lot;
    EXPECT_NEAR(amountInFormula(label, "Sm") / amountInFormula(label, "Fe"),
                atomicPercent(lot, "Sm") / atomicPercent(lot, "Fe"), 0.01)
        << lot;
  }
  for (int ph : {0, 1})
    for (int o = (ph == 0 ? -1 : 0); o < (ph == 0 ? 0 : 4); ++o) {
      const std::string lot = str(r.at(17205, P::NORMAL_TOTAL_EMISSIVITY, ph, o).getComposition());
      const double la = atomicPercent(lot, "La");
      EXPECT_NEAR(0.3 / 0.7, (std::fmax(0.0, atomicPercent(lot, "Ca")) + std::fmax(0.0, atomicPercent(lot, "Sr"))) / la,
                  0.01)
          << lot;
      if (o >= 0) {
        const std::string label = r.orientationLabel(17205, P::NORMAL_TOTAL_EMISSIVITY, ph, o);
        EXPECT_NEAR(0.3, amountInFormula(label, "Ca") + amountInFormula(label, "Sr"), 1e-9) << label;
        EXPECT_NEAR(amountInFormula(label, "Sr") / 0.7, std::fmax(0.0, atomicPercent(lot, "Sr")) / la, 0.01) << lot;
      }
    }
  const BlockOfData& x25 = r.at(17205, P::NORMAL_TOTAL_EMISSIVITY, 1, 2);
  EXPECT_EQ("5.476100403E-01", str(x25.getEquation(x25.getNumOfEqu() - 1)));
}

// EuCoO3's density at "cubic" follows from its dL/L, though the two are
// stored at different levels.
TEST(FuelCellBatteryElectroMatsP03, CobaltiteDensityFromExpansion) {
  const ElectroMats& r = oxides();
  const BlockOfData& rho = r.at(1288, P::DENSITY, 0, 0);
  const BlockOfData& dll = r.at(1288, P::DL_L, 0);
  for (double T = 293; T <= 1073; T += 60)
    EXPECT_NEAR(valueAt(rho, P::DENSITY, 293) / std::pow(1 + valueAt(dll, P::DL_L, T), 3), valueAt(rho, P::DENSITY, T),
                2e-4)
        << T;
}
