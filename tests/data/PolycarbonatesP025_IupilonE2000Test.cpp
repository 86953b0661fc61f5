// A separator and the basic polycarbonate grade Iupilon E-2000
// (zDefinePolycarbonatesP025): counts, the data-sheet values, the moduli
// from E and v, and the curves its maker gives for all basic grades: their
// metadata, their families' order and the mended modulus note.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/HandbookCheckSupport.h"
#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long E2000 = 9413;

const Polycarbonates& run() {
  static const Polycarbonates n(25, 25, 8, 2);
  return n;
}

TEST(PolycarbonatesP025_IupilonE2000, AppendsASeparatorAndTheGrade) {
  expectRecordCounts(run(), {{-1, 0, 0}, {E2000, 91, 5}});
  const Material& m = run().byId(E2000);
  EXPECT_EQ(418.15, m.getTg());
  EXPECT_EQ(45, (int)m.getGenericPolymerType());
  EXPECT_EQ(0.0, m.getFillerContentWtPct());
  EXPECT_TRUE(str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)).empty());
}

// The shear and bulk moduli come from the modulus curve at 293 K.
TEST(PolycarbonatesP025_IupilonE2000, DataSheetValues) {
  expectIupilonDataSheet(run(), {E2000, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
  expectModuliFromEAndV(run(), E2000, valueOf(run(), E2000, P::ELASTIC_MODULUS, 0, -1, 293));
}

// The modulus is a tensile modulus: its note names the standard of its
// phase label, not the flexural standard of the flexural sets.
TEST(PolycarbonatesP025_IupilonE2000, TheModulusNoteNamesTheTensileStandard) {
  EXPECT_EQ("ISO 527", run().phaseLabel(E2000, P::ELASTIC_MODULUS, 0));
  const std::string note = str(run().at(E2000, P::ELASTIC_MODULUS, 0).getNote());
  EXPECT_NE(std::string::npos, note.find("ISO(527)ISO")) << note;
  EXPECT_EQ(std::string::npos, note.find("ISO(178)ISO")) << note;
}

// Each S-N curve carries R = -1, Kt 1 and no strain rate, is read in ln N,
// is tested at the temperature its label names, falls with the cycles and
// meets itself at its inner breakpoints.
TEST(PolycarbonatesP025_IupilonE2000, FatigueCurves) {
  const struct { int phase, count; } groups[] = {{0, 3}, {1, 3}, {2, 3}, {3, 2}, {4, 5}};
  const double rotatingBeamC[] = {-75, -50, -20, 0, 20};
  int sets = 0;
  for (const auto& g : groups)
    for (int o = 0; o < g.count; ++o, ++sets) {
      SCOPED_TRACE(testing::Message() << "phase " << g.phase << ", orientation " << o);
      const BlockOfData& d = run().at(E2000, P::FATIGUE_S_N_CURVE, g.phase, o);
      EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(1.0, d.getKtForFatigue());
      EXPECT_EQ(1e10, d.getTrueStrainAtOnsetOfNecking_eNStrainRate());
      EXPECT_EQ(7, (int)d.getEquationType());
      EXPECT_NEAR(273.15 + (g.phase == 4 ? rotatingBeamC[o] : 25), d.getRefTemperatureK(), 1e-9);
      const std::string label = run().orientationLabel(E2000, P::FATIGUE_S_N_CURVE, g.phase, o);
      EXPECT_EQ("maximum stress", label.substr(label.size() - 14)) << label;
      HandbookCheck::Family::expectMonotone(run().byId(E2000), P::FATIGUE_S_N_CURVE, g.phase, o, d, true, 0.001, NAN,
                                            true);
      for (int s = 1; s < d.getNumOfEqu(); ++s) {
        const double lnN = std::log(d.getTemperature(s));
        EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(s - 1), lnN),
                    DataTest::polynomialValue(d.getEquation(s), lnN), 1e-4);
      }
    }
  EXPECT_EQ(16, sets);
  EXPECT_EQ(nullptr, run().find(E2000, P::FATIGUE_S_N_CURVE, 4, 5));
}

// The isochronous curves start at the origin and hold the load time as their
// extra value, the fifth written "1,000 h"; at each temperature a longer
// load gives a lower stress at the same strain.
TEST(PolycarbonatesP025_IupilonE2000, IsochronousCreep) {
  const double hours[] = {10, 30, 100, 300, 1000};
  for (int p = 0; p < 4; ++p)
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << p << ", orientation " << o);
      const BlockOfData& d = run().at(E2000, P::ISOCHRONOUS_CREEP, p, o);
      EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, valueAt(d, P::ISOCHRONOUS_CREEP, 0));
      const std::string label = run().orientationLabel(E2000, P::ISOCHRONOUS_CREEP, p, o);
      EXPECT_EQ(o == 4 ? "1,000 h" : testing::PrintToString((int)hours[o]) + " h", label);
      const std::string note = str(d.getNote());
      EXPECT_NE(std::string::npos, note.find("data for " + label)) << note;
      if (o > 0) {
        EXPECT_LT(valueAt(d, P::ISOCHRONOUS_CREEP, 0.004),
                  valueOf(run(), E2000, P::ISOCHRONOUS_CREEP, p, o - 1, 0.004));
      }
    }
}

// Creep strength at 1 % total strain has no curve at 75 C; stress rupture
// and creep strength fall with time; the yield strength rises with the strain
// rate up to 350 K and holds two families.
TEST(PolycarbonatesP025_IupilonE2000, CreepRuptureAndYieldFamilies) {
  EXPECT_EQ(nullptr, run().find(E2000, P::CREEP_STRENGTH, 2, 1));
  for (int o : {0, 2, 3}) EXPECT_NE(nullptr, run().find(E2000, P::CREEP_STRENGTH, 2, o)) << o;
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = run().at(E2000, P::STRESS_RUPTURE, 0, o);
    HandbookCheck::Family::expectMonotone(run().byId(E2000), P::STRESS_RUPTURE, 0, o, d, true, 0.001, NAN, true);
  }
  EXPECT_EQ(nullptr, run().find(E2000, P::YIELD_STRENGTH, 0, 5));
  EXPECT_EQ(nullptr, run().find(E2000, P::YIELD_STRENGTH, 1, 4));
  for (double t = 223; t <= 350; t += 5)
    for (int o = 1; o < 4; ++o)
      EXPECT_GT(valueOf(run(), E2000, P::YIELD_STRENGTH, 1, o, t),
                valueOf(run(), E2000, P::YIELD_STRENGTH, 1, o - 1, t))
          << t << " K, orientation " << o;
}

// Six isobars from 300 to 543.16 K carry their pressure, grow with
// temperature and shrink with pressure; those at 40 and 60 MPa meet their
// transition segment to 2.4e-5 cm3/g, the others closer; the one at 160 MPa
// has two segments, the others three.
TEST(PolycarbonatesP025_IupilonE2000, SpecificVolume) {
  expectIsobars(run(), E2000, {{0.1, {}}, {20, {}}, {40, {}}, {60, {}}, {100, {}}, {160, {}}}, 2.5e-5);
  for (int k = 0; k < 6; ++k) {
    const BlockOfData& d = run().at(E2000, P::SPECIFIC_VOLUME, k);
    EXPECT_EQ(k == 5 ? 2 : 3, d.getNumOfEqu()) << k;
    EXPECT_EQ(300.0, d.getTemperature(0));
    EXPECT_EQ(543.16, d.getTemperature(d.getNumOfEqu()));
  }
  EXPECT_EQ("tested at pressure = SS(0.1 MPA)SS", run().phaseLabel(E2000, P::SPECIFIC_VOLUME, 0));
}

}  // namespace
