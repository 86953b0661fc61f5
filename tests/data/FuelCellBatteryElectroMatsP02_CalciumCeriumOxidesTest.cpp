// The calcium and cerium oxides (zDefineFuelCellBatteryElectroMatsP02):
// the separators, the cobaltite's per-property phase labels, the undoped
// manganite shared by two records and the doped lots, the titanate's axes,
// the zirconate's heat-capacity pair, the bismuth titanate and the ceria
// lots' frequency series.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "data/BoridesTestSupport.h"
#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ElectroMatsTest;
using P = DefinePropNames;

const ElectroMats& oxides() {
  static const ElectroMats s(2, 2, 50, 10);
  return s;
}

// The amount a formula in a label gives the element (Ca in
// "x = 0.02, CC(Ca0.98Dy0.02MnO3)CC"); -1 when it is not there.
double amountInLabel(const std::string& label, const std::string& element) {
  size_t at = label.find("CC(" + element);
  return at == std::string::npos ? -1.0 : std::atof(label.c_str() + at + 3 + element.size());
}

}  // namespace

TEST(FuelCellBatteryElectroMatsP02, RecordsAndSetCounts) {
  const ElectroMats& r = oxides();
  expectRecordsAndSets(r, {-1, 1362, 1284, 15634, 1285, 9252, -1, 14636, -1, 14647}, {0, 6, 8, 18, 19, 6, 0, 3, 0, 30});
  for (int i : {0, 6, 8}) EXPECT_EQ("O", str(r.record(i).getElementFamily())) << i;
  EXPECT_EQ(0.0, r.byId(14647).getMolecularWeight());
  EXPECT_GT(r.byId(9252).getMolecularWeight(), 0.0);
}

// The cobaltite's density is "solid" while its other properties' phase 0
// is the high-pressure "gamma phase"; its specific heat is the heat
// capacity per gram and its conductivity the resistivity's reciprocal.
TEST(FuelCellBatteryElectroMatsP02, CobaltiteLabelsAndPairs) {
  const ElectroMats& r = oxides();
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), r.phaseLabel(1362, P::DENSITY, 0));
  for (int p :
       {P::HEAT_CAPACITY, P::SPECIFIC_HEAT, P::SEEBECK_COEFF, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
    EXPECT_EQ(r.phaseLabel(1362, P::HEAT_CAPACITY, 0), r.phaseLabel(1362, p, 0)) << p;
  EXPECT_NE(r.phaseLabel(1362, P::DENSITY, 0), r.phaseLabel(1362, P::HEAT_CAPACITY, 0));
  expectSpecificHeatPerGram(r.byId(1362), r.at(1362, P::HEAT_CAPACITY, 0), r.at(1362, P::SPECIFIC_HEAT, 0));
  expectReciprocalPair(r.at(1362, P::ELECTRICAL_RESISTIVITY, 0), r.at(1362, P::ELECTRICAL_CONDUCTIVITY, 0));
}

// The undoped phase of the doped series is the manganite's own data; each
// doped lot is Ca(1 - x)R(x)MnO3 in its composition and its label (but for
// the x = 0.05 gadolinium lot's label, which keeps its source's Ca 1.95),
// is n-type, and conducts better with a smaller thermopower than the
// undoped ceramic.
TEST(FuelCellBatteryElectroMatsP02, ManganiteSeries) {
  const ElectroMats& r = oxides();
  for (int p : {P::SEEBECK_COEFF, P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    const BlockOfData& own = r.at(1284, p, 0);
    const BlockOfData& undoped = r.at(15634, p, 0);
    ASSERT_EQ(own.getNumOfEqu(), undoped.getNumOfEqu()) << p;
    for (int k = 0; k < own.getNumOfEqu(); ++k) EXPECT_EQ(str(own.getEquation(k)), str(undoped.getEquation(k))) << p;
    EXPECT_EQ(str(own.note), str(undoped.note)) << p;
  }
  const double S0 = valueAt(r.at(15634, P::SEEBECK_COEFF, 0), P::SEEBECK_COEFF, 293);
  const double rho0 = valueAt(r.at(15634, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 293);
  const struct {
    int phase, orientation;
    const char* dopant;
  } LOTS[] = {{1, 0, "Dy"}, {2, 0, "Gd"}, {2, 1, "Gd"}, {3, 0, "Sm"}};
  for (const auto& lot : LOTS) {
    SCOPED_TRACE(lot.dopant);
    const std::string label = r.orientationLabel(15634, P::SEEBECK_COEFF, lot.phase, lot.orientation);
    const double x = std::atof(label.c_str() + 4);
    EXPECT_NEAR(lot.orientation == 1 ? 2.0 : 1.0, amountInLabel(label, "Ca") + x, 1e-9) << label;
    const std::string lotText = str(r.at(15634, P::SEEBECK_COEFF, lot.phase, lot.orientation).getComposition());
    EXPECT_NEAR((1.0 - x) / 1.0, atomicPercent(lotText, "Ca") / atomicPercent(lotText, "Mn"), 0.01) << lotText;
    EXPECT_GT(atomicPercent(lotText, lot.dopant), 0.0) << lotText;
    const BlockOfData& res = r.at(15634, P::ELECTRICAL_RESISTIVITY, lot.phase, lot.orientation);
    expectReciprocalPair(res, r.at(15634, P::ELECTRICAL_CONDUCTIVITY, lot.phase, lot.orientation));
    EXPECT_EQ(label, r.orientationLabel(15634, P::ELECTRICAL_RESISTIVITY, lot.phase, lot.orientation));
    EXPECT_EQ("", str(res.getComposition()));
    for (double T = 293; T <= 700; T += 37) {
      double S = valueAt(r.at(15634, P::SEEBECK_COEFF, lot.phase, lot.orientation), P::SEEBECK_COEFF, T);
      EXPECT_LT(S, 0.0) << T;
      EXPECT_GT(S, S0) << T;
    }
    EXPECT_LT(valueAt(res, P::ELECTRICAL_RESISTIVITY, 293), rho0 / 10);
  }
  // Thermal conductivity is given only as single values.
  for (const BlockOfData* d : {r.find(15634, P::THERMAL_CONDUCTIVITY, 0), r.find(15634, P::THERMAL_CONDUCTIVITY, 2, 0),
                               r.find(15634, P::THERMAL_CONDUCTIVITY, 2, 1)})
    EXPECT_TRUE(d && d->isSinglePointData());
}

// The polycrystal is the mean of the three axes and gives the density
// curve; orientation 0 is the polycrystal; the source's specific heat is
// its heat capacity per gram.
TEST(FuelCellBatteryElectroMatsP02, TitanateAxes) {
  const ElectroMats& r = oxides();
  const BlockOfData& rho = r.at(1285, P::DENSITY, 0);
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), r.orientationLabel(1285, p, 0, 0)) << p;
    for (double T = 343; T <= 1273; T += 93) {
      double mean = 0;
      for (int o = 1; o <= 3; ++o) mean += valueAt(r.at(1285, p, 0, o), p, T) / 3;
      double poly = valueAt(r.at(1285, p, 0, 0), p, T);
      EXPECT_NEAR(mean, poly, 1e-4 * std::fabs(poly)) << p << " " << T;
      if (p == P::DL_L) {
        EXPECT_NEAR(valueAt(rho, P::DENSITY, 293) / std::pow(1 + poly, 3), valueAt(rho, P::DENSITY, T), 1e-4) << T;
      }
    }
  }
  expectSpecificHeatPerGram(r.byId(1285), r.at(1285, P::HEAT_CAPACITY, 0), r.at(1285, P::SPECIFIC_HEAT, 0));
  expectReciprocalPair(r.at(1285, P::ELECTRICAL_RESISTIVITY, 0), r.at(1285, P::ELECTRICAL_CONDUCTIVITY, 0));
}

// The zirconate's specific heat is its heat capacity's text with the
// record's molecular weight; the bismuth titanate's density has no note
// and its pair sits at orientation 0.
TEST(FuelCellBatteryElectroMatsP02, ZirconateAndBismuthTitanate) {
  const ElectroMats& r = oxides();
  BoridesTest::expectSpecificHeatOfFit(r.byId(9252), r.at(9252, P::HEAT_CAPACITY, 0), r.at(9252, P::SPECIFIC_HEAT, 0));
  const BlockOfData& rho = r.at(14636, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("", str(rho.note));
  expectReciprocalPair(r.at(14636, P::ELECTRICAL_RESISTIVITY, 0, 0), r.at(14636, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
}

// Each ceria lot: its density at "cubic fluorite" before nine frequencies
// of AC conductivity; the doped lots carry their composition on all ten
// sets, the undoped none; no resistivity is stored.
TEST(FuelCellBatteryElectroMatsP02, CeriaFrequencySeries) {
  const ElectroMats& r = oxides();
  EXPECT_EQ(nullptr, r.find(14647, P::ELECTRICAL_RESISTIVITY, 0, 0));
  for (int ph = 0; ph < 3; ++ph) {
    SCOPED_TRACE(ph);
    expectAcSeries(r, 14647, ph, 9, 800, 0.02);
    const BlockOfData& rho = r.at(14647, P::DENSITY, ph, 0);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_EQ("cubic fluorite", r.orientationLabel(14647, P::DENSITY, ph, 0));
    const std::string lot = str(rho.getComposition());
    EXPECT_EQ(ph == 0, lot.empty()) << lot;
    for (int o = 0; o < 9; ++o)
      EXPECT_EQ(lot, str(r.at(14647, P::ELECTRICAL_CONDUCTIVITY, ph, o).getComposition())) << o;
  }
}
