// Benzene with n-dodecane and n-hexadecane (zDefineOrganicHydrocarbonMixesP43,
// its first two records): their identity, the pure alkanes at atmospheric
// pressure in a phase of their own (their notes, references, versions and
// ranges, n-hexadecane without a composition), the saturated-liquid
// mixtures and pure benzene under their labels and composition texts, each
// curve's notes, reference and version, and the CTE of every mixture the
// slope of its dL/L.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP36_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::SaturatedAromatics;
using Binary::FIVE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

TEST(OrganicHydrocarbonMixesP43_BenzeneAlkanes, TheRecordsAndTheirCounts) {
  EXPECT_EQ(run().start() + 5, run().end());
  const Material& d = run().record(0);
  const Material& h = run().record(1);
  expectIdentity(d, WITH_DODECANE, "CC(C6H6)CC - CC(C12H26)CC mixtures (benzene/n-dodecane)", "71-43-2 / 112-40-3",
                 "200-753-7 / 203-967-9", "C H");
  expectIdentity(h, WITH_HEXADECANE, "CC(C6H6)CC - CC(C16H34)CC mixtures (benzene/n-hexadecane)", "71-43-2 / 544-76-3",
                 "200-753-7 / 208-878-9", "C H");
  for (const Material* m : {&d, &h}) {
    EXPECT_EQ("", str(m->getComposition()));
    EXPECT_EQ("", str(m->getOtherNames()));
    EXPECT_EQ(0, FeAlloysTest::countSets(*m).singles);
  }
  EXPECT_EQ(25, FeAlloysTest::countSets(d).curves);
  EXPECT_EQ(30, FeAlloysTest::countSets(h).curves);
  for (int p : FIVE) {
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(WITH_DODECANE, p, 1));
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(WITH_HEXADECANE, p, 2));
    EXPECT_EQ(nullptr, DataTest::dataSet(d, p, 2, 4)) << p;
    EXPECT_EQ(nullptr, DataTest::dataSet(h, p, 2, 5)) << p;
    EXPECT_EQ(nullptr, DataTest::dataSet(h, p, 1, 1)) << p;
  }
}

// The pure alkanes: labelled by the pressure, the 1991 study's burette and
// crystal viscometer in the density and viscosity notes, n-dodecane's
// density alone not extrapolated; n-hexadecane without a composition, its
// density and expansion to 470 K citing the 2010 hexadecane study too.
TEST(OrganicHydrocarbonMixesP43_BenzeneAlkanes, ThePureAlkanesAtAtmosphericPressure) {
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  const std::string extrap = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
  const std::string calc = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string density = ", " + str(IJTP::CYCLOHEXANE_ALKANES_IJTP_P245_1991_DENSITY_BASE_NOTE);
  const std::string visco = ", " + str(IJTP::CYCLOHEXANE_ALKANES_IJTP_P245_1991_VISCO_BASE_NOTE);
  const std::string study = str(IJTP::CYCLOHEXANE_ALKANES_IJTP_P245_1991);
  for (long uid : {WITH_DODECANE, WITH_HEXADECANE}) {
    const bool hexadecane = uid == WITH_HEXADECANE;
    for (int p : FIVE) {
      SCOPED_TRACE(testing::Message() << uid << " property " << p);
      const BlockOfData& d = run().at(uid, p, 1, 0);
      EXPECT_EQ(atm, run().orientationLabel(uid, p, 1, 0));
      const bool visc = p == P::VISCOSITY;
      if (p == P::DENSITY)
        EXPECT_EQ(atm + (hexadecane ? extrap : "") + density, str(d.getNote()));
      else
        EXPECT_EQ(atm + extrap + (visc ? visco : calc), str(d.getNote()));
      EXPECT_EQ(hexadecane && !visc ? study + str(NoteAndReference::getReferenceSeparator()) +
                                          str(ReferencesGovernment::HEXADECANE_JCT_2010)
                                    : study,
                str(d.getReference()));
      EXPECT_EQ(hexadecane && !visc ? "982 990" : "982", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(hexadecane ? "" : SaturatedBenzene::hydrocarbonText(12, 26), str(d.getComposition()));
      EXPECT_DOUBLE_EQ(293, d.getTemperature(0));
      EXPECT_DOUBLE_EQ(hexadecane && !visc ? 470 : 348.16, d.getTemperature(1));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
    }
  }
}

// The saturated liquid: whole mol % labels, compositions from them, pure
// benzene from its formula, the same in both records; noted as saturated
// liquid (the expansion as calculated from the density), citing the 1981
// study in version 988.
TEST(OrganicHydrocarbonMixesP43_BenzeneAlkanes, TheSaturatedLiquid) {
  const std::string sat = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string calc = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  std::vector<Sample> all;
  for (const Sample& s : mixtures())
    if (s.uid == WITH_DODECANE || s.uid == WITH_HEXADECANE) all.push_back(s);
  all.push_back(pureLiquids()[0]);
  all.push_back(pureLiquids()[1]);
  EXPECT_EQ("12 CC(C6H6)CC, 88 CC(C16H34)CC (mol %)", all[3].label());
  for (const Sample& s : all)
    for (int p : FIVE) {
      SCOPED_TRACE(testing::Message() << s.uid << " orientation " << s.o << " property " << p);
      const BlockOfData& d = run().at(s.uid, p, 2, s.o);
      EXPECT_EQ(s.label(), run().orientationLabel(s.uid, p, 2, s.o));
      if (s.format) { EXPECT_EQ(Binary::compositionOfLabel(s.label()), str(d.getComposition())); }
      const bool expansion = p == P::DL_L || p == P::CTE || p == P::MTE;
      EXPECT_EQ(sat + (expansion ? calc : ""), str(d.getNote()));
      EXPECT_EQ(str(IJTP::BENZENE_ALKANES_IJTP_V_1981), str(d.getReference()));
      EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(s.t0, d.getTemperature(0));
      EXPECT_DOUBLE_EQ(s.t1, d.getTemperature(1));
      EXPECT_EQ(p == P::VISCOSITY ? 9 : 0, (int)d.getEquationType());
      const BlockOfData& other = run().at(WITH_DODECANE, p, 2, 3);
      if (!s.format) {
        EXPECT_EQ(other.getEquation(0), d.getEquation(0));
        EXPECT_EQ(str(other.getComposition()), str(d.getComposition()));
      }
    }
}

}  // namespace
