// The Hoya phosphate crowns PCD40 and PCD51, a separator, and the lanthanum
// crowns TAC2, TAC4, TAC6 and TAC8 (zDefineGlassesP034): the records with
// their data sets by number, identity and room-temperature values, the
// expansion groups (PCD40's two-zone one without an instantaneous
// coefficient), the melts, the index of the full and the short records, the
// transmission curves and the files they cite.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "notes/ReferencesGlasses.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(34, 34, 40, 7);
  return glasses;
}

const long PCD40 = 14178, PCD51 = 14179, TAC2 = 14180, TAC4 = 14181, TAC6 = 14182, TAC8 = 14183;

const CountRow ROWS[] = {
    {PCD40, "Hoya PCD40", 28, 7}, {PCD51, "Hoya PCD51", 29, 7}, {-1, "-----", 0, 0},
    {TAC2, "Hoya TAC2", 9, 7},    {TAC4, "Hoya TAC4", 9, 7},    {TAC6, "Hoya TAC6", 9, 7},
    {TAC8, "Hoya TAC8", 29, 7},
};

struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif;
  bool full;
  double visTop;  // the melt at the softening point + 273.16 K, Pa-s
  double trEnd;
  int transmissionSegments[3];
};
const HoyaRow HOYA[] = {
    {PCD40, "620-639", 486, 499, 588, 781.15, 0.00757, 0.616, 0.0034423, true, 3.948e6, 1550, {11, 11, 6}},
    {PCD51, "593-670", 475, 496, 580, 772.15, 0.00882, 0.709, 0.0039618, true, 3.895e6, 2500, {11, 12, 9}},
    {TAC2, "741-526", 623, 643, 718, 924.15, 0.00842, 0.525, 0.0038277, false, 3.880e6, 1550, {8, 9, 0}},
    {TAC4, "734-511", 590, 612, 690, 893.15, 0.0082, 0.528, 0.0038252, false, 3.881e6, 1550, {8, 8, 0}},
    {TAC6, "755-523", 653, 669, 738, 948.15, 0.00873, 0.516, 0.0039622, false, 3.884e6, 1550, {8, 8, 0}},
    {TAC8, "729-547", 652, 667, 739, 952.15, 0.00915, 0.549, 0.0041152, true, 3.898e6, 2500, {11, 11, 10}},
};

double rhoOf(const HoyaRow& r) { return std::round(r.k / (r.cpJ * r.dif) * 1e4) / 1e4; }
double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }
const BlockOfData& tr(long uid, int phase) { return g().at(uid, P::TRANSMISSION_VS_WL, phase, 0); }

TEST(GlassesP034_Hoya, AppendsSixGlassesAndASeparator) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(113, total.curves);
  EXPECT_EQ(42, total.singles);
  const Material& sep = g().record(2);
  EXPECT_EQ("Si GLASSES", str(sep.getElementFamily()));
  EXPECT_EQ("", str(sep.getOtherNames()));
  EXPECT_EQ("", str(sep.getMaterialNote()));
  EXPECT_EQ(0, sep.getTg());
}

TEST(GlassesP034_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  const FXString f2017(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2017);
  const FXString f2021(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2021);
  for (const HoyaRow& r : HOYA) {
    expectHoyaRecordOf(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, rhoOf(r),
                       f2017, "944", f2021);
    EXPECT_EQ(str(f2017), str(g().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, r.full ? 3 : 0).getReference())) << r.uid;
  }
  EXPECT_EQ(HOYA[0].code, str(g().byId(PCD40).getOtherNames()));
  const double cp[] = {0.14722753, 0.16945507, 0.125478, 0.126195, 0.123327, 0.131214};
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(cp[i], at(g().at(HOYA[i].uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 5e-7) << i;
}

TEST(GlassesP034_Hoya, ExpansionGroups) {
  expectFullExpansion(g(), PCD51, rhoOf(HOYA[1]), 573.16);
  expectFullExpansion(g(), TAC8, rhoOf(HOYA[5]), 573.16);
  for (int i : {2, 3, 4}) {
    expectHoyaExpansion(g(), HOYA[i].uid, 243, rhoOf(HOYA[i]), 5e-5, 2e-8, false, 1e-5);
    EXPECT_EQ("limited data", str(g().at(HOYA[i].uid, P::MTE, 0).getNote()));
  }
  // (The quadratic density of the short records carries dL/L to 1e-5.)
  // PCD40: no instantaneous coefficient; dL/L and the mean coefficient in two
  // zones meeting at 423 K, the density in one (a cubic, which follows dL/L
  // across the mean coefficient's change of slope at 423 K to 5e-5).
  EXPECT_EQ(nullptr, g().find(PCD40, P::CTE, 0));
  const BlockOfData& dll = g().at(PCD40, P::DL_L, 0);
  const BlockOfData& mte = g().at(PCD40, P::MTE, 0);
  const BlockOfData& rho = g().at(PCD40, P::DENSITY, 0);
  for (const BlockOfData* d : {&dll, &mte}) {
    ASSERT_EQ(2, d->getNumOfEqu());
    EXPECT_EQ(233, d->getTemperature(0));
    EXPECT_EQ(423, d->getTemperature(1));
    EXPECT_EQ(573.16, d->getTemperature(2));
  }
  EXPECT_EQ(1, rho.getNumOfEqu());
  EXPECT_EQ("", str(mte.getNote()));
  EXPECT_NEAR(1.0824306e-5, at(mte, P::MTE, 423 - 1e-9), 1e-12);
  EXPECT_NEAR(1.0824306e-5, at(mte, P::MTE, 423 + 1e-9), 1e-12);
  const double own = at(rho, P::DENSITY, 293);
  EXPECT_NEAR(rhoOf(HOYA[0]), own, 5e-5);
  for (double T = 233; T <= 573.16; T += 10) {
    EXPECT_NEAR((T - 293) * at(mte, P::MTE, T), at(dll, P::DL_L, T), 2e-8) << T;
    EXPECT_NEAR(own / std::pow(1 + at(dll, P::DL_L, T), 3), at(rho, P::DENSITY, T), 5e-5 * own) << T;
  }
}

// The file's melts reach 10^13.5 Pa-s at the strain point and about 3.9e6
// Pa-s at the softening point; TAC6's carries its own version.
TEST(GlassesP034_Hoya, Melts) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& v = g().at(r.uid, P::VISCOSITY, 1);
    EXPECT_EQ(r.strain + 273, v.getTemperature(0));
    EXPECT_EQ(std::round((r.softening + 273.16) * 100) / 100, v.getTemperature(1));
    EXPECT_EQ("liquid", g().phaseLabel(r.uid, P::VISCOSITY, 1));
    EXPECT_NEAR(3.162e13, at(v, P::VISCOSITY, r.strain + 273), 0.002e13);
    EXPECT_NEAR(r.visTop, at(v, P::VISCOSITY, r.softening + 273.16), 0.002e6);
    EXPECT_EQ(r.uid == TAC6 ? "952" : "944", str(v.getAddEditHistoryVersionStr()));
  }
}

TEST(GlassesP034_Hoya, RefractiveIndex) {
  // The 20 C curves at 587.6 nm give the glasses' n_d to four decimals.
  const double nd[] = {1.6200, 1.5935, 1.7411, 1.7341, 1.7551, 1.7292};
  for (int i = 0; i < 6; ++i) {
    const HoyaRow& r = HOYA[i];
    if (r.full) expectFullIndex(g(), r.uid, r.code, 1e-8);
    else expectBasicIndex(g(), r.uid, r.code);
    const BlockOfData& n20 = g().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, r.full ? 3 : 0);
    EXPECT_NEAR(nd[i], at(n20, P::REFRACTIVE_INDEX_VS_WL, 587.6), 5e-5) << r.uid;
  }
  EXPECT_EQ("measured at 632.8 nm", g().orientationLabel(TAC2, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  EXPECT_DOUBLE_EQ(587.6, g().at(TAC8, P::REFRACTIVE_INDEX_VS_T, 0, 5).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // The phosphate crown PCD51's index falls with temperature, the others' rises.
  for (const HoyaRow& r : HOYA) {
    const BlockOfData& nt = g().at(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, r.full ? 6 : 0);
    const double rise = at(nt, P::REFRACTIVE_INDEX_VS_T, 343.15) - at(nt, P::REFRACTIVE_INDEX_VS_T, 293.15);
    if (r.uid == PCD51) EXPECT_LT(rise, 0) << r.uid;
    else EXPECT_GT(rise, 0) << r.uid;
  }
}

TEST(GlassesP034_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA)
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      if (!r.full && q == 2) {
        EXPECT_EQ(nullptr, g().find(r.uid, P::TRANSMISSION_VS_WL, 2, 0));
        continue;
      }
      const BlockOfData& t = tr(r.uid, q);
      if (!(r.uid == TAC2 && q == 0)) expectHoyaTransmission(g(), r.uid, q, r.trEnd, 1e-6);
      EXPECT_EQ(r.transmissionSegments[q], t.getNumOfEqu());
      EXPECT_EQ(280, t.getTemperature(0));
      // TAC8's curves pass the ultraviolet edge from 280 nm on; the others are
      // zero up to their second breakpoint.
      const double first = at(t, P::TRANSMISSION_VS_WL, (t.getTemperature(0) + t.getTemperature(1)) / 2);
      if (r.uid == TAC8) EXPECT_GT(first, 0.0);
      else EXPECT_EQ(0.0, first);
      EXPECT_EQ(str(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2021), str(t.getReference()));
    }
  // TAC2's 10 mm curve mends the file's 310 nm value and says so in its note.
  const BlockOfData& t = tr(TAC2, 0);
  EXPECT_NEAR(0.14, at(t, P::TRANSMISSION_VS_WL, 310), 1e-6);
  const std::string own = "LL(10 mm)LL thick, internal transmission";
  EXPECT_EQ(0u, str(t.getNote()).find(own + ", "));
  EXPECT_NE(std::string::npos, str(t.getNote()).find("0.14"));
}

}  // namespace
