// zDefineThermoelectricsP11: a separator, n-type Bi2Te3 from twenty studies
// and p-type Bi2Te3 crystals undoped and doped with lead.  What could slip:
// the separator first, the counts of a record that gathers many sources,
// the phase and orientation indices that differ by property, which set of
// each pair its source gave, the films' single values beside their curves,
// the relations of the expansion, density, heat capacity, diffusivity and
// the averages, and the carriers the notes state.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p11() {
  static const Thermoelectrics run(11, 11, 25, 3);
  return run;
}

const Material& telluride() { return p11().record(1); }
const Material& leadDoped() { return p11().record(2); }

constexpr int DLL = DefinePropNames::DL_L;
constexpr int MTE = DefinePropNames::MTE;
constexpr int CTE = DefinePropNames::CTE;
constexpr int RHO = DefinePropNames::DENSITY;
constexpr int TD = DefinePropNames::THERMAL_DIFFUSIVITY;
constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_WL;

TEST(ThermoelectricsP11, ASeparatorThenTwoTellurides) {
  const long ids[] = {-1, 3284, 15458};
  const int sets[] = {0, 101, 21};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ids[i], p11().record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(p11().record(i))) << i;
  }
  EXPECT_EQ(p11().start() + 3, p11().end());
  EXPECT_EQ("", str(p11().record(0).getElementFamily()));
  EXPECT_EQ("", str(p11().record(0).getComposition()));
  // the two materials differ only in name and data
  EXPECT_EQ(str(telluride().getOtherNames()), str(leadDoped().getOtherNames()));
  EXPECT_EQ(str(telluride().getElementFamily()), str(leadDoped().getElementFamily()));
  EXPECT_EQ(str(telluride().getComposition()), str(leadDoped().getComposition()));
  EXPECT_DOUBLE_EQ(866.15, telluride().getTmp());
  EXPECT_DOUBLE_EQ(866.15, leadDoped().getTmp());
  EXPECT_NEAR(800.77, telluride().getMolecularWeight(), 0.01);
}

// Sets per property: the resistivity and conductivity pairs, the Seebeck
// curves beside the films' single values, and the lead-doped crystals'
// seven samples.
TEST(ThermoelectricsP11, SetsPerProperty) {
  const struct {
    int property, telluride, leadDoped;
  } rows[] = {{RES, 23, 7}, {COND, 23, 7}, {SEEBECK, 24, 7}, {K, 12, 0},  {TD, 4, 0},  {DLL, 3, 0},
              {MTE, 3, 0},  {CTE, 3, 0},   {CP, 2, 0},       {CPM, 2, 0}, {RHO, 1, 0}, {RI, 1, 0}};
  int all = 0;
  for (const auto& r : rows) {
    EXPECT_EQ(r.telluride, countSetsOf(telluride(), r.property)) << r.property;
    EXPECT_EQ(r.leadDoped, countSetsOf(leadDoped(), r.property)) << r.property;
    all += r.telluride + r.leadDoped;
  }
  EXPECT_EQ(122, all);
  int singles = 0;
  DataTest::forEachDataSet(telluride(), [&](int, int, int, const BlockOfData& d) { singles += d.isSinglePointData(); });
  EXPECT_EQ(7, singles);
}

// The same label takes another index under another property; the
// phase-level sets are the density, the heats and the undoped crystal.
TEST(ThermoelectricsP11, IndicesDifferByProperty) {
  EXPECT_EQ("single crystal", str(DataTest::phaseLabel(telluride(), K, 1)));
  EXPECT_EQ("single crystal", str(DataTest::phaseLabel(telluride(), SEEBECK, 2)));
  EXPECT_EQ("nano crystal", str(DataTest::phaseLabel(telluride(), RES, 2)));
  EXPECT_EQ("nano crystal", str(DataTest::phaseLabel(telluride(), SEEBECK, 3)));
  EXPECT_EQ(str(DataTest::orientationLabel(telluride(), K, 0, 10)),
            str(DataTest::orientationLabel(telluride(), SEEBECK, 0, 11)));
  EXPECT_EQ(str(DataTest::orientationLabel(telluride(), K, 0, 10)),
            str(DataTest::orientationLabel(telluride(), RES, 0, 11)));
  for (int p : {RHO, CP, CPM}) EXPECT_NE(nullptr, DataTest::dataSet(telluride(), p, 0)) << p;
  for (int p : {RES, COND, SEEBECK}) {
    EXPECT_NE(nullptr, DataTest::dataSet(leadDoped(), p, 0)) << p;
    EXPECT_EQ(nullptr, DataTest::dataSet(leadDoped(), p, 1)) << p;
    EXPECT_NE(nullptr, DataTest::dataSet(leadDoped(), p, 1, 5)) << p;
  }
  EXPECT_DOUBLE_EQ(293.15, set(telluride(), RI, 0, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(0, set(telluride(), CTE, 0, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(293, set(telluride(), MTE, 0, 0).getRefTemperatureK());
}

// The round robin, the MBE films, the microwave plasma powder and the
// solvothermal powder gave resistivities, the others conductivities.
TEST(ThermoelectricsP11, PairsNameTheReciprocalOnTheDerivedSet) {
  const auto gaveResistivity = [](int, const BlockOfData& r) {
    const std::string ref = str(r.getReference());
    for (const char* source : {"part II", "molecular beam epitaxy", "microwave", "solvothermally"})
      if (ref.find(source) != std::string::npos) return true;
    return false;
  };
  EXPECT_EQ(23, expectResistivityPairs(telluride(), gaveResistivity));
  EXPECT_EQ(7, expectResistivityPairs(leadDoped(), gaveResistivity));
}

// The MBE films' room-temperature Seebeck values sit beside their
// resistivity curves with the same labels and the note without the
// reciprocal remark (a single value's note says it is the room-temperature
// value).
TEST(ThermoelectricsP11, FilmValuesShareTheirCurvesLabelsAndNotes) {
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& s = set(telluride(), SEEBECK, 1, o);
    EXPECT_TRUE(s.isSinglePointData()) << o;
    EXPECT_EQ(str(DataTest::orientationLabel(telluride(), RES, 1, o)),
              str(DataTest::orientationLabel(telluride(), SEEBECK, 1, o)));
    EXPECT_EQ(str(set(telluride(), RES, 1, o).getNote()) + ", room temperature value", str(s.getNote())) << o;
  }
  EXPECT_FALSE(set(telluride(), SEEBECK, 1, 7).isSinglePointData());
}

// Density from the polycrystal's expansion, the polycrystal the mean of
// its axes, the heat capacity the specific heat times the molecular weight.
TEST(ThermoelectricsP11, ExpansionDensityAndHeatsFollowTheirRelations) {
  const double rho293 = valueAt(set(telluride(), RHO, 0), RHO, 293);
  for (double T : {70.0, 293.0, 500.0, 763.16}) {
    const double a = valueAt(set(telluride(), CTE, 0, 1), CTE, T), c = valueAt(set(telluride(), CTE, 0, 2), CTE, T);
    EXPECT_NEAR((2 * a + c) / 3, valueAt(set(telluride(), CTE, 0, 0), CTE, T), 1e-9) << T;
    EXPECT_NEAR(rho293 / std::pow(1 + valueAt(set(telluride(), DLL, 0, 0), DLL, T), 3),
                valueAt(set(telluride(), RHO, 0), RHO, T), 2e-4)
        << T;
  }
  for (double T : {20.0, 150.0, 293.0, 800.0})
    EXPECT_NEAR(telluride().getMolecularWeight(),
                valueAt(set(telluride(), CPM, 0), CPM, T) / valueAt(set(telluride(), CP, 0), CP, T), 0.01)
        << T;
  EXPECT_NEAR(800.8, valueAt(set(telluride(), CPM, 1), CPM, 900) / valueAt(set(telluride(), CP, 1), CP, 900), 0.01);
}

// The round robin's conductivity is made of its diffusivity, the Bi2S3
// study's diffusivity of its conductivity (4.184 cp D rho = k), and the
// averages are the means of their studies' curves.
TEST(ThermoelectricsP11, DiffusivitiesConductivitiesAndAverages) {
  const Material& m = telluride();
  const auto made = [&](double T, int kOrientation, int dOrientation) {
    return 4.184 * valueAt(set(m, CP, 0), CP, T) * valueAt(set(m, RHO, 0), RHO, T) *
           valueAt(set(m, TD, 0, dOrientation), TD, T) / valueAt(set(m, K, 0, kOrientation), K, T);
  };
  for (double T : {293.0, 358.0, 450.0, 500.0}) {
    EXPECT_NEAR(1, made(T, 0, 0), 0.002) << T;
    EXPECT_NEAR(1, made(T, 1, 1), 0.002) << T;
    const double k =
        (valueAt(set(m, K, 0, 0), K, T) + valueAt(set(m, K, 0, 1), K, T) + valueAt(set(m, K, 0, 2), K, T)) / 3;
    EXPECT_NEAR(k, valueAt(set(m, K, 0, 3), K, T), 0.002 * k) << T;
    const double d = (valueAt(set(m, TD, 0, 0), TD, T) + valueAt(set(m, TD, 0, 1), TD, T)) / 2;
    EXPECT_NEAR(d, valueAt(set(m, TD, 0, 2), TD, T), 0.002 * d) << T;
  }
}

// Every Seebeck set of the first material is n-type (17 curves and the
// films' 7 values) and of the second p-type;
// the resistivities are 1 / (n e mu) of the carriers their notes or labels
// state, but for the CuI study's undoped sample (2.2 times it, quoted).
TEST(ThermoelectricsP11, SignsAndResistivitiesFollowTheCarriers) {
  EXPECT_EQ(24, expectRecordCarrierSigns(telluride()));
  EXPECT_EQ(7, expectRecordCarrierSigns(leadDoped()));
  EXPECT_EQ(15, expectStatedCarrierResistivities(telluride(), 0.01, [](int q, int o) { return q == 0 && o == 2; }));
  double rho = 0;
  ASSERT_TRUE(statedCarrierResistivity(str(set(telluride(), RES, 0, 2).getNote()), rho));
  EXPECT_NEAR(2.25, valueAt(set(telluride(), RES, 0, 2), RES, 293) / rho, 0.05);
}

// The lead-doped crystals: one sample per level with its own composition,
// the lead amount rising with the free holes; the undoped crystal has none.
TEST(ThermoelectricsP11, LeadLevelsCarryTheirSamples) {
  EXPECT_EQ("", str(set(leadDoped(), SEEBECK, 0).getComposition()));
  std::string last;
  for (int o = 0; o < 6; ++o) {
    const std::string c = str(set(leadDoped(), SEEBECK, 1, o).getComposition());
    EXPECT_NE(std::string::npos, c.find(" Pb (at %)")) << c;
    EXPECT_EQ(c, str(set(leadDoped(), RES, 1, o).getComposition())) << o;
    EXPECT_NE(last, c);
    last = c;
    EXPECT_LT(valueAt(set(leadDoped(), RES, 1, o), RES, 293), valueAt(set(leadDoped(), RES, 0), RES, 293)) << o;
  }
}

}  // namespace
