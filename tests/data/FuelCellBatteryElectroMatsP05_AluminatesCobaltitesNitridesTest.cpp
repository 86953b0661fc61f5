// The aluminates, chromites, cobaltites, strontium compounds, nitrides and
// PZT (zDefineFuelCellBatteryElectroMatsP05): the separators, the
// resistivity pairs and their notes, the chromites' and Mn3InN's specific
// heats per gram, ScAlO3's axes, the ruthenate series and PZT's grades,
// and the values the sources fix at chosen temperatures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ElectroMatsTest;
using P = DefinePropNames;

const ElectroMats& oxides() {
  static const ElectroMats s(5, 5, 100, 36);
  return s;
}

}  // namespace

TEST(FuelCellBatteryElectroMatsP05, RecordsAndSetCounts) {
  const ElectroMats& r = oxides();
  expectRecordsAndSets(
      r, {-1,    1369,  1299,  1300,  -1,   1301,  17144, 1302,  18852, 15490, -1,    15415,
          15413, 15414, -1,    17382, 1303, -1,    1304,  18851, 18854, 1305,  15491, 18855,
          18853, -1,    17224, -1,    1306, 15492, -1,    1307,  1308,  1309,  1310,  16131},
      {0, 3, 4, 4, 0, 4, 3, 3, 3, 5, 0, 2, 4, 4, 0, 10, 5, 0, 4, 4, 1, 3, 5, 4, 4, 0, 13, 0, 3, 5, 0, 4, 4, 4, 4, 10});
  for (int i : {0, 4, 10, 14, 17, 25, 27, 30}) {
    EXPECT_EQ("O", str(r.record(i).getElementFamily())) << i;
    EXPECT_EQ(0, countSets(r.record(i)).curves + countSets(r.record(i)).singles) << i;
  }
  for (long uid : {1369L, 17382L}) {
    EXPECT_EQ("", str(r.byId(uid).getComposition())) << uid;
    EXPECT_EQ(0.0, r.byId(uid).getMolecularWeight()) << uid;
  }
  // The ruthenate series carries the end member's composition, SrRuO3.
  EXPECT_NEAR(236.69, r.byId(16131).getMolecularWeight(), 0.02);
}

// Every resistivity and conductivity pair stores one text twice; the
// titanates' conductivity was measured, so their resistivity carries the
// reciprocal note, and every other pair's conductivity does.
TEST(FuelCellBatteryElectroMatsP05, ResistivityPairs) {
  const ElectroMats& r = oxides();
  const PairSite PAIRS[] = {{1369, 0, -1},  {17144, 0, -1}, {18852, 0, -1}, {15490, 0, -1},
                            {15413, 0, 0},  {15414, 0, 0},  {18851, 0, -1}, {15491, 0, -1},
                            {18855, 0, -1}, {18853, 0, -1}, {15492, 0, -1}, {16131, 0, 0},
                            {16131, 1, 0},  {16131, 1, 1},  {16131, 1, 2},  {16131, 1, 3}};
  for (const PairSite& q : PAIRS) {
    expectPairAt(r, q);
    const std::string res = str(r.at(q.uid, P::ELECTRICAL_RESISTIVITY, q.phase, q.orientation).note);
    const std::string con = str(r.at(q.uid, P::ELECTRICAL_CONDUCTIVITY, q.phase, q.orientation).note);
    const bool titanate = q.uid == 15490 || q.uid == 15491 || q.uid == 15492;
    const std::string& derived = titanate ? res : con;
    const std::string& measured = titanate ? con : res;
    EXPECT_EQ(measured + (titanate ? byConductivity() : byResistivity()), derived) << q.uid;
  }
}

// The sources' own curves at the temperatures they fix.
TEST(FuelCellBatteryElectroMatsP05, QuotedCurvesAtChosenTemperatures) {
  const ElectroMats& r = oxides();
  EXPECT_NEAR(3.913, valueAt(r.at(17144, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 300), 0.002);
  EXPECT_NEAR(0.2555, valueAt(r.at(17144, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 300), 0.0002);
  EXPECT_NEAR(3.15e-5, valueAt(r.at(17144, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 1000), 0.01e-5);
  EXPECT_NEAR(7.796e-6, valueAt(r.at(18852, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 300), 0.002e-6);
  EXPECT_NEAR(4.8200, valueAt(r.at(1299, P::DENSITY, 0, 0), P::DENSITY, 293), 5e-5);
  const BlockOfData& mn3ga = r.at(15413, P::DL_L, 0, 0);
  ASSERT_EQ(5, mn3ga.getNumOfEqu());
  EXPECT_LT(mn3ga.getTemperature(3), 400);
  EXPECT_GT(mn3ga.getTemperature(4), 400);
  EXPECT_NEAR(-1.357e-4, valueAt(mn3ga, P::DL_L, 400), 0.002e-4);
  // The mean coefficient has a second bound of its own.
  EXPECT_EQ(278.4, r.at(15413, P::MTE, 0, 0).getTemperature(1));
  EXPECT_EQ(281, mn3ga.getTemperature(1));
  const BlockOfData& uts = r.at(1303, P::ULTIMATE_TENSILE_STRENGTH, 0);
  for (int k = 0; k < uts.getNumOfEqu(); ++k) {
    EXPECT_NE(std::string::npos, str(uts.getEquation(k)).find("x5 ")) << k;
    EXPECT_EQ(std::string::npos, str(uts.getEquation(k)).find("x6")) << k;
  }
}

// The chromites' heat capacities peak at their Neel points, fall to the
// second bound and rise with the lattice above; every specific heat written
// apart is the heat capacity per gram; the densities are single values at
// "cubic", the titanates' at phase level without a note.
TEST(FuelCellBatteryElectroMatsP05, HeatCapacitiesAndDensities) {
  const ElectroMats& r = oxides();
  for (long uid : {1302L, 1305L, 1306L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& hc = r.at(uid, P::HEAT_CAPACITY, 0);
    ASSERT_EQ(3, hc.getNumOfEqu());
    const double tN = hc.getTemperature(1), t2 = hc.getTemperature(2);
    const double peak = valueAt(hc, P::HEAT_CAPACITY, tN);
    EXPECT_GT(peak, valueAt(hc, P::HEAT_CAPACITY, tN - 5));
    EXPECT_GT(peak, valueAt(hc, P::HEAT_CAPACITY, t2));
    for (double T = t2 + 10; T <= hc.getTemperature(3); T += 10)
      EXPECT_GT(valueAt(hc, P::HEAT_CAPACITY, T), valueAt(hc, P::HEAT_CAPACITY, T - 10)) << T;
    expectSpecificHeatPerGram(r.byId(uid), hc, r.at(uid, P::SPECIFIC_HEAT, 0));
    EXPECT_TRUE(r.at(uid, P::DENSITY, 0, 0).isSinglePointData());
    EXPECT_EQ("cubic", r.orientationLabel(uid, P::DENSITY, 0, 0));
  }
  expectSpecificHeatPerGram(r.byId(15414), r.at(15414, P::HEAT_CAPACITY, 0), r.at(15414, P::SPECIFIC_HEAT, 0));
  for (long uid : {15490L, 15491L, 15492L}) {
    EXPECT_TRUE(r.at(uid, P::DENSITY, 0).isSinglePointData()) << uid;
    EXPECT_EQ("", str(r.at(uid, P::DENSITY, 0).note)) << uid;
  }
}

// ScAlO3: its expansion sets stand only at the polycrystal and the three
// axes, the polycrystal's the mean of the axes'; its density is phase-level.
TEST(FuelCellBatteryElectroMatsP05, ScandiumAluminateAxes) {
  const ElectroMats& r = oxides();
  EXPECT_FALSE(r.at(17224, P::DENSITY, 0).isSinglePointData());
  EXPECT_EQ(nullptr, r.find(17224, P::DENSITY, 0, 0));
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(nullptr, r.find(17224, p, 0));
    EXPECT_EQ(nullptr, r.find(17224, p, 0, 4));
    EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), r.orientationLabel(17224, p, 0, 0));
    EXPECT_EQ(str(PhaseOrientationNames::A_AXIS()), r.orientationLabel(17224, p, 0, 1));
    EXPECT_EQ(str(PhaseOrientationNames::B_AXIS()), r.orientationLabel(17224, p, 0, 2));
    EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), r.orientationLabel(17224, p, 0, 3));
    for (double T = 293; T <= 976; T += 60) {
      double axes = 0;
      for (int o = 1; o <= 3; ++o) axes += valueAt(r.at(17224, p, 0, o), p, T) / 3;
      EXPECT_NEAR(axes, valueAt(r.at(17224, p, 0, 0), p, T), 1e-4 * std::fabs(axes) + 1e-12) << T;
    }
  }
}

// The SrRuO3 - LaRuO3 series: only resistivity and conductivity, the end
// member alone in phase 0, the four alloyed lots in phase 1 with La rising
// as their labels say, each note naming its own Curie temperature.
TEST(FuelCellBatteryElectroMatsP05, RuthenateSeries) {
  const ElectroMats& r = oxides();
  const Material& m = r.byId(16131);
  int sets = 0;
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData&) {
    EXPECT_TRUE(p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY) << p;
    ++sets;
  });
  EXPECT_EQ(10, sets);
  EXPECT_EQ(nullptr, r.find(16131, P::ELECTRICAL_CONDUCTIVITY, 0, 1));
  EXPECT_EQ(nullptr, r.find(16131, P::ELECTRICAL_CONDUCTIVITY, 1, 4));
  EXPECT_EQ("16131|10|1|3", str(r.at(16131, P::ELECTRICAL_CONDUCTIVITY, 1, 3).datasetUniqueIdentifier.str()));
  EXPECT_EQ("", str(r.at(16131, P::ELECTRICAL_RESISTIVITY, 0, 0).getComposition()));
  double lastLa = 0, lastCurie = 1e9;
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = r.at(16131, P::ELECTRICAL_RESISTIVITY, 1, o);
    const double la = atomicPercent(str(d.getComposition()), "La");
    EXPECT_NEAR(2.0 * (o + 1), la, 1e-9);
    EXPECT_GT(la, lastLa);
    lastLa = la;
    const std::string note = str(d.note);
    const double curie = std::atof(note.c_str() + note.rfind("near $$") + 7);
    EXPECT_GT(curie, 0.0) << note;
    EXPECT_LT(curie, lastCurie) << note;
    lastCurie = curie;
  }
}

// PZT: three grades, each with its own batch composition on every set;
// conductivity and diffusivity for the first two only.
TEST(FuelCellBatteryElectroMatsP05, PztGrades) {
  const ElectroMats& r = oxides();
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& rho = r.at(17382, P::DENSITY, 0, o);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_EQ(str(rho.getComposition()), str(r.at(17382, P::SPECIFIC_HEAT, 0, o).getComposition()));
    EXPECT_EQ(r.orientationLabel(17382, P::DENSITY, 0, o), r.orientationLabel(17382, P::SPECIFIC_HEAT, 0, o));
    for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
      if (o < 2)
        EXPECT_EQ(str(rho.getComposition()), str(r.at(17382, p, 0, o).getComposition())) << p;
      else
        EXPECT_EQ(nullptr, r.find(17382, p, 0, o)) << p;
    }
  }
  EXPECT_NE(str(r.at(17382, P::DENSITY, 0, 0).getComposition()), str(r.at(17382, P::DENSITY, 0, 2).getComposition()));
}
