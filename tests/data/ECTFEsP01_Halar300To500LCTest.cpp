// The Halar 300, 350 and 500 families: Halar 300's expansion, density and
// specific volume isobars from the design guide, the data sheet grades
// 300DA, 350DA and 350LC, Halar 350's tensile and flexural values over
// temperature and stress-strain curves, Halar 500's expansion, storage
// modulus, melt viscosity, dielectric lines, refractive index and
// transmission, and Halar 500LC's resistivity over temperature.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/ECTFEsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace ECTFEsTest;

constexpr long H300 = 3152, H300DA = 12467, H350 = 3150, H350DA = 12468, H350LC = 12469, H500 = 3147, H500LC = 3151;

const ECTFEs& run() { return classRun(1, 10); }

// clang-format off
const Record RECORDS[] = {
    {-1,     "-----",       0,      0,      0, 0,  0},
    {H300,   "Halar 300",   0,      0,      0, 11, 0},
    {H300DA, "Halar 300DA", 358.15, 515.15, 0, 4,  11},
    {-1,     "-----",       0,      0,      0, 0,  0},
    {H350,   "Halar 350",   0,      0,      0, 8,  1},
    {H350DA, "Halar 350DA", 358.15, 515.15, 0, 4,  11},
    {H350LC, "Halar 350LC", 358.15, 515.15, 0, 4,  11},
    {-1,     "-----",       0,      0,      0, 0,  0},
    {H500,   "Halar 500",   0,      0,      0, 9,  1},
    {H500LC, "Halar 500LC", 0,      0,      0, 2,  1},
};
// clang-format on

const std::string& guide() {
  static const std::string g = str(ReferencesSolvay::SOLVAY_HALAR_DESIGN_AND_PROCESSING_GUIDE);
  return g;
}

}  // namespace

TEST(ECTFEsP01_Halar300To500LC, TheRecordsAreTheThreeFamilies) {
  expectRecords(run(), RECORDS);
  const std::string n1 = flammability();
  const struct {
    long uid;
    std::string note, reference;
    int sets;
  } grades[] = {{H300, n1, guide(), 11},
                {H300DA, n1 + ", " + sheetNote(), str(ReferencesSolvay::SOLVAY_DATA_SHEET), 15},
                {H350, n1, guide(), 9},
                {H350DA, n1 + ", " + sheetNote(), str(ReferencesSolvay::SOLVAY_DATA_SHEET), 15},
                {H350LC, n1 + ", " + sheetNote(), str(ReferencesSolvay::SOLVAY_DATA_SHEET), 15},
                {H500LC, n1 + ", " + str(UserLabels::DC_DF_no_Hz_single_value("2.5", "0.001")), guide(), 3}};
  for (const auto& g : grades) {
    EXPECT_EQ(g.note, str(run().byId(g.uid).getMaterialNote())) << g.uid;
    EXPECT_EQ(g.sets, expectAllCite(run(), g.uid, g.reference));
  }
  EXPECT_EQ(n1, str(run().byId(H500).getMaterialNote()));
}

// Halar 300DA, 350DA and 350LC are the data sheet's one grade: the same
// fifteen sets under three unique IDs.
TEST(ECTFEsP01_Halar300To500LC, DataSheetGradesShareTheSheet) {
  for (long uid : {H300DA, H350DA, H350LC}) {
    expectSheetGrade(run(), {uid, 1.66, 30, 54, 250, 0.962, false, 0.0009281259});
    int compared = 0;
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      const BlockOfData& first = run().at(H300DA, p, q, r);
      EXPECT_TRUE(FeAlloysTest::sameCurve(first, d)) << uid << ": " << p << "|" << q << "|" << r;
      EXPECT_EQ(str(first.note), str(d.note)) << uid << ": " << p;
      ++compared;
    });
    EXPECT_EQ(15, compared);
  }
  EXPECT_EQ("12467|3|0|0", str(run().at(H300DA, P::ELASTIC_MODULUS, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12467|25|0|-1", str(run().at(H300DA, P::THERMAL_DIFFUSIVITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12467|10|0|0", str(run().at(H300DA, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getDatasetUniqueIdentifierStr()));
}

// Halar 300: every set at phase level; the specific volume along seven
// isobars from 0.1 to 200 MPa (phases 0 to 6, the pressure the extra
// number), rising with temperature and falling with pressure, its
// reciprocal at 293 K and 0.1 MPa within 2 % of the density.
TEST(ECTFEsP01_Halar300To500LC, Halar300ExpandsAlongItsIsobars) {
  expectGuideExpansion(run(), H300, 1.68146, 0.02, 1e-3);
  DataTest::forEachDataSet(run().byId(H300), [](int p, int, int r, const BlockOfData&) { EXPECT_EQ(-1, r) << p; });
  const double pressures[] = {0.1, 20, 40, 80, 120, 160, 200};
  const auto v = [](int k, double t) { return run().value(H300, P::SPECIFIC_VOLUME, k, -1, t); };
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    const BlockOfData& d = run().at(H300, P::SPECIFIC_VOLUME, k);
    EXPECT_EQ("tested at " + str(UserLabels::getSpecificVolumeLabel(pressures[k])),
              run().phaseLabel(H300, P::SPECIFIC_VOLUME, k));
    EXPECT_EQ(pressures[k], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(3, d.getNumOfEqu());
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(534.0, d.getTemperature(3));
    for (double t = 293; t < 534; t += 7) {
      EXPECT_LT(v(k, t), v(k, t + 7)) << t;
      if (k > 0) {
        EXPECT_LT(v(k, t), v(k - 1, t)) << t;
      }
    }
  }
  EXPECT_NEAR(1 / 1.68, v(0, 293), 0.02 / 1.68);
  EXPECT_EQ(nullptr, run().find(H300, P::SPECIFIC_VOLUME, 7));
}

// Halar 350: yield and tensile strength, modulus and flexural modulus over
// temperature, each falling, labelled by its standard; stress-strain
// curves at 50 mm/min from 23 to 100 C starting at 0, each lower than the
// one before at every strain.
TEST(ECTFEsP01_Halar300To500LC, Halar350SoftensWithTemperature) {
  EXPECT_EQ(1.68, valueAt(run().at(H350, P::DENSITY, 0), P::DENSITY, 293.15));
  const struct {
    int property;
    const char* standard;
    double t0, t1;
  } curves[] = {{P::YIELD_STRENGTH, "D638", 293, 398.16},
                {P::ULTIMATE_TENSILE_STRENGTH, "D638", 293, 398.16},
                {P::ELASTIC_MODULUS, "D638", 283, 320},
                {P::FLEXURAL_MODULUS, "D790", 293, 398.16}};
  for (const auto& c : curves) {
    SCOPED_TRACE(c.property);
    const BlockOfData& d = run().at(H350, c.property, 0);
    EXPECT_EQ(std::string("ASTM ") + c.standard, run().phaseLabel(H350, c.property, 0));
    EXPECT_EQ(std::string("ASTM(") + c.standard + ")ASTM", str(d.note));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_EQ(c.t0, d.getTemperature(0));
    EXPECT_EQ(c.t1, d.getTemperature(d.getNumOfEqu()));
    for (double t = c.t0; t + 2 <= c.t1; t += 2) {
      EXPECT_GT(valueAt(d, c.property, t), valueAt(d, c.property, t + 2)) << t;
    }
  }
  const double celsius[] = {23, 50, 75, 100};
  const std::string stopped = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
  const std::string note = "ASTM(D638)ASTM, " + str(UserLabels::getCrossHeadSpeedNote(50)) + ", " + stopped + ", " +
                           str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE);
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(H350, P::ENG_STRESS_ENG_STRAIN, 0));
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(H350, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ("tested at $$" + std::to_string((int)celsius[o]) + "C$$, " + stopped,
              run().orientationLabel(H350, P::ENG_STRESS_ENG_STRAIN, 0, o));
    EXPECT_EQ(note, str(d.note));
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(0.015, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(0.4, d.getTemperature(d.getNumOfEqu()));
    EXPECT_NEAR(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0), 1e-12);
    if (o == 0) continue;
    const BlockOfData& warmer = d;
    const BlockOfData& cooler = run().at(H350, P::ENG_STRESS_ENG_STRAIN, 0, o - 1);
    for (double e = 0.005; e <= 0.4; e += 0.005) {
      EXPECT_LT(valueAt(warmer, P::ENG_STRESS_ENG_STRAIN, e), valueAt(cooler, P::ENG_STRESS_ENG_STRAIN, e)) << e;
    }
  }
  EXPECT_EQ(nullptr, run().find(H350, P::ENG_STRESS_ENG_STRAIN, 0, 4));
}

// Halar 500: the guide's expansion group, the storage modulus at 6.28 Hz
// falling from 120 to 496 K, the melt viscosity at 275 C the one set in
// the liquid phase, the dielectric lines of moulded films from one journal
// article, the refractive index at the sodium D line and the transmission
// of a 50 micron film, those two of version 988.
TEST(ECTFEsP01_Halar300To500LC, Halar500KeepsTheGuidesLines) {
  expectGuideExpansion(run(), H500, 1.68161, 0.03, 2e-3);
  expectGuideModulusAndMelt(run(), H500, 496, 1.18, 68);
  int liquid = 0;
  DataTest::forEachDataSet(run().byId(H500), [&](int p, int q, int, const BlockOfData& d) {
    if (q == 1) ++liquid;
    const bool optical = p == P::REFRACTIVE_INDEX_VS_T || p == P::TRANSMISSION_VS_WL;
    EXPECT_EQ(optical ? "988" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
              str(d.getAddEditHistoryVersionStr()))
        << p;
    const bool journal = p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR;
    EXPECT_EQ(journal, str(d.getReference()) != guide()) << p;
  });
  EXPECT_EQ(1, liquid);
  const int dk = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, df = P::DISSIPATION_FACTOR;
  const BlockOfData &k = run().at(H500, dk, 0, 0), &f = run().at(H500, df, 0, 0);
  EXPECT_EQ(str(k.getReference()), str(f.getReference()));
  EXPECT_EQ(str(k.note), str(f.note));
  for (const BlockOfData* d : {&k, &f}) {
    EXPECT_EQ(298.15, d->getRefTemperatureK());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d->getEquationType());
  }
  EXPECT_EQ(run().phaseLabel(H500, dk, 0), run().phaseLabel(H500, df, 0));
  EXPECT_EQ("tested at $$25C$$", run().orientationLabel(H500, df, 0, 0));
  const BlockOfData& n = run().at(H500, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_TRUE(n.isSinglePointData());
  EXPECT_EQ(1.44, valueAt(n, P::REFRACTIVE_INDEX_VS_T, 293.15));
  EXPECT_EQ(ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM,
            n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(H500, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  const BlockOfData& tr = run().at(H500, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(296.15, tr.getRefTemperatureK());
  for (double w = 200; w + 10 <= 1000; w += 10) {
    EXPECT_LT(valueAt(tr, P::TRANSMISSION_VS_WL, w), valueAt(tr, P::TRANSMISSION_VS_WL, w + 10)) << w;
  }
  EXPECT_LT(valueAt(tr, P::TRANSMISSION_VS_WL, 1000), 1.0);
}

// Halar 500LC: its resistivity over temperature at phase level, stored
// alike as conductivity, falling by four decades from 293 to 413.16 K.
TEST(ECTFEsP01_Halar300To500LC, Halar500LCResistivityFallsWithTemperature) {
  const BlockOfData &r = run().at(H500LC, P::ELECTRICAL_RESISTIVITY, 0),
                    &c = run().at(H500LC, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(FeAlloysTest::sameCurve(r, c));
  EXPECT_EQ("ASTM(D257)ASTM at 50% RH", str(r.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_CONDUCTIVITY, r.note)),
            str(c.note));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, r.getEquationType());
  const double rt = valueAt(r, P::ELECTRICAL_RESISTIVITY, 293), hot = valueAt(r, P::ELECTRICAL_RESISTIVITY, 413.16);
  EXPECT_NEAR(6e14, rt, 0.05e14);
  EXPECT_GT(rt / hot, 1e3);
  EXPECT_NEAR(1 / rt, valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293), 1e-6 / rt);
  EXPECT_EQ(1.68, valueAt(run().at(H500LC, P::DENSITY, 0), P::DENSITY, 293.15));
  EXPECT_EQ(0.0, run().byId(H500LC).getTg());
}
