// The Celanex 2302 grades of zDefinePBTsP13, the glass fibre PBT/PET
// blends GV1/30 and GV1/45 and the carbon fibre PBT grades ICF15 and
// ICF30: records and counts, identity, versions and references, the melt
// constants from the melting point, the resistivity pairs and surface
// resistivities, the expansion by flow direction and the density from it,
// the dielectric lines, the melt viscosity by temperature, the
// stress-strain curves against the strength curve and the modulus, and the
// creep data at 23 C against one another.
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

constexpr long GV1_30 = 13000, GV1_45 = 13001, ICF15 = 13002, ICF30 = 13003;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;

const PBTs& run() { return classRun(13, 4); }

// clang-format off
const Record RECORDS[] = {
    {GV1_30, "Celanex 2302 GV1/30", 0, 528.15, 30, 37, 6},
    {GV1_45, "Celanex 2302 GV1/45", 0, 0,      45, 3,  6},
    {ICF15,  "Celanex 2302 ICF15",  0, 528.15, 15, 10, 6},
    {ICF30,  "Celanex 2302 ICF30",  0, 528.15, 30, 5,  5},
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
  // The blends are of the PBT/PET type, the carbon fibre grades of PBT.
  for (long uid : {GV1_30, GV1_45}) EXPECT_EQ(44, (int)run().byId(uid).getGenericPolymerType()) << uid;
  for (long uid : {ICF15, ICF30}) EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
  // Each composition names the filler of the other names and the polymer.
  for (long uid : {GV1_30, GV1_45}) {
    const Material& m = run().byId(uid);
    const std::string glass = std::to_string((int)m.getFillerContentWtPct()) + "% glass fiber reinforced";
    EXPECT_EQ(glass + ", PBT/PET blend", str(m.getComposition()));
    EXPECT_EQ(glass + " PBT/PET", str(m.getOtherNames()));
  }
  for (long uid : {ICF15, ICF30}) {
    const Material& m = run().byId(uid);
    const std::string percent = std::to_string((int)m.getFillerContentWtPct()) + "% ";
    EXPECT_EQ(percent + "recycled carbon fiber reinforced, PBT (polybutylene terephthalate)", str(m.getComposition()));
    EXPECT_EQ(percent + "carbon fiber reinforced PBT (polybutylene terephthalate)", str(m.getOtherNames()));
    EXPECT_EQ("", str(m.getMaterialNote()));
  }
  const std::string note = str(run().byId(GV1_30).getMaterialNote());
  EXPECT_EQ(0u, note.find(str(UserLabels::getULFlammability("HB", "0.82-1.6")) + ", Vicat softening temperature (B50)"))
      << note;
  EXPECT_NE(std::string::npos, note.find("$$225C$$")) << note;
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.8")), str(run().byId(GV1_45).getMaterialNote()));
}

// The surface resistivity alone carries "992"; every set cites the data
// sheet.
TEST(PBTsP13_Celanex2302, VersionsAndReferences) {
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                    sheet = str(ReferencesCelanese::CELANESE_DATASHEET);
  for (long uid : {GV1_30, GV1_45, ICF15, ICF30})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << ", " << p << "|" << q << "|" << o);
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
  // The other grades' pairs carry the standard alone; the conducting
  // carbon fibre grades 200 and 1 ohm-m, their surfaces 70000 and 62 ohm.
  for (const auto& pair : std::vector<std::pair<long, double>>{{GV1_45, 1e13}, {ICF15, 200}, {ICF30, 1}}) {
    PolymerGradesTest::expectResistivityPairOf(run(), pair.first, pair.second, 0);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(RES, "IEC(62631-3-1)IEC")),
              str(run().at(pair.first, RES, 0, 0).note));
  }
  EXPECT_EQ(nullptr, run().find(GV1_45, SR, 0, -1));
  for (const auto& surface : std::vector<std::pair<long, double>>{{ICF15, 70000}, {ICF30, 62}}) {
    EXPECT_EQ("IEC(62631-3-2)IEC", str(run().at(surface.first, SR, 0).note));
    EXPECT_EQ(surface.second, run().value(surface.first, SR, 0, -1, 293));
  }
}

// The blends' expansion in the flow alone, 2e-5 and 1.5e-5 1/K over the
// ISO 10350 range; ICF15's in both directions (the data sheet's swapped,
// as the notes of those two say) with their weighted average and the
// density from it; the dielectric lines of GV1/30 at 23 C.
TEST(PBTsP13_Celanex2302, ExpansionAndDielectricLines) {
  expectConstantDirection(run(), GV1_30, 0, 293, 328.16, 2e-5, true);
  expectConstantDirection(run(), GV1_45, 0, 293, 328.16, 1.5e-5, true);
  for (long uid : {GV1_30, GV1_45, ICF30}) EXPECT_EQ(nullptr, run().find(uid, P::MTE, 0, 1)) << uid;
  const std::string reversed = str(ConstantsForPlasticsData::DATA_FLOW_X_FLOW_REVERSED);
  const double mean[] = {1.1e-5, 1.4e-5, 1.3e-5};
  expectConstantDirection(run(), ICF15, 2, 293, 328.16, mean[2], true);
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const std::string limited = "limited data, " + directionLabel(o) + ", ";
    EXPECT_EQ(limited + "ISO(11359-2)ISO, " + reversed, str(run().at(ICF15, P::MTE, 0, o).note));
    for (int p : {P::DL_L, P::CTE})
      EXPECT_EQ(limited + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()) + ", " + reversed,
                str(run().at(ICF15, p, 0, o).note));
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run().at(ICF15, p, 0, o);
      EXPECT_EQ(directionLabel(o), run().orientationLabel(ICF15, p, 0, o));
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
      EXPECT_EQ(293.0, d.getTemperature(0));
      EXPECT_EQ(328.16, d.getTemperature(1));
    }
    for (int p : {P::MTE, P::CTE}) EXPECT_NEAR(mean[o], run().value(ICF15, p, 0, o, 310), 1e-12) << p;
    EXPECT_NEAR(mean[o] * (328.16 - 293), run().value(ICF15, P::DL_L, 0, o, 328.16), 1e-9);
  }
  expectWeightedAverage(run(), ICF15, {293, 310, 328.16});
  expectDensityFromExpansion(run(), ICF15, 1.37, 2);
  // The other grades' densities single values of the data sheet.
  for (const auto& rho : std::vector<std::pair<long, double>>{{GV1_30, 1.55}, {GV1_45, 1.68}, {ICF30, 1.44}}) {
    EXPECT_TRUE(run().at(rho.first, P::DENSITY, 0).isSinglePointData()) << rho.first;
    EXPECT_EQ(rho.second, run().value(rho.first, P::DENSITY, 0, -1, 293)) << rho.first;
  }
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

// The tensile values at 23 C that GV1/45 and ICF15 give as single values:
// modulus at 1 mm/min, strength and elongation at break at 5 mm/min.
TEST(PBTsP13_Celanex2302, SingleTensileValues) {
  struct Tensile {
    long uid;
    double modulus, strength, elongation;
  };
  for (const Tensile& t : {Tensile{GV1_45, 16, 170, 1.8}, Tensile{ICF15, 12.5, 135, 3.4}}) {
    SCOPED_TRACE(t.uid);
    EXPECT_EQ(t.modulus, run().value(t.uid, P::ELASTIC_MODULUS, 0, 0, 293));
    EXPECT_EQ(t.strength, run().value(t.uid, UTS, 0, 0, 293));
    EXPECT_EQ(t.elongation, run().value(t.uid, EL, 0, 0, 293));
    EXPECT_TRUE(run().at(t.uid, UTS, 0, 0).isSinglePointData());
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(t.uid, EL, 0, 0));
  }
  EXPECT_EQ(24.5, run().value(ICF30, P::ELASTIC_MODULUS, 0, 0, 293));
}

// ICF30's stress-strain curves at 23, 60 and 120 C end on its strength
// curve and at the strains its elongation curve passes through; the one at
// 23 C starts at the tensile modulus.
TEST(PBTsP13_Celanex2302, CarbonFibreStressStrainAgainstStrengthAndElongation) {
  const double celsius[] = {23, 60, 120};
  expectStressStrainAtSpeed(run(), ICF30, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
                            celsius);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(celsius[o]);
    const BlockOfData& d = run().at(ICF30, SS, 0, o);
    const double end = d.getTemperature(d.getNumOfEqu()), T = TempConversion::convertCtoK(celsius[o]);
    const double strength = run().value(ICF30, UTS, 0, 0, T);
    EXPECT_NEAR(strength, run().value(ICF30, SS, 0, o, end), 0.01 * strength);
    EXPECT_NEAR(100 * end, run().value(ICF30, EL, 0, 0, T), 0.01);
    EXPECT_EQ(2, d.getNumOfEqu());
  }
  EXPECT_NEAR(24500, run().value(ICF30, SS, 0, 0, 1e-5) / 1e-5, 0.02 * 24500);
  for (int p : {UTS, EL}) {
    const BlockOfData& d = run().at(ICF30, p, 0, 0);
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(393.16, d.getTemperature(1));
  }
}
