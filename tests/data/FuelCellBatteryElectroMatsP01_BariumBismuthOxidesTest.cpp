// The barium and bismuth oxides (zDefineFuelCellBatteryElectroMatsP01):
// the separators, the hexaferrite's expansion against its quoted density
// and its two sources' dielectric and doped AC sets, the stannate's
// frequency series, the tungstate's resistivity pairs, bismuth ferrite's
// melt and the cobalt oxides' heat capacity through their phase change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ElectroMatsTest;
using P = DefinePropNames;

const ElectroMats& oxides() {
  static const ElectroMats s(1, 1, 30, 15);
  return s;
}

double conductivity(long uid, int phase, int orientation, double T) {
  return valueAt(oxides().at(uid, P::ELECTRICAL_CONDUCTIVITY, phase, orientation), P::ELECTRICAL_CONDUCTIVITY, T);
}

// The temperature of the highest of 400 samples of a curve.
double peakOf(const BlockOfData& d, int property) {
  double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu()), best = lo;
  for (int k = 0; k <= 400; ++k) {
    double T = lo + (hi - lo) * k / 400;
    if (valueAt(d, property, T) > valueAt(d, property, best)) best = T;
  }
  return best;
}

// The temperature a note names after "near $$" (kelvin); 0 when none.
double namedTemperature(const FXString& note) {
  std::string s = str(note);
  size_t at = s.find("near $$");
  return at == std::string::npos ? 0.0 : std::atof(s.c_str() + at + 7);
}

}  // namespace

TEST(FuelCellBatteryElectroMatsP01, RecordsAndSetCounts) {
  const ElectroMats& r = oxides();
  expectRecordsAndSets(r, {-1, 14640, -1, 15475, -1, 14620, -1, 1282, -1, 1283, -1, 15476, 15477, 18556, 18557},
                       {0, 21, 0, 1, 0, 19, 0, 5, 0, 8, 0, 1, 1, 2, 2});
  for (int i : {0, 2, 4, 6, 8, 10}) {
    EXPECT_EQ("-----", str(r.record(i).getFullName())) << i;
    EXPECT_EQ("O", str(r.record(i).getElementFamily())) << i;
  }
  // Compositions without a molecular weight leave it 0.
  for (long uid : {15475L, 15476L, 15477L}) EXPECT_EQ(0.0, r.byId(uid).getMolecularWeight()) << uid;
  for (long uid : {14640L, 14620L, 1282L, 1283L, 18556L, 18557L}) EXPECT_GT(r.byId(uid).getMolecularWeight(), 0.0);
}

// The polycrystal's dL/L gives back the quoted density; the two axes keep
// the cell's volume (2 a + c = 3 times the polycrystal's) and c expands
// the more; orientation 0 is the polycrystal for all three properties.
TEST(FuelCellBatteryElectroMatsP01, HexaferriteExpansionKeepsTheQuotedDensity) {
  const ElectroMats& r = oxides();
  const BlockOfData& rho = r.at(14640, P::DENSITY, 0);
  const double rho293 = valueAt(rho, P::DENSITY, 293.0);
  for (double T = 293; T <= 1123; T += 83) {
    double poly = valueAt(r.at(14640, P::DL_L, 0, 0), P::DL_L, T);
    double a = valueAt(r.at(14640, P::DL_L, 0, 1), P::DL_L, T), c = valueAt(r.at(14640, P::DL_L, 0, 2), P::DL_L, T);
    EXPECT_NEAR(rho293 / std::pow(1.0 + poly, 3), valueAt(rho, P::DENSITY, T), 1e-5 * rho293) << T;
    EXPECT_NEAR(3.0 * poly, 2.0 * a + c, 1e-3 * std::fabs(poly) + 1e-9) << T;
    if (T > 293) {
      EXPECT_GT(c, a) << T;
    }
  }
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), r.orientationLabel(14640, p, 0, 0)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::A_AXIS()), r.orientationLabel(14640, p, 0, 1)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), r.orientationLabel(14640, p, 0, 2)) << p;
  }
}

// Phase labels belong to each property: the conductivity's phases are the
// doping, the dielectric sets' the two sources.  Every dielectric set
// keeps its 23 C test temperature; the denser the sintered body, the
// higher its permittivity; the cobalt lots carry their own compositions
// and conduct the more, the more cobalt they hold.
TEST(FuelCellBatteryElectroMatsP01, HexaferriteDielectricAndDopedSets) {
  const ElectroMats& r = oxides();
  const int EPS = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, TAND = P::DISSIPATION_FACTOR;
  for (int ph : {0, 1}) {
    EXPECT_EQ(r.phaseLabel(14640, EPS, ph), r.phaseLabel(14640, TAND, ph)) << ph;
    EXPECT_NE(r.phaseLabel(14640, EPS, ph), r.phaseLabel(14640, P::ELECTRICAL_CONDUCTIVITY, ph)) << ph;
  }
  int tested = 0;
  for (int p : {EPS, TAND})
    for (int ph : {0, 1})
      for (int o = 0; o < 3; ++o)
        if (const BlockOfData* d = r.find(14640, p, ph, o)) {
          EXPECT_NEAR(296.15, d->getRefTemperatureK(), 1e-9) << p << " " << ph << " " << o;
          ++tested;
        }
  EXPECT_EQ(8, tested);
  EXPECT_EQ(3, r.at(14640, EPS, 0, 0).getNumOfEqu());
  for (double f : {1e8, 3e8, 5.5e8, 8e8, 1e9}) {
    EXPECT_LT(valueAt(r.at(14640, EPS, 1, 0), EPS, f), valueAt(r.at(14640, EPS, 1, 1), EPS, f)) << f;
    EXPECT_LT(valueAt(r.at(14640, EPS, 1, 1), EPS, f), valueAt(r.at(14640, EPS, 1, 2), EPS, f)) << f;
  }
  EXPECT_EQ("", str(r.at(14640, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getComposition()));
  const std::string lot05 = str(r.at(14640, P::ELECTRICAL_CONDUCTIVITY, 1, 0).getComposition());
  const std::string lot10 = str(r.at(14640, P::ELECTRICAL_CONDUCTIVITY, 1, 1).getComposition());
  EXPECT_NE(std::string::npos, lot05.find("Co"));
  EXPECT_NE(std::string::npos, lot10.find("Co"));
  EXPECT_NE(lot05, lot10);
  for (double T : {300.0, 478.0}) {
    EXPECT_LT(conductivity(14640, 0, 0, T), conductivity(14640, 1, 0, T)) << T;
    EXPECT_LT(conductivity(14640, 1, 0, T), conductivity(14640, 1, 1, T)) << T;
  }
}

// Each of the eighteen curves names its frequency in its label and note;
// the AC conductivity rises with the temperature and with the frequency,
// the orientations being the frequencies in rising order.
TEST(FuelCellBatteryElectroMatsP01, StannateConductivityRisesWithFrequencyAndTemperature) {
  expectAcSeries(oxides(), 14620, 0, 18, 400, 0.03);
  EXPECT_EQ("tetragonal", oxides().orientationLabel(14620, P::DENSITY, 0, 0));
}

// The single crystal and the sintered body each store one resistivity
// text twice; only the conductivity's note says it is the reciprocal.
TEST(FuelCellBatteryElectroMatsP01, TungstateResistivityPairs) {
  const ElectroMats& r = oxides();
  const std::string reciprocal = ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  for (int o : {0, 1}) {
    SCOPED_TRACE(o);
    const BlockOfData& res = r.at(1282, P::ELECTRICAL_RESISTIVITY, 0, o);
    const BlockOfData& con = r.at(1282, P::ELECTRICAL_CONDUCTIVITY, 0, o);
    expectReciprocalPair(res, con);
    EXPECT_TRUE(endsWith(str(con.note), reciprocal)) << str(con.note);
    EXPECT_FALSE(endsWith(str(res.note), reciprocal)) << str(res.note);
    EXPECT_EQ(str(res.note) + reciprocal, str(con.note));
  }
  EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), r.orientationLabel(1282, P::ELECTRICAL_RESISTIVITY, 0, 1));
  EXPECT_TRUE(r.at(1282, P::DENSITY, 0, 0).isSinglePointData());
}

// The melt's expansion refers to the lower bound of its density curve,
// the solid's to 293 K; the melting point lies in the melt's range and
// the melt is lighter there than the solid at its highest temperature.
TEST(FuelCellBatteryElectroMatsP01, BismuthFerriteMelt) {
  const ElectroMats& r = oxides();
  const BlockOfData& melt = r.at(1283, P::DENSITY, 1);
  for (int p : {P::DL_L, P::MTE}) {
    EXPECT_EQ(melt.getTemperature(0), r.at(1283, p, 1).getRefTemperatureK()) << p;
    EXPECT_EQ(293.0, r.at(1283, p, 0).getRefTemperatureK()) << p;
  }
  const double tmp = r.byId(1283).getTmp();
  EXPECT_GT(tmp, melt.getTemperature(0));
  EXPECT_LT(tmp, melt.getTemperature(1));
  const BlockOfData& solid = r.at(1283, P::DENSITY, 0);
  EXPECT_LT(valueAt(melt, P::DENSITY, tmp), valueAt(solid, P::DENSITY, solid.getTemperature(1)));
}

// The specific heats are the heat capacities per gram over every segment;
// each heat capacity peaks where its note puts the phase change; the
// holmium oxide's curve starts at 920 K, where it meets its neodymium
// sister's quoted one.
TEST(FuelCellBatteryElectroMatsP01, CobaltOxidesHeatCapacityThroughThePhaseChange) {
  const ElectroMats& r = oxides();
  for (long uid : {18556L, 18557L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& hc = r.at(uid, P::HEAT_CAPACITY, 0);
    expectSpecificHeatPerGram(r.byId(uid), hc, r.at(uid, P::SPECIFIC_HEAT, 0));
    double named = namedTemperature(hc.note);
    ASSERT_GT(named, 0.0) << str(hc.note);
    EXPECT_NEAR(named, peakOf(hc, P::HEAT_CAPACITY), 10.0);
  }
  EXPECT_EQ(293.0, r.at(18556, P::HEAT_CAPACITY, 0).getTemperature(0));
  EXPECT_EQ(920.0, r.at(18557, P::HEAT_CAPACITY, 0).getTemperature(0));
  EXPECT_NEAR(valueAt(r.at(18556, P::HEAT_CAPACITY, 0), P::HEAT_CAPACITY, 920.0),
              valueAt(r.at(18557, P::HEAT_CAPACITY, 0), P::HEAT_CAPACITY, 920.0), 0.03 * 300.0);
}
