// The Hoya dense flints NBFD32, NBFD38 and NBFD265, a separator, and the dense
// phosphate crown PCD4 (zDefineGlassesP033): the records with their data sets
// by number, the relations of the room-temperature values, the expansion
// groups (PCD4's in two zones, without an instantaneous coefficient), the
// melts, the index at eleven temperatures and ten wavelengths and the
// transmission curves.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "notes/ReferencesGlasses.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

// Checks one range of the glass catalogue against hand-entered expectations. g() builds the
// catalogue once, on first use, and the tests share it read-only, so their order does not matter.
// Two tables drive them: ROWS gives the name and set counts of each record, HOYA the numbers
// expected of each glass. Most tests loop over HOYA, fetch a set by property, phase and
// orientation, and evaluate it through at() or hand the row to a shared expect function. PCD4
// departs from the common pattern in expansion, index and transmission, so its checks there are
// largely written out by hand.
const Glasses& g() {
  static const Glasses glasses(33, 33, 40, 5);
  return glasses;
}

const long NBFD32 = 15028, NBFD38 = 17354, NBFD265 = 17362, PCD4 = 14177;

const CountRow ROWS[] = {
    {NBFD32, "Hoya NBFD32", 29, 7}, {NBFD38, "Hoya NBFD38", 29, 7}, {NBFD265, "Hoya NBFD265", 29, 7},
    {-1, "-----", 0, 0},            {PCD4, "Hoya PCD4", 28, 7},
};

enum File { F2017, F2021, F2024 };
struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif, rho;
  File file;
  // Top of the melt curve: the softening point plus 273 for the F2024 rows and plus 273.16 for the
  // others, so 671 gives 944 and 667 gives 940.16.
  double visHi;
  int transmissionSegments[3];
};
// The separator has no row here, so positions differ from those in ROWS: PCD4 is HOYA[3] but
// record 4 of the catalogue.
const HoyaRow HOYA[] = {
    {NBFD32, "730-322", 536, 556, 667, 833.15, 0.0107, 0.748, 0.0044984, 3.18, F2021, 940.16, {11, 11, 11}},
    {NBFD38, "653-395", 530, 558, 671, 834.15, 0.00826, 0.673, 0.0041464, 2.96, F2024, 944, {12, 12, 11}},
    {NBFD265, "952-262", 626, 658, 762, 935.15, 0.0104, 0.564, 0.004349, 4.24, F2024, 1035, {10, 9, 10}},
    {PCD4, "618-634", 574, 595, 690, 877.15, 0.00678, 0.557, 0.0034581, 3.52, F2017, 963.16, {11, 9, 8}},
};

FXString fileOf(File f) {
  return f == F2024 ? FXString(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2024)
                    : f == F2021 ? FXString(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2021)
                                 : FXString(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2017);
}
// Must stay in step with fileOf(): both treat whatever is neither F2024 nor F2021 as the 2017
// file.
const char* versionOf(File f) { return f == F2024 ? "984" : f == F2021 ? "952" : "944"; }
double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }
// The phase of a transmission set stands for the sample thickness, 0 being the 10 mm curve.
const BlockOfData& tr(long uid, int phase) { return g().at(uid, P::TRANSMISSION_VS_WL, phase, 0); }

TEST(GlassesP033_Hoya, AppendsFourGlassesAndASeparator) {
  const SetCounts total = expectCounts(g(), ROWS);
  // 3 * 29 + 28 = 115 curves and 4 * 7 = 28 single values; the separator adds nothing to either.
  EXPECT_EQ(115, total.curves);
  EXPECT_EQ(28, total.singles);
  const Material& sep = g().record(3);
  EXPECT_EQ("Si GLASSES", str(sep.getElementFamily()));
  EXPECT_EQ(-1, sep.getUniqueID());
  for (int p = 0; p < 52; ++p) EXPECT_FALSE(sep.getAvailableProperty(p)) << p;
  EXPECT_EQ("730-322  (S-NBH53V)   ", str(g().byId(NBFD32).getOtherNames()));
  // The trailing blanks are part of the stored text: 7 + 2 + 10 + 3 = 22 characters. Trimming the
  // name would break both this and the comparison above.
  EXPECT_EQ(22u, str(g().byId(NBFD32).getOtherNames()).size());
  EXPECT_EQ(48u, str(g().byId(PCD4).getOtherNames()).size());
}

TEST(GlassesP033_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  for (const HoyaRow& r : HOYA) {
    // The last argument is the 2021 file for F2017 rows too, so PCD4 is checked with the 2017
    // file, version "944" and the 2021 file together.
    expectHoyaRecordOf(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, r.rho,
                       fileOf(r.file), versionOf(r.file), fileOf(r.file == F2024 ? F2024 : F2021));
    // The transmission sets carry "984" in every row, whatever versionOf() gives for the rest of
    // the record.
    for (int q = 0; q < 3; ++q) EXPECT_EQ("984", str(tr(r.uid, q).getAddEditHistoryVersionStr())) << r.uid;
  }
  // Specific heat is stored in calories: cpJ / 4.184, here 0.748 / 4.184 = 0.178776.
  EXPECT_NEAR(0.17877629063097514, at(g().at(NBFD32, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
  EXPECT_NEAR(0.1331261950286807, at(g().at(PCD4, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
}

TEST(GlassesP033_Hoya, ExpansionDensityAndMelts) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    // PCD4 has no instantaneous coefficient, so its expansion is checked in a test of its own.
    if (r.uid != PCD4) expectFullExpansion(g(), r.uid, r.rho, 573);
    expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, versionOf(r.file));
    const double atEnd = std::log10(at(g().at(r.uid, P::VISCOSITY, 1), P::VISCOSITY, r.visHi));
    // The softening point is where the viscosity is 10^6.6 Pa-s. The F2024 melts end exactly
    // there; the others end 0.16 K hotter, where the melt is slightly thinner, so their logarithm
    // must fall below 6.6.
    if (r.file == F2024) {
      EXPECT_NEAR(6.6, atEnd, 1e-6);
    }
    else EXPECT_LT(atEnd, 6.6);
  }
  EXPECT_NEAR(6.59, std::log10(at(g().at(PCD4, P::VISCOSITY, 1), P::VISCOSITY, 963.16)), 5e-3);
}

// PCD4: two-zone dL/L and mean coefficient, meeting at 423 K, no
// instantaneous coefficient, the density carried along dL/L zone by zone.
TEST(GlassesP033_Hoya, PCD4sTwoZoneExpansion) {
  const Material& m = g().byId(PCD4);
  EXPECT_FALSE(m.getAvailableProperty(P::CTE));
  for (int p : {P::DL_L, P::MTE, P::DENSITY}) EXPECT_TRUE(m.getAvailableProperty(p)) << p;
  const BlockOfData& dll = g().at(PCD4, P::DL_L, 0);
  const BlockOfData& mte = g().at(PCD4, P::MTE, 0);
  const BlockOfData& rho = g().at(PCD4, P::DENSITY, 0);
  ASSERT_EQ(2, dll.getNumOfEqu());
  ASSERT_EQ(2, mte.getNumOfEqu());
  EXPECT_EQ(423, dll.getTemperature(1));
  // Stepping 1e-9 K to either side of the break evaluates each zone's own equation. The real
  // expansion over that step is only about 2e-14, so the tolerance measures the mismatch of the
  // two fits.
  EXPECT_NEAR(at(dll, P::DL_L, 423 - 1e-9), at(dll, P::DL_L, 423 + 1e-9), 1.2e-11);
  EXPECT_NEAR(at(mte, P::MTE, 423 - 1e-9), at(mte, P::MTE, 423 + 1e-9), 5e-15);
  EXPECT_NEAR(0, at(dll, P::DL_L, 293), 5e-12);
  EXPECT_NEAR(8.71e-6, at(mte, P::MTE, 293), 5e-9);
  const struct {
    double T, dll, mte, rho;
  } VALUES[] = {{233, -0.000513, 8.598e-6, 3.5255}, {423, 0.001172, 8.956e-6, 0}, {573.16, 0.002920, 1.0406e-5, 3.4893}};
  // A rho of 0 means no density is given for that temperature, and the check is skipped.
  for (const auto& v : VALUES) {
    EXPECT_NEAR(v.dll, at(dll, P::DL_L, v.T), 5e-7) << v.T;
    EXPECT_NEAR(v.mte, at(mte, P::MTE, v.T), 5e-10) << v.T;
    if (v.rho) {
      EXPECT_NEAR(v.rho, at(rho, P::DENSITY, v.T), 1e-4) << v.T;
    }
  }
  // The curve's own value at 293 K is the base, not the table's 3.52, so the loop tests only the
  // shape. Volume grows with the cube of length: at 573.16 K, 3.52 / 1.00292^3 = 3.4893.
  const double own = at(rho, P::DENSITY, 293);
  for (double T = 233; T <= 573.16; T += 10)
    EXPECT_NEAR(own / std::pow(1 + at(dll, P::DL_L, T), 3), at(rho, P::DENSITY, T), 7e-5 * own) << T;
}

// The files' curves against temperature: NBFD32's at 546.1 nm, NBFD38's at
// 643.9 and 706.5 nm and PCD4's six meet the 20 C curves at 20 C within the
// slack noted (the 20 C curves are held to the codes' n_d and Abbe numbers).
TEST(GlassesP033_Hoya, RefractiveIndex) {
  expectFullIndex(g(), NBFD32, "730-322", 1e-7, 404, 0, 0.7, 1e-5, 4);
  expectFullIndex(g(), NBFD38, "653-395", 1e-7, 404, 0, 0.7, 7.5e-4, 9);
  expectFullIndex(g(), NBFD265, "952-262", 1e-7);
  for (const HoyaRow& r : HOYA) {
    const BlockOfData& n20 = g().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 3);
    // stoi stops at the hyphen, so "952-262" gives 952, to be met by (1.952 - 1) * 1000. Rounding
    // rather than truncating keeps a value such as 951.9999 from becoming 951.
    EXPECT_EQ(std::stoi(r.code), (int)std::lround((at(n20, P::REFRACTIVE_INDEX_VS_WL, 587.6) - 1) * 1000)) << r.uid;
    EXPECT_EQ("measured at 587.6 nm", g().orientationLabel(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, 5));
    EXPECT_EQ(587.6, g().at(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, 5).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  const BlockOfData& s546 = g().at(NBFD32, P::REFRACTIVE_INDEX_VS_T, 0, 4);
  EXPECT_NEAR(1.73555, at(s546, P::REFRACTIVE_INDEX_VS_T, 243), 5e-6);
  EXPECT_NEAR(1.73618, at(s546, P::REFRACTIVE_INDEX_VS_T, 418.16), 5e-6);
  // PCD4: n_d 1.6180 and 1.6159 at 632.8 nm at 20 C; its quoted curves within
  // 7.5e-4 of the 20 C curve at their wavelengths.
  const BlockOfData& p20 = g().at(PCD4, P::REFRACTIVE_INDEX_VS_WL, 0, 3);
  EXPECT_NEAR(1.6180, at(p20, P::REFRACTIVE_INDEX_VS_WL, 587.6), 5e-5);
  EXPECT_NEAR(1.6159, at(p20, P::REFRACTIVE_INDEX_VS_WL, 632.8), 5e-5);
  // The order must follow the orientation numbers of the index-against-temperature sets: entry 2
  // is 480 nm and entry 5 is 587.6 nm, as the labels confirm. The 632.8 nm curve, entry 6, is held
  // to the tighter limit.
  const double WL[] = {404.7, 435.8, 480.0, 486.1, 546.1, 587.6, 632.8, 643.9, 656.3, 706.5};
  for (int o = 0; o < 10; ++o)
    EXPECT_NEAR(at(p20, P::REFRACTIVE_INDEX_VS_WL, WL[o]),
                at(g().at(PCD4, P::REFRACTIVE_INDEX_VS_T, 0, o), P::REFRACTIVE_INDEX_VS_T, 293.15), o == 6 ? 1e-5 : 7.5e-4)
        << o;
  EXPECT_EQ("measured at 480 nm", g().orientationLabel(PCD4, P::REFRACTIVE_INDEX_VS_T, 0, 2));
  EXPECT_EQ(3, p20.getNumOfEqu());
  // Orientation 3, the 20 C curve, is left out because it alone has three zones.
  for (int o : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10}) EXPECT_EQ(1, g().at(PCD4, P::REFRACTIVE_INDEX_VS_WL, 0, o).getNumOfEqu());
}

TEST(GlassesP033_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA)
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      const BlockOfData& t = tr(r.uid, q);
      expectHoyaTransmission(g(), r.uid, q, 2500, r.uid == PCD4 ? 5e-7 : 2e-7);
      EXPECT_EQ(r.transmissionSegments[q], t.getNumOfEqu());
      EXPECT_EQ(280, t.getTemperature(0));
      // For these curves getTemperature() returns wavelengths in nm. The midpoint of the first
      // segment shows whether the curve opens with a zero zone, away from the breakpoint where the
      // next equation takes over.
      const double first = at(t, P::TRANSMISSION_VS_WL, (t.getTemperature(0) + t.getTemperature(1)) / 2);
      // PCD4 already transmits at 280 nm. NBFD38's phase 2 curve opens at a tiny nonzero value, so
      // an exact comparison with zero would fail there.
      if (r.uid == PCD4) {
        EXPECT_GT(first, 0.02);
      }
      else if (r.uid == NBFD38 && q == 2) EXPECT_DOUBLE_EQ(3.469446952E-18, first);
      else EXPECT_EQ(0.0, first);
      if (r.uid != PCD4) {
        for (double x = 280; x <= 2500; x += 5) EXPECT_LE(at(t, P::TRANSMISSION_VS_WL, x), 0.999 + 1e-8) << x;
      }
    }
  // The three phases agree with thicknesses of 10, 5 and 2 mm, since internal transmission is a
  // power of thickness: 0.029^(5/10) = 0.170 and 0.029^(2/10) = 0.493.
  const struct {
    int phase;
    double x, value;
  } PCD4_VALUES[] = {{0, 280, 0.029}, {1, 280, 0.170}, {2, 280, 0.493}, {0, 2500, 0.688}, {1, 2500, 0.829}, {2, 2500, 0.928}};
  for (const auto& c : PCD4_VALUES)
    EXPECT_NEAR(c.value, at(tr(PCD4, c.phase), P::TRANSMISSION_VS_WL, c.x), 5e-4) << c.phase << " " << c.x;
  // PCD4's 10 mm curve dips to 0.998 between its two plateaus.
  EXPECT_NEAR(0.9980, at(tr(PCD4, 0), P::TRANSMISSION_VS_WL, 805), 1e-4);
  EXPECT_NEAR(at(tr(PCD4, 0), P::TRANSMISSION_VS_WL, 600), at(tr(PCD4, 0), P::TRANSMISSION_VS_WL, 1000), 1e-9);
  for (int q = 0; q < 3; ++q) EXPECT_NE(std::string::npos, str(tr(PCD4, q).getEquation(3)).find("x5 ")) << q;
  // Terms this small add less than 2e-8 even at 2500 nm, below the 2e-7 tolerance above, so only a
  // look at the equation text can show that they were kept.
  EXPECT_NE(std::string::npos, str(tr(NBFD32, 1).getEquation(7)).find("E-19x3 "));
  EXPECT_NE(std::string::npos, str(tr(NBFD32, 2).getEquation(5)).find("E-18x2 "));
}

}  // namespace
