// The Henkel polyolefin hot melts and polybutylene
// (zDefineParylenesPolyolefinsP01), the last class of the parylene and
// polyolefin list box: records behind a leading separator, the melts'
// viscosity, Macromelt's expansion group, and polybutylene's stress-strain
// curves after exposure.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/ParylenesPolyolefinsP00_Support.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesAdhesives.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace ParylenesPolyolefinsP00Test;

constexpr long T0430 = 11399, T0450 = 11084, Q5375 = 10426, PB = 9798;
constexpr double NO_FILLER = 0;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(1, 6); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",               0,      0,   NO_FILLER, 0, 0},
    {T0430, "TECHNOMELT 0430",     258.15, 0,   NO_FILLER, 1, 1},
    {T0450, "TECHNOMELT 0450",     258.15, 0,   NO_FILLER, 1, 1},
    {Q5375, "Macromelt MM Q-5375", 236.15, 0,   NO_FILLER, 4, 1},
    {-1,    "-----",               0,      0,   NO_FILLER, 0, 0},
    {PB,    "Polybutylene",        0,      408, NO_FILLER, 6, 1},
};
// clang-format on

TEST(ParylenesPolyolefinsP00_HotMeltsAndPolybutylene, AppendsASeparatorFirst) {
  expectRecords(run(), RECORDS);
  for (long uid : {T0430, T0450, Q5375, PB}) EXPECT_EQ(66, (int)run().byId(uid).getGenericPolymerType()) << uid;
  EXPECT_EQ("", str(run().byId(PB).getMaterialNote()));
}

// The melts' viscosity in the liquid phase alone, from 433 to 477.61 K,
// continuous and falling; the grades' data sheet.
TEST(ParylenesPolyolefinsP00_HotMeltsAndPolybutylene, MeltViscosity) {
  for (long uid : {T0430, T0450}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(nullptr, run().find(uid, P::VISCOSITY, 0));
    const BlockOfData& v = run().at(uid, P::VISCOSITY, 1);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(uid, P::VISCOSITY, 1));
    EXPECT_EQ(433.0, v.getTemperature(0));
    EXPECT_EQ(477.61, v.getTemperature(v.getNumOfEqu()));
    for (int j = 1; j < v.getNumOfEqu(); ++j) {
      const double x = v.getTemperature(j);
      EXPECT_NEAR(DataTest::polynomialValue(v.getEquation(j - 1), x), DataTest::polynomialValue(v.getEquation(j), x),
                  1e-4)
          << x;
    }
    EXPECT_EQ(str(ReferencesAdhesives::LOCTITE_HENKEL_DATA_SHEET), str(v.getReference()));
  }
  EXPECT_EQ(4, run().at(T0430, P::VISCOSITY, 1).getNumOfEqu());
  EXPECT_EQ(2, run().at(T0450, P::VISCOSITY, 1).getNumOfEqu());
}

// Macromelt: dL/L = a (T - 293) from 273 K; the coefficient the mean
// coefficient's text; the density 0.98 / (1 + dL/L)^3, citing the data
// sheet where the expansion cites the catalogue; the elongation in a
// phase labelled at break.
TEST(ParylenesPolyolefinsP00_HotMeltsAndPolybutylene, MacromeltExpansion) {
  const double a = 2e-5;
  EXPECT_EQ(str(run().at(Q5375, P::MTE, 0).getEquation(0)), str(run().at(Q5375, P::CTE, 0).getEquation(0)));
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) {
    EXPECT_EQ(273.0, run().at(Q5375, p, 0).getTemperature(0)) << p;
    EXPECT_EQ(373.16, run().at(Q5375, p, 0).getTemperature(1)) << p;
    EXPECT_EQ(str(p == P::DENSITY ? ReferencesAdhesives::LOCTITE_HENKEL_DATA_SHEET
                                  : ReferencesAdhesives::HENKEL_ELECTRONICS_ASSEMBLY_SOLUTIONS),
              str(run().at(Q5375, p, 0).getReference()))
        << p;
  }
  for (double t : {273.0, 293.0, 330.0, 373.16}) {
    EXPECT_NEAR(a * (t - 293), run().value(Q5375, P::DL_L, 0, -1, t), 1e-9) << t;
    EXPECT_NEAR(0.98 / std::pow(1 + a * (t - 293), 3), run().value(Q5375, P::DENSITY, 0, -1, t), 2e-7) << t;
  }
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().phaseLabel(Q5375, P::PERCENT_ELONGATION, 0));
}

// Six orientations of one phase "5 mm/min": 23 C, 0.001667 1/s, from zero
// stress, continuous at 0.227, each exposure in its label and note; air
// the strongest.
TEST(ParylenesPolyolefinsP00_HotMeltsAndPolybutylene, PolybutyleneStressStrain) {
  const double ends[] = {0.8, 0.8, 0.8, 0.61, 0.62, 0.81};
  const std::string brk = str(ConstantsForPlasticsData::TESTED_TO_BREAK),
                    head = str(UserLabels::getCrossHeadSpeedNote(5)) + ", Witron 4121 grade, ";
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(PB, SS, 0));
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(PB, SS, 0, o);
    const std::string label = run().orientationLabel(PB, SS, 0, o), note = str(d.note);
    EXPECT_EQ(0u, label.find("tested at $$23C$$ in "));
    EXPECT_EQ(brk, label.substr(label.size() - brk.size()));
    EXPECT_EQ(0u, note.find(head));
    EXPECT_EQ(brk, note.substr(note.size() - brk.size()));
    EXPECT_EQ(o > 0, note.find("held in ") != std::string::npos);
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(0.001667, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(ends[o], d.getTemperature(2));
    EXPECT_NEAR(0.0, run().value(PB, SS, 0, o, 0.0), 1e-12);
    const double x = d.getTemperature(1), left = DataTest::polynomialValue(d.getEquation(0), x);
    EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(1), x), 1e-4);
    for (int k = 1; k <= 40; ++k) EXPECT_GT(run().value(PB, SS, 0, o, ends[o] * k / 40), 0.0) << k;
    if (o > 0) { EXPECT_LT(run().value(PB, SS, 0, o, 0.3), run().value(PB, SS, 0, 0, 0.3)); }
    EXPECT_EQ(str(ReferencesGovernment::ADA305290_1979), str(d.getReference()));
  }
  EXPECT_EQ(nullptr, run().find(PB, SS, 0, 6));
}

}  // namespace
