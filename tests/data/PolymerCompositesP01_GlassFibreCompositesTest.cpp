// zDefinePolymerCompositesP01, its glass-fibre composites but Permaglass:
// glass fabric in polyester and E-glass in vinyl ester (expansion along and
// across the fibres) and the two glass-fibre polyurethanes (their CTE).
#include <gtest/gtest.h>

#include <string>

#include "data/PolymerCompositesP00_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace pc00;
constexpr long POLYESTER = 2268, VINYL_ESTER = 17478, PU50 = 2269, PU75 = 2270;

const Run& run() { return classRun(1, 20); }

}  // namespace

// dL/L, CTE and mean coefficient of each direction hold together; the
// short-transverse mean coefficient of the vinyl ester is the source's own
// fit, within 3 % of dL/L / (T - 293).
TEST(PolymerCompositesP01_GlassFibreComposites, ExpansionCurvesHoldTogether) {
  for (int o : {0, 1}) expectExpansionRelations(run(), POLYESTER, o, 1e-11);
  for (int o : {0, 2}) expectExpansionRelations(run(), VINYL_ESTER, o, 1e-11);
  for (double x = 4.2; x <= 280; x += 25) {
    const double dll = run().value(VINYL_ESTER, P::DL_L, 0, 1, x);
    EXPECT_NEAR(dll / (x - 293), run().value(VINYL_ESTER, P::MTE, 0, 1, x), 0.03 * std::fabs(dll / (x - 293))) << x;
  }
}

// Polyester: across the fibres 199 to 601 K, along them 199 to 604 K; every
// expansion note names the direction, the measured ones with the report's
// estimated error, the mean coefficients as calculated from dL/L.
TEST(PolymerCompositesP01_GlassFibreComposites, PolyesterRangesAndNotes) {
  const std::string ref = str(run().at(POLYESTER, P::DL_L, 0, 0).getReference());
  for (int o : {0, 1}) {
    const std::string label = run().orientationLabel(POLYESTER, P::DL_L, 0, o);
    for (int p : {P::DL_L, P::CTE, P::MTE}) {
      SCOPED_TRACE(testing::Message() << o << " " << p);
      const BlockOfData& d = run().at(POLYESTER, p, 0, o);
      ASSERT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(199.0, d.getTemperature(0));
      EXPECT_EQ(o == 0 ? 601.0 : 604.0, d.getTemperature(1));
      EXPECT_EQ(label, run().orientationLabel(POLYESTER, p, 0, o));
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(POLYESTER, p, 0));
      EXPECT_EQ(ref, str(d.getReference()));
      const std::string note = str(d.note);
      EXPECT_NE(std::string::npos, note.find(label));
      EXPECT_EQ(p == P::MTE, note.find(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L)) != std::string::npos);
    }
  }
  EXPECT_NE(run().orientationLabel(POLYESTER, P::DL_L, 0, 0), run().orientationLabel(POLYESTER, P::DL_L, 0, 1));
}

// Vinyl ester: nine sets on 4.2 to 300.16 K, each note its direction, ", "
// and the one description of the plank; one version code of its own.  The in-plane
// direction across the plank contracts 1.2 times as much as the plank's
// long axis, less than through the thickness.
TEST(PolymerCompositesP01_GlassFibreComposites, VinylEsterDirections) {
  const std::string first = str(run().at(VINYL_ESTER, P::DL_L, 0, 0).note),
                    label0 = run().orientationLabel(VINYL_ESTER, P::DL_L, 0, 0);
  ASSERT_EQ(0u, first.find(label0 + ", "));
  const std::string plank = first.substr(label0.size() + 2),
                    version = str(run().at(VINYL_ESTER, P::DL_L, 0, 0).getAddEditHistoryVersionStr());
  EXPECT_NE(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), version);
  for (int p : {P::DL_L, P::CTE, P::MTE})
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << p << " " << o);
      const BlockOfData& d = run().at(VINYL_ESTER, p, 0, o);
      EXPECT_EQ(run().orientationLabel(VINYL_ESTER, P::DL_L, 0, o), run().orientationLabel(VINYL_ESTER, p, 0, o));
      EXPECT_EQ(run().orientationLabel(VINYL_ESTER, p, 0, o) + ", " + plank, str(d.note));
      EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr()));
      ASSERT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(4.2, d.getTemperature(0));
      EXPECT_EQ(300.16, d.getTemperature(1));
    }
  const double along = run().value(VINYL_ESTER, P::DL_L, 0, 0, 4.2),
               through = run().value(VINYL_ESTER, P::DL_L, 0, 1, 4.2),
               across = run().value(VINYL_ESTER, P::DL_L, 0, 2, 4.2);
  EXPECT_NEAR(1.2 * along, across, 1e-9);
  EXPECT_LT(through, across);
  EXPECT_LT(across, along);
  EXPECT_LT(along, 0.0);
}

// The polyurethanes: one phase-level CTE each, no note, 213 to 343.16 K,
// that of 50 % hard segment in two segments meeting at 263 K.
TEST(PolymerCompositesP01_GlassFibreComposites, PolyurethaneCte) {
  const BlockOfData &a = run().at(PU50, P::CTE, 0), &b = run().at(PU75, P::CTE, 0);
  ASSERT_EQ(2, a.getNumOfEqu());
  ASSERT_EQ(1, b.getNumOfEqu());
  EXPECT_EQ(213.0, a.getTemperature(0));
  EXPECT_EQ(263.0, a.getTemperature(1));
  EXPECT_EQ(343.16, a.getTemperature(2));
  EXPECT_EQ(213.0, b.getTemperature(0));
  EXPECT_EQ(343.16, b.getTemperature(1));
  EXPECT_NEAR(run().value(PU50, P::CTE, 0, -1, 263 - 1e-9), run().value(PU50, P::CTE, 0, -1, 263 + 1e-9), 1e-12);
  for (const BlockOfData* d : {&a, &b}) {
    EXPECT_EQ("", str(d->note));
    EXPECT_EQ(0.0, d->getRefTemperatureK());
  }
  EXPECT_EQ(str(a.getReference()), str(b.getReference()));
  EXPECT_NE(str(a.getReference()), str(run().at(POLYESTER, P::DL_L, 0, 0).getReference()));
}
