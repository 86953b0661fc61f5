// The Rogers woven fiberglass PTFE laminates of
// zDefineCircuitBoardsSubstratesP53: the CuClad 233 and CuClad 250 and,
// behind a separator, the DiClad 527, 870 and 880: records and sources
// (the DiClad's room-temperature values from the product selection guide),
// the sheets' values at phase level, resistivity pairs, expansion by board
// direction from 273 K to 373.16 K with the density along it, and the
// permittivity by grade, one curve scaled by the grade, with one
// dissipation factor per product.
#include <gtest/gtest.h>

#include <string>

#include "data/CircuitBoardsSubstratesP45_Support.h"

namespace {

using namespace cb45;

constexpr long CUCLAD233 = 10517, CUCLAD250 = 10518, DICLAD527 = 10519, DICLAD870 = 10520, DICLAD880 = 10521;

const Run& run() { return classRun(53, 6); }

const Record RECORDS[] = {
    {CUCLAD233, "CuClad 233 laminate", 0, true, 10, 5},
    {CUCLAD250, "CuClad 250 laminate", 0, true, 14, 5},
    {-1, "", 0, false, 0, 0},
    {DICLAD527, "DiClad 527 laminate", 0, true, 15, 4},
    {DICLAD870, "DiClad 870 laminate", 0, true, 12, 4},
    {DICLAD880, "DiClad 880 laminate", 0, true, 13, 4},
};

// The CuClad sets cite the data sheet; the DiClad's surface and volume
// resistivities and conductivity the product selection guide, the rest
// the data sheet; the surface resistivity under "992", all else under the
// default version history.
TEST(CircuitBoardsSubstratesP45_RogersCuCladAndDiClad, AppendsTheLaminatesAroundASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(15, expectSources(run(), CUCLAD233, ReferencesCircuitBoardsSubstrates::ROGERS_DATA_SHEET));
  EXPECT_EQ(19, expectSources(run(), CUCLAD250, ReferencesCircuitBoardsSubstrates::ROGERS_DATA_SHEET));
  const std::string sheet = str(ReferencesCircuitBoardsSubstrates::ROGERS_DATA_SHEET),
                    guide = str(ReferencesCircuitBoardsSubstrates::ROGERS_PRODUCT_SELECTION_GUIDE),
                    standard = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const int sets[] = {19, 16, 17};
  int k = 0;
  for (long uid : {DICLAD527, DICLAD870, DICLAD880}) {
    SCOPED_TRACE(uid);
    int n = 0, fromGuide = 0;
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
      const bool roomValue = p == P::SURFACE_ELECTRICAL_RESISTIVITY || p == P::THERMAL_CONDUCTIVITY ||
                             p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY;
      EXPECT_EQ(roomValue ? guide : sheet, str(d.getReference()));
      EXPECT_EQ(roomValue, d.isSinglePointData());
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : standard, str(d.getAddEditHistoryVersionStr()));
      if (p == DK || p == DF) {
        EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
      }
      ++n;
      fromGuide += roomValue;
    });
    EXPECT_EQ(sets[k++], n);
    EXPECT_EQ(4, fromGuide);
  }
  for (long uid : {CUCLAD233, CUCLAD250, DICLAD527, DICLAD870, DICLAD880})
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0")))) << uid;
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0")), str(run().byId(CUCLAD250).getMaterialNote()));
}

// Every sheet at phase level, the expansion triples from 273 K to 373.16 K
// (dL/L a x 80.16 at the upper end), the densities at 293.15 K; the CuClad
// moduli from kpsi, the conductivity stored as the resistivity number.
TEST(CircuitBoardsSubstratesP45_RogersCuCladAndDiClad, WovenSheets) {
  const WovenSheet sheets[] = {
      {CUCLAD233, 2.26, 2.4e12, 0.0026, 371, 8e12, {2.3e-5, 2.4e-5, 1.94e-4}},
      {CUCLAD250, 2.31, 1.5e14, 0.0025, 456, 8e13, {1.8e-5, 1.9e-5, 1.77e-4}},
      {DICLAD527, 2.31, 4.5e13, 0.0025, 0, 1.2e13, {1.4e-5, 2.1e-5, 1.73e-4}},
      {DICLAD870, 2.26, 3.4e13, 0.0026, 0, 1.5e13, {1.7e-5, 2.9e-5, 2.17e-4}},
      {DICLAD880, 2.23, 2.9e12, 0.0026, 0, 1.4e13, {2.5e-5, 3.4e-5, 2.52e-4}},
  };
  for (const WovenSheet& s : sheets) {
    expectWovenSheet(run(), s);
    for (int o = 0; o < 3; ++o) EXPECT_NEAR(s.a[o] * 80.16, run().value(s.uid, P::DL_L, 0, o, 373.16), 1e-12) << s.uid;
    EXPECT_NEAR(s.rho, run().value(s.uid, P::DENSITY, 0, -1, 293.15), 4e-5) << s.uid;
  }
  EXPECT_DOUBLE_EQ(2.558045, run().value(CUCLAD233, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(3.14412, run().value(CUCLAD250, P::FLEXURAL_MODULUS, 0, -1, 293.15));
}

// The permittivity per grade in ascending order, each grade the first
// grade's curve scaled; one dissipation factor per product at phase 0
// noted by its label and the measuring methods; the CuClad 233 none.
TEST(CircuitBoardsSubstratesP45_RogersCuCladAndDiClad, PermittivityByGrade) {
  const std::vector<double> cuclad = {3e9, 1e10, 2.56e10}, one = {2.3e9, 2.56e10}, two = {2.3e9, 1e10, 2.56e10};
  const struct {
    long uid;
    std::vector<const char*> grades;
    const char* ppm;
    std::vector<double> breaks, dfBreaks;
  } products[] = {{CUCLAD250, {"2.4", "2.5", "2.6"}, "-170", cuclad, {3e9, 2.56e10}},
                  {DICLAD527, {"2.4", "2.5", "2.6", "2.65"}, "-153", one, one},
                  {DICLAD870, {"2.33"}, "-161", one, one},
                  {DICLAD880, {"2.17", "2.20"}, "-160", two, two}};
  std::string methods;
  for (const auto& l : products) {
    SCOPED_TRACE(l.uid);
    for (std::size_t q = 0; q < l.grades.size(); ++q) {
      expectGradePermittivity(run(), l.uid, (int)q, l.grades[q], l.ppm, l.breaks, 3.1e-4);
      expectScaledByGrade(run(), l.uid, (int)q, std::stod(l.grades[q]), std::stod(l.grades[0]));
    }
    EXPECT_EQ(nullptr, run().find(l.uid, DK, (int)l.grades.size()));
    const BlockOfData& df = run().at(l.uid, DF, 0, 0);
    ASSERT_EQ((int)l.dfBreaks.size() - 1, df.getNumOfEqu());
    for (std::size_t j = 0; j < l.dfBreaks.size(); ++j) EXPECT_EQ(l.dfBreaks[j], df.getTemperature((int)j));
    expectContinuous(run(), l.uid, DF, 0, 0, 1e-6);
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(l.uid, DF, 0, 0));
    EXPECT_EQ(nullptr, run().find(l.uid, DF, 1));
    if (methods.empty()) methods = methodsOf(run(), l.uid, 0);
    EXPECT_EQ(methods, methodsOf(run(), l.uid, 0));
  }
  // The one grade of the DiClad 870 labels its dissipation factor too; the
  // others' name all grades with one label.
  EXPECT_EQ(run().phaseLabel(DICLAD870, DK, 0), run().phaseLabel(DICLAD870, DF, 0));
  EXPECT_EQ(run().phaseLabel(CUCLAD250, DF, 0), run().phaseLabel(DICLAD527, DF, 0));
  EXPECT_EQ(run().phaseLabel(CUCLAD250, DF, 0), run().phaseLabel(DICLAD880, DF, 0));
  EXPECT_NEAR(2.170019, run().value(DICLAD880, DK, 0, 0, 1e10), 1e-6);
  EXPECT_NEAR(8.959e-4, run().value(DICLAD880, DF, 0, 0, 1e10), 1e-7);
  EXPECT_EQ(nullptr, run().find(CUCLAD233, DK, 0));
  EXPECT_EQ(nullptr, run().find(CUCLAD233, DF, 0));
  EXPECT_NE(std::string::npos,
            str(run().byId(CUCLAD233).getMaterialNote()).find(str(UserLabels::DC_TCEr(-10, 140, "-171"))));
  for (long uid : {DICLAD527, DICLAD870, DICLAD880})
    EXPECT_NE(std::string::npos, str(run().byId(uid).getMaterialNote()).find("$$-50C$$ to $$150C$$")) << uid;
}

}  // namespace
