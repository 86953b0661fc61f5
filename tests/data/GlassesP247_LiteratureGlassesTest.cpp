// The older literature glasses of zDefineGlassesP247, each group after a separator of the bare "Si": the calcium
// aluminate, barium borate and germanate glasses of the 1973 index study with their moduli, expansion and index
// against temperature; a potassium germanate with its Tg, density and modulus; the lead and barium germanates of the
// 1955 infrared study with their transmission; the lead germanate and tellurite glasses of the 2013 fibre paper with
// their index; Pyroceram 9606 and 9608 with their thermal, elastic, electrical and dielectric data.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/GlassesP246_Support.h"
#include "model/CompoStr.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long F75 = 1530, E1583 = 1532, F998 = 1533, KGE = 14684, PBGE = 18542, BAGE = 18545;
const long GPL5 = 14682, GPNL5 = 14683, GPNL2 = 16130, TZN = 16129, P9606 = 1534, P9608 = 1535;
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
    {BAGE, "53.7 CC(GeO2)CC - 37.2 BaO - 7.7 PbO - 1.4 BeO (wt %)", 1, 0},
    {-1, "-----", 0, 0},
    {GPL5, "60 CC(GeO2)CC - 35 PbO - 5 CC(La2O3)CC (mol %)", 1, 1},
    {GPNL5, "60 CC(GeO2)CC - 30 PbO - 5 CC(Na2O)CC - 5 CC(La2O3)CC (mol %)", 1, 1},
    {GPNL2, "60 CC(GeO2)CC - 33 PbO - 5 CC(Na2O)CC - 2 CC(Tm2O3)CC (mol %)", 1, 1},
    {TZN, "73 CC(TeO2)CC - 20 ZnO - 5 CC(Na2O)CC - 2 CC(La2O3)CC (mol %)", 1, 1},
    {-1, "-----", 0, 0},
    {P9606, "Pyroceram 9606", 19, 1}, {P9608, "Pyroceram 9608", 6, 5}};
// clang-format on

TEST(GlassesP247_LiteratureGlasses, AppendsTheOxideGermanateTelluriteGlassesAndGlassCeramics) {
  const Glasses& g = classP247();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(44, total.curves);
  EXPECT_EQ(23, total.singles);
  for (int i : {0, 4, 6, 8, 10, 15}) {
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

// The fibre paper's glasses: the element list's first element to lead (or zinc) the name's oxides, Tg, the density
// of version "970"; the index in air at 20 C from 500 to 2000 nm in zones that meet, falling with wavelength and, at
// 587.6 nm, rising with the lead, the tellurite's highest; the note naming each sample after the melt's.
TEST(GlassesP247_LiteratureGlasses, FibreGlassesCarryTheirIndex) {
  const Glasses& g = classP247();
  const struct {
    long uid;
    const char* sample;
    double first, second;   // mol % of the name's first two oxides
    const char* firstAtom;  // the first element of the atom list, whose next entry is the second oxide's
    const char* version;
  } GLASSES[] = {{GPL5, "GPL5", 60, 35, "Ge, ", "948"},
                 {GPNL5, "GPNL5", 60, 30, "Ge, ", "948"},
                 {GPNL2, "GPNL2", 60, 33, "Ge, ", "970"},
                 {TZN, "TZN", 73, 20, "Te, ", "970"}};
  const BlockOfData& melt = g.at(GPL5, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  const std::string n1 = str(melt.getNote()).substr(0, str(melt.getNote()).find(", sample "));
  for (const auto& c : GLASSES) {
    SCOPED_TRACE(c.uid);
    const Material& m = g.byId(c.uid);
    const std::string atoms = atomListOf(str(m.getComposition()));
    EXPECT_NEAR(c.first / c.second, std::stod(atoms) / numberAfter(atoms, c.firstAtom), 0.002);
    EXPECT_GT(m.getTg(), 580);
    EXPECT_LT(m.getTg(), 760);
    EXPECT_EQ("970", str(g.at(c.uid, P::DENSITY, 0).getAddEditHistoryVersionStr()));
    const BlockOfData& n = g.at(c.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
    EXPECT_EQ(
        n1 + ", sample " + c.sample + " in the reference, " + str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR),
        str(n.getNote()));
    EXPECT_EQ(c.version, str(n.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(293.15, n.getRefTemperatureK());
    EXPECT_EQ(500, n.getTemperature(0));
    EXPECT_EQ(2000, n.getTemperature(3));
    expectZonesMeet(n, P::REFRACTIVE_INDEX_VS_WL, 1e-6);
    for (double wl = 510; wl <= 2000; wl += 10)
      EXPECT_LT(DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl),
                DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl - 10))
          << wl;
  }
  EXPECT_EQ("Te GLASSES", str(g.byId(TZN).getElementFamily()));
  EXPECT_EQ(std::string::npos, n1.find("sample"));
  auto nd = [&](long uid) {
    return DataChecker::value(g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, 587.6);
  };
  EXPECT_LT(nd(GPNL5), nd(GPNL2));
  EXPECT_LT(nd(GPNL2), nd(GPL5));
  EXPECT_LT(nd(GPL5), nd(TZN));
}

// Pyroceram 9606: dL/L nought at 293 K with the mean expansion and density from it; the conductivity naming its three
// sources; Poisson's ratio E / (2 G) - 1 of its moduli from its constant first zone on; the compressive strength of
// 700 MPa at the strain rate 0.02; the resistivity with its conductivity; the dielectric data by test temperature,
// each phase's reference temperature its label's.
TEST(GlassesP247_LiteratureGlasses, Pyroceram9606HoldsItsThermalAndDielectricData) {
  const Glasses& g = classP247();
  const BlockOfData &dll = g.at(P9606, P::DL_L, 0), &mte = g.at(P9606, P::MTE, 0), &rho = g.at(P9606, P::DENSITY, 0);
  EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, 293), 1e-6);
  const double rho293 = DataChecker::value(rho, P::DENSITY, 293);
  for (double T = 323; T <= 1373; T += 25) {
    const double e = DataChecker::value(dll, P::DL_L, T);
    EXPECT_NEAR(e / (T - 293), DataChecker::value(mte, P::MTE, T), 0.02 * e / (T - 293)) << T;
    EXPECT_NEAR(rho293 / std::pow(1 + e, 3), DataChecker::value(rho, P::DENSITY, T), 2e-3) << T;
  }
  const std::string k = str(g.at(P9606, P::THERMAL_CONDUCTIVITY, 0).getReference());
  EXPECT_EQ(0u, k.find(str(ReferencesInternationalJournalOfThermophysics::REFERENCE_CORRELATIONS_IJTP_2020) + "|||"));
  EXPECT_EQ(k.find("|||"), k.rfind("|||", k.rfind("|||") - 1));
  EXPECT_NE(k.find("|||"), k.rfind("|||"));
  const BlockOfData &e = g.at(P9606, P::ELASTIC_MODULUS, 0), &sh = g.at(P9606, P::SHEAR_MODULUS, 0);
  const BlockOfData& v = g.at(P9606, P::POISSONS_RATIO, 0);
  ASSERT_EQ(3, v.getNumOfEqu());
  EXPECT_EQ("2.438581278E-01", str(v.getEquation(0)));
  EXPECT_EQ(438, v.getTemperature(1));
  for (double T = 293; T <= 1173; T += 20)
    EXPECT_NEAR(DataChecker::value(e, P::ELASTIC_MODULUS, T) / (2 * DataChecker::value(sh, P::SHEAR_MODULUS, T)) - 1,
                DataChecker::value(v, P::POISSONS_RATIO, T), 0.01)
        << T;
  const BlockOfData& c = g.at(P9606, P::COMPRESSIVE_STRENGTH, 0);
  EXPECT_TRUE(c.isSinglePointData());
  EXPECT_DOUBLE_EQ(700, DataChecker::value(c, P::COMPRESSIVE_STRENGTH, 293.15));
  EXPECT_DOUBLE_EQ(0.02, c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  expectElectricalPair(g, P9606, "");
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  for (int p : {DK, DF}) {
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << p << " phase " << q);
      const BlockOfData* d = g.find(P9606, p, q);
      if (p == DF && q == 2) {
        EXPECT_EQ(nullptr, d);
        continue;
      }
      ASSERT_NE(nullptr, d);
      const std::string label = g.phaseLabel(P9606, p, q);
      EXPECT_DOUBLE_EQ(numberAfter(label, "$$") + 273.15, d->getRefTemperatureK());
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d->getEquationType());
      EXPECT_EQ(1e6, d->getTemperature(0));
      EXPECT_EQ(1e10, d->getTemperature(1));
      EXPECT_EQ(str(UserLabels::limitedData("1 MHz and 10 GHz")), str(d->getNote()));
      for (double f : {1e6, 1e8, 1e10}) EXPECT_GT(DataChecker::value(*d, p, f), 0) << f;
    }
  }
}

// Pyroceram 9608: its moduli in millions of psi stored in GPa, G and K worked out from E and v; the density with no
// note or source; the emissivity's constant 0.85 to 922 K; the diffusivity k / (rho c) within 5 %; the resistivity
// with its conductivity, noted as given at 250 and 350 C.
TEST(GlassesP247_LiteratureGlasses, Pyroceram9608CarriesItsModuliAndHeat) {
  const Glasses& g = classP247();
  auto single = [&](int p) { return DataChecker::value(g.at(P9608, p, 0), p, 293.15); };
  const double msi = ConstantsForSinglePointData::MSI_TO_GPA;
  EXPECT_DOUBLE_EQ(12.5 * msi, single(P::ELASTIC_MODULUS));
  EXPECT_DOUBLE_EQ(5.0 * msi, single(P::SHEAR_MODULUS));
  EXPECT_DOUBLE_EQ(8.33 * msi, single(P::BULK_MODULUS));
  const double E = single(P::ELASTIC_MODULUS), v = single(P::POISSONS_RATIO);
  EXPECT_NEAR(E / (2 * (1 + v)), single(P::SHEAR_MODULUS), 1e-9);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), single(P::BULK_MODULUS), 0.001 * E);
  for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS})
    EXPECT_TRUE(startsWith(g.at(P9608, p, 0).getNote(), ConstantsForEstimatedFrom::CALCULATED_FROM_E_V)) << p;
  EXPECT_EQ("LAS", str(g.byId(P9608).getOtherNames()));
  const BlockOfData& rho = g.at(P9608, P::DENSITY, 0);
  EXPECT_EQ("", str(rho.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(rho.getAddEditHistoryVersionStr()));
  EXPECT_FALSE(startsWith(rho.getNote(), "calculated"));
  const BlockOfData& em = g.at(P9608, P::NORMAL_TOTAL_EMISSIVITY, 0);
  EXPECT_EQ("8.500016609E-01", str(em.getEquation(0)));
  expectZonesMeet(em, P::NORMAL_TOTAL_EMISSIVITY, 1e-6);
  const BlockOfData &k = g.at(P9608, P::THERMAL_CONDUCTIVITY, 0), &cp = g.at(P9608, P::SPECIFIC_HEAT, 0);
  const BlockOfData& a = g.at(P9608, P::THERMAL_DIFFUSIVITY, 0);
  for (double T = 293; T <= 998; T += 25) {
    const double expected =
        DataChecker::value(k, P::THERMAL_CONDUCTIVITY, T) / (2.5 * 4.184 * DataChecker::value(cp, P::SPECIFIC_HEAT, T));
    EXPECT_NEAR(expected, DataChecker::value(a, P::THERMAL_DIFFUSIVITY, T), 0.05 * expected) << T;
  }
  expectElectricalPair(g, P9608, str(UserLabels::limitedData("$$250C$$ and $$350C$$")).c_str());
}

}  // namespace
