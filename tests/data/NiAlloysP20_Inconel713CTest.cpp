// Inconel 713C (zDefineNiAlloysP20): its one record and sets per property;
// the values its source states at single points; fatigue metadata; rupture
// and creep strength with their master curves; and the isochronous creep
// grid whose curves pass through the creep-strength master curves.
#include <gtest/gtest.h>

#include <string>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

// The tests read one alloy set, built on first use and then shared, and address each set by
// material, property, phase and orientation. They pin the record first, then single values, then
// the creep master curves, whose parameters and strains the isochronous grid relies on. The
// constants here are those property indices, so a renumbered property must be changed here and in
// the literal count tables too.
constexpr long I713C = 1867;
constexpr int DLL = 0, RHO_E = 2, E = 3, SN = 6, SIGMA = 10, RUPTURE = 22, VISCOSITY = 26, CREEP = 30, ISO = 39;

const Alloys& inconel713C() {
  static const Alloys a(20, 20);
  return a;
}

}  // namespace

TEST(NiAlloysP20, AppendsOneRecord) {
  Row row{I713C, "Inconel 713C", {{0, "N07713"}, {7, "5391"}}, "2HC203", "Ni",
          "bal. Ni, (12-14) Cr, (5.5-6.5) Al, (3.8-5.2) Mo, (1.8-2.8) Nb, (0.5-1) Ti, (0.08-0.2) C, (0.05-0.15) Zr, "
          "(0.005-0.015) B, 2.5 Fe max, 0.5 Si max, 0.25 Mn max, 0.5 Cu max (wt %)",
          75, 0};
  // Both limits are in kelvin: 1290 C + 273.15 = 1563.15, and 1320 C gives 1593.15.
  row.solidus = 1563.15;
  row.liquidus = 1593.15;
  expectRows(inconel713C(), 20, {row});
  const Material& m = inconel713C().byId(I713C);
  EXPECT_EQ("", str(m.getMaterialNote()));
  expectOwnIdentifiers(m);
  // Pairs of property and number of sets. The 16 creep sets are four strains times three
  // temperatures plus a master curve, and the 34 isochronous ones are the cells filled in the grid
  // test.
  const int counts[][2] = {{0, 2},  {1, 2},  {2, 1},  {3, 1},  {5, 1},  {6, 1},  {8, 2},  {9, 1},  {10, 1},
                           {13, 1}, {16, 2}, {22, 4}, {24, 2}, {25, 2}, {26, 1}, {29, 1}, {30, 16}, {39, 34}};
  int all = 0;
  for (const auto& c : counts) {
    EXPECT_EQ(c[1], countSets(m, c[0]).all()) << "property " << c[0];
    all += c[1];
  }
  // The sum has to meet the 75 in the row above; a property that has sets but is left out of the
  // table shows up only as a difference between these totals.
  EXPECT_EQ(75, all);
  DataTest::forEachDataSet(m, [](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
  });
}

TEST(NiAlloysP20, ValuesTheSourceStates) {
  const Alloys& a = inconel713C();
  const BlockOfData &rho = a.at(I713C, RHO_E, 0), &sigma = a.at(I713C, SIGMA, 0);
  expectTwin(rho, sigma, "as-cast, vacuum melted and vacuum cast alloys");
  EXPECT_NEAR(1.4408e-6, valueAt(rho, RHO_E, 293), 1e-10);
  // Resistivity and conductivity must be exact reciprocals: 1 / 1.4408e-6 is about 6.94e5.
  EXPECT_DOUBLE_EQ(1 / valueAt(rho, RHO_E, 293), valueAt(sigma, SIGMA, 293));
  EXPECT_NEAR(206.17, valueAt(a.at(I713C, E, 0), E, 293), 0.01);
  EXPECT_NEAR(6.12e-3, valueAt(a.at(I713C, VISCOSITY, 1), VISCOSITY, 1650), 0.01e-3);
  EXPECT_NEAR(482, valueAt(a.at(I713C, RUPTURE, 0, 0), RUPTURE, 10), 1);
  // The same point read from the master curve: 1500F is 1088.71 K, and 1088.71 * (25 + log10(10))
  // / 1000 = 28.31. The two fits differ slightly, 482 against 479, hence the tolerance of 1.
  EXPECT_NEAR(479, valueAt(a.at(I713C, RUPTURE, 0, 3), RUPTURE, 28.31), 1);
  // the liquid expansion starts from its reference temperature
  EXPECT_EQ(1693, a.at(I713C, DLL, 1).getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(a.at(I713C, DLL, 1), DLL, 1693), 1e-11);
  EXPECT_EQ("liquid", a.phaseLabel(I713C, DLL, 1));
  EXPECT_EQ(nullptr, a.find(I713C, 9, 1));
  for (int p : {5, 13, 29}) EXPECT_EQ("as-cast", a.phaseLabel(I713C, p, 0)) << p;
  const BlockOfData& fatigue = a.at(I713C, SN, 0, 0);
  // Stress ratio -1, no strain rate (1e10 marks an absent value) and a stress concentration of 1.
  expectExtras(fatigue, -1, 1e10, 1.0);
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1700), fatigue.getRefTemperatureK());
  EXPECT_EQ(7, (int)fatigue.getEquationType());
}

TEST(NiAlloysP20, RuptureAndCreepWithTheirMasterCurves) {
  const Alloys& a = inconel713C();
  expectMasterCurve(a.find(I713C, RUPTURE, 0, 3), a.orientation(I713C, RUPTURE, 0, 3), {25.0, 1088, 1200, 5}, 28.31, 32.75);
  const int fahrenheit[] = {1500, 1600, 1700};
  const double strain[] = {0.1, 0.3, 0.5, 1.0};
  // Each strain has its own Larson-Miller constant, and the temperature limits enclose the tests:
  // 1500F is 1088.71 K and 1700F is 1199.82 K.
  const ElementTest::Lmp lmp[] = {{19.0, 1088, 1200, 15}, {20.0, 1088, 1200, 12}, {21.0, 1088, 1200, 8}, {23.0, 1088, 1200, 5}};
  const double first[] = {19.62, 21.69, 23.23, 25.77}, last[] = {25.75, 27.46, 28.6, 31.12};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = a.at(I713C, RUPTURE, 0, o);
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[o]), d.getRefTemperatureK());
    EXPECT_EQ(3, (int)d.getEquationType());
  }
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(testing::Message() << strain[q] << "%");
    expectMasterCurve(a.find(I713C, CREEP, q, 3), a.orientation(I713C, CREEP, q, 3), lmp[q], first[q], last[q]);
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = a.at(I713C, CREEP, q, o);
      EXPECT_EQ(strain[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      // The strain is checked on the master curve too, but it joins several temperatures, so the
      // checks of a single test temperature stop here.
      if (o == 3) continue;
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[o]), d.getRefTemperatureK());
      EXPECT_EQ(7, (int)d.getEquationType());
      EXPECT_EQ(q == 0 && o != 1 ? 2 : 1, d.getNumOfEqu());
    }
  }
  EXPECT_EQ(0.8, a.at(I713C, CREEP, 0, 0).getTemperature(1));
  EXPECT_EQ(0.7, a.at(I713C, CREEP, 0, 2).getTemperature(1));
}

// Isochronous creep: phases 1500F to 1700F, orientations the times of one
// ladder; every curve, the source's and the supplied, passes through the
// four creep-strength master curves at their strains.
TEST(NiAlloysP20, IsochronousCreepGridReadsTheMasterCurves) {
  const Alloys& a = inconel713C();
  const double hours[] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 1e4, 3e4};
  const char* const shown[] = {"0.1", "1", "10", "30", "100", "300", "1,000", "3,000", "10,000", "30,000"};
  const int fahrenheit[] = {1500, 1550, 1600, 1650, 1700};
  // First and last time index present at each temperature. The limits agree with the master
  // curves' parameter ranges: at 1500F and 1 h the 1 % strain gives 1.08871 * 23 = 25.04, under
  // its start of 25.77, so that row begins at 10 h.
  const int first[] = {2, 1, 1, 0, 0}, last[] = {9, 8, 7, 5, 4};
  // Strain as a fraction, then phase and orientation of its creep master curve; the creep sets
  // themselves store percent, so 0.001 here is their 0.1.
  const std::vector<StrainMaster> masters = {{0.001, 0, 3}, {0.003, 1, 3}, {0.005, 2, 3}, {0.01, 3, 3}};
  int sets = 0;
  for (int q = 0; q < 5; ++q) {
    const double T = TempConversion::convertFtoK(fahrenheit[q]);
    EXPECT_EQ("tested at $$" + std::to_string(fahrenheit[q]) + "F$$, plastic strain, as-cast", a.phaseLabel(I713C, ISO, q));
    for (int o = 0; o < 10; ++o) {
      const BlockOfData* d = a.find(I713C, ISO, q, o);
      ASSERT_EQ(o >= first[q] && o <= last[q], d != nullptr) << q << " " << o;
      if (!d) continue;
      ++sets;
      SCOPED_TRACE(testing::Message() << fahrenheit[q] << "F, " << hours[o] << " h");
      EXPECT_EQ(hours[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      // The 1650F sets store a rounded 1172.0 K, while the master curves are still read at the
      // converted 1172.04 K.
      EXPECT_EQ(q == 3 ? 1172.0 : T, d->getRefTemperatureK());
      EXPECT_EQ(std::string(shown[o]) + " h", a.orientationLabel(I713C, ISO, q, o));
      EXPECT_NE(std::string::npos, str(d->note).find(std::string(", data for ") + shown[o] + " h, plastic strain"));
      EXPECT_EQ(0.001, d->getTemperature(1));
      // At 1550F and 1 h the 1 % strain gives 1.11648 * 23 = 25.68, below the 25.77 where its
      // master curve begins, so this curve ends at 0.5 % with one segment fewer.
      const bool twoSegments = q == 1 && o == 1;
      EXPECT_EQ(twoSegments ? 2 : 3, d->getNumOfEqu());
      EXPECT_EQ(twoSegments ? 0.005 : 0.01, d->getTemperature(d->getNumOfEqu()));
      expectThroughMasterCurves(a, I713C, *d, T, hours[o], masters, 1e-3);
    }
  }
  EXPECT_EQ(34, sets);
}
