// The carbon-fibre Torlon 7130, a separator and the polyester-amide-imide
// film (zDefinePolyamideImideP03): records and counts, the three tensile
// moduli and the constants from their average, the conductivity from the
// quoted diffusivity, the quoted lines, the creep at 23 C and 400 F with
// the creep strengths read off it, the fatigue lines and their test
// conditions, and the film's conductivity from 4 K.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/PolyamideImideTestSupport.h"

namespace {

using namespace PolyamideImideTest;

constexpr long T7130 = 3096, FILM = 1996;

const PolyamideImides& run() { return classRun(3, 3); }

const Record RECORDS[] = {
    {T7130, "Torlon 7130", 0, 0, 30, 32, 8},
    {-1, "-----", 0, 0, NONE, 0, 0},
    {FILM, "OMEGA electrical insulating film", 0, 0, NONE, 1, 0},
};

// 7130, a separator with nothing but its name and family, and the film.
TEST(PolyamideImideP03_Torlon7130AndFilm, AppendsThreeRecords) {
  expectRecords(run(), RECORDS);
  const Material& separator = run().record(1);
  EXPECT_EQ(str(Material::BREAK_STRING), str(separator.getFullName()));
  EXPECT_EQ("C", str(separator.getElementFamily()));
  EXPECT_EQ("", str(separator.getOtherNames()));
  EXPECT_EQ("", str(separator.getComposition()));
  EXPECT_EQ(0, DataTest::countDataSets(separator));
  EXPECT_EQ("UL 94: V-0", str(run().byId(T7130).getMaterialNote()));
  EXPECT_EQ("", str(run().byId(FILM).getMaterialNote()));
}

// The tensile-modulus phase holds the ASTM D638 and D1708 values and their
// average as orientations, no phase-level value; the shear and bulk moduli
// follow from the average and v = 0.39.
TEST(PolyamideImideP03_Torlon7130AndFilm, TensileModuliAndTheirAverage) {
  EXPECT_EQ(nullptr, run().find(T7130, P::ELASTIC_MODULUS, 0, -1));
  const double d638 = run().value(T7130, P::ELASTIC_MODULUS, 0, 0, 293),
               d1708 = run().value(T7130, P::ELASTIC_MODULUS, 0, 1, 293),
               average = run().value(T7130, P::ELASTIC_MODULUS, 0, 2, 293);
  EXPECT_NEAR((d638 + d1708) / 2, average, 1e-9);
  EXPECT_EQ("average", run().orientationLabel(T7130, P::ELASTIC_MODULUS, 0, 2));
  const double v = run().value(T7130, P::POISSONS_RATIO, 0, -1, 293);
  const double g = average / (2 * (1 + v)), b = average / (3 * (1 - 2 * v));
  EXPECT_NEAR(g, run().value(T7130, P::SHEAR_MODULUS, 0, -1, 293), 5e-9 * g);
  EXPECT_NEAR(b, run().value(T7130, P::BULK_MODULUS, 0, -1, 293), 5e-9 * b);
  EXPECT_EQ(str(run().at(T7130, P::SHEAR_MODULUS, 0).getNote()), str(run().at(T7130, P::BULK_MODULUS, 0).getNote()));
  EXPECT_EQ(nullptr, run().find(T7130, P::ELASTIC_MODULUS, 1, -1));
  EXPECT_EQ(2, run().at(T7130, P::ELASTIC_MODULUS, 1, 0).getNumOfEqu());
}

// The quoted diffusivity (0.003093 cm2/s at 293 K, 0.003292 at 373.16 K)
// is the conductivity over 4.184 times the specific heat and 1.48 g/cm3.
TEST(PolyamideImideP03_Torlon7130AndFilm, DiffusivityFromItsOwnLines) {
  EXPECT_NEAR(0.003093, run().value(T7130, P::THERMAL_DIFFUSIVITY, 0, -1, 293), 1e-6);
  EXPECT_NEAR(0.003292, run().value(T7130, P::THERMAL_DIFFUSIVITY, 0, -1, 373.16), 1e-6);
  expectDiffusivityFromOwnLines(run(), T7130, 1.48, 293, 373.16);
}

// The quoted lines meet themselves and give the guide's values; the
// tensile strength, left out of the family's trend check, rises to 296 K
// and falls beyond.
TEST(PolyamideImideP03_Torlon7130AndFilm, QuotedLinesGiveTheirValues) {
  const BlockOfData& uts = run().at(T7130, P::ULTIMATE_TENSILE_STRENGTH, 0);
  expectRisesThenFalls(uts, 157, 203, 108, 0.01);
  const BlockOfData& ec = run().at(T7130, P::ELASTIC_MODULUS, 1, 0);
  EXPECT_EQ(423.0, ec.getTemperature(1));
  EXPECT_NEAR(segmentAt(ec, 0, 423), segmentAt(ec, 1, 423), 1e-3);
  const CurvePoint points[] = {
      {T7130, P::ENG_STRESS_ENG_STRAIN, 0, 0.02, 256.4, 0.1},
      {T7130, P::FATIGUE_S_N_CURVE, 0, 1e4, 120, 1e-6},
      {FILM, P::THERMAL_CONDUCTIVITY, -1, 100, 0.00161, 1e-5},
  };
  expectCurvePoints(run(), points);
  const BlockOfData& film = run().at(FILM, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(4.0, film.getTemperature(0));
  EXPECT_NEAR(segmentAt(film, 0, 100), segmentAt(film, 1, 100), 1e-3 * segmentAt(film, 0, 100));
  EXPECT_EQ(0.0, film.getRefTemperatureK());
}

// Isochronous curves at 23 and 400 F, each one piece from 0 with the note's
// interpolated strain given on its own; 0.5 % creep strengths from 10 h
// read off them.
TEST(PolyamideImideP03_Torlon7130AndFilm, IsochronousCurvesAndCreepStrengths) {
  const double ends23[] = {0.0044, 0.0048, 0.0051, 0.0053, 0.0054, 0.0055, 0.0056},
               ends400[] = {0.00404, 0.00452, 0.00506, 0.00554, 0.00608, 0.00656, 0.0071};
  const CreepLevel level[] = {{0, 0.5, 10}};
  expectCreepFromIsochronous(run(), T7130, 0, 296.15, ends23, 0, level);
  expectCreepFromIsochronous(run(), T7130, 1, TempConversion::convertFtoK(400), ends400, 1, level);
  const double strains[2][7] = {{0.0015, 0.0018, 0.0021, 0.00235, 0.00263, 0.00288, 0.00316},
                                {0.00251, 0.00278, 0.00311, 0.00342, 0.0038, 0.00416, 0.00458}};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 7; ++o) {
      const BlockOfData& d = run().at(T7130, P::ISOCHRONOUS_CREEP, q, o);
      const FXString hours(creepTimeText(CREEP_HOURS[o]).c_str());
      EXPECT_EQ("tensile creep, ASTM(D2990)ASTM, " +
                    str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(strains[q][o], hours)),
                str(d.getNote()))
          << q << " " << o;
    }
  EXPECT_EQ(nullptr, run().find(T7130, P::CREEP_STRENGTH, 1, 0));
}

// The fatigue lines: fully reversed flexure at 23 C and 350 F, tension at
// R = 0.05 at 30 and 2 Hz; the stress-strain curves at their temperatures
// with the ISO strain rate.
TEST(PolyamideImideP03_Torlon7130AndFilm, TestConditionsConvertedAtLoad) {
  const struct {
    int phase, orientation;
    double r, t, lo, hi;
  } fatigue[] = {{0, 0, -1, 296.15, 1e4, 1e7},
                 {0, 1, -1, TempConversion::convertFtoK(350), 5000, 8e6},
                 {1, 0, 0.05, 296.15, 1000, 1e7},
                 {1, 1, 0.05, 296.15, 4000, 5e6}};
  for (const auto& f : fatigue) {
    const BlockOfData& d = run().at(T7130, P::FATIGUE_S_N_CURVE, f.phase, f.orientation);
    FeAlloysTest::expectExtras(d, f.r, 1e10, 1.0);
    EXPECT_NEAR(f.t, d.getRefTemperatureK(), 1e-9) << f.phase << " " << f.orientation;
    EXPECT_EQ(f.lo, d.getTemperature(0)) << f.phase << " " << f.orientation;
    EXPECT_EQ(f.hi, d.getTemperature(1)) << f.phase << " " << f.orientation;
  }
  const double temperatures[] = {296.15, 373.15, 423.15, 473.15}, ends[] = {0.02, 0.02, 0.022, 0.02};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = run().at(T7130, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(temperatures[o], d.getRefTemperatureK()) << o;
    EXPECT_EQ(ends[o], d.getTemperature(1)) << o;
    FeAlloysTest::expectExtras(d, 0.009, 1e10, 1.0);
  }
}

}  // namespace
