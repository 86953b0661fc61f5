// Selectron 44 polyester and the Tritan grades (zDefinePolyestersP13): the
// records with their separators and counts, the versions; Selectron's
// stress rupture with its master curve, creep strength, isochronous creep
// and creep rate with its measured points; the Tritan film grades' values,
// refractive index, expansion, density and specific heat; the grades with
// mold release, their values and melt viscosity.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/FunctionsForDataInput.h"
#include "data/PolyestersTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PolyestersTest;

constexpr long SELECTRON = 9471, FX200 = 16369, HX100 = 16370, MP100 = 16371, MX711 = 16358, TX1001 = 3348;

const Polyesters& run() { return classRun(13, 8); }

// clang-format off
const Record RECORDS[] = {
    {-1,        "-----",                  0,      0, 0, 0,  0},
    {SELECTRON, "Selectron 44 polyester", 0,      0, 0, 37, 0},
    {-1,        "-----",                  0,      0, 0, 0,  0},
    {FX200,     "Tritan FX200",           392.15, 0, 0, 5,  11},
    {HX100,     "Tritan HX100",           383.15, 0, 0, 5,  11},
    {MP100,     "Tritan MP100",           383.15, 0, 0, 5,  11},
    {MX711,     "Tritan MX711",           0,      0, 0, 3,  13},
    {TX1001,    "Tritan TX1001",          0,      0, 0, 3,  13},
};
// clang-format on

TEST(PolyestersP13_SelectronTritan, AppendsSixMaterialsWithTwoSeparators) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(HPP_TYPE, (int)run().byId(SELECTRON).getGenericPolymerType());
  EXPECT_EQ("", str(run().byId(SELECTRON).getComposition()));
  for (long uid : {MX711, TX1001}) {
    EXPECT_EQ("hardness Rockwell R 112", str(run().byId(uid).getMaterialNote())) << uid;
  }
  // The creep rates alone carry "994"; the film grades "978"; the grades
  // with mold release "974" on their strengths and elongations, "978" on
  // MX711's viscosities.
  DataTest::forEachDataSet(run().byId(SELECTRON), [](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(p == P::CREEP_RATE ? "994" : "948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << r;
  });
  for (long uid : {FX200, HX100, MP100})
    expectVersions(run(), uid,
                   {{P::ELASTIC_MODULUS, "978"},
                    {P::DL_L, "978"},
                    {P::MTE, "978"},
                    {P::CTE, "978"},
                    {P::DENSITY, "978"},
                    {P::SPECIFIC_HEAT, "978"},
                    {P::REFRACTIVE_INDEX_VS_T, "978"},
                    {P::ULTIMATE_TENSILE_STRENGTH, "978"},
                    {P::YIELD_STRENGTH, "978"},
                    {P::PERCENT_ELONGATION, "978"}});
  const std::map<int, std::string> release = {{P::ULTIMATE_TENSILE_STRENGTH, "974"},
                                              {P::YIELD_STRENGTH, "974"},
                                              {P::PERCENT_ELONGATION, "974"},
                                              {P::FLEXURAL_STRENGTH, "974"}};
  expectVersions(run(), TX1001, release);
  std::map<int, std::string> mx = release;
  mx[P::APPARENT_VISCOSITY] = "978";
  expectVersions(run(), MX711, mx);
}

// Selectron's stress rupture at 80, 160 and 200 F (converted at load),
// falling with time and temperature, closed by its master curve; its creep
// strength by total strain and temperature, falling with time; its creep
// rates with their measured points on the curves within 20 %.
TEST(PolyestersP13_SelectronTritan, SelectronRuptureCreepStrengthAndRate) {
  const int SR = P::STRESS_RUPTURE, CS = P::CREEP_STRENGTH, CR = P::CREEP_RATE;
  const double fahrenheit[] = {80, 160, 200};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(SELECTRON, SR, 0, o);
    EXPECT_EQ(TempConversion::convertFtoK(fahrenheit[o]), d.getRefTemperatureK());
    for (double h = 1; h < 1000; h *= 2) {
      EXPECT_GT(valueAt(d, SR, h), valueAt(d, SR, 2 * h)) << o << ", " << h;
      if (o > 0) {
        EXPECT_LT(valueAt(d, SR, h), run().value(SELECTRON, SR, 0, o - 1, h)) << o << ", " << h;
      }
    }
  }
  const BlockOfData& m = run().at(SELECTRON, SR, 0, 3);
  EXPECT_EQ(EquationTypeEnums::LMP, m.getEquationType());
  EXPECT_EQ(55.0, m.getLMP_Constant());
  EXPECT_EQ(299, m.getLMP_MinT());
  EXPECT_EQ(367, m.getLMP_MaxT());
  EXPECT_EQ(13, m.getLMP_info().percentSpread);
  int strengths = 0;
  for (int q = 0; q < 6; ++q) {
    for (int o = 0; o < 3; ++o) {
      const BlockOfData* d = run().find(SELECTRON, CS, q, o);
      if (d == nullptr) {
        continue;
      }
      ++strengths;
      EXPECT_EQ(TempConversion::convertFtoK(fahrenheit[o]), d->getRefTemperatureK());
      const double x0 = d->getTemperature(0), x1 = d->getTemperature(1);
      EXPECT_GT(valueAt(*d, CS, x0), valueAt(*d, CS, x1)) << q << ", " << o;
    }
  }
  EXPECT_EQ(12, strengths);
  EXPECT_EQ(nullptr, run().find(SELECTRON, CS, 0, 1));
  EXPECT_EQ(nullptr, run().find(SELECTRON, CS, 3, 0));
  const int points[] = {4, 3, 3};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(SELECTRON, CR, 0, o);
    EXPECT_EQ(str(ConstantsForCreepFatigueData::MINIMUM_CREEP_RATE),
              str(d.note).substr(str(d.note).size() - str(ConstantsForCreepFatigueData::MINIMUM_CREEP_RATE).size()));
    const std::vector<FXString> raw =
        DataTest::orientation(run().byId(SELECTRON), CR, 0, o)->getRawData().getDataPoints();
    ASSERT_EQ(points[o], (int)raw.size()) << o;
    for (const FXString& point : raw) {
      std::istringstream in(str(point));
      double rate = 0, stress = 0;
      in >> rate >> stress;
      EXPECT_NEAR(stress, valueAt(d, CR, rate), 0.2 * stress) << o << ", " << str(point);
    }
  }
}

// Selectron's isochronous curves at 80, 160 and 200 F after 0.3 h to 300 h
// (no 0.3 h curve at 80 F, 300 h only there): labels, extra value and the
// note from the load time and the stated least strain, rising from zero.
TEST(PolyestersP13_SelectronTritan, SelectronIsochronousCurves) {
  const int IC = P::ISOCHRONOUS_CREEP;
  const char* const times[] = {"0.3", "1", "3", "10", "30", "100", "300"};
  int curves = 0;
  for (int q = 0; q < 3; ++q) {
    for (int o = 0; o < 7; ++o) {
      const BlockOfData* d = run().find(SELECTRON, IC, q, o);
      EXPECT_EQ(q == 0 ? o >= 1 : o <= 5, d != nullptr) << q << ", " << o;
      if (d == nullptr) {
        continue;
      }
      ++curves;
      EXPECT_EQ(std::string(times[o]) + " h", run().orientationLabel(SELECTRON, IC, q, o));
      EXPECT_EQ(std::stod(times[o]), d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_NE(std::string::npos, str(d->note).find(", data for " + std::string(times[o]) + " h, "));
      EXPECT_EQ(0.0, valueAt(*d, IC, 0));
      const double end = d->getTemperature(d->getNumOfEqu());
      for (double e = end / 40; e < end; e += end / 40) {
        EXPECT_LT(valueAt(*d, IC, e), valueAt(*d, IC, std::min(end, e + end / 40))) << q << ", " << o << ", " << e;
      }
    }
  }
  EXPECT_EQ(18, curves);
  const BlockOfData& last = run().at(SELECTRON, IC, 2, 5);
  EXPECT_EQ(0.07, last.getTemperature(1));
  EXPECT_NE(std::string::npos, str(last.note).find(str(FunctionsForDataInput::getMinStrainNote(0.05))));
}

struct Film {
  long uid;
  double uts[2], ys[2], e[2], n;
};
const Film FILMS[] = {{FX200, {57, 42}, {43, 41}, {1.5, 1.4}, 1.54},
                      {HX100, {59, 52}, {41, 40}, {1.5, 1.4}, 1.545},
                      {MP100, {59, 52}, {41, 40}, {1.462, 1.383}, 1.545}};

// The film grades' values in the machine and cross-machine directions, the
// refractive index at 589.26 nm, one expansion coefficient to 353.16 K
// with the density along it, the specific heat meeting itself at 373 K;
// the grades with mold release, density 1.18 g/cm3 and viscosities at 520
// to 560 F falling with shear rate, their segments meeting.
TEST(PolyestersP13_SelectronTritan, TritanValuesAndCurves) {
  for (const Film& f : FILMS) {
    SCOPED_TRACE(f.uid);
    for (int o = 0; o < 2; ++o) {
      EXPECT_EQ(f.uts[o], run().value(f.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, o, 293));
      EXPECT_EQ(f.ys[o], run().value(f.uid, P::YIELD_STRENGTH, 0, o, 293));
      EXPECT_EQ(f.e[o], run().value(f.uid, P::ELASTIC_MODULUS, 0, o, 293));
    }
    EXPECT_EQ(f.n, run().value(f.uid, P::REFRACTIVE_INDEX_VS_T, 0, 0, 293));
    EXPECT_EQ(
        589.26,
        run().at(f.uid, P::REFRACTIVE_INDEX_VS_T, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(0.0, run().value(f.uid, P::DL_L, 0, -1, 293), 1e-9);
    EXPECT_EQ(353.16, run().at(f.uid, P::DL_L, 0).getTemperature(1));
    const double a = run().value(f.uid, P::CTE, 0, -1, 300), rho293 = run().value(f.uid, P::DENSITY, 0, -1, 293);
    EXPECT_NEAR(rho293 / std::pow(1 + a * 60.16, 3), run().value(f.uid, P::DENSITY, 0, -1, 353.16), 2e-3);
    const BlockOfData& cp = run().at(f.uid, P::SPECIFIC_HEAT, 0);
    EXPECT_NEAR(valueAt(cp, P::SPECIFIC_HEAT, 373 - 1e-9), valueAt(cp, P::SPECIFIC_HEAT, 373 + 1e-9), 1e-3);
  }
  EXPECT_EQ(nullptr, run().find(FX200, P::PERCENT_ELONGATION, 0, 2));
  const int V = P::APPARENT_VISCOSITY;
  for (long uid : {MX711, TX1001}) {
    EXPECT_EQ(1.18, run().value(uid, P::DENSITY, 0, -1, 293)) << uid;
    EXPECT_EQ("", str(run().at(uid, P::DENSITY, 0).note)) << uid;
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = run().at(uid, V, 1, o);
      EXPECT_EQ(TempConversion::convertFtoK(520 + 20 * o), d.getRefTemperatureK());
      const double x = d.getTemperature(1);
      EXPECT_NEAR(valueAt(d, V, x - 1e-6), valueAt(d, V, x + 1e-6), 5e-3 * valueAt(d, V, x)) << uid << ", " << o;
      EXPECT_GT(valueAt(d, V, 10), valueAt(d, V, 10000)) << uid << ", " << o;
    }
  }
  EXPECT_EQ(1.5548, run().value(MX711, P::ELASTIC_MODULUS, 0, -1, 293));
  EXPECT_EQ(1.548, run().value(TX1001, P::ELASTIC_MODULUS, 0, -1, 293));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(MX711, V, 1));
}

}  // namespace
