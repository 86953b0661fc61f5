// The grades of zDefinePBTsP54 landed so far, Ultradur B 4300 G4: its
// record, single values, thermal values and resistivity pair, its strength
// against temperature and its dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsP48_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesBASF.h"

namespace {

using namespace PBTsTest;

constexpr long G4 = 3195;

const PBTs& run() { return classRun(54, 1); }

const std::string RANGE_2013 = str(ReferencesBASF::BASF_ULTRADUR_PBT_PRODUCT_RANGE_2013_PDF),
                  RANGE = str(ReferencesBASF::BASF_ULTRADUR_PBT_PRODUCT_RANGE_PDF),
                  BROCHURE = str(ReferencesBASF::BASF_ULTRADUR_PBT_PDF);

const Record RECORDS[] = {{G4, "Ultradur B 4300 G4", 0, 496.15, 20, 3, 11}};

// The 20 % glass grade, of no glass transition, its note its UL 94 rating.
TEST(PBTsP54_UltradurB4300G4ToUltradurB4300G6, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.8-1.6")), str(run().byId(G4).getMaterialNote()));
  EXPECT_EQ(PBT_TYPE, (int)run().byId(G4).getGenericPolymerType());
}

// Its single values and their references, the surface resistivity alone
// "992": modulus 7 GPa, elongation at break 3.5 % at 5 mm/min, flexural
// modulus 6.57 GPa and strength 170 MPa, density 1.45 g/cm3 under no note,
// the volume pair 1e14 ohm-m unnoted but for the conductivity's reciprocal
// note.
TEST(PBTsP54_UltradurB4300G4ToUltradurB4300G6, SingleValues) {
  P23Line::expectVersions(run(), G4);
  struct Row {
    int p, o;
    double value;
    const std::string& ref;
  };
  for (const Row& r : {Row{P::SURFACE_ELECTRICAL_RESISTIVITY, -1, 1e13, RANGE_2013},
                       Row{P::ELASTIC_MODULUS, -1, 7, RANGE_2013}, Row{P::PERCENT_ELONGATION, 0, 3.5, RANGE_2013},
                       Row{P::FLEXURAL_MODULUS, -1, 6.57, RANGE}, Row{P::FLEXURAL_STRENGTH, -1, 170, RANGE_2013},
                       Row{P::DENSITY, -1, 1.45, RANGE}, Row{P::ELECTRICAL_RESISTIVITY, -1, 1e14, RANGE}}) {
    EXPECT_NEAR(r.value, run().value(G4, r.p, 0, r.o, 293.15), 1e-9 * r.value) << r.p;
    EXPECT_EQ(r.ref, str(run().at(G4, r.p, 0, r.o).getReference())) << r.p;
  }
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(G4, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(G4, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(0u, str(run().at(G4, P::PERCENT_ELONGATION, 0, 0).note).find("ISO(527)ISO, "));
  EXPECT_EQ("", str(run().at(G4, P::DENSITY, 0).note));
  EXPECT_NEAR(1e-14, run().value(G4, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-20);
  EXPECT_EQ("", str(run().at(G4, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(run().at(G4, P::ELECTRICAL_CONDUCTIVITY, 0).note));
}

// Its thermal values from the 2013 product range: conductivity 0.0025
// W/cm-K to DIN 52612-1, specific heat 1.6 J/g-K in cal/g-K under no note,
// the diffusivity k / (rho cp) to seven digits.
TEST(PBTsP54_UltradurB4300G4ToUltradurB4300G6, ThermalValues) {
  auto v = [](int p) { return run().value(G4, p, 0, -1, 293.15); };
  EXPECT_NEAR(0.0025, v(P::THERMAL_CONDUCTIVITY), 1e-15);
  EXPECT_NEAR(1.6 * ConstantsForSinglePointData::JOULES_TO_CALS, v(P::SPECIFIC_HEAT), 1e-9);
  EXPECT_NEAR(0.0025 / (1.45 * 1.6), v(P::THERMAL_DIFFUSIVITY), 1e-9);
  EXPECT_EQ("", str(run().at(G4, P::SPECIFIC_HEAT, 0).note));
  EXPECT_EQ("DIN(52612-1)DIN", str(run().at(G4, P::THERMAL_CONDUCTIVITY, 0).note));
  for (int p : {(int)P::THERMAL_CONDUCTIVITY, (int)P::SPECIFIC_HEAT, (int)P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ(RANGE_2013, str(run().at(G4, p, 0).getReference())) << p;
  }
}

// Its strength of injection-moulded samples at 5 mm/min from the brochure,
// 173.1 MPa at 233 K to 36.0 at 423.16 K, its pieces meeting at 111.0 MPa
// (297 K) and 61.35 (337 K); its dielectric lines at 23 C, the permittivity
// 3.7 at both frequencies, the dissipation factor 0.0012 and 0.015, the text
// of B 4300 G2's.
TEST(PBTsP54_UltradurB4300G4ToUltradurB4300G6, CurvesAgainstTemperatureAndFrequency) {
  const BlockOfData& d = run().at(G4, P::ULTIMATE_TENSILE_STRENGTH, 0, 0);
  ASSERT_EQ(3, d.getNumOfEqu());
  EXPECT_EQ(BROCHURE, str(d.getReference()));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(G4, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  const double T[] = {233, 297, 337, 423.16}, s[] = {173.1, 111.0, 61.35, 36.0};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(T[k], d.getTemperature(k));
    EXPECT_NEAR(s[k], run().value(G4, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, T[k]), 0.1) << T[k];
  }
  for (int k = 1; k < 3; ++k) {
    EXPECT_NEAR(DataChecker::value(d, P::ULTIMATE_TENSILE_STRENGTH, T[k] - 1e-9),
                DataChecker::value(d, P::ULTIMATE_TENSILE_STRENGTH, T[k] + 1e-9), 0.05);
  }
  expectDielectricAt23C(run(), G4, 3.7, 3.7, 0.0012, 0.015);
  EXPECT_EQ(str(classRun(53, 7).at(3194, P::DISSIPATION_FACTOR, 0, 0).getEquation(0)),
            str(run().at(G4, P::DISSIPATION_FACTOR, 0, 0).getEquation(0)));
}

}  // namespace
