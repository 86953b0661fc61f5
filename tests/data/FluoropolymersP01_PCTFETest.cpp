// PCTFE (zDefineFluoropolymersP01): the record, the dielectric study's four
// specimens by initial crystallinity, their densities and their
// permittivity and dissipation factor by test temperature.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/EquationTypeEnums.h"
#include "catalog/TempConversion.h"
#include "data/FluoropolymersTestSupport.h"

namespace {

using namespace FluoropolymersTest;

constexpr long PCTFE = 14670;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR, RHO = P::DENSITY;

const Run& run() { return classRun(1, 1); }

const Record RECORDS[] = {{PCTFE, "PCTFE (polychlorotetrafluoroethylene)", 325.15, 497.15, 0, 74, 4}};

// Test temperatures per specimen, in orientation order.
const std::vector<double>& celsius(int specimen) {
  static const std::vector<double> t[4] = {
      {-50, -35.5, -25, 0, 23, 50, 75, 100, 125, 150, 175, 200},
      {-36.2, 23, 50.6, 75, 92.7, 108.4, 123.9, 148.9, 174.5},
      {-50, -36, -24.5, 0.5, 23, 50, 75, 100, 118},
      {-36.5, -24.3, -3.1, 22.7, 39.3, 47.8, 60.6},
  };
  return t[specimen];
}

// "tested at $$-35.5C$$": whole numbers without decimals, others with one.
std::string testedAt(double c) {
  char b[32];
  std::snprintf(b, sizeof b, c == std::floor(c) ? "%.0f" : "%.1f", c);
  return std::string("tested at $$") + b + "C$$";
}

TEST(FluoropolymersP01_PCTFE, AppendsOnePCTFERecord) {
  expectRecords(run(), RECORDS);
  const Material& m = run().record(0);
  EXPECT_EQ(PCTFE_TYPE, (int)m.getGenericPolymerType());
  EXPECT_EQ("PCTFE", str(m.getOtherNames()));
  EXPECT_EQ(str(m.getFullName()), str(m.getComposition()));
  EXPECT_EQ("", str(m.getMaterialNote()));
}

// Three properties: the densities of the four specimens under one solid
// phase, their crystallinity the orientation; the dielectric lines by
// specimen (the phase, the same labels) and test temperature.  No
// phase-level set; every set at the default version under its identifier,
// citing the one study.
TEST(FluoropolymersP01_PCTFE, SetsSitBySpecimenAndTemperature) {
  std::vector<Place> want;
  for (int s = 0; s < 4; ++s) want.emplace_back(RHO, 0, s);
  for (int p : {DK, DF})
    for (int s = 0; s < 4; ++s)
      for (int o = 0; o < (int)celsius(s).size(); ++o) want.emplace_back(p, s, o);
  std::vector<Place> got = placesOf(run(), PCTFE);
  std::sort(want.begin(), want.end());
  std::sort(got.begin(), got.end());
  EXPECT_EQ(want, got);
  expectIdentifiersAndVersions(run(), PCTFE, [](int, int, int) { return defaultVersion(); });
  const std::string ref = str(run().at(PCTFE, RHO, 0, 0).getReference());
  EXPECT_FALSE(ref.empty());
  for (const Place& s : got) {
    EXPECT_EQ(ref, str(run().at(PCTFE, std::get<0>(s), std::get<1>(s), std::get<2>(s)).getReference()));
  }
}

// Each specimen's density label is its dielectric phase label and its note
// the note of every curve of that phase; the denser the specimen, the more
// crystalline.
TEST(FluoropolymersP01_PCTFE, SpecimensShareTheirLabelsAndNotes) {
  EXPECT_EQ("solid", run().phaseLabel(PCTFE, RHO, 0));
  double previous = 10;
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    const std::string label = run().orientationLabel(PCTFE, RHO, 0, s), note = str(run().at(PCTFE, RHO, 0, s).note);
    EXPECT_EQ(0u, label.find("initially "));
    EXPECT_NE(std::string::npos, note.find(label + ", decreased when heated above $$175C$$"));
    const BlockOfData& rho = run().at(PCTFE, RHO, 0, s);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_EQ(293.15, rho.getTemperature(0));
    const double v = run().value(PCTFE, RHO, 0, s, 293.15);
    EXPECT_LT(v, previous);
    previous = v;
    for (int p : {DK, DF}) {
      EXPECT_EQ(label, run().phaseLabel(PCTFE, p, s)) << p;
      for (int o = 0; o < (int)celsius(s).size(); ++o) {
        EXPECT_EQ(note, str(run().at(PCTFE, p, s, o).note)) << p << "|" << o;
      }
    }
  }
  EXPECT_EQ(2.162, run().value(PCTFE, RHO, 0, 0, 293.15));
}

// Every curve in ln f at the test temperature of its label, converted at
// load, from 0.1 Hz (0.02 Hz for the film) up; the 23 C curves of the 80 %
// specimen reach 8.6 GHz, the highest of all.
TEST(FluoropolymersP01_PCTFE, CurvesAtTheirTestTemperatures) {
  double highest = 0;
  for (int p : {DK, DF})
    for (int s = 0; s < 4; ++s)
      for (int o = 0; o < (int)celsius(s).size(); ++o) {
        SCOPED_TRACE(testing::Message() << p << "|" << s << "|" << o);
        const BlockOfData& d = run().at(PCTFE, p, s, o);
        EXPECT_EQ(testedAt(celsius(s)[o]), run().orientationLabel(PCTFE, p, s, o));
        EXPECT_EQ(TempConversion::convertCtoK(celsius(s)[o]), d.getRefTemperatureK());
        EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
        EXPECT_EQ(s == 3 ? 0.02 : 0.1, d.getTemperature(0));
        highest = std::max(highest, d.getTemperature(d.getNumOfEqu()));
      }
  EXPECT_EQ(8.6e9, highest);
  for (int p : {DK, DF}) EXPECT_EQ(8.6e9, run().at(PCTFE, p, 0, 4).getTemperature(3 + (p == DF)));
}

// At 1 Hz a curve in ln f gives its constant term; the two curves with a
// break at exactly 1 Hz give one value there from either side.  The 100 C
// dissipation factor of the 80 % specimen has six pieces, the first the
// bare 0.0058; the film's last curves one piece from 0.02 to 200 Hz.
TEST(FluoropolymersP01_PCTFE, PiecesAtOneHertz) {
  const BlockOfData &first = run().at(PCTFE, DK, 0, 0), &film = run().at(PCTFE, DK, 3, 6);
  EXPECT_NEAR(DataTest::polynomialValue(first.getEquation(0), 0), run().value(PCTFE, DK, 0, 0, 1), 1e-12);
  EXPECT_NEAR(2.95389817, run().value(PCTFE, DK, 3, 6, 1), 1e-8);
  EXPECT_NEAR(DataTest::polynomialValue(film.getEquation(0), 0), 2.95389817, 1e-8);
  for (const Place& s : {Place(DF, 0, 7), Place(DF, 3, 0)}) {
    const BlockOfData& d = run().at(PCTFE, std::get<0>(s), std::get<1>(s), std::get<2>(s));
    EXPECT_EQ(1.0, d.getTemperature(1));
    EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), 0), DataTest::polynomialValue(d.getEquation(1), 0), 1e-12);
  }
  const BlockOfData& six = run().at(PCTFE, DF, 0, 7);
  EXPECT_EQ(6, six.getNumOfEqu());
  EXPECT_NEAR(0.0058, run().value(PCTFE, DF, 0, 7, 0.5), 1e-15);
  for (int p : {DK, DF}) {
    const BlockOfData& d = run().at(PCTFE, p, 3, 6);
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(200.0, d.getTemperature(1));
  }
}

}  // namespace
