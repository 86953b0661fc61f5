// The TACONIC fastRise FR-27-0045-35 and the fastRise EZ bondplies
// FR-EZ22p, FR-EZ33p and FR-EZ27f (zDefineCircuitBoardsSubstratesP14):
// records, glass transitions and the separator, the family's relations,
// the values from the sheets' ksi, the bondplies' thickness notes, the
// density along the expansion and FR-27-0045-35's dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP09_Support.h"

namespace {

using namespace cb09;

constexpr long FR27 = 10371, EZ22 = 10373, EZ33 = 10374, EZ27 = 10375;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              UTS = P::ULTIMATE_TENSILE_STRENGTH, E = P::ELASTIC_MODULUS, FS = P::FLEXURAL_STRENGTH,
              FM = P::FLEXURAL_MODULUS, EL = P::PERCENT_ELONGATION;

const Run& run() { return classRun(14, 5); }

// clang-format off
const Record RECORDS[] = {
    {FR27, "TACONIC fastRise FR-27-0045-35",       461.15, 0, 0, 12, 13},
    {-1,   "-----",                                0,      0, 0, 0,  0},
    {EZ22, "TACONIC fastRise EZ FR-EZ22p Bondply", 0,      0, 0, 10, 13},
    {EZ33, "TACONIC fastRise EZ FR-EZ33p Bondply", 0,      0, 0, 10, 13},
    {EZ27, "TACONIC fastRise EZ FR-EZ27f Bondply", 459.15, 0, 0, 10, 10},
};
// clang-format on

// The bondplies share one composition; FR-EZ27f's note opens with its UL
// rating, the others with their breakdown strength, FR-27-0045-35's has
// no dielectric part.  Both glass transitions lie above every curve.
TEST(CircuitBoardsSubstratesP09_FastRiseAndFastRiseEZ, AppendsFourMaterialsAndASeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : {EZ33, EZ27}) EXPECT_EQ(str(run().byId(EZ22).getComposition()), str(run().byId(uid).getComposition()));
  EXPECT_NE(str(run().byId(EZ22).getComposition()), str(run().byId(FR27).getComposition()));
  EXPECT_EQ(0u, str(run().byId(EZ27).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0")) + ", "));
  for (long uid : {FR27, EZ22, EZ33}) EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("breakdown strength = DS(")) << uid;
  EXPECT_EQ(std::string::npos, str(run().byId(FR27).getMaterialNote()).find("Dk"));
  EXPECT_NE(std::string::npos,
            str(run().byId(EZ22).getMaterialNote()).find(str(UserLabels::DC_DF_single_value("10 GHz", "2.40", "0.0018"))));
  for (long uid : {FR27, EZ27})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      if (!d.isSinglePointData() && d.getTemperature(0) < 1e5) {
        EXPECT_LT(d.getTemperature(d.getNumOfEqu()), run().byId(uid).getTg()) << p << "|" << q << "|" << o;
      }
    });
}

TEST(CircuitBoardsSubstratesP09_FastRiseAndFastRiseEZ, KeepTheFamilysRelations) {
  expectRunRelations(run(), ReferencesCircuitBoardsSubstrates::AGC_MULTI_MATERIAL_DATASHEET);
}

// The strengths stored in MPa and the moduli in GPa from the sheets' ksi:
// FR-27-0045-35's in the x and y direction, the bondplies' in the machine
// and cross-machine direction; the elongations at break as given.
TEST(CircuitBoardsSubstratesP09_FastRiseAndFastRiseEZ, ValuesFromKsi) {
  const double MPA = 6.895, GPA = 0.006895;
  const struct {
    long uid;
    int p;
    double factor, v0, v1;
  } values[] = {{FR27, UTS, MPA, 1.69, 1.48},   {FR27, E, GPA, 304, 295},       {FR27, EL, 1, 0.82, 0.73},
                {EZ22, UTS, MPA, 0.996, 0.989}, {EZ22, E, GPA, 33, 20},         {EZ22, EL, 1, 68, 12},
                {EZ22, FS, MPA, 2.86, 2.88},    {EZ22, FM, GPA, 128, 124},      {EZ33, UTS, MPA, 1.194, 1.091},
                {EZ33, E, GPA, 23, 22},         {EZ33, EL, 1, 10, 11},          {EZ33, FS, MPA, 2.9, 2.94},
                {EZ33, FM, GPA, 127, 126},      {EZ27, UTS, MPA, 0.812, 1.571}, {EZ27, E, GPA, 51, 61},
                {EZ27, EL, 1, 380, 458},        {EZ27, FS, MPA, 4.26, 3.89},    {EZ27, FM, GPA, 110, 96.6}};
  for (const auto& v : values) {
    SCOPED_TRACE(testing::Message() << v.uid << " " << v.p);
    const int o = v.p == EL ? 0 : -1;
    const double want[] = {v.v0 * v.factor, v.v1 * v.factor};
    for (int q = 0; q < 2; ++q) {
      const std::string note = str(expectSingle(run(), v.uid, v.p, q, o, want[q]).note);
      const std::string label = run().phaseLabel(v.uid, v.p, q);
      EXPECT_EQ(0u, note.find(label.substr(0, label.find(" (")) + ", ")) << note;
    }
    EXPECT_EQ(run().phaseLabel(v.uid == FR27 ? FR27 : EZ22, UTS, 0), run().phaseLabel(v.uid, v.p, 0));
  }
  EXPECT_NE(run().phaseLabel(FR27, UTS, 0), run().phaseLabel(EZ22, UTS, 0));
  EXPECT_NEAR(11.65255, run().value(FR27, UTS, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(0.666057, run().value(EZ27, FM, 1, -1, 293.15), 1e-12);
  EXPECT_EQ(nullptr, run().find(FR27, FS, 0));
}

// The resistivities: FR-27-0045-35's after exposure on two orientations,
// the EZ22p's and EZ33p's at phase level, none for FR-EZ27f.
TEST(CircuitBoardsSubstratesP09_FastRiseAndFastRiseEZ, Resistivities) {
  const double volume[] = {8e12, 1.8e12}, surface[] = {3.48e14, 1.16e14};
  for (int i = 0; i < 2; ++i) {
    PolymerGradesTest::expectResistivityPairOf(run(), FR27, volume[i], i);
    EXPECT_EQ(0u, str(run().at(FR27, P::ELECTRICAL_RESISTIVITY, 0, i).note)
                      .find(run().orientationLabel(FR27, P::ELECTRICAL_RESISTIVITY, 0, i) + ", "));
    expectSingle(run(), FR27, P::SURFACE_ELECTRICAL_RESISTIVITY, i, -1, surface[i]);
  }
  EXPECT_EQ(nullptr, run().find(FR27, P::ELECTRICAL_RESISTIVITY, 0, -1));
  for (long uid : {EZ22, EZ33}) {
    PolymerGradesTest::expectResistivityPairOf(run(), uid, 1.5e13, -1);
    EXPECT_EQ("", str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).note));
    expectSingle(run(), uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 6e12);
  }
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::SURFACE_ELECTRICAL_RESISTIVITY})
    EXPECT_EQ(nullptr, run().find(EZ27, p, 0)) << p;
  expectSingle(run(), FR27, P::THERMAL_CONDUCTIVITY, 0, -1, 0.0025);
  EXPECT_EQ(nullptr, run().find(EZ22, P::THERMAL_CONDUCTIVITY, 0));
}

// Each bondply's density note opens with its thickness, which its
// expansion notes repeat; the density at 293 K and its fall along the
// volume expansion, which the sheets take as the X direction's twice and
// the Z direction's (their own: FR-EZ33p's Y coefficient of 1.65e-4
// against its X's 9.7e-5 would put it 0.7 % lower at 398 K); FR-27-0045-35's
// from 218 K.
TEST(CircuitBoardsSubstratesP09_FastRiseAndFastRiseEZ, DensityAndExpansion) {
  const struct {
    long uid;
    double lo, at293;
  } rows[] = {{FR27, 218, 1.82}, {EZ22, 293, 1.68}, {EZ33, 293, 1.59}, {EZ27, 293, 1.58}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& rho = run().at(r.uid, P::DENSITY, 0);
    EXPECT_EQ(r.lo, rho.getTemperature(0));
    EXPECT_EQ(398.16, rho.getTemperature(1));
    for (int o = 0; o < 3; ++o) EXPECT_EQ(r.lo, run().at(r.uid, P::MTE, 0, o).getTemperature(0));
    EXPECT_NEAR(r.at293, run().value(r.uid, P::DENSITY, 0, -1, 293), 5e-4);
    expectDensityAlongXXZ(run(), r.uid);
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(run().at(FR27, P::DENSITY, 0).note));
  EXPECT_EQ("limited data, " + boardDirection(0), str(run().at(FR27, P::MTE, 0, 0).note));
  EXPECT_NE(expectThicknessNotes(run(), EZ22), expectThicknessNotes(run(), EZ33));
  EXPECT_NE(expectThicknessNotes(run(), EZ27), expectThicknessNotes(run(), EZ33));
  EXPECT_NEAR(1.846, run().value(FR27, P::DENSITY, 0, -1, 218), 5e-4);
  EXPECT_NEAR(6.2044e-3, run().value(FR27, P::DL_L, 0, 0, 398.16), 1e-7);
}

// FR-27-0045-35's constant and loss are lines in ln f between 10 and 40 GHz.
TEST(CircuitBoardsSubstratesP09_FastRiseAndFastRiseEZ, FastRise27DielectricLines) {
  const struct {
    int p;
    double at10, at40, tolerance;
  } lines[] = {{DK, 2.73, 2.70, 5e-3}, {DF, 0.0014, 0.0017, 5e-6}};
  for (const auto& l : lines) {
    const BlockOfData& d = run().at(FR27, l.p, 0, 0);
    EXPECT_EQ(1e10, d.getTemperature(0));
    EXPECT_EQ(4e10, d.getTemperature(1));
    EXPECT_NEAR(l.at10, run().value(FR27, l.p, 0, 0, 1e10), l.tolerance);
    EXPECT_NEAR(l.at40, run().value(FR27, l.p, 0, 0, 4e10), l.tolerance);
  }
  EXPECT_EQ(str(run().at(FR27, DK, 0, 0).note), str(run().at(FR27, DF, 0, 0).note));
  for (long uid : {EZ22, EZ33, EZ27}) EXPECT_EQ(nullptr, run().find(uid, DK, 0, 0)) << uid;
}

}  // namespace
