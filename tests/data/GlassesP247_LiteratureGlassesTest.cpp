// The older literature glasses of zDefineGlassesP247, each group after a separator of the bare "Si": the calcium
// aluminate, barium borate and germanate glasses of the 1973 index study with their moduli, expansion and index
// against temperature; a potassium germanate with its Tg, density and modulus; the lead and barium germanates of the
// 1955 infrared study with their transmission.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP246_Support.h"
#include "model/CompoStr.h"
#include "notes/ConstantsForRefractiveIndexData.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long F75 = 1530, E1583 = 1532, F998 = 1533, KGE = 14684, PBGE = 18542, BAGE = 18545;
const long INDEX_STUDY[] = {F75, E1583, F998};

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0},
    {F75, "49 CaO - 41 CC(Al2O3)CC - 5 CC(SiO2)CC - 5 MgO (wt %) (Calcium aluminate F-75)", 4, 4},
    {E1583, "59 CC(B2O3)CC - 41 BaO (wt %) (Barium borate E-1583)", 4, 4},
    {F998, "36 CC(GeO2)CC - 21 BaO - 17 CC(La2O3)CC - 6 ZnO - 6 CC(TiO2)CC - 5 CC(BaF2)CC - 5 CC(ZrO2)CC - 3 CC(Ta2O5)CC (wt %) (Germanate F-998)", 4, 4},
    {-1, "-----", 0, 0},
    {KGE, "CC(80 GeO2 - 20 K2O)CC (mol %)", 1, 1},
    {-1, "-----", 0, 0},
    {PBGE, "57.3 PbO - 42.7 CC(GeO2)CC (wt %)", 1, 0},
    {-1, "-----", 0, 0},
    {BAGE, "53.7 CC(GeO2)CC - 37.2 BaO - 7.7 PbO - 1.4 BeO (wt %)", 1, 0}};
// clang-format on

TEST(GlassesP247_LiteratureGlasses, AppendsTheOxideAndGermanateGlasses) {
  const Glasses& g = classP247();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(15, total.curves);
  EXPECT_EQ(13, total.singles);
  for (int i : {0, 4, 6, 8}) {
    EXPECT_EQ("Si", str(g.record(i).getElementFamily()));
    EXPECT_EQ("", str(g.record(i).getComposition()));
  }
  for (long uid : {PBGE, BAGE}) {
    const Material& m = g.byId(uid);
    EXPECT_EQ(str(CompoStr::getCompoStrForSaltMixesAsCompounds(atomicWeights(), m.getFullName())),
              str(m.getComposition()))
        << uid;
  }
  EXPECT_EQ("Ge Ba La GLASSES", str(g.byId(F998).getElementFamily()));
}

// The 1973 study's glasses: E, v, G and K at room temperature tied by E / (2 G) - 1 and E / (3 (1 - 2 v)), F-998's G
// and K worked out from E and v; dL/L from 73 K nought at 293 K, the mean expansion its quotient by (T - 293) and the
// CTE its derivative; the index at 587.6 nm on the same range, rising as the glass warms. F-998's tantalum oxide is
// Ta2O5 in its name and analysis (the source's Ta2O3 is no oxide of tantalum in a glass).
TEST(GlassesP247_LiteratureGlasses, IndexStudyGlassesTieTheirModuliAndExpansion) {
  const Glasses& g = classP247();
  auto single = [&](long uid, int p) { return DataChecker::value(g.at(uid, p, 0), p, 293.15); };
  for (long uid : INDEX_STUDY) {
    SCOPED_TRACE(uid);
    const double E = single(uid, P::ELASTIC_MODULUS), v = single(uid, P::POISSONS_RATIO);
    const double G = single(uid, P::SHEAR_MODULUS), K = single(uid, P::BULK_MODULUS);
    const double near = uid == F998 ? 1e-7 : 0.01;
    EXPECT_NEAR(E / (2 * (1 + v)), G, near * G);
    EXPECT_NEAR(E / (3 * (1 - 2 * v)), K, near * K);
    for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS})
      EXPECT_EQ(uid == F998, startsWith(g.at(uid, p, 0).getNote(), ConstantsForEstimatedFrom::CALCULATED_FROM_E_V))
          << p;
    const BlockOfData &dll = g.at(uid, P::DL_L, 0), &mte = g.at(uid, P::MTE, 0), &cte = g.at(uid, P::CTE, 0);
    const BlockOfData& n = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    const double top = dll.getTemperature(1);
    for (const BlockOfData* d : {&dll, &mte, &cte, &n}) {
      EXPECT_EQ(73, d->getTemperature(0));
      EXPECT_EQ(top, d->getTemperature(1));
    }
    EXPECT_EQ(293, dll.getRefTemperatureK());
    EXPECT_EQ(293, mte.getRefTemperatureK());
    EXPECT_EQ(0, cte.getRefTemperatureK());
    EXPECT_EQ(0, n.getRefTemperatureK());
    EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, 293), 1e-11);
    for (double T = 73; T <= top; T += 20) {
      const double e = DataChecker::value(dll, P::DL_L, T), h = 0.01;
      if (std::fabs(T - 293) > 20) {
        EXPECT_NEAR(e / (T - 293), DataChecker::value(mte, P::MTE, T), 1e-6 * std::fabs(e / (T - 293))) << T;
      }
      const double slope =
          (DataChecker::value(dll, P::DL_L, T + h) - DataChecker::value(dll, P::DL_L, T - h)) / (2 * h);
      EXPECT_NEAR(slope, DataChecker::value(cte, P::CTE, T), 1e-5 * slope) << T;
      if (T > 73) {
        EXPECT_GT(DataChecker::value(n, P::REFRACTIVE_INDEX_VS_T, T),
                  DataChecker::value(n, P::REFRACTIVE_INDEX_VS_T, T - 20))
            << T;
      }
    }
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(
                  ConstantsForRefractiveIndexData::He_nd_587p6_LINE_WAVELENGTH_NM)),
              g.orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0));
    EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::He_nd_587p6_LINE_WAVELENGTH_NM,
                     n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(n.getNote()));
  }
  const Material& f998 = g.byId(F998);
  EXPECT_NEAR(3.4, wtPctOf(str(f998.getComposition()), "Ta2O5"), 1e-9);
  EXPECT_EQ(std::string::npos, str(f998.getComposition()).find("Ta2O3"));
  EXPECT_EQ(std::string::npos, str(f998.getFullName()).find("Ta2O3"));
}

// The potassium germanate: the element list's Ge to K the name's GeO2 to twice its K2O, Tg 825 K, the density of
// 3.498 g/cm^3 and the Brillouin modulus in three zones from 293 to 823.16 K under the journal's note, "$$38%C$$" as
// printed; the germanates' transmission fractions of 1 (0.84 at 700 nm and 0.82 at 717 nm) for their two samples,
// each in the 1955 study's layout.
TEST(GlassesP247_LiteratureGlasses, GermanatesCarryTheirModulusAndTransmission) {
  const Glasses& g = classP247();
  const Material& k = g.byId(KGE);
  const std::string atoms = atomListOf(str(k.getComposition()));
  EXPECT_NEAR(80.0 / 40.0, std::stod(atoms) / numberAfter(atoms, "Ge, "), 0.002);
  EXPECT_EQ(825, k.getTg());
  EXPECT_DOUBLE_EQ(3.498, DataChecker::value(g.at(KGE, P::DENSITY, 0), P::DENSITY, 293.15));
  const BlockOfData& e = g.at(KGE, P::ELASTIC_MODULUS, 0);
  ASSERT_EQ(3, e.getNumOfEqu());
  EXPECT_EQ(823.16, e.getTemperature(3));
  EXPECT_EQ(0, e.getRefTemperatureK());
  expectZonesMeet(e, P::ELASTIC_MODULUS, 0.01);
  EXPECT_NE(std::string::npos, str(e.getNote()).find("annealed at $$38%C$$ for 15 h"));
  EXPECT_EQ(str(g.at(KGE, P::DENSITY, 0).getReference()), str(e.getReference()));
  const struct {
    long uid;
    const char *thickness, *sample;
    double first, at;
  } SAMPLES[] = {{PBGE, "2.07 mm", "C-1526", 700, 0.84}, {BAGE, "1.75 mm", "C-1534", 717, 0.82}};
  for (const auto& s : SAMPLES) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& t = g.at(s.uid, P::TRANSMISSION_VS_WL, 0, 0);
    EXPECT_EQ(s.first, t.getTemperature(0));
    EXPECT_NEAR(s.at, DataChecker::value(t, P::TRANSMISSION_VS_WL, s.first), 0.006);
    EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::TREF_20C_TRANSMISSION, t.getRefTemperatureK());
    EXPECT_EQ(0u, g.phaseLabel(s.uid, P::TRANSMISSION_VS_WL, 0).find(std::string("LL(") + s.thickness + ")LL thick, "));
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::TESTED_AT_20C_TRANSMISSION +
                  ConstantsForRefractiveIndexData::EXTERNAL_TRANSMISSION),
              g.orientationLabel(s.uid, P::TRANSMISSION_VS_WL, 0, 0));
    EXPECT_NE(std::string::npos, str(t.getNote()).find(std::string("sample ") + s.sample + " in reference"));
    EXPECT_EQ("992", str(t.getAddEditHistoryVersionStr()));
    for (double wl = t.getTemperature(0); wl <= t.getTemperature(t.getNumOfEqu()); wl += 10) {
      EXPECT_GE(DataChecker::value(t, P::TRANSMISSION_VS_WL, wl), -0.01) << wl;
      EXPECT_LE(DataChecker::value(t, P::TRANSMISSION_VS_WL, wl), 1.0) << wl;
    }
  }
}

}  // namespace
