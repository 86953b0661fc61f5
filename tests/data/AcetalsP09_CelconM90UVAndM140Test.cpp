// The copolymer Celcon grades M90UV and M140 (zDefineAcetalsP09): records
// and counts, sources and versions, values to ISO, the mended flexural
// modulus of M140, its melt properties, the expansion groups and M90UV's
// stress-strain curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace AcetalsTest;

constexpr long M90UV = 13253, M140 = 13254;

const Run& run() { return classRun(9, 2); }

// clang-format off
const Record RECORDS[] = {
    {M90UV, "Celcon M90UV", 0, 438.15, 0, 11, 5},
    {M140,  "Celcon M140",  0, 439.15, 0, 14, 5},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(AcetalsP09_CelconM90UVAndM140, AppendsTwoGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("copolymer POM", text(run().byId(M90UV).getComposition()));
  EXPECT_EQ(text(run().byId(M140).getComposition()) + " acetal", text(run().byId(M140).getOtherNames()));
}

TEST(AcetalsP09_CelconM90UVAndM140, SourcesAndVersions) { expectDataSheetSources(run()); }

// The values at 50 mm/min and to ISO 178, the elongation at yield, the
// flexural strength at 3.5 % strain; the flexural modulus within 10 % of
// the tensile modulus in both grades.
TEST(AcetalsP09_CelconM90UVAndM140, IsoValues) {
  for (long uid : {M90UV, M140}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(65.0, run().value(uid, P::YIELD_STRENGTH, 0, 0, 293.15));
    EXPECT_EQ(text(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0));
    EXPECT_EQ(text(ConstantsForPlasticsData::FS_AT_3p5_STRAIN),
              run().orientationLabel(uid, P::FLEXURAL_STRENGTH, 0, 0));
    const double e = run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15);
    EXPECT_NEAR(e, run().value(uid, P::FLEXURAL_MODULUS, 0, -1, 293.15), 0.1 * e);
  }
}

// M140's listing gives a flexural modulus of 26.4 GPa, ten times its
// tensile modulus; the record holds 2.64 GPa.
TEST(AcetalsP09_CelconM90UVAndM140, MendedFlexuralModulusOfM140) {
  EXPECT_EQ(2.64, run().value(M140, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_LT(run().value(M140, P::FLEXURAL_MODULUS, 0, -1, 293.15),
            run().value(M140, P::ELASTIC_MODULUS, 0, -1, 293.15));
}

// M140's melt over the 10 K above its melting point: the density with an
// empty note, the specific heat and conductivity averages, the diffusivity
// calculated from them; M90UV has none.
TEST(AcetalsP09_CelconM90UVAndM140, MeltPropertiesOfM140) {
  expectMeltConstant(run(), M140, P::SPECIFIC_HEAT, 0.5282027);
  expectMeltConstant(run(), M140, P::THERMAL_CONDUCTIVITY, 1.55e-3);
  const double tm = run().byId(M140).getTmp();
  for (int p : {P::DENSITY, P::THERMAL_DIFFUSIVITY}) {
    const BlockOfData& d = run().at(M140, p, 1);
    EXPECT_EQ(tm, d.getTemperature(0)) << p;
    EXPECT_EQ(tm + 10, d.getTemperature(1)) << p;
    EXPECT_EQ(text(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(M140, p, 1)) << p;
  }
  EXPECT_EQ("", text(run().at(M140, P::DENSITY, 1).note));
  EXPECT_EQ(1.2, run().value(M140, P::DENSITY, 1, -1, tm));
  EXPECT_EQ(text(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            text(run().at(M140, P::THERMAL_DIFFUSIVITY, 1).note));
  EXPECT_NEAR(1.55e-3 / (1.2 * 0.5282027 * 4.184), run().value(M140, P::THERMAL_DIFFUSIVITY, 1, -1, tm), 1e-9);
  EXPECT_EQ(nullptr, run().find(M90UV, P::DENSITY, 1));
}

TEST(AcetalsP09_CelconM90UVAndM140, ExpansionByFlowDirection) {
  expectFlowExpansion(run(), M90UV, 1.1e-4, 1.2e-4, 1.4101);
  expectFlowExpansion(run(), M140, 1e-4, 1e-4, 1.4101);
}

// M90UV's curve at 23 C and 50 mm/min, tested to fracture, its peak
// about its yield strength.
TEST(AcetalsP09_CelconM90UVAndM140, StressStrainOfM90UV) {
  expectSheetStressStrain(run(), M90UV, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                          {{23, {0, 0.037, 0.075, 0.315}}});
  double top = 0;
  for (int k = 1; k <= 200; ++k) {
    top = std::max(top, run().value(M90UV, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.315 * k / 200));
  }
  EXPECT_NEAR(65.0, top, 0.1 * 65);
  EXPECT_EQ(nullptr, run().find(M140, P::ENG_STRESS_ENG_STRAIN, 0, 0));
}

}  // namespace
