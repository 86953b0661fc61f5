// Tabulation of data sets for export: the values in each target's units,
// the grid (count, spacing, caps, ranges), the elastic modulus with its
// Poisson's ratio, and the unit selection put back on every way out.
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/GlobalUnits.h"
#include "tests/export/ExportFixtures.h"

using namespace ExportFixtures;

namespace {

// Checks that tabulating a material fills the right records with the right numbers. A test builds
// a material, has it tabulated into a Records array indexed by property, either through the
// fixture's tabulate or by calling setData and then getData on the class itself, and reads the
// records back. Two tests call the static helpers getGK and grid with plain numbers. Tabulation
// works under a global unit selection shared by the whole program, so one test compares that
// selection before and after each run.
struct Records {
  SolidWorksProp r[SolidWorksProp::NUM_ENTRIES];
};

// Seven significant digits as text let a converted value match its literal despite round-off in
// the last bits of the conversion.
FXString number(double v) { return FXString().format("%.6le", v); }

}  // namespace

TEST(ZadarSolidWorksData, ValuesAreInTheTargetUnits) {
  const Material m = steel();
  Records a;
  tabulate(m, W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, CONDUCTIVITY, a.r, false);
  // The second call fills the same array and must leave the conductivity record of the first one
  // intact, since both are read below.
  tabulate(m, W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, DENSITY, a.r, false);
  EXPECT_STREQ(number(a.r[CONDUCTIVITY].getRTvalue()).text(), "5.000000e+01");
  EXPECT_STREQ(number(a.r[DENSITY].getRTvalue()).text(), "7.850000e+03");
  EXPECT_STREQ(a.r[DENSITY].getShortName().text(), "DENS");
  EXPECT_STREQ(a.r[CONDUCTIVITY].getShortName().text(), "KX");
  // Workbench: Celsius, so the table's room temperature 293 K is 19.85.
  Records b;
  const Material narrow = [] {
    Material s = steel();
    // The set starts at 293 K so that point 0 of the table falls on room temperature: 293 - 273.15
    // = 19.85. The value 7.85 must come out a thousand times larger, as 7850.
    addSet(&s, DENSITY, 293.0, 393.0, "7.85E+00");
    return s;
  }();
  tabulate(narrow, W::ZADAR_WB_12_DB, UO::ZADAR_XML_FORMAT, DENSITY, b.r, true, 5.0);
  ASSERT_TRUE(b.r[DENSITY].getProp());
  EXPECT_NEAR(b.r[DENSITY].getTemperature(0), 19.85, 1e-9);
  EXPECT_NEAR(b.r[DENSITY].get_setRT_userTemp(), 19.85, 1e-9);
  EXPECT_STREQ(number(b.r[DENSITY].getValue(0)).text(), "7.850000e+03");
}

TEST(ZadarSolidWorksData, ShearAndBulkFromPoissonsRatio) {
  double G = 0, K = 0;
  // G = E / (2(1 + nu)) = 200e9 / 2.6 = 76.923e9, and K = E / (3(1 - 2nu)) = 200e9 / 1.2 =
  // 166.67e9.
  EXPECT_TRUE(ZadarSolidWorksData::getGK(200e9, 0.3, &G, &K));
  EXPECT_NEAR(G, 76.923e9, 0.001e9);
  EXPECT_NEAR(K, 166.67e9, 0.01e9);
  // Above a ratio of 0.5 the term 1 - 2nu turns negative: 200e9 / (3 * -0.2) is about -333e9. The
  // call returns false but still writes K, which held a positive value from the call before.
  EXPECT_FALSE(ZadarSolidWorksData::getGK(200e9, 0.6, &G, &K));
  EXPECT_LT(K, 0.0);
}

TEST(ZadarSolidWorksData, GridCountSpacingAndCaps) {
  // 200-1000 K every 5 K: 160 points, spacing 800/159, both ends exact.
  const Material m = steel();
  Records a;
  tabulate(m, W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, CONDUCTIVITY, a.r, true, 5.0);
  const SolidWorksProp& k = a.r[CONDUCTIVITY];
  // The count is 800 / 5 = 160 points, not 161. Fitting both ends into 160 points leaves 159 gaps,
  // so the real spacing is about 5.03 K rather than the 5 K asked for.
  ASSERT_EQ(k.getArraySize(), 160);
  EXPECT_DOUBLE_EQ(k.getTemperature(0), 200.0);
  EXPECT_DOUBLE_EQ(k.getTemperature(159), 1000.0);
  EXPECT_NEAR(k.getTemperature(1) - k.getTemperature(0), 800.0 / 159, 1e-9);
  EXPECT_TRUE(k.getTempDependent());
  EXPECT_STREQ(k.getUnitsStr().text(), "Kelvin and W/(m-K)");

  struct Case { int format, output, cap; } cases[] = {
      {W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, 5000},
      {W::ZADAR_WB_12_DB, UO::ZADAR_XML_FORMAT, 100},
  };
  Material wide = steel();
  // From 100 to 6000 K in steps of 1 K asks for 5900 points, more than either cap, so the size
  // found is the cap itself.
  addSet(&wide, CONDUCTIVITY, 100.0, 6000.0, "5.0E-01");
  for (const Case& c : cases) {
    Records b;
    tabulate(wide, c.format, c.output, CONDUCTIVITY, b.r, true, 1.0);
    EXPECT_EQ(b.r[CONDUCTIVITY].getArraySize(), c.cap) << c.format;
  }
}

TEST(ZadarSolidWorksData, GridEdgesOfTheRangeRules) {
  using Z = ZadarSolidWorksData;
  // A range shorter than one step still needs both of its ends, so the count never falls below
  // two.
  const std::vector<double> shortRange = Z::grid(300.0, 301.0, 5.0, 100, false);
  ASSERT_EQ(shortRange.size(), 2u);
  EXPECT_EQ(shortRange[1], 301.0);
  // Here 990 / 9.9 gives 100 points, spaced evenly in the logarithm. The logarithmic step divides
  // by 100, so 99 of them would reach only about 955; the last point must nevertheless be exactly
  // 1000.
  const std::vector<double> lnx = Z::grid(10.0, 1000.0, 9.9, 100, true);
  ASSERT_EQ(lnx.size(), 100u);
  EXPECT_NEAR(lnx[1], 10.0 * std::exp(std::log(100.0) / 100), 1e-9);
  EXPECT_EQ(lnx.back(), 1000.0);
  // A step that is no number never gives an endless or negative count.
  EXPECT_EQ(Z::grid(0.0, 1.0, std::nan(""), 100, false).size(), 2u);
  EXPECT_EQ(Z::grid(0.0, 1.0, 0.0, 100, false).size(), 2u);

  // Room temperature splits the range at 293 K. A set from 250 to 1000 K is cut there on either
  // side, while one from 4 to 77 K keeps its full range even under RT_AND_ABOVE, where a cut would
  // leave nothing.
  struct Case { double lo, hi; int range; double wantLo, wantHi; } cases[] = {
      {400, 1000, W::RT_AND_ABOVE, 400, 1000}, {250, 1000, W::RT_AND_ABOVE, 293, 1000},
      {4, 77, W::RT_AND_BELOW, 4, 77},         {4, 77, W::RT_AND_ABOVE, 4, 77},
      {250, 1000, W::RT_AND_BELOW, 250, 293},
  };
  for (const Case& c : cases) {
    Material m;
    m.setFullName("x");
    addSet(&m, DENSITY, c.lo, c.hi, "1.0E+00");
    Records a;
    ZadarSolidWorksData t(a.r);
    t.setData(W::SOLIDWORKS_DB, OutputOptions::Formatting());
    // The request is filled in by hand to choose the temperature range; the fields not set here
    // keep their defaults.
    ZadarSolidWorksData::Request r;
    r.property = DENSITY;
    r.temperatureRange = c.range;
    t.getData(m, r);
    const SolidWorksProp& d = a.r[DENSITY];
    EXPECT_DOUBLE_EQ(d.getTemperature(0), c.wantLo) << c.lo << " " << c.range;
    EXPECT_DOUBLE_EQ(d.getTemperature(d.getArraySize() - 1), c.wantHi) << c.lo << " " << c.range;
  }
  // Conductivity starts at 1 K at the lowest.
  Material cold;
  addSet(&cold, CONDUCTIVITY, 0.1, 300.0, "5.0E-01");
  Records a;
  tabulate(cold, W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, CONDUCTIVITY, a.r);
  EXPECT_DOUBLE_EQ(a.r[CONDUCTIVITY].getTemperature(0), 1.0);
  // A stress-strain curve is a table on strain: max/100 steps, x as stored.
  Material ss;
  // For this property getTemperature returns strain. The step is 0.5 / 100 = 0.005, which gives
  // 100 points with the last, index 99, at 0.5. The table is made although the last argument asks
  // for no temperature dependence.
  addSet(&ss, STRESS_STRAIN, 0.0, 0.5, "1.0E+03x + 1.0E+02");
  tabulate(ss, W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, STRESS_STRAIN, a.r, false);
  EXPECT_EQ(a.r[STRESS_STRAIN].getArraySize(), 100);
  EXPECT_DOUBLE_EQ(a.r[STRESS_STRAIN].getTemperature(99), 0.5);
}

TEST(ZadarSolidWorksData, ModulusTakesItsPoissonsRatioRange) {
  const Material m = steel();
  Records a;
  // One request for the modulus fills the Poisson's ratio record as well, on the same grid, so
  // equal indices in the two records mean equal temperatures.
  tabulate(m, W::ZADAR_WB_12_DB, UO::ZADAR_XML_FORMAT, MODULUS, a.r, true, 5.0);
  const SolidWorksProp& e = a.r[MODULUS];
  ASSERT_TRUE(e.getProp());
  EXPECT_NEAR(e.getTemperature(0), 293.0 - 273.15, 1e-9);
  EXPECT_NEAR(e.getTemperature(e.getArraySize() - 1), 800.0 - 273.15, 1e-9);
  EXPECT_STREQ(number(e.getValue(0)).text(), "2.000000e+11");
  const SolidWorksProp& nu = a.r[POISSON];
  ASSERT_TRUE(nu.getProp());
  ASSERT_EQ(nu.getArraySize(), e.getArraySize());
  EXPECT_DOUBLE_EQ(nu.getValue(3), 0.3);
  EXPECT_DOUBLE_EQ(nu.getTemperature(3), e.getTemperature(3));
  // Without Poisson's ratio data the modulus is left out.
  Material alone;
  addSet(&alone, MODULUS, 293.0, 1200.0, "2.0E+02");
  Records b;
  tabulate(alone, W::ZADAR_WB_12_DB, UO::ZADAR_XML_FORMAT, MODULUS, b.r);
  EXPECT_FALSE(b.r[MODULUS].getProp());
  // Data sets that do not overlap give no table.
  Material apart;
  addSet(&apart, MODULUS, 293.0, 500.0, "2.0E+02");
  // The gap from 500 to 600 K leaves no temperature at which both are known, so neither record may
  // be set.
  addSet(&apart, POISSON, 600.0, 800.0, "3.0E-01");
  Records d;
  tabulate(apart, W::ZADAR_WB_12_DB, UO::ZADAR_XML_FORMAT, MODULUS, d.r);
  EXPECT_FALSE(d.r[MODULUS].getProp());
  EXPECT_FALSE(d.r[POISSON].getProp());
  // A constant ratio that gives a negative bulk modulus clears the flag.
  Records c;
  ZadarSolidWorksData t(c.r);
  t.setData(W::ZADAR_WB_12_DB, OutputOptions::Formatting());
  ZadarSolidWorksData::Request r;
  r.outputFormat = UO::ZADAR_XML_FORMAT;
  r.property = MODULUS;
  // The constant stands in for the ratio data this material lacks, so the modulus that was left
  // out above is now tabulated.
  r.constantPoissonsRatio = true;
  r.poissonsRatio = 0.6;
  // Starts as true so that a cleared flag can be told from one never written. The records are
  // filled even when the flag is cleared.
  bool positive = true;
  r.negativeModulus = &positive;
  t.getData(alone, r);
  EXPECT_TRUE(c.r[MODULUS].getProp());
  EXPECT_FALSE(positive);
  EXPECT_DOUBLE_EQ(c.r[POISSON].getValue(0), 0.6);
}

TEST(ZadarSolidWorksData, UnitSelectionIsRestoredOnEveryWayOut) {
  // A copy by value, taken before the first run, so that later changes to the global cannot reach
  // it.
  const UnitsIndexClass before = __global_unitsIndexClass;
  Material none;  // no data: the early way out
  const Material m = steel();
  struct Case { const Material* material; int format, output, property; bool userDatabaseUnits; } cases[] = {
      {&none, W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, DENSITY, false},
      {&m, W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, DENSITY, false},
      {&m, W::ZADAR_WB_12_DB, UO::ZADAR_XML_FORMAT, MODULUS, false},
      {&m, W::FLOW_3D_DBS, UO::FLOW_3D_FORMAT, DENSITY, true},
      {&m, W::ZADAR_CLASSIC_DB, UO::ZADAR_CLASSIC_FORMAT, CONDUCTIVITY, true},
      {&m, W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, -1, false},
  };
  for (const Case& c : cases) {
    // Set anew for each case, so that the choice made for one does not carry over into the next.
    __global_unitsIndexClassDatabases.setFlow_3D_units(c.userDatabaseUnits ? 3 : 0);
    Records a;
    tabulate(*c.material, c.format, c.output, c.property, a.r);
    for (int f = 0; f < UnitsIndexClass::NUM_FAMILIES; ++f)
      EXPECT_EQ(__global_unitsIndexClass.getUnitIndex(f), before.getUnitIndex(f)) << f;
    EXPECT_EQ(__global_unitsIndexClass.getUserSelectedUnits(), before.getUserSelectedUnits());
  }
  // This global outlives the test, so it goes back to a default-constructed state for the tests
  // that follow.
  __global_unitsIndexClassDatabases = UnitsIndexClass();
}

TEST(ZadarSolidWorksData, RecordTextsAndNames) {
  const Material m = steel("Steel 4340", "annealed");
  Records a;
  FXString name;
  tabulate(m, W::FLOW_3D_DBS, UO::FLOW_3D_FORMAT, CONDUCTIVITY, a.r, true, 5.0, &name);
  const SolidWorksProp& k = a.r[CONDUCTIVITY];
  EXPECT_STREQ(name.text(), "Steel 4340");
  // A result of 0 means the note begins with this text; the ID after it is left unchecked.
  EXPECT_EQ(k.getNote().find("annealed, unique ID = "), 0) << k.getNote().text();
  EXPECT_STREQ(k.getReference().text(), "Handbook of steels, 1990");
  EXPECT_STREQ(k.getShortName().text(), "kobs");
  EXPECT_STREQ(k.getLongName().text(), "thermal conductivity");
  EXPECT_STREQ(a.r[SolidWorksProp::TEMPERATURE_ENTRY].getIndependentUnitsStr().text(), "K");
  EXPECT_EQ(k.getMaterialIndex(), 500);
  // Single-point data in a table pass: one point at 293.15 K.
  Material rt;
  // This material has a single room temperature value and no set over a range, so a table pass has
  // just one point to give.
  rt.setSinglePointRTData(DENSITY, 0, "solid", "", "", 7.85, "");
  Records b;
  tabulate(rt, W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, DENSITY, b.r, true);
  ASSERT_EQ(b.r[DENSITY].getArraySize(), 1);
  EXPECT_DOUBLE_EQ(b.r[DENSITY].getTemperature(0), 293.15);
  // The same records are used again: the pass without temperature dependence must give the value
  // as the room temperature one, 7.85 converted to 7850.
  tabulate(rt, W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, DENSITY, b.r, false);
  EXPECT_STREQ(number(b.r[DENSITY].getRTvalue()).text(), "7.850000e+03");
}
