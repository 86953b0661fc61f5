// The generic PMMA record and the first ACRYLITE/PLEXIGLAS moulding grades
// (zDefinePMMA_AcrylicsP00): the records in order, the generic record's
// computed composition and its literature sets (the conductivity at eleven
// pressures, the heat capacity over the molar mass, the moduli and the
// ratios derived from them, the fatigue curve), and the grades' data-sheet
// values, speeds and expansion sets.
#include <gtest/gtest.h>

#include <string>

#include "data/PMMA_AcrylicsTestSupport.h"

namespace {

using namespace PMMA_AcrylicsTest;

const Acrylics& run() { return classRun(0, 9, 12); }

const std::vector<long> IDS = {1808, -1, 14827, 14828, 14829, 14833, 14830, 14804, 14815, 14805, 14806, 14809};

const char* ISO = "ISO(11359)ISO";
const char* ASTM = "ASTM(D696)ASTM";

const Grade GRADES[] = {
    {14827, 0, 8.0e-5, 323.16, 1.19, ISO},      {14828, 385.15, 8.0e-5, 323.16, 1.19, ISO},
    {14829, 381.15, 8.0e-5, 323.16, 1.19, ISO}, {14833, 383.15, 8.0e-5, 323.16, 1.19, ISO},
    {14830, 0, 8.0e-5, 323.16, 1.19, ISO},      {14804, 0, 7.2e-5, 373.16, 1.19, ASTM},
    {14815, 387.15, 8.0e-5, 323.16, 1.19, ISO}, {14805, 0, 7.2e-5, 373.16, 1.19, ASTM},
    {14806, 0, 7.2e-5, 373.16, 1.19, ASTM},     {14809, 0, 7.2e-5, 373.16, 1.19, ASTM},
};

const int E = P::ELASTIC_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
const int FS = P::FLEXURAL_STRENGTH, FM = P::FLEXURAL_MODULUS;

TEST(PMMA_AcrylicsP00_GenericAndMouldingGrades, AppendsTwelveRecordsInOrder) {
  ASSERT_EQ(run().start() + 12, run().end());
  for (int i = 0; i < 12; ++i) {
    if (IDS[i] < 0) {
      expectSeparator(run().record(i), "C H");
    } else {
      EXPECT_EQ(IDS[i], run().record(i).getUniqueID()) << i;
    }
  }
  expectGrades(run(), GRADES);
  const std::map<long, int> sets = {{1808, 23},  {14827, 8}, {14828, 8},  {14829, 8},  {14833, 8}, {14830, 11},
                                    {14804, 11}, {14815, 8}, {14805, 11}, {14806, 11}, {14809, 11}};
  expectSetCounts(run(), sets);
  EXPECT_EQ(23, countSets(run().byId(1808)).curves);
}

// The later composition replaces the literal one: the formula C5H8O2 with
// its molar mass from the atomic weights.
TEST(PMMA_AcrylicsP00_GenericAndMouldingGrades, GenericRecordComputesItsComposition) {
  const Material& m = run().byId(1808);
  const double mw = 5 * 12.011 + 8 * 1.008 + 2 * 15.999;
  EXPECT_NEAR(mw, m.getMolecularWeight(), 0.01);
  EXPECT_NE(std::string::npos, str(m.getComposition()).find("MW = 100.1"));
  EXPECT_EQ(0u, str(m.getComposition()).find("59.98 C, 8.05 H, 31.96 O (wt %)"));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(0.0, m.getTg());
  EXPECT_EQ(PMMA_TYPE, (int)m.getGenericPolymerType());
}

// Eleven conductivities, 0 to 2 GPa in steps of 0.2 GPa; the one at 0 GPa
// carries two version codes and its sample's density, the others one code.
TEST(PMMA_AcrylicsP00_GenericAndMouldingGrades, ConductivityAtElevenPressures) {
  const int K = P::THERMAL_CONDUCTIVITY;
  EXPECT_EQ("948 978", str(run().at(1808, K, 0, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(95.0, run().at(1808, K, 0, 0).getTemperature(0));
  for (int o = 1; o <= 10; ++o) {
    const BlockOfData& d = run().at(1808, K, 0, o);
    EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr())) << o;
    EXPECT_EQ(155.0, d.getTemperature(0)) << o;
    EXPECT_EQ(348.16, d.getTemperature(1)) << o;
    char gpa[32];
    std::snprintf(gpa, sizeof gpa, "%g GPa", 0.2 * o);
    EXPECT_EQ(0u, run().orientationLabel(1808, K, 0, o).find(std::string("at SS(") + gpa + ")SS")) << o;
    EXPECT_EQ(run().at(1808, K, 0, 1).getReference(), d.getReference()) << o;
    // Compression raises the conductivity above the one at ambient pressure.
    EXPECT_GT(valueOf(run(), 1808, K, 0, o, 300), valueOf(run(), 1808, K, 0, 0, 300)) << o;
  }
  EXPECT_EQ(nullptr, run().find(1808, K, 0, 11));
}

// Heat capacity per mole of repeat unit over specific heat is the molar
// mass at every temperature; both are amorphous, from 0 K, six segments.
TEST(PMMA_AcrylicsP00_GenericAndMouldingGrades, HeatCapacityOverSpecificHeatIsTheMolarMass) {
  const BlockOfData& cp = run().at(1808, P::HEAT_CAPACITY, 0);
  const BlockOfData& c = run().at(1808, P::SPECIFIC_HEAT, 0);
  for (const BlockOfData* d : {&cp, &c}) {
    EXPECT_EQ(6, d->getNumOfEqu());
    EXPECT_EQ(0.0, d->getTemperature(0));
    EXPECT_EQ(550.0, d->getTemperature(6));
    EXPECT_EQ("988 990", str(d->getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ("amorphous", run().phaseLabel(1808, P::HEAT_CAPACITY, 0));
  EXPECT_EQ("amorphous", run().phaseLabel(1808, P::SPECIFIC_HEAT, 0));
  for (double t : {3.0, 10.0, 50.0, 200.0, 300.0, 450.0, 550.0})
    EXPECT_NEAR(run().byId(1808).getMolecularWeight(),
                valueAt(cp, P::HEAT_CAPACITY, t) / valueAt(c, P::SPECIFIC_HEAT, t), 0.05)
        << t;
}

// Poisson's ratio and the bulk modulus are calculated from E and G:
// nu = E / 2G - 1 and B = E G / (3 (3G - E)), at every temperature.  The
// modulus note names the density of the samples, which agrees with the
// density at room temperature (mended from a unit a thousand times too
// small).
TEST(PMMA_AcrylicsP00_GenericAndMouldingGrades, RatiosFollowFromTheModuli) {
  for (double t = 70; t <= 400; t += 15) {
    const double e = valueOf(run(), 1808, E, 0, -1, t), g = valueOf(run(), 1808, P::SHEAR_MODULUS, 0, -1, t);
    EXPECT_NEAR(e / (2 * g) - 1, valueOf(run(), 1808, P::POISSONS_RATIO, 0, -1, t), 0.01) << t;
    EXPECT_NEAR(e * g / (3 * (3 * g - e)), valueOf(run(), 1808, P::BULK_MODULUS, 0, -1, t),
                0.04 * e * g / (3 * (3 * g - e)))
        << t;
  }
  const std::string note = str(run().at(1808, E, 0).getNote());
  const std::string key = "density = ";
  const size_t at = note.find(key);
  ASSERT_NE(std::string::npos, at);
  EXPECT_EQ(note.find(" g/cm^3", at), note.find(' ', at + key.size()));
  EXPECT_NEAR(valueOf(run(), 1808, P::DENSITY, 0, -1, 293), std::stod(note.substr(at + key.size())), 0.005);
  EXPECT_EQ(note, str(run().at(1808, P::SHEAR_MODULUS, 0).getNote()));
}

// Rotating-beam fatigue in cycles, y in ln N, at 20 C converted at load,
// R = -1; the endurance limit of 18 MPa beyond 3.62 million cycles.
TEST(PMMA_AcrylicsP00_GenericAndMouldingGrades, FatigueCurve) {
  const BlockOfData& d = run().at(1808, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
  EXPECT_EQ(20 + 273.15, d.getRefTemperatureK());
  EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1.0, d.getKtForFatigue());
  EXPECT_EQ(2250.0, d.getTemperature(0));
  EXPECT_EQ(1e7, d.getTemperature(2));
  EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
  EXPECT_EQ("rotating beam", run().phaseLabel(1808, P::FATIGUE_S_N_CURVE, 0));
  for (double n : {3.7e6, 5e6, 1e7}) EXPECT_DOUBLE_EQ(18.0, valueAt(d, P::FATIGUE_S_N_CURVE, n)) << n;
  EXPECT_NEAR(18.0, valueAt(d, P::FATIGUE_S_N_CURVE, 3.62e6), 1e-6);
  for (double n = 3000; n < 3.6e6; n *= 2)
    EXPECT_GT(valueAt(d, P::FATIGUE_S_N_CURVE, n), valueAt(d, P::FATIGUE_S_N_CURVE, n * 2)) << n;
}

TEST(PMMA_AcrylicsP00_GenericAndMouldingGrades, DataSheetValues) {
  const SheetValue values[] = {
      {14827, E, 0, 0, 3.2},     {14827, UTS, 0, 0, 67},    {14827, EL, 0, 0, 3},      {14828, E, 0, 0, 3.2},
      {14828, UTS, 0, 0, 76},    {14828, EL, 0, 0, 5.5},    {14829, UTS, 0, 0, 69},    {14829, EL, 0, 0, 4},
      {14833, UTS, 0, 0, 73},    {14833, EL, 0, 0, 3.5},    {14830, E, 0, 0, 3.3},     {14830, UTS, 0, 0, 78},
      {14830, EL, 0, 0, 7},      {14830, EL, 0, 1, 7},      {14830, FS, 0, -1, 123},   {14830, FM, 0, -1, 2.5},
      {14804, UTS, 0, -1, 77.9}, {14804, E, 0, -1, 3.2},    {14804, EL, 0, 0, 5},      {14804, EL, 0, 1, 5},
      {14804, FS, 0, -1, 111.7}, {14804, FM, 0, -1, 3.5},   {14815, E, 0, -1, 3.05},   {14815, UTS, 0, -1, 69},
      {14815, EL, 0, 0, 19},     {14805, UTS, 0, -1, 65.5}, {14805, FS, 0, -1, 117.2}, {14805, FM, 0, -1, 3.4},
      {14806, UTS, 0, -1, 67.6}, {14806, FS, 0, -1, 117.2}, {14809, UTS, 0, -1, 60.7}, {14809, EL, 0, 1, 3},
      {14809, FS, 0, -1, 97.9},  {14809, FM, 0, -1, 3},
  };
  expectSheetValues(run(), values);
  for (const Grade& g : GRADES) expectSodiumIndex(run(), g.uid, g.uid == 14815 ? 1.48 : 1.49);
}

// The ISO grades label their elongation at 50 mm/min and note it at 5;
// 8N plus and the ASTM grades name no speed.
TEST(PMMA_AcrylicsP00_GenericAndMouldingGrades, CrossHeadSpeeds) {
  const Speeds cases[] = {
      {14827, E, 0, 0, 1, 1},    {14827, UTS, 0, 0, 5, 5}, {14827, EL, 0, 0, 50, 5}, {14833, EL, 0, 0, 50, 5},
      {14830, EL, 0, 0, 50, 5},  {14830, EL, 0, 1, 50, 5}, {14815, E, 0, -1, 0, 0},  {14815, EL, 0, 0, 0, 0},
      {14804, UTS, 0, -1, 0, 0}, {14809, EL, 0, 1, 0, 0},
  };
  expectSpeeds(run(), cases);
  EXPECT_EQ("at yield", run().orientationLabel(14830, EL, 0, 1));
  EXPECT_EQ("at break", run().orientationLabel(14804, EL, 0, 0));
}

// The ASTM grades take their index from the advisor, 8H its elongations;
// every other grade set cites the data sheet.
TEST(PMMA_AcrylicsP00_GenericAndMouldingGrades, References) {
  const FXString sheet = run().at(14827, E, 0, 0).getReference();
  const FXString advisor = run().at(14804, P::REFRACTIVE_INDEX_VS_T, 0, 0).getReference();
  EXPECT_NE(sheet, advisor);
  for (long uid : {14805L, 14806L, 14809L}) {
    EXPECT_EQ(advisor, run().at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0).getReference()) << uid;
    EXPECT_EQ(sheet, run().at(uid, UTS, 0).getReference()) << uid;
  }
  for (long uid : {14827L, 14830L, 14815L})
    EXPECT_EQ(sheet, run().at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0).getReference()) << uid;
  EXPECT_EQ(advisor, run().at(14830, EL, 0, 0).getReference());
  EXPECT_EQ(advisor, run().at(14830, EL, 0, 1).getReference());
  EXPECT_EQ(sheet, run().at(14830, FS, 0).getReference());
}

}  // namespace
