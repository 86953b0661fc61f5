// The rhodate series and lithium-battery materials
// (zDefineFuelCellBatteryElectroMatsP04): the separators and their tags,
// the doped rhodates' lots and trends and their undoped phase shared with
// LaRhO3, LiCoO2's axes, the derived conductivities of LAGP and LiTaO3,
// and the heat-capacity pairs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "data/BoridesTestSupport.h"
#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ElectroMatsTest;
using P = DefinePropNames;

const ElectroMats& materials() {
  static const ElectroMats s(4, 4, 60, 22);
  return s;
}

// The class before, for the rhodate's own record.
const ElectroMats& perovskites() {
  static const ElectroMats s(3, 3, 60, 29);
  return s;
}

// The number of atoms a formula's full name gives ("CC(Li17Sn4)CC": 21).
int atomsInName(const std::string& name) {
  int n = 0;
  for (size_t i = 0; i < name.size(); ++i)
    if (std::isdigit((unsigned char)name[i]) && (i == 0 || !std::isdigit((unsigned char)name[i - 1])))
      n += std::atoi(name.c_str() + i);
  return n;
}

void expectSameTexts(const BlockOfData& a, const BlockOfData& b) {
  ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu());
  for (int k = 0; k < a.getNumOfEqu(); ++k) EXPECT_EQ(str(a.getEquation(k)), str(b.getEquation(k))) << k;
  for (int k = 0; k <= a.getNumOfEqu(); ++k) EXPECT_EQ(a.getTemperature(k), b.getTemperature(k)) << k;
}

}  // namespace

TEST(FuelCellBatteryElectroMatsP04, RecordsSetCountsAndSeparatorTags) {
  const ElectroMats& r = materials();
  expectRecordsAndSets(r, {15532, 15533, -1,   8929, -1,   17334, 14612, 15410, 17401, -1, 15724,
                           -1,    3368,  3369, 3370, 3371, -1,    1297,  -1,    1298,  -1, 9254},
                       {15, 18, 0, 27, 0, 18, 2, 2, 6, 0, 2, 0, 3, 3, 3, 3, 0, 8, 0, 4, 0, 5});
  for (int i : {2, 9, 16, 18, 20}) EXPECT_EQ("O", str(r.record(i).getElementFamily())) << i;
  EXPECT_EQ("N", str(r.record(11).getElementFamily()));
  EXPECT_EQ("", str(r.record(4).getElementFamily()));
}

// Both series' phase "x = 0" are the rhodate record's own curves; each
// doped lot holds Rh + dopant = 1 in label and composition; more dopant
// lowers the thermopower and the resistivity; the conductivity is the
// resistivity's reciprocal and only its note says so.
TEST(FuelCellBatteryElectroMatsP04, RhodateSeries) {
  const ElectroMats& r = materials();
  const std::string reciprocal = ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  const struct {
    long uid;
    const char* dopant;
    int phases;
  } SERIES[] = {{15532, "Mg", 5}, {15533, "Ni", 6}};
  for (const auto& s : SERIES) {
    SCOPED_TRACE(s.dopant);
    for (int p : {P::SEEBECK_COEFF, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
      expectSameTexts(perovskites().at(2477, p, 0), r.at(s.uid, p, 0, 0));
    double S = 1e9, rho = 1e9;
    for (int ph = 0; ph < s.phases; ++ph) {
      SCOPED_TRACE(ph);
      const std::string label = r.orientationLabel(s.uid, P::SEEBECK_COEFF, ph, 0);
      const std::string lot = str(r.at(s.uid, P::SEEBECK_COEFF, ph, 0).getComposition());
      if (ph > 0) {
        size_t rh = label.find("Rh"), d = label.find(s.dopant);
        EXPECT_NEAR(1.0, std::atof(label.c_str() + rh + 2) + std::atof(label.c_str() + d + 2), 1e-9) << label;
        EXPECT_NEAR(atomicPercent(lot, "La"), atomicPercent(lot, "Rh") + atomicPercent(lot, s.dopant), 0.02) << lot;
      }
      const BlockOfData& res = r.at(s.uid, P::ELECTRICAL_RESISTIVITY, ph, 0);
      const BlockOfData& con = r.at(s.uid, P::ELECTRICAL_CONDUCTIVITY, ph, 0);
      expectReciprocalPair(res, con);
      EXPECT_EQ(str(res.note) + reciprocal, str(con.note));
      EXPECT_EQ(lot, str(res.getComposition()));
      const double S300 = valueAt(r.at(s.uid, P::SEEBECK_COEFF, ph, 0), P::SEEBECK_COEFF, 300);
      const double rho300 = valueAt(res, P::ELECTRICAL_RESISTIVITY, 300);
      EXPECT_LT(S300, S);
      EXPECT_LT(rho300, rho);
      EXPECT_GT(S300, 0.0);
      S = S300;
      rho = rho300;
    }
  }
}

// LiCoO2: each polycrystal is (2 a + c) / 3 of its axes, charged and
// discharged; the density follows the discharged polycrystal; no single
// values.
TEST(FuelCellBatteryElectroMatsP04, LithiumCobaltOxideAxes) {
  const ElectroMats& r = materials();
  EXPECT_EQ(0, countSets(r.byId(8929)).singles);
  for (int p : {P::DL_L, P::CTE, P::MTE})
    for (int ph : {0, 1}) {
      EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), r.orientationLabel(8929, p, ph, 0)) << p;
      for (double T = 45; T <= 385; T += 34) {
        double a = valueAt(r.at(8929, p, ph, 1), p, T), c = valueAt(r.at(8929, p, ph, 2), p, T);
        double poly = valueAt(r.at(8929, p, ph, 0), p, T);
        EXPECT_NEAR((2 * a + c) / 3, poly, 1e-3 * std::fabs(poly) + 1e-12) << p << " " << ph << " " << T;
      }
    }
  const BlockOfData& rho = r.at(8929, P::DENSITY, 0);
  for (double T = 5; T <= 385; T += 38)
    EXPECT_NEAR(valueAt(rho, P::DENSITY, 293) / std::pow(1 + valueAt(r.at(8929, P::DL_L, 0, 0), P::DL_L, T), 3),
                valueAt(rho, P::DENSITY, T), 1e-4)
        << T;
  for (int o : {0, 1})
    expectReciprocalPair(r.at(8929, P::ELECTRICAL_RESISTIVITY, 0, o), r.at(8929, P::ELECTRICAL_CONDUCTIVITY, 0, o));
}

// The conductivities the sources derive from diffusivity, specific heat
// and density: LAGP's with each lot's single density (to 1 %), LiTaO3's
// with its density curve (to the fits' 2 %); every set of a LAGP
// orientation carries its lot.
TEST(FuelCellBatteryElectroMatsP04, ConductivitiesFromDiffusivity) {
  const ElectroMats& r = materials();
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const double rho = valueAt(r.at(17334, P::DENSITY, 0, o), P::DENSITY, 293.15);
    const BlockOfData& k = r.at(17334, P::THERMAL_CONDUCTIVITY, 0, o);
    for (double T = 320; T <= k.getTemperature(k.getNumOfEqu()); T += 40) {
      double expected = 4.184 * valueAt(r.at(17334, P::THERMAL_DIFFUSIVITY, 0, o), P::THERMAL_DIFFUSIVITY, T) *
                        valueAt(r.at(17334, P::SPECIFIC_HEAT, 0, o), P::SPECIFIC_HEAT, T) * rho;
      EXPECT_NEAR(expected, valueAt(k, P::THERMAL_CONDUCTIVITY, T), 0.01 * expected) << T;
    }
    const std::string lot = str(r.at(17334, P::DENSITY, 0, o).getComposition());
    EXPECT_FALSE(lot.empty());
    for (int p : {P::THERMAL_DIFFUSIVITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY,
                  P::ELECTRICAL_CONDUCTIVITY})
      EXPECT_EQ(lot, str(r.at(17334, p, 0, o).getComposition())) << p;
    expectReciprocalPair(r.at(17334, P::ELECTRICAL_RESISTIVITY, 0, o), r.at(17334, P::ELECTRICAL_CONDUCTIVITY, 0, o));
  }
  for (double T = 25; T <= 380; T += 25) {
    double expected = 4.184 * valueAt(r.at(1297, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, T) *
                      valueAt(r.at(1297, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T) *
                      valueAt(r.at(1297, P::DENSITY, 0), P::DENSITY, T);
    EXPECT_NEAR(expected, valueAt(r.at(1297, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T), 0.02 * expected)
        << T;
  }
}

// The heat capacities: the bulletin pairs carry the record's molecular
// weight; the others are per gram; each stannide's heat-capacity note
// names the atoms of its formula.
TEST(FuelCellBatteryElectroMatsP04, HeatCapacityPairs) {
  const ElectroMats& r = materials();
  for (long uid : {15724L, 9254L})
    BoridesTest::expectSpecificHeatOfFit(r.byId(uid), r.at(uid, P::HEAT_CAPACITY, 0), r.at(uid, P::SPECIFIC_HEAT, 0));
  for (long uid : {8929L, 3368L, 3369L, 3370L, 3371L, 1297L})
    expectSpecificHeatPerGram(r.byId(uid), r.at(uid, P::HEAT_CAPACITY, 0), r.at(uid, P::SPECIFIC_HEAT, 0));
  for (long uid : {3368L, 3369L, 3370L, 3371L}) {
    const int n = atomsInName(str(r.byId(uid).getFullName()));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::heatCapacityAtomsPerMoleNoteStr(n)),
              str(r.at(uid, P::HEAT_CAPACITY, 0).note).substr(std::string("DSC in argon, ").size()))
        << uid;
    EXPECT_EQ("DSC in argon", str(r.at(uid, P::SPECIFIC_HEAT, 0).note)) << uid;
  }
  // LuCoO3's density is its one set at orientation level.
  EXPECT_EQ("orthorhombic", r.orientationLabel(1298, P::DENSITY, 0, 0));
  EXPECT_EQ(nullptr, r.find(1298, P::DENSITY, 0));
}
