// The Pebax 2533 grades and Pebax 3533 (zDefinePEBAsP00): records and
// counts, the separator, the resistivity pairs and surface resistivities,
// the melt averages from the melting point, the expansion groups, the
// stress-strain curves the 2533 grades share and their course with
// temperature, the melt viscosity at three temperatures, the tensile creep
// read three ways, the test temperatures converted at load, and each
// property's own phase labels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PEBAsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PEBAsTest;

constexpr long SA01 = 2092, MED = 11748, SD02 = 11747, SN01 = 3272;

const PEBAs& run() { return classRun(0, 5); }

// clang-format off
const Record RECORDS[] = {
    {SA01, "Pebax 2533 SA 01",     213.1,        407.15, 0,  9, 7},
    {MED,  "Pebax 2533 SA 01 MED", 213.1,        407.15, 0,  1, 4},
    {SD02, "Pebax 2533 SD 02",     -65 + 273.15, 407.15, 0, 38, 6},
    {-1,   "-----",                0,            0,      0,  0, 0},
    {SN01, "Pebax 3533 SN 01",     213.1,        416.65, 0,  6, 1},
};
// clang-format on

TEST(PEBAsP00_Pebax2533And3533, AppendsFiveRecordsWithASeparatorFourth) {
  expectRecords(run(), RECORDS);
  const Material& sep = run().record(3);
  EXPECT_EQ(str(Material::BREAK_STRING), str(sep.getFullName()));
  EXPECT_EQ("C", str(sep.getElementFamily()));
  EXPECT_EQ("", str(sep.getComposition()));
  for (long uid : {SA01, MED, SD02, SN01}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(str(m.getOtherNames()), str(m.getComposition())) << uid;
    EXPECT_EQ(str(run().byId(SA01).getComposition()), str(m.getComposition())) << uid;
  }
  // The notes of the grades with the database's dielectric values end in
  // them; the medical grade's is the start of the others' 2533 notes.
  EXPECT_NE(std::string::npos, str(run().byId(SA01).getMaterialNote()).find(", at 1 kHz and 65% RH: Dk = 7.00"));
  EXPECT_NE(std::string::npos, str(run().byId(SN01).getMaterialNote()).find(", at 1 kHz and 65% RH: Dk = 7.1"));
  const std::string med = str(run().byId(MED).getMaterialNote());
  for (long uid : {SA01, SD02}) EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find(med + ", ")) << uid;
}

// One volume resistivity, 1.3e10 ohm-m, stored twice for 2533 SA 01 and SD
// 02; the surface resistivities carry version "992", the 3533's note only
// the conditioning.
TEST(PEBAsP00_Pebax2533And3533, ResistivityPairsAndSurfaceResistivity) {
  for (long uid : {SA01, SD02}) expectResistivityPair(run(), uid, 1.3e10);
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  for (long uid : {SA01, SD02, SN01}) {
    const BlockOfData& d = run().at(uid, SR, 0);
    EXPECT_NEAR(3e12, valueAt(d, SR, 293), 1e3) << uid;
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr())) << uid;
  }
  const std::string sa = str(run().at(SA01, SR, 0).note), sn = str(run().at(SN01, SR, 0).note);
  EXPECT_EQ(sa, str(run().at(SD02, SR, 0).note));
  EXPECT_EQ(run().phaseLabel(SN01, SR, 0), sn);
  EXPECT_EQ(0u, sa.find(sn + ", "));
}

// 2533 SD 02's melt averages span its melting point, 407.15 K, to 417.15 K.
TEST(PEBAsP00_Pebax2533And3533, MeltAveragesFromTheMeltingPoint) {
  expectMeltAverages(run(), SD02);
  EXPECT_EQ(407.15, run().at(SD02, P::DENSITY, 1).getTemperature(0));
  EXPECT_EQ(417.15, run().at(SD02, P::DENSITY, 1).getTemperature(1));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(SD02, P::DENSITY, 1));
}

// The brochure's expansion groups, the density 1.010 g/cm3 at 293 K.
TEST(PEBAsP00_Pebax2533And3533, ExpansionGroups) {
  for (long uid : {SA01, SN01}) expectElfExpansion(run(), uid, 1.010);
}

// The 2533 grades' stress-strain curve at 23 C is one text, to 0.5 strain
// for SA 01 and the medical grade and to 0.4 for SD 02, its initial slope
// their modulus dry as molded; SD 02's curves at -30, 23 and 60 C lie
// in that order of stress, and the -30 C pieces meet at 0.127.
TEST(PEBAsP00_Pebax2533And3533, StressStrainCurves) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const BlockOfData &sa = run().at(SA01, SS, 0, 0), &med = run().at(MED, SS, 0, 0), &sd = run().at(SD02, SS, 0, 1);
  EXPECT_EQ(str(sa.getEquation(0)), str(med.getEquation(0)));
  EXPECT_EQ(str(sa.getEquation(0)), str(sd.getEquation(0)));
  EXPECT_EQ(0.5, sa.getTemperature(1));
  EXPECT_EQ(0.5, med.getTemperature(1));
  EXPECT_EQ(0.4, sd.getTemperature(1));
  EXPECT_NEAR(1000 * run().value(SA01, P::ELASTIC_MODULUS, 0, 0, 293), valueAt(sa, SS, 0.001) / 0.001, 0.05);
  const double refT[] = {TempConversion::convertCtoK(-30), TempConversion::convertCtoK(23),
                         TempConversion::convertCtoK(60)};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(SD02, SS, 0, o);
    EXPECT_EQ(refT[o], d.getRefTemperatureK()) << o;
    EXPECT_EQ(0.008, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
  }
  for (double e = 0.02; e <= 0.4; e += 0.02) {
    EXPECT_GT(run().value(SD02, SS, 0, 0, e), run().value(SD02, SS, 0, 1, e)) << e;
    EXPECT_GT(run().value(SD02, SS, 0, 1, e), run().value(SD02, SS, 0, 2, e)) << e;
  }
}

// The melt viscosity at 170, 200 and 230 C: each falls with shear rate, and
// at any shear rate the cooler melt is the more viscous.
TEST(PEBAsP00_Pebax2533And3533, MeltViscosityFallsWithTemperature) {
  const int V = P::APPARENT_VISCOSITY;
  const double refT[] = {443.15, 473.15, 503.15};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(refT[o], run().at(SD02, V, 1, o).getRefTemperatureK()) << o;
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, run().at(SD02, V, 1, o).getEquationType()) << o;
  }
  for (double g = 55; g <= 7000; g *= 1.25) {
    EXPECT_GT(run().value(SD02, V, 1, 0, g), run().value(SD02, V, 1, 1, g)) << g;
    EXPECT_GT(run().value(SD02, V, 1, 1, g), run().value(SD02, V, 1, 2, g)) << g;
  }
}

// 2533 SD 02's tensile creep at 23 C: the isochronous curves at 1 to 10000
// h, "1,000 h" and "10,000 h" with commas, end at the same stress; the
// creep moduli at 0.2 to 1 MPa and the 16 creep strengths read them.
TEST(PEBAsP00_Pebax2533And3533, TensileCreepReadThreeWays) {
  expectCreepReadThreeWays(run(), SD02, {1, 10, 100, 1000, 10000}, 0.012, 0.006);
  const int IC = P::ISOCHRONOUS_CREEP;
  const double end0 = run().value(SD02, IC, 0, 0, run().at(SD02, IC, 0, 0).getTemperature(1));
  for (int o = 1; o < 5; ++o)
    EXPECT_NEAR(end0, run().value(SD02, IC, 0, o, run().at(SD02, IC, 0, o).getTemperature(1)), 1e-8) << o;
  EXPECT_EQ("10,000 h", run().orientationLabel(SD02, IC, 0, 4));
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = run().at(SD02, IC, 0, o);
    const std::string hours = creepTimeText(d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(FunctionsForDataInput::getTotalStrain_IC_Note(hours.c_str())), str(d.getNote())) << o;
  }
  const double stresses[] = {0.2, 0.4, 0.6, 0.8, 1};
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = run().at(SD02, P::CREEP_MODULUS_PLASTICS, 0, o);
    EXPECT_EQ(stresses[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(str(UserLabels::getCreepModulusLabel(stresses[o], ConstantsForPlasticsData::CREEP_MOD_IN_TENSION)),
              run().orientationLabel(SD02, P::CREEP_MODULUS_PLASTICS, 0, o));
  }
  const double strains[] = {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9, 10, 12};
  for (int q = 0; q < 16; ++q) {
    const BlockOfData& d = run().at(SD02, P::CREEP_STRENGTH, q, 0);
    EXPECT_EQ(strains[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q;
    EXPECT_EQ(q == 15 ? 100.0 : 1.0, d.getTemperature(0)) << q;
    EXPECT_EQ(10000.0, d.getTemperature(1)) << q;
  }
  EXPECT_EQ(nullptr, run().find(SD02, P::CREEP_STRENGTH, 16, 0));
}

// Phase 0 is labelled per property: the test standard for the moduli and
// stress-strain curves, the cross-head speed for strength and elongation,
// the conditioning for the dielectric lines.
TEST(PEBAsP00_Pebax2533And3533, EachPropertyKeepsItsOwnPhaseLabels) {
  EXPECT_EQ("ISO 527", run().phaseLabel(SA01, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(run().phaseLabel(SA01, P::ELASTIC_MODULUS, 0), run().phaseLabel(SA01, P::ENG_STRESS_ENG_STRAIN, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(SA01, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(SA01, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ("conditioned", run().phaseLabel(SA01, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0));
  EXPECT_EQ("dry", run().phaseLabel(SA01, P::DISSIPATION_FACTOR, 0));
  EXPECT_EQ("IEC 60250", run().phaseLabel(SD02, P::DISSIPATION_FACTOR, 0));
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    EXPECT_EQ("992", str(run().at(SA01, p, 0, 0).getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ("948", str(run().at(SD02, p, 0, 0).getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ(296.15, run().at(SD02, p, 0, 0).getRefTemperatureK()) << p;
  }
  EXPECT_EQ(str(run().at(SD02, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getNote()),
            str(run().at(SD02, P::DISSIPATION_FACTOR, 0, 0).getNote()));
}

}  // namespace
