// The Celstran PP-GF20-0553 Black of zDefinePolypropylenesP01, impact
// modified, of 20 % long glass fibre: its values and lines to ISO 527 and
// 178, its tensile curve, and its tensile creep at 23 C (creep moduli by
// stress, isochronous curves by time, creep strengths by plastic strain).
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolypropylenesP00_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace pp00;

constexpr long GF20 = 13397;
constexpr int CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;

const Run& run() { return classRun(1, 11); }

// The values to ISO 527 at phase level or at 5 mm/min, the flexural lines
// through 23 and 80 C, the density; all of the Celanese sheet.
TEST(PolypropylenesP00_CelstranGF20ImpactModified, ValuesAndLines) {
  EXPECT_EQ(19, expectSources(run(), GF20, ReferencesCelanese::CELANESE_DATASHEET,
                              str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY)));
  EXPECT_EQ(4.7, run().value(GF20, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ("ISO(527)ISO, " + rt(), str(run().at(GF20, P::ELASTIC_MODULUS, 0).getNote()));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)),
            run().orientationLabel(GF20, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(GF20, P::PERCENT_ELONGATION, 0, 0));
  expectLine23To80(run(), GF20, P::FLEXURAL_MODULUS, 0, -1, 4.5, 3.4);
  expectLine23To80(run(), GF20, P::FLEXURAL_STRENGTH, 0, -1, 125, 75);
  EXPECT_EQ("ISO(1183)ISO, " + rt(), str(run().at(GF20, P::DENSITY, 0).getNote()));
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1")), str(run().byId(GF20).getMaterialNote()));
}

// Its tensile curve at 23 C to fracture ends at its strength and
// elongation at break.
TEST(PolypropylenesP00_CelstranGF20ImpactModified, TensileCurve) {
  expectSheetStressStrain(run(), GF20, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
                          {{23, {0, 0.011, 0.0263}}});
  EXPECT_NEAR(run().value(GF20, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15),
              run().value(GF20, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.0263), 0.5);
  EXPECT_NEAR(2.63, run().value(GF20, P::PERCENT_ELONGATION, 0, 0, 293.15), 0.05);
}

// The creep at 23 C: moduli at 10 to 40 MPa (the 10 MPa curve noted for
// its values below 0.4 h), the total strain after 0.1 to 1,000 h, and the
// creep strengths at 0.5, 1 and 1.5 % plastic strain.
TEST(PolypropylenesP00_CelstranGF20ImpactModified, TensileCreepAt23C) {
  expectCreepAt23C(run(), GF20, {10, 20, 30, 40}, {{"0.1", 0.1}, {"1", 1}, {"10", 10}, {"100", 100}, {"1,000", 1000}},
                   {{"0.5", 0.5, 0.1}, {"1", 1, 1}, {"1.5", 1.5, 100}});
  EXPECT_EQ(3, run().at(GF20, CM, 0, 0).getNumOfEqu());
  EXPECT_EQ(0.1, run().at(GF20, IC, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// The moduli and the isochronous curves tell one story: the strain the
// isochronous curve of a time gives at a stress is that stress over the
// creep modulus at that time, within 3 % (the 1,000 h curve the sheet's).
TEST(PolypropylenesP00_CelstranGF20ImpactModified, IsochronousCurvesAgreeWithTheModuli) {
  const double hours[] = {0.1, 1, 10, 100, 1000};
  for (int i = 0; i < 5; ++i) {
    const BlockOfData& d = run().at(GF20, IC, 0, i);
    const double end = d.getTemperature(d.getNumOfEqu());
    for (int o = 0; o < 4; ++o) {
      const double stress = 10.0 * (o + 1), strain = stress / (1000 * run().value(GF20, CM, 0, o, hours[i]));
      if (strain > end) continue;
      EXPECT_NEAR(stress, run().value(GF20, IC, 0, i, strain), 0.03 * stress) << hours[i] << " h, " << stress << " MPa";
    }
  }
}

}  // namespace
