// Celanex 2302 GV1/15 and GV1/20 (zDefinePBTsP12), glass-fibre reinforced
// PBT/PET: so far 2302 GV1/15's record, its references and versions, the
// electrical values, the parallel expansion, the dielectric lines, the melt
// constants and viscosities, and the strength and elongation against
// temperature met by its stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long GV15 = 12998;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION,
              VISC = P::APPARENT_VISCOSITY;

const PBTs& run() { return classRun(12, 1); }

const Record RECORDS[] = {{GV15, "Celanex 2302 GV1/15", 0, 498.15, 15, 17, 6}};

TEST(PBTsP12_Celanex2302GV1_15ToCelanex2302GV1_20, TheBlendGradeOfTheDataSheet) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(GV15);
  EXPECT_EQ(44, (int)m.getGenericPolymerType());
  std::string other = str(m.getOtherNames());
  other.insert(other.find(" PBT/PET"), ",");
  EXPECT_EQ(other + " blend", str(m.getComposition()));
  EXPECT_EQ(0u, str(m.getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "1.5")) + ", "));
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET),
                    def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(sheet, str(d.getReference())) << p << "|" << q << "|" << o;
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : def, str(d.getAddEditHistoryVersionStr()))
        << p << "|" << q << "|" << o;
  });
  expectResistivityValuePair(run(), GV15, 1e13, 0);
  EXPECT_NEAR(1e15, run().value(GV15, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e6);
  expectConstantDirection(run(), GV15, 0, ConstantsForPlasticsData::ISO_10350_MIN_T,
                          ConstantsForPlasticsData::ISO_10350_MAX_T, 3.5e-5, true);
  EXPECT_EQ(nullptr, run().find(GV15, P::DL_L, 0, 1));
  expectDielectricAt23C(run(), GV15, 4.1, 4.0, 0.0012, 0.018);
  expectMeltConstants(run(), GV15);
  EXPECT_NEAR(1.43, run().value(GV15, P::DENSITY, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(1.22, run().value(GV15, P::DENSITY, 1, -1, 500), 1e-9);
}

// The melt viscosities at 260, 270 and 280 C fall with the shear rate, the
// hotter melt the thinner; only the 280 C curve breaks at 1000 1/s.
TEST(PBTsP12_Celanex2302GV1_15ToCelanex2302GV1_20, MeltViscosities) {
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(GV15, VISC, 1, o);
    EXPECT_EQ(TempConversion::convertCtoK(260 + 10 * o), d.getRefTemperatureK()) << o;
    EXPECT_EQ("", str(d.note)) << o;
    EXPECT_EQ(o == 2 ? 2 : 1, d.getNumOfEqu()) << o;
    for (double g = 100; g < 10000; g *= 1.5) {
      EXPECT_GT(run().value(GV15, VISC, 1, o, g), run().value(GV15, VISC, 1, o, g * 1.5)) << o << " at " << g;
      if (o > 0) {
        EXPECT_LT(run().value(GV15, VISC, 1, o, g), run().value(GV15, VISC, 1, o - 1, g)) << o << " at " << g;
      }
    }
  }
  EXPECT_EQ(1000.0, run().at(GV15, VISC, 1, 2).getTemperature(1));
}

// The strength falls and the elongation grows with temperature; the
// stress-strain curves at 5 mm/min to fracture end at both curves' values.
TEST(PBTsP12_Celanex2302GV1_15ToCelanex2302GV1_20, StressStrainCurvesEndAtTheStrengthCurve) {
  const double celsius[] = {23, 60, 120};
  expectStressStrainAtSpeed(run(), GV15, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
                            celsius);
  for (double T = 303; T <= 393; T += 10) {
    EXPECT_LT(run().value(GV15, UTS, 0, 0, T), run().value(GV15, UTS, 0, 0, T - 10)) << T;
    EXPECT_GT(run().value(GV15, EL, 0, 0, T), run().value(GV15, EL, 0, 0, T - 10)) << T;
  }
  const std::string tail = ", ISO(527)ISO, " + str(ConstantsForPlasticsData::TESTED_TO_BREAK) + ", " +
                           str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(GV15, SS, 0, o);
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5)) + tail, str(d.note));
    const double T = d.getRefTemperatureK(), end = d.getTemperature(d.getNumOfEqu()),
                 uts = run().value(GV15, UTS, 0, 0, T);
    EXPECT_NEAR(uts, run().value(GV15, SS, 0, o, end), 0.01 * uts);
    EXPECT_NEAR(run().value(GV15, EL, 0, 0, T), 100 * end, 0.01 * 100 * end);
  }
  EXPECT_NEAR(6.2, run().value(GV15, SS, 0, 0, 1e-6) / 1e-6 / 1000, 0.05);
}

}  // namespace
