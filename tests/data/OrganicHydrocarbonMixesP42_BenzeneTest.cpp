// Benzene with cyclohexane and with n-octane (zDefineOrganicHydrocarbonMixesP42
// after its N-formylmorpholine record): the separator that opens them, the
// two records' identity, their saturated-liquid compositions and pure
// n-octane at atmospheric pressure under their labels and composition
// texts, each one's five curves with their notes, references, ranges and
// version codes, the expansion each density gives, and pure benzene on the
// same shared curves in both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP36_Support.h"
#include "notes/CommonData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Binary;
using namespace OrganicHydrocarbonMixesTest::SaturatedBenzene;

/// A composition of the saturated liquid: record, phase, orientation, and
/// the mole fraction of benzene (0 or 1 for a pure liquid).
struct Saturated {
  long uid;
  int q, o;
  double x;
};
std::vector<Saturated> saturated() {
  std::vector<Saturated> all = {{WITH_CYCLOHEXANE, 1, 0, 0}};
  for (size_t i = 0; i < WITH_CYCLOHEXANE_X.size(); ++i) all.push_back({WITH_CYCLOHEXANE, 1, (int)i + 1, WITH_CYCLOHEXANE_X[i]});
  all.push_back({WITH_CYCLOHEXANE, 1, 6, 1});
  for (size_t i = 0; i < WITH_OCTANE_X.size(); ++i) all.push_back({WITH_OCTANE, 2, (int)i, WITH_OCTANE_X[i]});
  all.push_back({WITH_OCTANE, 2, 4, 1});
  return all;
}

double at(const Saturated& s, int p, double T) { return valueAt(run().at(s.uid, p, s.q, s.o), p, T); }

TEST(OrganicHydrocarbonMixesP42_Benzene, TheSeparatorAndTheTwoRecords) {
  EXPECT_EQ(run().start() + 4, run().end());
  Binary::expectLineSeparator(run().record(1));
  const Material& c = run().record(2);
  EXPECT_EQ(WITH_CYCLOHEXANE, c.getUniqueID());
  EXPECT_EQ("CC(C6H6)CC - CC(C6H12)CC mixtures (benzene/cyclohexane)", str(c.getFullName()));
  EXPECT_EQ("71-43-2 / 110-82-7", str(c.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("200-753-7 / 203-806-2 / 601-849-5",
            str(c.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  const Material& o = run().record(3);
  EXPECT_EQ(WITH_OCTANE, o.getUniqueID());
  EXPECT_EQ("CC(C6H6)CC - CC(C8H18)CC mixtures (benzene/n-octane)", str(o.getFullName()));
  EXPECT_EQ("71-43-2 / 111-65-9", str(o.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("200-753-7 / 203-892-1", str(o.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  for (const Material* m : {&c, &o}) {
    EXPECT_EQ("C H", str(m->getElementFamily()));
    EXPECT_EQ("", str(m->getOtherNames()));
    EXPECT_EQ("", str(m->getComposition()));
    EXPECT_DOUBLE_EQ(0, m->getMolecularWeight());
    EXPECT_EQ(0, countSets(*m).singles);
  }
  EXPECT_EQ(35, countSets(c).curves);
  EXPECT_EQ(30, countSets(o).curves);
  for (int p : FIVE) {
    SCOPED_TRACE(testing::Message() << "property " << p);
    EXPECT_EQ("saturated liquid", run().phaseLabel(WITH_CYCLOHEXANE, p, 1));
    EXPECT_EQ(nullptr, DataTest::dataSet(c, p, 1, 7));
    EXPECT_EQ(nullptr, DataTest::dataSet(c, p, 2, 0));
    EXPECT_EQ(nullptr, DataTest::dataSet(c, p, 1, -1));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(WITH_OCTANE, p, 1));
    EXPECT_EQ("saturated liquid", run().phaseLabel(WITH_OCTANE, p, 2));
    EXPECT_EQ(nullptr, DataTest::dataSet(o, p, 1, 1));
    EXPECT_EQ(nullptr, DataTest::dataSet(o, p, 2, 5));
  }
}

// The labels show whole mol % (0.8, 0.67 and 0.82 of benzene as 80/20,
// 67/33 and 82/18), the mixtures' composition texts are made from them, the
// pure liquids' from their formulas, none on pure n-octane's viscosity; the
// mixtures run from 283 K to 393.16 K, pure cyclohexane to 393 K, benzene
// to 373 K.
TEST(OrganicHydrocarbonMixesP42_Benzene, LabelsCompositionTextsAndRanges) {
  EXPECT_EQ("80 CC(C6H6)CC, 20 CC(C6H12)CC (mol %)", mixtureLabel(CYCLOHEXANE_FORMAT, 0.8));
  EXPECT_EQ("67 CC(C6H6)CC, 33 CC(C8H18)CC (mol %)", mixtureLabel(OCTANE_FORMAT, 0.67));
  EXPECT_EQ("82 CC(C6H6)CC, 18 CC(C8H18)CC (mol %)", mixtureLabel(OCTANE_FORMAT, 0.82));
  const std::string benzene = hydrocarbonText(6, 6);
  for (const Saturated& s : saturated()) {
    SCOPED_TRACE(testing::Message() << s.uid << " phase " << s.q << " orientation " << s.o);
    const char* format = s.uid == WITH_CYCLOHEXANE ? CYCLOHEXANE_FORMAT : OCTANE_FORMAT;
    const bool pure = s.x == 0 || s.x == 1;
    const std::string label = s.x == 0 ? "CC(C6H12)CC" : s.x == 1 ? "CC(C6H6)CC" : mixtureLabel(format, s.x);
    for (int p : FIVE) {
      const BlockOfData& d = run().at(s.uid, p, s.q, s.o);
      EXPECT_EQ(label, run().orientationLabel(s.uid, p, s.q, s.o)) << p;
      if (!pure) { EXPECT_EQ(compositionOfLabel(label), str(d.getComposition())) << p; }
      if (s.x == 1) { EXPECT_EQ(benzene, str(d.getComposition())) << p; }
      ASSERT_EQ(1, d.getNumOfEqu());
      EXPECT_DOUBLE_EQ(283, d.getTemperature(0)) << p;
      EXPECT_DOUBLE_EQ(pure ? (s.x == 1 ? 373 : 393) : 393.16, d.getTemperature(1)) << p;
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK()) << p;
      EXPECT_EQ(p == P::VISCOSITY ? 9 : 0, (int)d.getEquationType()) << p;
    }
  }
  EXPECT_EQ(hydrocarbonText(6, 12), str(run().at(WITH_CYCLOHEXANE, P::DENSITY, 1, 0).getComposition()));
  EXPECT_NE(std::string::npos, hydrocarbonText(6, 12).find("33.33 C, 66.67 H (at %), MW = 84.16 g/mol"));
  // Pure n-octane at atmospheric pressure: 255 K to 348.16 K, the viscosity
  // 278 K to 373.16 K without a composition.
  for (int p : FIVE) {
    const BlockOfData& d = run().at(WITH_OCTANE, p, 1, 0);
    EXPECT_EQ(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()), run().orientationLabel(WITH_OCTANE, p, 1, 0)) << p;
    const bool visco = p == P::VISCOSITY;
    EXPECT_DOUBLE_EQ(visco ? 278 : 255, d.getTemperature(0)) << p;
    EXPECT_DOUBLE_EQ(visco ? 373.16 : 348.16, d.getTemperature(1)) << p;
    if (visco)
      EXPECT_EQ("", str(d.getComposition()));
    else
      EXPECT_EQ(hydrocarbonText(8, 18), str(d.getComposition())) << p;
  }
}

// The saturated liquid is noted as such, its expansion as calculated from
// the density, and cites the 1981 study alone in version 988; pure n-octane
// is noted by its pressure, cites the chemical database and keeps its own
// versions.
TEST(OrganicHydrocarbonMixesP42_Benzene, NotesReferencesAndVersions) {
  const std::string sat = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string calc = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (const Saturated& s : saturated())
    for (int p : FIVE) {
      const BlockOfData& d = run().at(s.uid, p, s.q, s.o);
      const bool expansion = p == P::DL_L || p == P::CTE || p == P::MTE;
      EXPECT_EQ(sat + (expansion ? calc : ""), str(d.getNote())) << s.uid << " " << s.o << " " << p;
      EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_V_1981_BENZENE_ALKANES_VISCOSITY),
                str(d.getReference()));
      EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
    }
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  for (int p : FIVE) {
    const BlockOfData& d = run().at(WITH_OCTANE, p, 1, 0);
    const bool expansion = p == P::DL_L || p == P::CTE || p == P::MTE;
    EXPECT_EQ(atm + (expansion ? calc : ""), str(d.getNote())) << p;
    EXPECT_EQ(str(ReferencesGovernment::CAMEO_DATABASE_NOAA), str(d.getReference())) << p;
    EXPECT_EQ(p == P::VISCOSITY ? "982" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
              str(d.getAddEditHistoryVersionStr()))
        << p;
  }
}

// Every composition's expansion follows its density: dL/L zero at 293 K and
// (rho(293 K) / rho(T))^(1/3) - 1 within 6e-6, the CTE its slope, the MTE
// dL/L / (T - 293 K) within 0.1 % and the CTE at 293 K.
TEST(OrganicHydrocarbonMixesP42_Benzene, ExpansionOfEachDensity) {
  for (const Saturated& s : saturated()) {
    SCOPED_TRACE(testing::Message() << s.uid << " orientation " << s.o);
    const BlockOfData& rho = run().at(s.uid, P::DENSITY, s.q, s.o);
    const double lo = rho.getTemperature(0), hi = rho.getTemperature(1);
    EXPECT_NEAR(0, at(s, P::DL_L, 293), 1e-11);
    EXPECT_NEAR(at(s, P::CTE, 293), at(s, P::MTE, 293), 1e-3 * at(s, P::CTE, 293));
    for (int k = 0; k <= 20; ++k) {
      const double T = lo + (hi - lo) * k / 20;
      const double d = at(s, P::DL_L, T);
      EXPECT_NEAR(std::cbrt(at(s, P::DENSITY, 293) / at(s, P::DENSITY, T)) - 1, d, 6e-6) << T;
      const double slope = (at(s, P::DL_L, T + 0.01) - at(s, P::DL_L, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, at(s, P::CTE, T), 1e-6 * slope) << T;
      if (std::fabs(T - 293) > 1) { EXPECT_NEAR(d / (T - 293), at(s, P::MTE, T), 1e-3 * d / (T - 293)) << T; }
    }
  }
}

// The densities at 293 K and viscosities at 298.15 K of the pure liquids and
// the study's own two compositions.
TEST(OrganicHydrocarbonMixesP42_Benzene, EvaluatedValues) {
  const struct {
    long uid;
    int q, o;
    double rho, visc;
  } cases[] = {
      {WITH_CYCLOHEXANE, 1, 0, 0.7787, 8.986e-4}, {WITH_CYCLOHEXANE, 1, 6, 0.8791, 6.040e-4},
      {WITH_OCTANE, 1, 0, 0.7036, 5.111e-4},      {WITH_CYCLOHEXANE, 1, 1, 0.7923, 7.370e-4},
      {WITH_OCTANE, 2, 0, 0.7278, 4.871e-4},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.rho, valueAt(run().at(c.uid, P::DENSITY, c.q, c.o), P::DENSITY, 293), 5e-5) << c.uid << " " << c.o;
    EXPECT_NEAR(c.visc, valueAt(run().at(c.uid, P::VISCOSITY, c.q, c.o), P::VISCOSITY, 298.15), 5e-8)
        << c.uid << " " << c.o;
  }
}

// Pure benzene: the same shared curves and bounds in both records; pure
// cyclohexane and n-octane on theirs.
TEST(OrganicHydrocarbonMixesP42_Benzene, PureLiquidsOnTheSharedCurves) {
  const TextConstant benzene[] = {CommonData::BENZENE_SATURATED_LIQUID_EQN_DENSITY, CommonData::BENZENE_SATURATED_LIQUID_EQN_DL_L,
                                  CommonData::BENZENE_SATURATED_LIQUID_EQN_CTE, CommonData::BENZENE_SATURATED_LIQUID_EQN_MTE,
                                  CommonData::BENZENE_SATURATED_LIQUID_EQN_VISCO};
  const TextConstant cyclohexane[] = {
      CommonData::CYCLOHEXANE_SATURATED_LIQUID_EQN_DENSITY, CommonData::CYCLOHEXANE_SATURATED_LIQUID_EQN_DL_L,
      CommonData::CYCLOHEXANE_SATURATED_LIQUID_EQN_CTE, CommonData::CYCLOHEXANE_SATURATED_LIQUID_EQN_MTE,
      CommonData::CYCLOHEXANE_SATURATED_LIQUID_EQN_VISCO};
  using IJTP = ReferencesInternationalJournalOfThermophysics;
  const TextConstant octane[] = {IJTP::N_OCTANE_LIQUID_1_ATM_EQN_DENSITY, IJTP::N_OCTANE_LIQUID_1_ATM_EQN_DL_L,
                                 IJTP::N_OCTANE_LIQUID_1_ATM_EQN_CTE, IJTP::N_OCTANE_LIQUID_1_ATM_EQN_MTE,
                                 IJTP::N_OCTANE_LIQUID_1_ATM_EQN_VISCO};
  for (size_t i = 0; i < FIVE.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "property " << FIVE[i]);
    const BlockOfData& a = run().at(WITH_CYCLOHEXANE, FIVE[i], 1, 6);
    const BlockOfData& b = run().at(WITH_OCTANE, FIVE[i], 2, 4);
    EXPECT_EQ(FXString(benzene[i]), a.getEquation(0));
    EXPECT_EQ(a.getEquation(0), b.getEquation(0));
    EXPECT_EQ(str(a.getComposition()), str(b.getComposition()));
    EXPECT_DOUBLE_EQ(CommonData::BENZENE_SATURATED_LIQUID_T1, b.getTemperature(1));
    EXPECT_EQ(FXString(cyclohexane[i]), run().at(WITH_CYCLOHEXANE, FIVE[i], 1, 0).getEquation(0));
    EXPECT_EQ(FXString(octane[i]), run().at(WITH_OCTANE, FIVE[i], 1, 0).getEquation(0));
  }
}

}  // namespace
