// The Celanex 2302 grades of zDefinePBTsP13 (so far the 30 % glass fibre
// PBT/PET blend GV1/30): records and counts, identity, versions and
// references, the melt constants from the melting point, the resistivity
// pair and surface resistivity, the expansion in the flow and the
// dielectric lines, the melt viscosity by temperature, the stress-strain
// curves against the strength curve and the modulus, and the creep data at
// 23 C against one another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PBTsP13_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long GV1_30 = 13000;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;

const PBTs& run() { return classRun(13, 1); }

// clang-format off
const Record RECORDS[] = {
    {GV1_30, "Celanex 2302 GV1/30", 0, 528.15, 30, 37, 6},
};
// clang-format on

// The stress-strain curves at 5 mm/min by test temperature (C), those
// converted from true stress-strain marked.
struct Tested {
  double celsius;
  bool converted;
};
const Tested STRESS_STRAIN[] = {{-40, true}, {23, false}, {60, false}, {80, true}, {100, true}, {120, false}};

// The creep data at 23 C: the creep-modulus stresses (MPa), the
// isochronous curves and the creep-strength levels.
const std::vector<double> CREEP_STRESSES = {10, 20, 30, 40, 50, 60, 70, 75};
const std::vector<Isochronous> ISOCHRONOUS = {{1, 0.009}, {10, 0.0095}, {100, 0.01}, {1000, 0.012}, {10000, 0.0145}};
const std::vector<CreepStrength> CREEP_STRENGTHS = {{0.5, 0, 1}, {0.75, 1, 1}, {1, 2, 100}, {1.25, 3, 1000}};

}  // namespace

TEST(PBTsP13_Celanex2302, AppendsItsRecordsInOrder) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(GV1_30);
  EXPECT_EQ(44, (int)m.getGenericPolymerType());
  EXPECT_EQ("30% glass fiber reinforced, PBT/PET blend", str(m.getComposition()));
  EXPECT_EQ("30% glass fiber reinforced PBT/PET", str(m.getOtherNames()));
  const std::string note = str(m.getMaterialNote());
  EXPECT_EQ(0u, note.find(str(UserLabels::getULFlammability("HB", "0.82-1.6")) + ", Vicat softening temperature (B50)"))
      << note;
  EXPECT_NE(std::string::npos, note.find("$$225C$$")) << note;
}

// The surface resistivity alone carries "992"; every set cites the data
// sheet.
TEST(PBTsP13_Celanex2302, VersionsAndReferences) {
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                    sheet = str(ReferencesCelanese::CELANESE_DATASHEET);
  DataTest::forEachDataSet(run().byId(GV1_30), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : def, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(sheet, str(d.getReference()));
  });
}

// The melt's averages start at the grade's own melting point; the
// diffusivity is their quotient.
TEST(PBTsP13_Celanex2302, MeltConstantsFromTheMeltingPoint) {
  expectMeltConstants(run(), GV1_30, {1.32, 1.71e-3, 0.4134799, 7.488177e-4});
}

// The volume resistivity, 1e13 ohm-m, noted as the largest of the range
// (the conductivity as the smallest); the surface resistivity 1e15 ohm
// noted as a minimum, the note built for the resistivity.
TEST(PBTsP13_Celanex2302, ResistivityPairAndSurfaceResistivity) {
  const int RES = P::ELECTRICAL_RESISTIVITY, SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  for (int p : {RES, (int)P::ELECTRICAL_CONDUCTIVITY}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(GV1_30, p, 0, 0);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  p, ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(p, "IEC(62631-3-1)IEC"))),
              str(d.note));
    EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(GV1_30, p, 0, 0));
    EXPECT_EQ(str(run().at(GV1_30, RES, 0, 0).getEquation(0)), str(d.getEquation(0)));
  }
  EXPECT_NEAR(1e13, run().value(GV1_30, RES, 0, 0, 293), 1e-6 * 1e13);
  EXPECT_NEAR(1e-13, run().value(GV1_30, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293), 1e-6 * 1e-13);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(RES)), str(run().at(GV1_30, SR, 0).note));
  EXPECT_EQ(1e15, run().value(GV1_30, SR, 0, -1, 293));
}

// The expansion in the flow alone, 2e-5 1/K over the ISO 10350 range, and
// the dielectric lines at 23 C.
TEST(PBTsP13_Celanex2302, ExpansionAndDielectricLines) {
  expectConstantDirection(run(), GV1_30, 0, 293, 328.16, 2e-5, true);
  EXPECT_EQ(nullptr, run().find(GV1_30, P::MTE, 0, 1));
  EXPECT_EQ(1.55, run().value(GV1_30, P::DENSITY, 0, -1, 293));
  expectDielectricAt23C(run(), GV1_30, 3.9, 3.7, 0.002, 0.015);
}

TEST(PBTsP13_Celanex2302, MeltViscosityThinsWithShearAndTemperature) {
  expectMeltViscosities(run(), GV1_30, {{0, 260}, {1, 270}, {2, 280}});
  EXPECT_EQ(2, run().at(GV1_30, P::APPARENT_VISCOSITY, 1, 2).getNumOfEqu());
  EXPECT_EQ(1000.0, run().at(GV1_30, P::APPARENT_VISCOSITY, 1, 2).getTemperature(1));
}

// Each stress-strain curve ends within 5 % of the strength curve at its
// test temperature; the one at 23 C starts at the tensile modulus.  The
// elongation line rises with temperature between 1 and 5 %.
TEST(PBTsP13_Celanex2302, StressStrainCurvesAgainstStrengthAndModulus) {
  const double celsius[] = {-40, 23, 60, 80, 100, 120};
  expectStressStrainAtSpeed(run(), GV1_30, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
                            celsius);
  const std::string tested = str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO, " +
                             str(ConstantsForPlasticsData::TESTED_TO_BREAK) + ", " +
                             str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE);
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(STRESS_STRAIN[o].celsius);
    const BlockOfData& d = run().at(GV1_30, SS, 0, o);
    EXPECT_EQ(STRESS_STRAIN[o].converted
                  ? tested + ", " + str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN)
                  : tested,
              str(d.note));
    const double end = d.getTemperature(d.getNumOfEqu());
    const double strength = run().value(GV1_30, UTS, 0, 0, TempConversion::convertCtoK(STRESS_STRAIN[o].celsius));
    EXPECT_NEAR(strength, run().value(GV1_30, SS, 0, o, end), 0.05 * strength);
  }
  EXPECT_NEAR(10500, run().value(GV1_30, SS, 0, 1, 1e-5) / 1e-5, 0.01 * 10500);
  const BlockOfData& el = run().at(GV1_30, EL, 0, 0);
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO, significant scatter in data, " +
                str(ConstantsForPlasticsData::AT_BREAK),
            str(el.note));
  EXPECT_EQ(233.0, el.getTemperature(0));
  EXPECT_EQ(393.16, el.getTemperature(1));
  EXPECT_LT(run().value(GV1_30, EL, 0, 0, 233), run().value(GV1_30, EL, 0, 0, 393.16));
  for (double T : {233.0, 393.16}) {
    EXPECT_GT(run().value(GV1_30, EL, 0, 0, T), 1.0) << T;
    EXPECT_LT(run().value(GV1_30, EL, 0, 0, T), 5.0) << T;
  }
  EXPECT_EQ(2, run().at(GV1_30, UTS, 0, 0).getNumOfEqu());
}

// The creep modulus, isochronous curves and creep strengths at 23 C as one
// creep law, within 6 % of one another; the 30 MPa creep modulus the mean
// of those at 20 and 40 MPa, as its note says.
TEST(PBTsP13_Celanex2302, CreepDataHangTogether) {
  expectCreepLaw(run(), GV1_30, CREEP_STRESSES, ISOCHRONOUS, 0.06);
  expectCreepStrengths(run(), GV1_30, CREEP_STRENGTHS, ISOCHRONOUS, 0.03);
  const int CM = P::CREEP_MODULUS_PLASTICS;
  for (double t : {1.0, 10.0, 100.0, 1000.0, 10000.0}) {
    const double mean = (run().value(GV1_30, CM, 0, 1, t) + run().value(GV1_30, CM, 0, 3, t)) / 2;
    EXPECT_NEAR(mean, run().value(GV1_30, CM, 0, 2, t), 1e-3 * mean) << t;
  }
  for (int o = 0; o < 8; ++o) {
    const std::string note = str(run().at(GV1_30, CM, 0, o).note);
    EXPECT_EQ(o == 2, note.find("estimated from the data at SS(20 MPa)SS and SS(40 MPa)SS, ") == 0) << note;
  }
}
