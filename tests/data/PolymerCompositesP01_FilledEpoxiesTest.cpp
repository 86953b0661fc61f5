// zDefinePolymerCompositesP01, its last group: Ciba-Geigy 219 epoxy filled
// with 10 to 40 vol % silica powder, 20 vol % glass spheres or 20 vol %
// copper, their CTE from 80 K to room temperature.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PolymerCompositesP00_Support.h"
#include "notes/References.h"

namespace {

using namespace pc00;

const Run& run() { return classRun(1, 20); }

struct Filled {
  long uid;
  double volumePct;
  std::vector<double> breaks;
} const FILLED[] = {{2271, 10, {80, 300}},      {2272, 20, {80, 300}},      {2273, 30, {80, 300}},
                    {2274, 40, {80, 300}},      {2275, 20, {80, 220, 310}}, {2276, 20, {80, 250, 310}}};

// The expansion of the matrix the 10 % silica curve implies, by the
// mixture rule with fused silica's.
double silica(double x) { return 5.0e-9 * x - 1.0e-6; }
double matrix(double x) { return (run().value(2271, P::CTE, 0, -1, x) - 0.1 * silica(x)) / 0.9; }

}  // namespace

// A separator opens the group; every record cites the 1982 study through
// the shared citation, and the compositions differ only in their filler.
TEST(PolymerCompositesP01_FilledEpoxies, RecordsAndCitation) {
  EXPECT_EQ(Material::BREAK_STRING, run().record(13).getFullName());
  EXPECT_EQ(-1, run().record(13).getUniqueID());
  const std::string resin = str(run().byId(2271).getComposition());
  const std::string base = resin.substr(0, resin.find("), ") + 3);
  for (const Filled& f : FILLED) {
    SCOPED_TRACE(f.uid);
    EXPECT_EQ(0u, str(run().byId(f.uid).getComposition()).find(base));
    const BlockOfData& d = run().at(f.uid, P::CTE, 0);
    EXPECT_EQ(str(References::JMS_1982_PARTICULATE_COMPOSITES), str(d.getReference()));
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(f.uid, P::CTE, 0));
    ASSERT_EQ((int)f.breaks.size() - 1, d.getNumOfEqu());
    for (int k = 0; k <= d.getNumOfEqu(); ++k) EXPECT_EQ(f.breaks[k], d.getTemperature(k));
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(run().value(f.uid, P::CTE, 0, -1, x - 1e-9), run().value(f.uid, P::CTE, 0, -1, x + 1e-9), 1e-12);
    }
  }
  for (long uid : {2272, 2273, 2274}) EXPECT_EQ(str(run().at(2271, P::CTE, 0).note), str(run().at(uid, P::CTE, 0).note));
}

// The more silica, the less the expansion, at every temperature; the
// silica series and the copper-filled one are the mixture rule of the
// matrix the 10 % curve implies, and the rule puts the source's own glass
// spheres (about 5e-6 1/K) within 10 % of their curve (5 % near room
// temperature, 9 % above it at 80 K: the rule bounds stiff particles from
// above).
TEST(PolymerCompositesP01_FilledEpoxies, MixtureRule) {
  for (double x = 80; x <= 300; x += 20) {
    SCOPED_TRACE(x);
    for (long uid : {2272, 2273, 2274})
      EXPECT_LT(run().value(uid, P::CTE, 0, -1, x), run().value(uid - 1, P::CTE, 0, -1, x)) << uid;
    for (int i = 1; i < 4; ++i) {
      const double f = FILLED[i].volumePct / 100;
      EXPECT_NEAR((1 - f) * matrix(x) + f * silica(x), run().value(FILLED[i].uid, P::CTE, 0, -1, x), 1e-9);
    }
    const double spheres = 0.8 * matrix(x) + 0.2 * 5e-6;
    EXPECT_NEAR(spheres, run().value(2275, P::CTE, 0, -1, x), 0.1 * spheres);
  }
  // Copper: 10.3e-6 1/K at 100 K, 15.1e-6 at 200 K and 16.7e-6 at 293 K.
  const struct {
    double x, copper;
  } COPPER[] = {{100, 10.3e-6}, {200, 15.1e-6}, {293, 16.7e-6}};
  for (const auto& c : COPPER)
    EXPECT_NEAR(0.8 * matrix(c.x) + 0.2 * c.copper, run().value(2276, P::CTE, 0, -1, c.x), 2e-3 * 5e-5) << c.x;
}
