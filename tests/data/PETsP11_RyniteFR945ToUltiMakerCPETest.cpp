// Rynite FR945, Rynite FR946, a separator and UltiMaker CPE
// (zDefinePETsP11), the family's last class: the records and counts, the
// Rynite grades' resistivities, expansion, density, moduli, shared
// flexural strength, stress-strain curves and dielectric lines, and the
// printed grade's values by build orientation and its thermal values and
// expansion by print direction.
#include <gtest/gtest.h>

#include <string>

#include "data/PETsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PETsTest;

constexpr long FR945 = 2214, FR946 = 2215, CPE = 15590;

const PETs& run() { return classRun(11, 4); }

// clang-format off
const Record RECORDS[] = {
    {FR945, "Rynite FR945",  0,      523.15, 45, 23, 7},
    {FR946, "Rynite FR946",  0,      523.15, 46, 23, 6},
    {-1,    "-----",         0,      0,      0,  0,  0},
    {CPE,   "UltiMaker CPE", 353.15, 0,      0,  13, 28},
};
// clang-format on

const double CELSIUS[] = {-40, 23, 50, 75, 90, 150};

const std::string FF = str(PhaseOrientationNames::FILAMENT_FUSION_PLASTICS);

// The print directions of the article's thermal values.
const char* const DIRECTIONS[] = {"X : print direction", "Y : in-plane normal to print direction",
                                  "Z : build direction", "average of all directions"};

// Two Rynite grades, then the separator, then the printed grade, a CPE
// with no filler content set (0, not the -1 of "not given") and no other
// names; the Rynite grades' surface resistivities at "992", the printed
// grade's values at "968" and its curves at "968 988", every other set at
// the default.
TEST(PETsP11_RyniteFR945ToUltiMakerCPE, TwoRyniteGradesASeparatorAndThePrintedGrade) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(0, DataTest::countDataSets(run().record(2)));
  const Material& cpe = run().byId(CPE);
  EXPECT_EQ(CPE_TYPE, (int)cpe.getGenericPolymerType());
  EXPECT_EQ(PET_TYPE, (int)run().byId(FR946).getGenericPolymerType());
  EXPECT_TRUE(cpe.getOtherNames().empty());
  EXPECT_TRUE(cpe.getComposition().empty());
  const std::string note = str(cpe.getMaterialNote()),
                    dielectric = str(UserLabels::DC_DF_single_value("1 MHz", "2.7", "0.021"));
  EXPECT_EQ(note.size() - dielectric.size(), note.rfind(dielectric));
  for (long uid : {FR945, FR946, CPE}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      const std::string want = uid == CPE ? (d.isSinglePointData() ? "968" : "968 988")
                               : p == P::SURFACE_ELECTRICAL_RESISTIVITY
                                   ? "992"
                                   : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
      EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << uid << ", " << p << "|" << q << "|" << o;
    });
  }
  EXPECT_EQ(988, run().at(CPE, P::DL_L, 0, 0).getLastAddEditHistoryVersion());
}

// The Rynite grades: resistivity alike as conductivity, the expansion and
// the density (1.85 and 1.84 g/cm3), the moduli from their modulus curves'
// 12.4952 and 14.5619 GPa at 293 K; FR945's Poisson's ratio from the
// brochure noted by its resin, FR946's from the guide unnoted; only FR945
// has a thermal conductivity, its brochure's slipped decimal point mended.
TEST(PETsP11_RyniteFR945ToUltiMakerCPE, RyniteGradesExpansionAndModuli) {
  const struct {
    long uid;
    double rho, E;
  } grades[] = {{FR945, 1.85, 12.4952}, {FR946, 1.84, 14.5619}};
  for (const auto& g : grades) {
    PolymerGradesTest::expectResistivityPairOf(run(), g.uid, 1e13, -1);
    expectRyniteExpansion(run(), g.uid, 433, 433.16);
    expectRyniteDensity(run(), g.uid, "NC010", g.rho, 433);
    expectModuliFromEAndV(run(), g.uid);
    EXPECT_NEAR(g.E, run().value(g.uid, P::ELASTIC_MODULUS, 0, -1, 293), 1e-3) << g.uid;
  }
  EXPECT_EQ("NC010", str(run().at(FR945, P::POISSONS_RATIO, 0).note));
  EXPECT_EQ("", str(run().at(FR946, P::POISSONS_RATIO, 0).note));
  EXPECT_NE(str(run().at(FR945, P::POISSONS_RATIO, 0).getReference()),
            str(run().at(FR946, P::POISSONS_RATIO, 0).getReference()));
  EXPECT_EQ(nullptr, run().find(FR946, P::THERMAL_CONDUCTIVITY, 0));
  // FR945's conductivity, 0.024 W/cm-K in the brochure, ten times that of
  // any filled PET, is stored as 0.0024 W/cm-K, among the other Rynite
  // grades' 0.0025 to 0.0032.
  EXPECT_EQ(0.0024, run().value(FR945, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
}

// Both grades share one flexural strength, 207, 165 and 96.5 MPa at 233,
// 296 and 363 K; their elongation is constant up to 296 K, 1.4 and 1.2 %;
// six stress-strain curves each, those below 90 C from the modulus to the
// strength curve; dielectric lines at 1 kHz and 1 MHz: FR945 Dk 4.1 and 4.0,
// Df 0.011 and 0.017, FR946 Dk 3.7 and 3.6, Df 0.007 and 0.014.
TEST(PETsP11_RyniteFR945ToUltiMakerCPE, RyniteGradesMechanicalAndDielectricCurves) {
  const double strength[][2] = {{233, 207}, {296, 165}, {363, 96.5}};
  for (const auto& s : strength) {
    EXPECT_NEAR(s[1], run().value(FR945, P::FLEXURAL_STRENGTH, 0, -1, s[0]), 0.5) << s[0];
    EXPECT_EQ(run().value(FR945, P::FLEXURAL_STRENGTH, 0, -1, s[0]),
              run().value(FR946, P::FLEXURAL_STRENGTH, 0, -1, s[0]));
  }
  for (double T : {233.0, 260.0, 296.0}) {
    EXPECT_DOUBLE_EQ(1.4, run().value(FR945, P::PERCENT_ELONGATION, 0, 0, T)) << T;
    EXPECT_DOUBLE_EQ(1.2, run().value(FR946, P::PERCENT_ELONGATION, 0, 0, T)) << T;
  }
  const double dielectric[][4] = {{4.1, 4.0, 0.011, 0.017}, {3.7, 3.6, 0.007, 0.014}};
  for (long uid : {FR945, FR946}) {
    SCOPED_TRACE(uid);
    expectStressStrainAt5MmMin(run(), uid, CELSIUS);
    for (int o = 0; o < 4; ++o) expectStressStrainMeetsCurves(run(), uid, o);
    const double* v = dielectric[uid - FR945];
    EXPECT_NEAR(v[0], run().value(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e3), 0.005);
    EXPECT_NEAR(v[1], run().value(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6), 0.005);
    EXPECT_NEAR(v[2], run().value(uid, P::DISSIPATION_FACTOR, 0, 0, 1e3), 5e-4);
    EXPECT_NEAR(v[3], run().value(uid, P::DISSIPATION_FACTOR, 0, 0, 1e6), 5e-4);
  }
  EXPECT_EQ("NC010", run().phaseLabel(FR945, P::DISSIPATION_FACTOR, 0));
  EXPECT_EQ("ASTM D150", run().phaseLabel(FR946, P::DISSIPATION_FACTOR, 0));
}

// The printed grade's data sheet values by build orientation: five
// elongations (XY and YZ at break and at yield, Z at break), two yield
// strengths, and three each of modulus, tensile strength, flexural modulus
// and strength; XY and YZ stronger than Z; all under the printing phase.
TEST(PETsP11_RyniteFR945ToUltiMakerCPE, PrintedGradeValuesByBuildOrientation) {
  const struct {
    int property, orientations;
  } layout[] = {{P::ELASTIC_MODULUS, 3},    {P::ULTIMATE_TENSILE_STRENGTH, 3}, {P::YIELD_STRENGTH, 2},
                {P::PERCENT_ELONGATION, 5}, {P::FLEXURAL_MODULUS, 3},          {P::FLEXURAL_STRENGTH, 3}};
  for (const auto& l : layout) {
    SCOPED_TRACE(l.property);
    EXPECT_EQ(FF, run().phaseLabel(CPE, l.property, 0));
    for (int o = 0; o < l.orientations; ++o) EXPECT_NE(nullptr, run().find(CPE, l.property, 0, o)) << o;
    EXPECT_EQ(nullptr, run().find(CPE, l.property, 0, l.orientations));
  }
  const std::string atBreak = str(ConstantsForPlasticsData::AT_BREAK),
                    atYield = str(ConstantsForPlasticsData::AT_YIELD);
  for (int o = 0; o < 5; ++o) {
    const std::string label = run().orientationLabel(CPE, P::PERCENT_ELONGATION, 0, o),
                      &tail = o % 2 ? atYield : atBreak;
    EXPECT_EQ(label.size() - tail.size(), label.rfind(tail)) << o;
  }
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_STRENGTH}) {
    EXPECT_GT(run().value(CPE, p, 0, 0, 293.15), 2 * run().value(CPE, p, 0, 2, 293.15)) << p;
  }
  EXPECT_EQ(0u, run().orientationLabel(CPE, P::ELASTIC_MODULUS, 0, 1).find("YZ (side), "));
}

// The article's thermal values by print direction: the specific heat and
// the density under the solid, their orientation the printing; each
// diffusivity k / (4.184 cp 1.273 g/cm3), the average's the mean of the
// three; the average conductivity the mean of the three directions.
TEST(PETsP11_RyniteFR945ToUltiMakerCPE, PrintedGradeThermalValues) {
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(CPE, P::SPECIFIC_HEAT, 0));
  EXPECT_EQ(FF, run().orientationLabel(CPE, P::SPECIFIC_HEAT, 0, 0));
  EXPECT_EQ(FF, run().orientationLabel(CPE, P::DENSITY, 0, 0));
  const double cp = run().value(CPE, P::SPECIFIC_HEAT, 0, 0, 293.15);
  double sum = 0;
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    EXPECT_EQ(DIRECTIONS[o], run().orientationLabel(CPE, P::THERMAL_CONDUCTIVITY, 0, o));
    const double k = run().value(CPE, P::THERMAL_CONDUCTIVITY, 0, o, 293.15);
    const double a = k / (4.184 * cp * 1.273);
    EXPECT_NEAR(a, run().value(CPE, P::THERMAL_DIFFUSIVITY, 0, o, 293.15), 1e-4 * a);
    if (o < 3) sum += k;
  }
  EXPECT_NEAR(sum / 3, run().value(CPE, P::THERMAL_CONDUCTIVITY, 0, 3, 293.15), 1e-7);
}

// The expansion by print direction from 293 to 333.16 K: dL/L zero at 293
// K and MTE (T - 293), its slope the CTE, the average the mean of the
// three directions; the density 1.273 g/cm3 at 293 K over (1 + dL/L)^3 of
// the average; the Y direction's mean coefficient reads "print direction",
// its dL/L and CTE "the print direction"; only the three directions' notes
// name the extrapolation and the segmented coefficient.
TEST(PETsP11_RyniteFR945ToUltiMakerCPE, PrintedGradeExpansion) {
  const std::string extrapolated = str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run().at(CPE, p, 0, o);
      EXPECT_EQ(293.0, d.getTemperature(0));
      EXPECT_EQ(333.16, d.getTemperature(1));
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK());
      EXPECT_EQ(o < 3, str(d.note).find(extrapolated) != std::string::npos) << p;
    }
    EXPECT_NEAR(0.0, run().value(CPE, P::DL_L, 0, o, 293), 1e-9);
    for (double T : {303.0, 320.0, 333.16}) {
      const double mte = run().value(CPE, P::MTE, 0, o, T), h = 0.01;
      EXPECT_NEAR(mte * (T - 293), run().value(CPE, P::DL_L, 0, o, T), 1e-9);
      EXPECT_NEAR(run().value(CPE, P::CTE, 0, o, T),
                  (run().value(CPE, P::DL_L, 0, o, T) - run().value(CPE, P::DL_L, 0, o, T - h)) / h, 1e-3 * mte);
    }
  }
  for (double T : {300.0, 333.16}) {
    double mean = 0;
    for (int o = 0; o < 3; ++o) mean += run().value(CPE, P::MTE, 0, o, T) / 3;
    EXPECT_NEAR(mean, run().value(CPE, P::MTE, 0, 3, T), 1e-12);
    EXPECT_NEAR(1.273 / std::pow(1 + run().value(CPE, P::DL_L, 0, 3, T), 3), run().value(CPE, P::DENSITY, 0, 0, T),
                1e-6);
  }
  EXPECT_NE(std::string::npos, str(run().at(CPE, P::MTE, 0, 1).note).find("in-plane normal to print direction"));
  EXPECT_NE(std::string::npos, str(run().at(CPE, P::DL_L, 0, 1).note).find("in-plane normal to the print direction"));
  EXPECT_NE(std::string::npos, str(run().at(CPE, P::CTE, 0, 1).note).find("in-plane normal to the print direction"));
}

}  // namespace
