// The PLEXIGLAS acrylic sheets and the cast sheet stocks
// (zDefinePMMA_AcrylicsP09): the records behind their separators, the
// values converted from ksi at load, the resistivity stored twice, the
// expansion groups (dL/L, its derivative, the mean coefficient), the
// dielectric lines over frequency, the transmission curves G and MC share,
// and the version codes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PMMA_AcrylicsTestSupport.h"

namespace {

using namespace PMMA_AcrylicsTest;

const Acrylics& run() { return classRun(9, 29, 10); }

const std::vector<long> IDS = {-1, 3404, 17389, 3405, 17387, 17388, -1, 3406, 3407, 3408};

const int E = P::ELASTIC_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
const int TR = P::TRANSMISSION_VS_WL, RI = P::REFRACTIVE_INDEX_VS_T;
const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
const double KSI = 6.895, KSI_GPA = 0.006895;

TEST(PMMA_AcrylicsP09_PlexiglasSheets, AppendsTenRecordsInOrder) {
  ASSERT_EQ(run().start() + 10, run().end());
  expectSeparator(run().record(0), "C");
  expectSeparator(run().record(6), "C H");
  const std::map<long, int> sets = {{3404, 26}, {17389, 1}, {3405, 23}, {17387, 1},
                                    {17388, 1}, {3406, 4},  {3407, 4},  {3408, 4}};
  for (int i = 0; i < 10; ++i) {
    if (IDS[i] < 0) continue;
    const Material& m = run().record(i);
    EXPECT_EQ(IDS[i], m.getUniqueID()) << i;
    EXPECT_EQ(sets.at(IDS[i]), DataTest::countDataSets(m)) << IDS[i];
    EXPECT_EQ("PMMA (poly(methyl methacrylate))", str(m.getComposition())) << IDS[i];
    EXPECT_EQ(PMMA_TYPE, (int)m.getGenericPolymerType()) << IDS[i];
    EXPECT_EQ(0.0, m.getTg()) << IDS[i];
    EXPECT_EQ(0.0, m.getMolecularWeight()) << IDS[i];
    const bool noted = IDS[i] == 3404 || IDS[i] == 3405;
    EXPECT_EQ(noted ? 0u : std::string::npos, str(m.getMaterialNote()).find("UL 94: HB, hardness Rockwell M "))
        << IDS[i];
  }
  EXPECT_EQ(0u, str(run().byId(3404).getOtherNames()).find("D-4802 PMMA"));
  EXPECT_NE(std::string::npos, str(run().byId(3406).getOtherNames()).find("PLEXIGLAS acrylic"));
}

// The ksi values are multiplied when the data are loaded.
TEST(PMMA_AcrylicsP09_PlexiglasSheets, ValuesConvertedFromKsi) {
  const SheetValue values[] = {
      {3404, UTS, 0, 0, 10.5 * KSI},
      {3404, P::COMPRESSIVE_STRENGTH, 0, 0, 18.0 * KSI},
      {3404, E, 0, 0, 450 * KSI_GPA},
      {3404, P::SHEAR_MODULUS, 0, 0, 167 * KSI_GPA},
      {3404, P::BULK_MODULUS, 0, 0, 500 * KSI_GPA},
      {3404, P::FLEXURAL_STRENGTH, 0, -1, 16.0 * KSI},
      {3404, EL, 0, 0, 4.9},
      {3404, P::POISSONS_RATIO, 0, -1, 0.35},
      {3405, UTS, 0, 0, 10.2 * KSI},
      {3405, P::COMPRESSIVE_STRENGTH, 0, 0, 16.0 * KSI},
      {3405, E, 0, 0, 450 * KSI_GPA},
      {3405, P::SHEAR_MODULUS, 0, -1, 1.15},
      {3405, P::BULK_MODULUS, 0, -1, 3.44},
      {3405, P::FLEXURAL_STRENGTH, 0, -1, 15.0 * KSI},
      {3405, EL, 0, 0, 4.5},
      {3404, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 2e18},
      {3405, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 1e17},
  };
  expectSheetValues(run(), values);
  EXPECT_NEAR(124.11, valueOf(run(), 3404, P::COMPRESSIVE_STRENGTH, 0, 0, 293.15), 1e-12);
  EXPECT_EQ(valueOf(run(), 3404, P::FLEXURAL_STRENGTH, 0, -1, 293.15),
            valueOf(run(), 3405, P::COMPRESSIVE_STRENGTH, 0, 0, 293.15));
  for (long uid : {3404L, 3405L}) {
    expectSodiumIndex(run(), uid, 1.49);
    for (int p : {(int)P::THERMAL_CONDUCTIVITY, (int)P::SPECIFIC_HEAT, (int)P::THERMAL_DIFFUSIVITY})
      EXPECT_TRUE(sameCurve(run().at(3404, p, 0), run().at(uid, p, 0))) << p;
  }
  // G's Poisson's ratio names 5 mm/min, its other D638 values 5.1 mm/min,
  // its elongation the speed after the break.
  EXPECT_NE(std::string::npos, str(run().at(3404, P::POISSONS_RATIO, 0).getNote()).find(", 5 mm/min cross-head speed"));
  EXPECT_EQ("5.1 mm/min", run().orientationLabel(3404, UTS, 0, 0));
  EXPECT_EQ("1.27 mm/min", run().orientationLabel(3404, P::COMPRESSIVE_STRENGTH, 0, 0));
  EXPECT_EQ("ASTM D638, 5.1 mm/min", run().phaseLabel(3404, EL, 0));
  const std::string el = str(run().at(3404, EL, 0, 0).getNote());
  EXPECT_LT(el.find("at break"), el.find("5.1 mm/min cross-head speed"));
  EXPECT_EQ("room temperature value", str(run().at(3405, P::POISSONS_RATIO, 0).getNote()));
}

// One resistivity stored as resistivity and as conductivity: the same
// number, the conductivity note adding the reciprocal.
TEST(PMMA_AcrylicsP09_PlexiglasSheets, ResistivityStoredTwice) {
  for (long uid : {3404L, 3405L}) {
    const BlockOfData& rho = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& sigma = run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_TRUE(sameCurve(rho, sigma)) << uid;
    EXPECT_EQ(uid == 3404 ? 6e15 : 1e16, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 293.15)) << uid;
    const std::string note = str(rho.getNote());
    const std::string lead = note.substr(0, note.find(", room temperature value"));
    EXPECT_EQ(0u, str(sigma.getNote()).find(lead + ", calculated as the reciprocal of the resistivity")) << uid;
  }
}

// dL/L is 0 at 293 K and (T - 293) times the mean coefficient, the
// coefficient its derivative; the density passes through the sheet's.
TEST(PMMA_AcrylicsP09_PlexiglasSheets, ExpansionGroups) {
  const struct {
    long uid;
    double low, high, density;
  } groups[] = {{3404, 233, 311, 1.19},
                {3405, 233, 311, 1.19},
                {3406, 293, 323.16, 1.19},
                {3407, 293, 323.16, 1.19},
                {3408, 293, 323.16, 1.19}};
  for (const auto& g : groups) {
    SCOPED_TRACE(g.uid);
    for (int p : {(int)P::DL_L, (int)P::CTE, (int)P::DENSITY, (int)P::MTE}) {
      EXPECT_EQ(g.low, run().at(g.uid, p, 0).getTemperature(0)) << p;
      EXPECT_EQ(g.high, run().at(g.uid, p, 0).getTemperature(1)) << p;
    }
    EXPECT_EQ(293.0, run().at(g.uid, P::DL_L, 0).getRefTemperatureK());
    EXPECT_EQ(0.0, run().at(g.uid, P::CTE, 0).getRefTemperatureK());
    EXPECT_EQ(0.0, run().at(g.uid, P::DENSITY, 0).getRefTemperatureK());
    EXPECT_EQ(293.0, run().at(g.uid, P::MTE, 0).getRefTemperatureK());
    EXPECT_NEAR(0.0, valueOf(run(), g.uid, P::DL_L, 0, -1, 293), 1e-8);
    EXPECT_NEAR(g.density, valueOf(run(), g.uid, P::DENSITY, 0, -1, 293), 2e-4);
    EXPECT_EQ(str(run().at(g.uid, P::MTE, 0).getNote()) + ", calculated from the mean coefficient of thermal expansion",
              str(run().at(g.uid, P::DL_L, 0).getNote()));
    for (double t = g.low + 2; t < g.high - 1; t += 6) {
      const double dll = valueOf(run(), g.uid, P::DL_L, 0, -1, t);
      if (std::fabs(t - 293) > 1) {
        EXPECT_NEAR(dll / (t - 293), valueOf(run(), g.uid, P::MTE, 0, -1, t), 2e-8) << t;
      }
      const double h = 0.5;
      const double slope =
          (valueOf(run(), g.uid, P::DL_L, 0, -1, t + h) - valueOf(run(), g.uid, P::DL_L, 0, -1, t - h)) / (2 * h);
      EXPECT_NEAR(slope, valueOf(run(), g.uid, P::CTE, 0, -1, t), 2e-8) << t;
    }
  }
}

// Permittivity and dissipation factor of G and MC to ASTM D150 at 20 C
// (converted at load), straight-line segments in ln f joined at 1 kHz.
TEST(PMMA_AcrylicsP09_PlexiglasSheets, DielectricLines) {
  for (long uid : {3404L, 3405L}) {
    for (int p : {DK, DF}) {
      const BlockOfData& d = run().at(uid, p, 0, 0);
      EXPECT_EQ(20 + 273.15, d.getRefTemperatureK()) << p;
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType()) << p;
      EXPECT_EQ(60.0, d.getTemperature(0)) << p;
      EXPECT_EQ(1e6, d.getTemperature(d.getNumOfEqu())) << p;
      EXPECT_EQ("tested at $$20C$$", run().orientationLabel(uid, p, 0, 0));
      EXPECT_EQ("ASTM D150", run().phaseLabel(uid, p, 0));
    }
    EXPECT_EQ(run().at(uid, DK, 0, 0).getNote(), run().at(uid, DF, 0, 0).getNote());
    EXPECT_EQ(2, run().at(uid, DF, 0, 0).getNumOfEqu());
    // The permittivity falls with frequency: about 3.7 at 60 Hz, 3.3 at 1 kHz.
    EXPECT_NEAR(3.7, valueOf(run(), uid, DK, 0, 0, 60), 0.1) << uid;
    EXPECT_NEAR(3.3, valueOf(run(), uid, DK, 0, 0, 1000), 0.1) << uid;
    EXPECT_GT(valueOf(run(), uid, DK, 0, 0, 1e3), valueOf(run(), uid, DK, 0, 0, 1e6)) << uid;
  }
  // The first dissipation-factor segment is the same for both.
  EXPECT_EQ(run().at(3404, DF, 0, 0).getEquation(0), run().at(3405, DF, 0, 0).getEquation(0));
  EXPECT_NE(run().at(3404, DF, 0, 0).getEquation(1), run().at(3405, DF, 0, 0).getEquation(1));
}

// G's five thicknesses; MC's two are G's 6 mm and 3 mm curves; G UVT, UF-3
// and UF-5 give one for all thicknesses from the optical brochure.  Every
// curve ends in a constant, tested at 23 C, code 988.
TEST(PMMA_AcrylicsP09_PlexiglasSheets, TransmissionCurves) {
  for (int phase = 0; phase < 2; ++phase) {
    const BlockOfData& g = run().at(3404, TR, phase + 2, 0);
    const BlockOfData& mc = run().at(3405, TR, phase, 0);
    EXPECT_TRUE(sameCurve(g, mc)) << phase;
    EXPECT_EQ(g.getNote(), mc.getNote()) << phase;
    EXPECT_NE(std::string::npos, str(g.getNote()).find("same data given for grades G and MC")) << phase;
    EXPECT_EQ(run().phaseLabel(3404, TR, phase + 2), run().phaseLabel(3405, TR, phase));
  }
  EXPECT_EQ(nullptr, run().find(3405, TR, 2, 0));
  const std::pair<long, int> curves[] = {{3404, 0}, {3404, 1}, {3404, 2},  {3404, 3},  {3404, 4},
                                         {3405, 0}, {3405, 1}, {17389, 0}, {17387, 0}, {17388, 0}};
  for (const auto& c : curves) {
    const BlockOfData& d = run().at(c.first, TR, c.second, 0);
    const int n = d.getNumOfEqu();
    EXPECT_EQ(std::string::npos, str(d.getEquation(n - 1)).find('x')) << c.first << "/" << c.second;
    EXPECT_EQ(296.15, d.getRefTemperatureK()) << c.first;
    EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr())) << c.first;
    EXPECT_EQ("tested at $$23C$$, external transmission", run().orientationLabel(c.first, TR, c.second, 0));
    for (double wl = d.getTemperature(0); wl <= d.getTemperature(n); wl += 2) {
      EXPECT_GT(valueAt(d, TR, wl), -0.02) << c.first << " " << wl;
      EXPECT_LT(valueAt(d, TR, wl), 0.96) << c.first << " " << wl;
    }
  }
  EXPECT_EQ(0u, str(run().at(17389, TR, 0, 0).getNote()).find("ASTM(D1003)ASTM, "));
  EXPECT_EQ(0u, str(run().at(17387, TR, 0, 0).getNote()).find("all thicknesses, ASTM(D1003)ASTM, "));
  EXPECT_EQ(run().at(17387, TR, 0, 0).getReference(), run().at(17389, TR, 0, 0).getReference());
  EXPECT_NE(run().at(17387, TR, 0, 0).getReference(), run().at(3404, TR, 0, 0).getReference());
}

// 992 for the surface resistivities, 988 for MC's Poisson's ratio and
// moduli from E and v and for the transmission curves, 948 elsewhere.
TEST(PMMA_AcrylicsP09_PlexiglasSheets, VersionCodes) {
  for (long uid : IDS) {
    if (uid < 0) continue;
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      const bool mcFromEv = uid == 3405 && (p == P::POISSONS_RATIO || p == P::SHEAR_MODULUS || p == P::BULK_MODULUS);
      const char* code = p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : (p == TR || mcFromEv) ? "988" : "948";
      EXPECT_EQ(code, str(d.getAddEditHistoryVersionStr())) << uid << " " << p;
    });
  }
}

}  // namespace
