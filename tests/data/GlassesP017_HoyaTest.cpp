// The Hoya optical glasses E-FDS2 to E-FEL6 (zDefineGlassesP017): the six
// records with their data sets by number, the relations of the
// room-temperature values, the expansion groups, the melts, the index curves
// (the very dense flints' at eleven temperatures and ten or nine
// wavelengths), the transmission curves, E-FDS3 against its listing in the
// 2024 file, and the catalogues and versions every data set cites.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGlasses.h"
#include "support/DataTestSupport.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(17, 17, 40, 6);
  return glasses;
}

const long FDS2 = 14126, FDS3 = 14127, FDS3W = 17345, FEL1 = 14128, FEL2 = 14129, FEL6 = 14130;

// E-FDS3-W, listed in the 2024 file, comes between E-FDS3 and E-FEL1.
const CountRow ROWS[] = {
    {FDS2, "Hoya E-FDS2", 29, 7},   {FDS3, "Hoya E-FDS3", 28, 7},  {FDS3W, "Hoya E-FDS3-W", 29, 7},
    {FEL1, "Hoya E-FEL1", 10, 3},   {FEL2, "Hoya E-FEL2", 10, 3},  {FEL6, "Hoya E-FEL6", 9, 3},
};

struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif, rho;
  double visHi;
  const char* visVersion;
  bool full() const { return uid == FDS2 || uid == FDS3 || uid == FDS3W; }
};
const HoyaRow HOYA[] = {
    {FDS2, "003-193", 458, 477, 567, 752.15, 0.00672, 0.388, 0.0034094, 5.07993, 840.16, "944"},
    {FDS3, "104-170", 529, 552, 626, 834.15, 0.00719, 0.378, 0.0033785, 5.62996, 899.16, "944"},
    {FDS3W, "104-170", 529, 552, 626, 834.15, 0.00719, 0.378, 0.0033785, 5.62996, 899.16, "984"},
    {FEL1, "548-458", 483, 495, 659, 775.15, 0.0106, 0.728, 0.0057325, 2.54, 932.16, "952"},
    {FEL2, "541-472", 476, 491, 656, 770.15, 0.0113, 0.772, 0.0057855, 2.53, 929.16, "952"},
    {FEL6, "532-488", 493, 512, 677, 794.15, 0.00943, 0.725, 0.005182, 2.51, 950.16, "944"},
};

// Segments, edge (where the curve leaves its first, constant zone) and last
// breakpoint of each transmission curve, 10, 5 and 2 mm; 0 segments: none.
struct TransmissionRow {
  long uid;
  int segments[3];
  double edge[3];
  double end;
  double least;  // the least the curves pass at 600 nm
};
const TransmissionRow TRANSMISSION[] = {
    {FDS2, {9, 9, 7}, {390, 390, 390}, 2500, 0.99},     {FDS3, {9, 9, 7}, {400, 400, 390}, 2500, 0.98},
    {FDS3W, {12, 11, 11}, {400, 400, 390}, 2500, 0.98}, {FEL1, {8, 8, 6}, {340, 330, 330}, 1550, 0.99},
    {FEL2, {9, 10, 7}, {330, 320, 320}, 1550, 0.99},    {FEL6, {9, 9, 0}, {330, 330, 0}, 1550, 0.99},
};

bool sameTexts(const BlockOfData& a, const BlockOfData& b) {
  if (a.getNumOfEqu() != b.getNumOfEqu()) return false;
  for (int k = 0; k < a.getNumOfEqu(); ++k)
    if (str(a.getEquation(k)) != str(b.getEquation(k))) return false;
  for (int k = 0; k <= a.getNumOfEqu(); ++k)
    if (a.getTemperature(k) != b.getTemperature(k)) return false;
  return str(a.getNote()) == str(b.getNote()) && a.getRefTemperatureK() == b.getRefTemperatureK();
}

TEST(GlassesP017_Hoya, AppendsSixGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(115, total.curves);
  EXPECT_EQ(30, total.singles);
  EXPECT_EQ("003-193", str(g().byId(FDS2).getOtherNames()));
  for (long uid : {FEL1, FEL2, FEL6})
    for (int prop : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
      EXPECT_EQ(nullptr, g().find(uid, prop, 0)) << uid << " " << prop;
  EXPECT_EQ("17345|45|0|3", str(g().at(FDS3W, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getDatasetUniqueIdentifierStr()));
}

TEST(GlassesP017_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  for (const HoyaRow& r : HOYA) {
    if (r.uid == FDS3W) continue;
    expectHoyaRecord(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, r.rho, false);
  }
  const HoyaRow& w = HOYA[2];
  const FXString file2024(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2024);
  expectHoyaRecordOf(g(), w.uid, w.code, w.strain, w.annealing, w.softening, w.tg, w.k, w.cpJ, w.dif, w.rho, file2024,
                     "984", file2024);
}

// Every data set cites its record's file with its version, the transmission
// curves the 2021 file with "984" (E-FDS3-W's the 2024 file); the melts of
// E-FEL1 and E-FEL2 carry "952" under the 2017 file.  None has the default
// version.
TEST(GlassesP017_Hoya, CataloguesAndVersionsOfEveryDataSet) {
  const std::string f2017 = str(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2017);
  const std::string f2021 = str(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2021);
  const std::string f2024 = str(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2024);
  for (const HoyaRow& r : HOYA) {
    const bool w = r.uid == FDS3W;
    DataTest::forEachDataSet(g().byId(r.uid), [&](int prop, int phase, int orientation, const BlockOfData& set) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << prop << " " << phase << " " << orientation);
      const bool transmission = prop == P::TRANSMISSION_VS_WL;
      EXPECT_EQ(w ? f2024 : transmission ? f2021 : f2017, str(set.getReference()));
      const char* version = w || transmission ? "984" : prop == P::VISCOSITY ? r.visVersion : "944";
      EXPECT_EQ(version, str(set.getAddEditHistoryVersionStr()));
      EXPECT_NE(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(set.getAddEditHistoryVersionStr()));
    });
  }
}

TEST(GlassesP017_Hoya, ExpansionDensityAndMelts) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    if (r.full()) {
      expectFullExpansion(g(), r.uid, r.rho, 573.16);
    } else {
      expectHoyaExpansion(g(), r.uid, 243, r.rho, 5e-6, 1e-11);
      EXPECT_EQ("limited data", str(g().at(r.uid, P::MTE, 0).getNote()));
    }
    EXPECT_EQ(293, g().at(r.uid, P::MTE, 0).getRefTemperatureK());
    EXPECT_EQ(0, g().at(r.uid, P::DENSITY, 0).getRefTemperatureK());
    expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, r.visVersion);
    const BlockOfData& v = g().at(r.uid, P::VISCOSITY, 1);
    EXPECT_EQ(0, v.getRefTemperatureK());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, v.getEquationType());
    EXPECT_EQ("liquid", g().phaseLabel(r.uid, P::VISCOSITY, 1));
  }
  // 3.16e13 Pa-s at the strain point, 3.9e6 Pa-s at the end of the range.
  const BlockOfData& v = g().at(FDS2, P::VISCOSITY, 1);
  EXPECT_NEAR(3.9e6, DataChecker::value(v, P::VISCOSITY, 840.16), 0.1e6);
}

// E-FEL2 carries E-F8's three expansion texts (zDefineGlassesP013), each in
// a copy of its own.
TEST(GlassesP017_Hoya, ExtraLightFlintSharesTheExpansionOfEF8) {
  static const Glasses p013(13, 13, 40, 7);
  for (int prop : {P::DL_L, P::MTE, P::CTE}) {
    const BlockOfData& a = g().at(FEL2, prop, 0);
    const BlockOfData& b = p013.at(14113, prop, 0);
    EXPECT_TRUE(sameTexts(a, b)) << prop;
    EXPECT_EQ(str(a.getReference()), str(b.getReference()));
  }
  EXPECT_FALSE(sameTexts(g().at(FEL2, P::DENSITY, 0), p013.at(14113, P::DENSITY, 0)));
}

// The files' own 632.8 nm curves part from their 20 C curves at 20 C by
// 1.05e-5 (E-FDS2), 7.4e-5 (E-FDS3) and 6.5e-5 (E-FDS3-W); the 2024 file's
// 20 C curve of E-FDS3 gives n_d 2.1055 where the code and the 2017 file
// give 2.104 (its first zone wanders by about 1e-3).
TEST(GlassesP017_Hoya, RefractiveIndexOfTheVeryDenseFlints) {
  expectFullIndex(g(), FDS2, "003-193", 1e-6, 404, 0, 0.7, 1.1e-5);
  expectFullIndex(g(), FDS3W, "104-170", 1e-6, 404, 0, 1.6, 7e-5);
  // E-FDS3 has no curve at 404.7 nm: its nine from 435.8 nm are numbered
  // from 0, and its curves against wavelength begin at 435 nm.
  expectFullIndex(g(), FDS3, "104-170", 1e-6, 435, 1, 0.7, 8e-5);
  const int N = P::REFRACTIVE_INDEX_VS_WL, NT = P::REFRACTIVE_INDEX_VS_T;
  EXPECT_EQ(404, g().at(FDS2, N, 0, 3).getTemperature(0));
  EXPECT_EQ(435, g().at(FDS3, N, 0, 3).getTemperature(0));
  EXPECT_EQ(435, g().at(FDS3W, N, 0, 3).getTemperature(0));
  EXPECT_DOUBLE_EQ(435.8, g().at(FDS3, NT, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(nullptr, g().find(FDS3, NT, 0, 9));
  // Orientation 5 is the 587.6 nm curve of E-FDS3-W and the 632.8 nm one of E-FDS3.
  EXPECT_DOUBLE_EQ(587.6, g().at(FDS3W, NT, 0, 5).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_DOUBLE_EQ(632.8, g().at(FDS3, NT, 0, 5).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  DataTest::forEachDataSet(g().byId(FDS3), [](int prop, int, int o, const BlockOfData& set) {
    if (prop == P::REFRACTIVE_INDEX_VS_T) {
      EXPECT_NE(404.7, set.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    }
  });
}

TEST(GlassesP017_Hoya, RefractiveIndexOfTheExtraLightFlints) {
  for (const HoyaRow& r : HOYA) {
    if (r.full()) continue;
    expectBasicIndex(g(), r.uid, r.code);
    EXPECT_EQ(365, g().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getTemperature(0));
    EXPECT_EQ(nullptr, g().find(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, 1));
  }
}

TEST(GlassesP017_Hoya, TransmissionCurves) {
  for (const TransmissionRow& r : TRANSMISSION) {
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      if (r.segments[q] == 0) {
        EXPECT_EQ(nullptr, g().find(r.uid, P::TRANSMISSION_VS_WL, q, 0));
        continue;
      }
      expectHoyaTransmission(g(), r.uid, q, r.end, 1e-6, r.least);
      const BlockOfData& t = g().at(r.uid, P::TRANSMISSION_VS_WL, q, 0);
      EXPECT_EQ(r.segments[q], t.getNumOfEqu());
      EXPECT_EQ(280, t.getTemperature(0));
      EXPECT_EQ(r.edge[q], t.getTemperature(1));
      if (r.uid != FDS3W || q != 2) {
        EXPECT_EQ("0.000000000E+00", str(t.getEquation(0)));
      }
    }
    EXPECT_EQ(nullptr, g().find(r.uid, P::TRANSMISSION_VS_WL, 3, 0));
  }
  // A residue of the maker's fit, stored as written rather than as zero.
  const BlockOfData& thin = g().at(FDS3W, P::TRANSMISSION_VS_WL, 2, 0);
  EXPECT_EQ("1.136868377E-13", str(thin.getEquation(0)));
  EXPECT_NEAR(1.1e-13, DataChecker::value(thin, P::TRANSMISSION_VS_WL, 300), 0.1e-13);
}

// The 2017 and 2024 files give E-FDS3 the same head, room-temperature
// values, expansion, density and melt, and each its own index and
// transmission.
TEST(GlassesP017_Hoya, EFDS3AndItsListingInTheLaterFile) {
  const Material& a = g().byId(FDS3);
  const Material& b = g().byId(FDS3W);
  EXPECT_EQ(str(a.getOtherNames()), str(b.getOtherNames()));
  EXPECT_EQ(str(a.getMaterialNote()), str(b.getMaterialNote()));
  EXPECT_EQ(a.getTg(), b.getTg());
  int same = 0;
  DataTest::forEachDataSet(a, [&](int prop, int phase, int orientation, const BlockOfData& set) {
    SCOPED_TRACE(testing::Message() << prop << " " << phase << " " << orientation);
    const bool optical = prop == P::REFRACTIVE_INDEX_VS_WL || prop == P::REFRACTIVE_INDEX_VS_T ||
                         prop == P::TRANSMISSION_VS_WL;
    const BlockOfData* twin = DataTest::dataSet(b, prop, phase, orientation);
    ASSERT_NE(nullptr, twin);
    if (!optical) {
      EXPECT_TRUE(sameTexts(set, *twin));
      ++same;
    } else {
      EXPECT_NE(str(set.getEquation(0)) + str(set.getEquation(set.getNumOfEqu() - 1)),
                str(twin->getEquation(0)) + str(twin->getEquation(twin->getNumOfEqu() - 1)));
    }
  });
  EXPECT_EQ(12, same);
  EXPECT_EQ(35, DataTest::countDataSets(a));
  EXPECT_EQ(36, DataTest::countDataSets(b));
}

}  // namespace
