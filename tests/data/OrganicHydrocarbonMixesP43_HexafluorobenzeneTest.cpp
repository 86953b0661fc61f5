// Hexafluorobenzene with benzene and with toluene
// (zDefineOrganicHydrocarbonMixesP43 after its separator): the separator, the
// two records' identity (the toluene record named for the hexafluorobenzene
// its formula and numbers give), their compositions under their labels and
// composition texts, the notes (extrapolated from 25 C in the benzene
// record), references, ranges and versions, and pure toluene on its
// segmented shared curves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP36_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::SaturatedAromatics;
using Binary::FIVE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

TEST(OrganicHydrocarbonMixesP43_Hexafluorobenzene, TheSeparatorAndTheRecords) {
  Binary::expectLineSeparator(run().record(2));
  const Material& b = run().record(3);
  const Material& t = run().record(4);
  expectIdentity(b, HFB_BENZENE, "CC(C6F6)CC - CC(C6H6)CC mixtures (hexafluorobenzene/benzene)", "392-56-3 / 71-43-2",
                 "206-876-2 / 200-753-7", "C H F");
  // Its compounds are hexafluorobenzene and toluene, though its name's
  // common names read "hexafluorotoluene", as the study's tables give them.
  expectIdentity(t, HFB_TOLUENE, "CC(C6F6)CC - CC(C7H8)CC mixtures (hexafluorotoluene/toluene)", "392-56-3 / 108-88-3",
                 "206-876-2 / 203-625-9 / 946-198-0", "C H F");
  for (const Material* m : {&b, &t}) {
    EXPECT_EQ("", str(m->getComposition()));
    EXPECT_EQ(25, FeAlloysTest::countSets(*m).curves);
    for (int p : FIVE) {
      EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(m->getUniqueID(), p, 1));
      EXPECT_EQ(nullptr, DataTest::dataSet(*m, p, 1, 5)) << p;
      EXPECT_EQ(nullptr, DataTest::dataSet(*m, p, 2, 0)) << p;
    }
  }
}

// Labels show whole mol % (10.57/89.43 as 11/89, 25.65/74.35 as 26/74,
// 50.19/49.81 as 50/50) and the compositions follow them; the benzene
// record's first mixture reaches 393.16 K, the other two 373.16 K.
TEST(OrganicHydrocarbonMixesP43_Hexafluorobenzene, LabelsCompositionsNotesAndRanges) {
  EXPECT_EQ("11 CC(C6F6)CC, 89 CC(C6H6)CC (mol %)", mixtures()[7].label());
  EXPECT_EQ("26 CC(C6F6)CC, 74 CC(C7H8)CC (mol %)", mixtures()[10].label());
  EXPECT_EQ("50 CC(C6F6)CC, 50 CC(C7H8)CC (mol %)", mixtures()[11].label());
  const std::string sat = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string calc = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string extrap = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
  std::vector<Sample> all(mixtures().begin() + 7, mixtures().end());
  all.insert(all.end(), pureLiquids().begin() + 2, pureLiquids().end());
  for (const Sample& s : all)
    for (int p : FIVE) {
      SCOPED_TRACE(testing::Message() << s.uid << " orientation " << s.o << " property " << p);
      const BlockOfData& d = run().at(s.uid, p, 1, s.o);
      EXPECT_EQ(s.label(), run().orientationLabel(s.uid, p, 1, s.o));
      if (s.format) { EXPECT_EQ(Binary::compositionOfLabel(s.label()), str(d.getComposition())); }
      const bool expansion = p == P::DL_L || p == P::CTE || p == P::MTE;
      const bool extrapolated = s.uid == HFB_BENZENE && s.o < 4;
      EXPECT_EQ(sat + (expansion ? calc : "") + (extrapolated ? extrap : ""), str(d.getNote()));
      EXPECT_EQ(str(s.uid == HFB_BENZENE && s.o == 0 ? IJTP::BENZENE_ALKANES_IJTP_V_1981
                                                     : IJTP::HEXAFLUOROBENZENE_AROMATICS_IJTP_VI_1985),
                str(d.getReference()));
      EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(s.t0, d.getTemperature(0));
      EXPECT_DOUBLE_EQ(s.t1, d.getTemperature(1));
    }
  // Pure hexafluorobenzene is the same in both records.
  for (int p : FIVE)
    EXPECT_EQ(run().at(HFB_BENZENE, p, 1, 4).getEquation(0), run().at(HFB_TOLUENE, p, 1, 4).getEquation(0)) << p;
}

// Pure toluene: two segments of density and expansion changing at 460 K,
// three of ln(viscosity) polynomials in T changing at 340 K and 460 K, all
// citing the 2015 toluene correlation with its pressure range noted.
TEST(OrganicHydrocarbonMixesP43_Hexafluorobenzene, PureTolueneOnItsSegmentedCurves) {
  const std::string base = ", " + str(ReferencesThermo::TOLUENE_VISCOSITY_PHYS_CHEM_REF_DATA_2015_BASE_NOTE);
  const std::string sat = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  for (int p : FIVE) {
    SCOPED_TRACE(testing::Message() << "property " << p);
    const BlockOfData& d = run().at(HFB_TOLUENE, p, 1, 0);
    EXPECT_EQ("CC(C7H8)CC", run().orientationLabel(HFB_TOLUENE, p, 1, 0));
    EXPECT_EQ(SaturatedBenzene::hydrocarbonText(7, 8), str(d.getComposition()));
    EXPECT_EQ(str(ReferencesThermo::TOLUENE_VISCOSITY_PHYS_CHEM_REF_DATA_2015), str(d.getReference()));
    EXPECT_EQ("988 990", str(d.getAddEditHistoryVersionStr()));
    const bool expansion = p == P::DL_L || p == P::CTE || p == P::MTE;
    EXPECT_EQ(sat + base + (expansion ? ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) : ""),
              str(d.getNote()));
    if (p == P::VISCOSITY) {
      ASSERT_EQ(3, d.getNumOfEqu());
      EXPECT_EQ(8, (int)d.getEquationType());
      EXPECT_DOUBLE_EQ(340, d.getTemperature(1));
      EXPECT_DOUBLE_EQ(580, d.getTemperature(3));
    } else {
      ASSERT_EQ(2, d.getNumOfEqu());
      EXPECT_DOUBLE_EQ(200, d.getTemperature(0));
      EXPECT_DOUBLE_EQ(460, d.getTemperature(1));
      EXPECT_DOUBLE_EQ(500, d.getTemperature(2));
    }
  }
}

}  // namespace
