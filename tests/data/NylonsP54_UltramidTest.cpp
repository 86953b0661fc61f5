// The filled Ultramid A3WGM53, A3X2G5, A3X2G7 and A3X2G10 grades
// (zDefineNylonsPolyamidesP54): counts and metadata, the grades named
// polyamides where their source says polyimide, their electrical values
// (A3X2G5's resistivity over temperature by moisture), the two notes mended
// to their tests' standards, A3X2G5's tensile curves, and the expansion sets
// with their densities.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(54, 54, 4, 4);
  return n;
}

constexpr long A3WGM53 = 11813, A3X2G5 = 3066, A3X2G7 = 11840, A3X2G10 = 11841;

TEST(NylonsP54_Ultramid, AppendsTheFourGrades) {
  expectRecordCounts(run(), {{A3WGM53, 10, 14}, {A3X2G5, 19, 11}, {A3X2G7, 10, 16}, {A3X2G10, 10, 15}}, 105);
  expectGradeMetadata(run(), {{A3WGM53, 0, 533.15, 40, 36, true},
                              {A3X2G5, 0, 533.15, 25, 36, true},
                              {A3X2G7, 0, 533.15, 35, 36, true},
                              {A3X2G10, 0, 533.15, 50, 36, true}});
  for (long uid : {A3WGM53, A3X2G5, A3X2G7, A3X2G10}) expectNamedPolyamide(run(), uid);
  // A3X2G10 gives its moist permittivity alone, without a dissipation factor.
  const std::string note = str(run().byId(A3X2G10).getMaterialNote());
  const std::string tail = ", moist: at 1 MHz: Dk = 5";
  ASSERT_GE(note.size(), tail.size());
  EXPECT_EQ(tail, note.substr(note.size() - tail.size()));
}

// The single-value pairs of three grades, dry and conditioned or moist; the
// surface resistivities by moisture state.
TEST(NylonsP54_Ultramid, SingleElectricalValues) {
  const struct {
    long uid;
    const char* wet;
  } pairs[] = {{A3WGM53, "conditioned"}, {A3X2G7, "moist"}, {A3X2G10, "moist"}};
  for (const auto& g : pairs) {
    SCOPED_TRACE(g.uid);
    for (int o = 0; o < 2; ++o) expectResistivityPair(run(), g.uid, 0, o);
    EXPECT_EQ(g.wet, run().orientationLabel(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 1));
    expectValuesAt(run(), {{g.uid, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15, 1e13, 1e7},
                           {g.uid, P::ELECTRICAL_RESISTIVITY, 0, 1, 293.15, 1e10, 1e4}});
  }
  // A3X2G7 gives its surface resistivity conditioned and moist, by two
  // standards; A3X2G10 moist only.
  EXPECT_EQ("conditioned", run().phaseLabel(A3X2G7, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("moist", run().phaseLabel(A3X2G7, P::SURFACE_ELECTRICAL_RESISTIVITY, 1));
  EXPECT_EQ("moist", run().phaseLabel(A3X2G10, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(A3X2G10, P::SURFACE_ELECTRICAL_RESISTIVITY, 1, -1));
  expectValuesAt(run(), {{A3X2G7, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15, 1e13, 1e7},
                         {A3X2G7, P::SURFACE_ELECTRICAL_RESISTIVITY, 1, -1, 293.15, 1e10, 1e4}});
}

// A3X2G5's resistivity over temperature, held by the phases wet, conditioned
// and dry: stored as the pair, falling with temperature and lower the wetter
// the grade, the dry curve's segments meeting at 355 K.
TEST(NylonsP54_Ultramid, A3X2G5ResistivityByMoisture) {
  const char* states[] = {"wet", "conditioned", "dry"};
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(states[q], run().phaseLabel(A3X2G5, P::ELECTRICAL_RESISTIVITY, q));
    EXPECT_EQ(nullptr, run().orientation(A3X2G5, P::ELECTRICAL_RESISTIVITY, q, 0));
    expectResistivityPair(run(), A3X2G5, q, -1);
    const BlockOfData& d = run().at(A3X2G5, P::ELECTRICAL_RESISTIVITY, q);
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (double t = lo + 5; t <= hi; t += 5) {
      EXPECT_LT(valueAt(d, P::ELECTRICAL_RESISTIVITY, t), valueAt(d, P::ELECTRICAL_RESISTIVITY, t - 5)) << t;
      if (q > 0 && t <= 373.16 && t >= 303) {
        EXPECT_GT(valueAt(d, P::ELECTRICAL_RESISTIVITY, t),
                  valueOf(run(), A3X2G5, P::ELECTRICAL_RESISTIVITY, q - 1, -1, t))
            << t;
      }
    }
  }
  EXPECT_EQ(303, run().at(A3X2G5, P::ELECTRICAL_RESISTIVITY, 1).getTemperature(0));
  expectJoins(run(), A3X2G5, {{P::ELECTRICAL_RESISTIVITY, 2, -1, 0, 355, 6.81e9, 0.01e9}});
  expectValuesAt(run(), {{A3X2G5, P::ELECTRICAL_RESISTIVITY, 0, -1, 293, 4.13e7, 0.01e7},
                         {A3X2G5, P::ELECTRICAL_RESISTIVITY, 2, -1, 293, 2.15e13, 0.01e13},
                         {A3X2G5, P::ELECTRICAL_CONDUCTIVITY, 2, -1, 293, 1 / 2.15e13, 0.01 / 2.15e13}});
}

// The source notes A3X2G5's conditioned tensile modulus by the flexural
// test's standard and its conductivity by an ISO number; both are noted by
// their tests' standards, as the grade's other values and every other
// Ultramid grade note them.
TEST(NylonsP54_Ultramid, MendedStandardsOfA3X2G5) {
  EXPECT_EQ("ISO 527", run().phaseLabel(A3X2G5, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("conditioned, ISO(527)ISO", str(run().at(A3X2G5, P::ELASTIC_MODULUS, 0, 1).note));
  EXPECT_EQ("DIN(52612-1)DIN", str(run().at(A3X2G5, P::THERMAL_CONDUCTIVITY, 0).note));
}

// A3X2G5 tested to fracture at -60, -20 and 23 C: each curve from zero to
// its end, stiffer and stronger the colder, the 23 C one ending near the
// tensile strength dry as moulded.
TEST(NylonsP54_Ultramid, A3X2G5TensileCurves) {
  EXPECT_EQ(3, expectTensileCurves(run(), A3X2G5));
  const double ends[] = {0.03, 0.0338, 0.0292}, temps[] = {-60, -20, 23};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(A3X2G5, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(ends[o], d.getTemperature(1));
    EXPECT_DOUBLE_EQ(temps[o] + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(0.008, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    if (o == 0) continue;
    for (double e = 0.002; e <= 0.028; e += 0.002)
      EXPECT_LT(valueOf(run(), A3X2G5, P::ENG_STRESS_ENG_STRAIN, 0, o, e),
                valueOf(run(), A3X2G5, P::ENG_STRESS_ENG_STRAIN, 0, o - 1, e))
          << o << " at " << e;
  }
  const double uts = valueOf(run(), A3X2G5, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15);
  EXPECT_NEAR(uts, valueOf(run(), A3X2G5, P::ENG_STRESS_ENG_STRAIN, 0, 2, 0.0292), 0.03 * uts);
}

// The sheets' densities follow the weighted dL/L from their room-temperature
// values, and the diffusivities the conductivity, specific heat and density.
TEST(NylonsP54_Ultramid, ExpansionDensityAndThermalValues) {
  expectUltramidExpansionAndThermal(run(), {{A3WGM53, 1.48, 0.0035, 1.5, 328.16},
                                            {A3X2G5, 1.37, 0.0033, 1.5, 328.16},
                                            {A3X2G7, 1.45, 0.0034, 1.4, 328.16},
                                            {A3X2G10, 1.60, 0.0035, 1.3, 328.16}});
}

}  // namespace
