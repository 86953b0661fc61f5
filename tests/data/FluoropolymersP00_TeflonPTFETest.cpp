// Teflon PTFE (zDefineFluoropolymersP00): the record, where its 44 curves
// sit, their versions and shared texts, the expansion study's pieces, the
// amorphous conductivity by pressure and the dielectric lines at their test
// temperatures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/EquationTypeEnums.h"
#include "catalog/TempConversion.h"
#include "data/FluoropolymersTestSupport.h"
#include "model/NoteAndReference.h"

namespace {

using namespace FluoropolymersTest;

constexpr long PTFE = 1807;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              K = P::THERMAL_CONDUCTIVITY, CP = P::SPECIFIC_HEAT;

const Run& run() { return classRun(0, 1); }

const Record RECORDS[] = {{PTFE, "Teflon (polytetrafluoroethylene)", 0, 0, 0, 44, 0}};

std::string noteOf(int p, int q, int r) { return str(run().at(PTFE, p, q, r).note); }
std::string refOf(int p, int q, int r) { return str(run().at(PTFE, p, q, r).getReference()); }

TEST(FluoropolymersP00_TeflonPTFE, AppendsOnePTFERecord) {
  expectRecords(run(), RECORDS);
  const Material& m = run().record(0);
  EXPECT_EQ(PTFE_TYPE, (int)m.getGenericPolymerType());
  EXPECT_EQ("Teflon PTFE", str(m.getOtherNames()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(std::string::npos, str(m.getComposition()).find("MW ="));
}

// Ten properties; the conductivity at phase level and at sixteen pressures,
// the specific heat of three sample forms, the dielectric lines at 23 C
// (DuPont) and at eight temperatures (the annealed samples).
TEST(FluoropolymersP00_TeflonPTFE, SetsSitWhereTheSourcesPutThem) {
  std::vector<Place> want = {{P::DL_L, 0, -1}, {K, 0, -1}};
  for (int o = 0; o < 16; ++o) want.emplace_back(K, 1, o);
  want.emplace_back(P::ELASTIC_MODULUS, 0, -1);
  want.emplace_back(P::ULTIMATE_TENSILE_STRENGTH, 0, -1);
  want.emplace_back(P::MTE, 0, -1);
  for (int o = 0; o < 3; ++o) want.emplace_back(CP, 0, o);
  want.emplace_back(P::DENSITY, 0, -1);
  want.emplace_back(P::THERMAL_DIFFUSIVITY, 0, -1);
  for (int p : {DK, DF}) {
    want.emplace_back(p, 0, 0);
    for (int o = 0; o < 8; ++o) want.emplace_back(p, 1, o);
  }
  std::vector<Place> got = placesOf(run(), PTFE);
  std::sort(want.begin(), want.end());
  std::sort(got.begin(), got.end());
  EXPECT_EQ(want, got);
  expectIdentifiersAndVersions(
      run(), PTFE, [](int p, int q, int) { return p == K && q == 1 ? std::string("988") : defaultVersion(); });
  for (const Place& s : got) {
    EXPECT_FALSE(run().at(PTFE, std::get<0>(s), std::get<1>(s), std::get<2>(s)).isSinglePointData());
  }
}

// The expansion study: the mean coefficient carries the expansion's note,
// the density the same without its error statement; dL/L is zero at its
// 293 K reference; the density's lower pieces meet at 288 K 6e-5 apart.
TEST(FluoropolymersP00_TeflonPTFE, ExpansionStudyCurves) {
  const std::string expansion = noteOf(P::DL_L, 0, -1);
  EXPECT_EQ(expansion, noteOf(P::MTE, 0, -1));
  const std::string cut = ", 5% error";
  const std::size_t at = expansion.find(cut);
  ASSERT_NE(std::string::npos, at);
  EXPECT_EQ(expansion.substr(0, at) + expansion.substr(at + cut.size()), noteOf(P::DENSITY, 0, -1));
  for (int p : {P::MTE, P::DENSITY}) EXPECT_EQ(refOf(P::DL_L, 0, -1), refOf(p, 0, -1));
  EXPECT_EQ(293.0, run().at(PTFE, P::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ(293.0, run().at(PTFE, P::MTE, 0).getRefTemperatureK());
  EXPECT_EQ(0.0, run().at(PTFE, P::DENSITY, 0).getRefTemperatureK());
  EXPECT_NEAR(0.0, run().value(PTFE, P::DL_L, 0, -1, 293), 1e-8);
  EXPECT_NEAR(-1.73527e-2, run().value(PTFE, P::DL_L, 0, -1, 73), 1e-6);
  EXPECT_NEAR(6.12937e-2, run().value(PTFE, P::DL_L, 0, -1, 573.16), 1e-6);
  const BlockOfData& rho = run().at(PTFE, P::DENSITY, 0);
  EXPECT_NEAR(2.16717, DataTest::polynomialValue(rho.getEquation(0), 288), 1e-5);
  EXPECT_NEAR(2.16711, DataTest::polynomialValue(rho.getEquation(1), 288), 1e-5);
  for (int p : {P::DL_L, P::MTE, P::DENSITY}) {
    const BlockOfData& d = run().at(PTFE, p, 0);
    EXPECT_EQ(573.16, d.getTemperature(d.getNumOfEqu())) << p;
  }
}

// Amorphous Teflon AF 1600 at 0 to 1.5 GPa in 0.1 GPa steps: each note
// opens with the pressure of its label (the 1.4 GPa one spelling it "01.4",
// as the study does) and goes on alike; below 0.7 GPa from 93 K, above it
// from 258 K, to 343.16 K.
TEST(FluoropolymersP00_TeflonPTFE, AmorphousConductivityByPressure) {
  const std::string tail = noteOf(K, 1, 0).substr(std::string("measured at SS(0 GPa)SS").size());
  for (int o = 0; o < 16; ++o) {
    SCOPED_TRACE(o);
    std::string label = run().orientationLabel(PTFE, K, 1, o);
    EXPECT_EQ("amorphous", run().phaseLabel(PTFE, K, 1));
    if (o == 14) label.replace(label.find("1.4"), 3, "01.4");
    EXPECT_EQ("measured " + label + tail, noteOf(K, 1, o));
    EXPECT_EQ(refOf(K, 1, 0), refOf(K, 1, o));
    const BlockOfData& d = run().at(PTFE, K, 1, o);
    EXPECT_EQ(o < 7 ? 93.0 : 258.0, d.getTemperature(0));
    EXPECT_EQ(343.16, d.getTemperature(1));
    EXPECT_EQ(1, d.getNumOfEqu());
  }
  EXPECT_NEAR(8.27122e-4, run().value(PTFE, K, 1, 0, 93), 1e-9);
  EXPECT_NEAR(1.27164e-3, run().value(PTFE, K, 1, 0, 343.16), 1e-8);
  EXPECT_NEAR(2.14611e-3, run().value(PTFE, K, 1, 15, 258), 1e-8);
  EXPECT_NEAR(2.38186e-3, run().value(PTFE, K, 1, 15, 343.16), 1e-8);
}

// The three sample forms share the calorimetric reference; each note
// extends the one before it.
TEST(FluoropolymersP00_TeflonPTFE, SpecificHeatOfThreeSampleForms) {
  const char* labels[] = {"powder", "molded sheet", "annealed molded sheet"};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(labels[o], run().orientationLabel(PTFE, CP, 0, o));
    EXPECT_EQ(refOf(CP, 0, 0), refOf(CP, 0, o));
    EXPECT_EQ(403.16, run().at(PTFE, CP, 0, o).getTemperature(3));
    if (o > 0) {
      EXPECT_EQ(0u, noteOf(CP, 0, o).find(noteOf(CP, 0, o - 1) + ", ")) << o;
    }
  }
  EXPECT_NE(std::string::npos, refOf(CP, 0, 0).find(str(NoteAndReference::getReferenceSeparator())));
}

// DuPont's lines at 23 C: a constant 2.05 and a dissipation factor in ln-ln
// form through 1.2e-4 at 100 Hz, 5e-5 at 1 kHz from both sides and 1e-4 at
// 1 MHz.  The annealed samples' lines at eight temperatures: the reference
// temperature that of the label, the dissipation factor the largest value
// 2e-4 throughout.
TEST(FluoropolymersP00_TeflonPTFE, DielectricLines) {
  EXPECT_EQ(noteOf(DK, 0, 0), noteOf(DF, 0, 0));
  for (int p : {DK, DF}) {
    EXPECT_EQ("DAM", run().phaseLabel(PTFE, p, 0));
    EXPECT_EQ(TempConversion::convertCtoK(23), run().at(PTFE, p, 0, 0).getRefTemperatureK());
  }
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, run().at(PTFE, DF, 0, 0).getEquationType());
  for (double f : {100.0, 1e3, 1e4, 1e5, 1e6}) EXPECT_NEAR(2.05, run().value(PTFE, DK, 0, 0, f), 1e-12) << f;
  const BlockOfData& df = run().at(PTFE, DF, 0, 0);
  const auto lnln = [&df](int k, double f) {
    return std::exp(DataTest::polynomialValue(df.getEquation(k), std::log(f)));
  };
  EXPECT_NEAR(1.2e-4, lnln(0, 100), 1e-6);
  EXPECT_NEAR(5e-5, lnln(0, 1000), 1e-6);
  EXPECT_NEAR(5e-5, lnln(1, 1000), 1e-6);
  EXPECT_NEAR(1e-4, lnln(1, 1e6), 1e-6);
  const double celsius[] = {23, 86, 113, 136, 176, 219, 276, 314};
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const std::string label = run().orientationLabel(PTFE, DK, 1, o);
    EXPECT_EQ("tested at $$" + std::to_string((int)celsius[o]) + "C$$", label);
    EXPECT_EQ(label, run().orientationLabel(PTFE, DF, 1, o));
    EXPECT_EQ("maximum value, " + noteOf(DK, 1, o), noteOf(DF, 1, o));
    EXPECT_EQ(refOf(DK, 1, 0), refOf(DF, 1, o));
    for (int p : {DK, DF}) {
      const BlockOfData& d = run().at(PTFE, p, 1, o);
      EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK()) << p;
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType()) << p;
      EXPECT_EQ(100.0, d.getTemperature(0)) << p;
      EXPECT_EQ(1e5, d.getTemperature(d.getNumOfEqu())) << p;
    }
    for (double f : {100.0, 1e3, 1e4, 1e5}) EXPECT_NEAR(2e-4, run().value(PTFE, DF, 1, o, f), 1e-15) << f;
  }
  EXPECT_NEAR(2.001, run().value(PTFE, DK, 1, 0, 100), 1e-5);
  EXPECT_NEAR(2.003, run().value(PTFE, DK, 1, 0, 1e4), 1e-5);
  EXPECT_NEAR(2.002, run().value(PTFE, DK, 1, 0, 1e5), 1e-5);
}

}  // namespace
