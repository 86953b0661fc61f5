// The wood classes, zDefineWoodsP00 onwards, for their tests: a run of the
// classes and the checks their species tables follow (a diffusivity the
// conductivity over density and one specific heat, the moisture states as
// orientations).  The family record checks are the insulators' (ins00),
// the expansion relations the coatings' (tbc00).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/ThermalBarrierCoatingsP00_Support.h"
#include "data/ThermalInsulatorsP00_Support.h"

namespace woods00 {

using ins00::across;
using ins00::expectRows;
using ins00::expectVersion;
using ins00::P;
using ins00::Row;
using ins00::str;
using ins00::valueAt;

/// Names of the wood classes first to last ("zDefineWoodsP00" ...).
inline std::vector<std::string> classNames(int first, int last) { return DataTest::range("zDefineWoodsP", first, last, 2); }

/// A run of the wood classes, first to last (see WeightedClassRun).
class Woods : public WeightedClassRun {
 public:
  Woods(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// One species of a table: its phase (the species) and the room-temperature
/// density and conductivities, oven dried and at 12% moisture.
struct Species {
  int phase;
  const char* label;
  double density, ovenDried, moist;
  const char* diffusivityLabel = nullptr;  // the diffusivities' phase label where it is not `label`
};

/// Expects the species of a record as its table gives them: the density at
/// phase level, conductivity and diffusivity at the orientations "oven
/// dried" (0) and "12% moisture" (1) with notes that say so, and each
/// diffusivity the conductivity over the density and `specificHeat`
/// (J/g-K), to `decimals` places.
inline void expectSpeciesTable(const WeightedClassRun& run, long uid, const std::vector<Species>& species,
                               double specificHeat, int decimals) {
  const char* states[] = {"oven dried", "12% moisture"};
  for (const Species& s : species) {
    SCOPED_TRACE(testing::Message() << uid << " " << s.label);
    EXPECT_EQ(s.label, run.phaseLabel(uid, P::DENSITY, s.phase));
    EXPECT_DOUBLE_EQ(s.density, valueAt(run.at(uid, P::DENSITY, s.phase), P::DENSITY, 293.15));
    for (int o = 0; o < 2; ++o) {
      for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
        EXPECT_EQ(p == P::THERMAL_DIFFUSIVITY && s.diffusivityLabel ? s.diffusivityLabel : s.label,
                  run.phaseLabel(uid, p, s.phase));
        EXPECT_EQ(states[o], run.orientationLabel(uid, p, s.phase, o));
        EXPECT_EQ(0u, str(run.at(uid, p, s.phase, o).note).find(std::string("approximate value for ") + states[o]));
      }
      const double k = o == 0 ? s.ovenDried : s.moist;
      EXPECT_NEAR(k, valueAt(run.at(uid, P::THERMAL_CONDUCTIVITY, s.phase, o), P::THERMAL_CONDUCTIVITY, 293.15), 1e-12);
      EXPECT_NEAR(k / (s.density * specificHeat),
                  valueAt(run.at(uid, P::THERMAL_DIFFUSIVITY, s.phase, o), P::THERMAL_DIFFUSIVITY, 293.15),
                  0.5 * std::pow(10.0, -decimals) + 1e-15);
    }
  }
}

}  // namespace woods00
