// The glass-fibre Ultramid A3EG6, A3EG7 and A3EG10 grades
// (zDefineNylonsPolyamidesP47): counts and metadata, the grades named
// polyamides where their source says polyimide, the expansion sets with the
// densities made of them, the converted specific heats and diffusivities,
// the resistivity pairs, the moduli of the moisture states and the
// specific-volume isobars.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(47, 47, 4, 3);
  return n;
}

double at(long uid, int p, int phase, int orientation, double x) {
  return valueOf(run(), uid, p, phase, orientation, x);
}

const UltramidGrade GRADES[] = {
    {3051, 1.36, 0.0035, 1.5, 328.16}, {3062, 1.41, 0.0035, 1.5, 328.16}, {3048, 1.56, 0.0037, 1.3, 328.16}};

TEST(NylonsP47_Ultramid, AppendsTheThreeGrades) {
  expectRecordCounts(run(), {{3051, 21, 13}, {3062, 11, 15}, {3048, 19, 13}}, 92);
  expectGradeMetadata(
      run(), {{3051, 0, 533.15, 30, 36, true}, {3062, 0, 533.15, 35, 36, true}, {3048, 0, 533.15, 50, 36, true}});
  for (const UltramidGrade& g : GRADES) {
    // The dielectric values live in the note only.
    for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR})
      EXPECT_EQ(nullptr, run().find(g.uid, p, 0, -1)) << g.uid;
    EXPECT_NE(std::string::npos, str(run().byId(g.uid).getMaterialNote()).find("conditioned: at 1 MHz: Dk = "));
  }
  // A3EG6's resistivity over temperature by moisture state, the others'
  // room-temperature values dry and conditioned.
  for (int q = 0; q < 3; ++q) expectResistivityPair(run(), 3051, q, -1);
  for (long uid : {3062L, 3048L})
    for (int o = 0; o < 2; ++o) expectResistivityPair(run(), uid, 0, o);
}

// The source calls the grades polyimides; they are polyamide 66.
TEST(NylonsP47_Ultramid, GradesAreNamedPolyamides) {
  for (const UltramidGrade& g : GRADES) expectNamedPolyamide(run(), g.uid);
}

// A3EG10's sheet gives its weighted average 4e-11 1/K above (parallel + 2
// transverse) / 3.
TEST(NylonsP47_Ultramid, ExpansionDensityAndDiffusivity) {
  for (const UltramidGrade& g : GRADES) {
    expectUltramidExpansion(run(), g, 5e-11);
    expectUltramidThermal(run(), g);
  }
}

// Wetter polyamide is softer and conducts better: A3EG10's modulus dry, at
// 1.2 % and at 4 % moisture, and A3EG6's resistivity dry, conditioned and
// wet, each lies above the next wherever both run.
TEST(NylonsP47_Ultramid, MoistureStatesLieInOrder) {
  for (double t = 243; t <= 423.16; t += 5) {
    EXPECT_GT(at(3048, P::ELASTIC_MODULUS, 0, -1, t), at(3048, P::ELASTIC_MODULUS, 1, -1, t)) << t;
    EXPECT_GT(at(3048, P::ELASTIC_MODULUS, 1, -1, t), at(3048, P::ELASTIC_MODULUS, 2, -1, t)) << t;
  }
  for (double t = 293; t <= 373.16; t += 5) {
    EXPECT_GT(at(3051, P::ELECTRICAL_RESISTIVITY, 2, -1, t), at(3051, P::ELECTRICAL_RESISTIVITY, 1, -1, t)) << t;
    EXPECT_GT(at(3051, P::ELECTRICAL_RESISTIVITY, 1, -1, t), at(3051, P::ELECTRICAL_RESISTIVITY, 0, -1, t)) << t;
  }
}

// The four isobars of A3EG6 and A3EG10: labelled with their pressure (one
// decimal only for 0.1 MPa), carrying it as the extra value, starting at
// 1 / density, and lower at each higher pressure in the solid and the melt.
TEST(NylonsP47_Ultramid, SpecificVolumeIsobars) {
  const double pressures[] = {0.1, 50, 100, 150};
  const char* labels[] = {"tested at pressure = SS(0.1 MPA)SS", "tested at pressure = SS(50 MPA)SS",
                          "tested at pressure = SS(100 MPA)SS", "tested at pressure = SS(150 MPA)SS"};
  for (const UltramidGrade& g : {GRADES[0], GRADES[2]}) {
    for (int q = 0; q < 4; ++q) {
      SCOPED_TRACE(testing::Message() << g.uid << " at " << pressures[q] << " MPa");
      const BlockOfData& d = run().at(g.uid, P::SPECIFIC_VOLUME, q);
      EXPECT_EQ(labels[q], run().phaseLabel(g.uid, P::SPECIFIC_VOLUME, q));
      EXPECT_EQ(pressures[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(3, d.getNumOfEqu());
      for (int k = 1; k < 3; ++k) {
        const double x = d.getTemperature(k), v = segmentValue(d, k - 1, x);
        EXPECT_NEAR(v, segmentValue(d, k, x), 5e-6 * v) << "at " << x;
      }
      if (q == 0) {
        EXPECT_NEAR(1 / g.density, valueAt(d, P::SPECIFIC_VOLUME, 293), 5e-4);
        continue;
      }
      for (double t : {300.0, 400.0, 580.0})
        EXPECT_LT(valueAt(d, P::SPECIFIC_VOLUME, t), at(g.uid, P::SPECIFIC_VOLUME, q - 1, -1, t)) << t;
    }
  }
}

// Every curve of the class joins at its inner breakpoints.
TEST(NylonsP47_Ultramid, CurvesAreContinuous) {
  int joins = 0;
  for (const UltramidGrade& g : GRADES) {
    DataTest::forEachDataSet(run().byId(g.uid), [&](int p, int q, int o, const BlockOfData& d) {
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k), v = segmentValue(d, k - 1, x);
        EXPECT_NEAR(v, segmentValue(d, k, x), 1e-5 * std::fabs(v)) << g.uid << " " << p << "|" << q << "|" << o;
        ++joins;
      }
    });
  }
  EXPECT_EQ(32, joins);
}

}  // namespace
