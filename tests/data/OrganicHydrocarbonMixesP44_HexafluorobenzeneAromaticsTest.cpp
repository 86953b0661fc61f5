// Hexafluorobenzene with p-xylene and with mesitylene
// (zDefineOrganicHydrocarbonMixesP44, its first two records): their identity
// (named for the hexafluorobenzene their formula and numbers give), their
// compositions under their labels and composition texts, each curve's
// notes (extrapolated to 20 C, 50/50 with p-xylene from 40 C), reference,
// range and version, and pure hexafluorobenzene on the same curves as in
// the benzene and toluene records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP36_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::FluoroaromaticsAndEster;
using Binary::FIVE;
using P = DefinePropNames;
using ElementTest::str;

TEST(OrganicHydrocarbonMixesP44_HexafluorobenzeneAromatics, TheRecordsAndTheirCounts) {
  EXPECT_EQ(run().start() + 4, run().end());
  const Material& x = run().record(0);
  const Material& m = run().record(1);
  // Their compounds are hexafluorobenzene and the methylbenzenes, though
  // their names' common names read "hexafluorotoluene", as the study's
  // tables give them.
  expectIdentity(x, HFB_XYLENE, "CC(C6F6)CC - CC(C8H10)CC mixtures (hexafluorotoluene/p-xylene)", "392-56-3 / 106-42-3",
                 "206-876-2 / 203-396-5", "C H F");
  expectIdentity(m, HFB_MESITYLENE, "CC(C6F6)CC - CC(C9H12)CC mixtures (hexafluorotoluene/mesitylene)",
                 "392-56-3 / 108-67-8", "206-876-2 / 203-604-4", "C H F");
  for (const Material* r : {&x, &m}) {
    EXPECT_EQ("", str(r->getComposition()));
    EXPECT_EQ(0, FeAlloysTest::countSets(*r).singles);
  }
  EXPECT_EQ(35, FeAlloysTest::countSets(x).curves);
  EXPECT_EQ(30, FeAlloysTest::countSets(m).curves);
  for (int p : FIVE) {
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(HFB_XYLENE, p, 1));
    EXPECT_EQ(nullptr, DataTest::dataSet(x, p, 1, 7)) << p;
    EXPECT_EQ(nullptr, DataTest::dataSet(m, p, 1, 6)) << p;
  }
}

// Whole mol % labels (0.3355 as 34/66, 0.8752 as 88/12, 0.5045 as 50/50,
// 0.5067 as 51/49) with their compositions; every composition but pure
// hexafluorobenzene extrapolated to 20 C, from 40 C for 50/50 with
// p-xylene, from 25 C otherwise; all citing the 1985 study in version 988.
TEST(OrganicHydrocarbonMixesP44_HexafluorobenzeneAromatics, LabelsCompositionsNotesAndRanges) {
  EXPECT_EQ("34 CC(C6F6)CC, 66 CC(C8H10)CC (mol %)", mixtures()[1].label());
  EXPECT_EQ("50 CC(C6F6)CC, 50 CC(C8H10)CC (mol %)", mixtures()[2].label());
  EXPECT_EQ("88 CC(C6F6)CC, 12 CC(C8H10)CC (mol %)", mixtures()[4].label());
  EXPECT_EQ("51 CC(C6F6)CC, 49 CC(C9H12)CC (mol %)", mixtures()[6].label());
  const std::string sat = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string calc = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  std::vector<Sample> all(mixtures().begin(), mixtures().begin() + 9);
  all.insert(all.end(), pureLiquids().begin(), pureLiquids().begin() + 4);
  for (const Sample& s : all)
    for (int p : FIVE) {
      SCOPED_TRACE(testing::Message() << s.uid << " orientation " << s.o << " property " << p);
      const BlockOfData& d = run().at(s.uid, p, 1, s.o);
      EXPECT_EQ(s.label(), run().orientationLabel(s.uid, p, 1, s.o));
      if (s.format) { EXPECT_EQ(Binary::compositionOfLabel(s.label()), str(d.getComposition())); }
      const bool expansion = p == P::DL_L || p == P::CTE || p == P::MTE;
      const bool hexafluorobenzene = s.x == 1;
      const std::string extrap =
          hexafluorobenzene ? ""
                            : ", " + str(s.uid == HFB_XYLENE && s.o == 3 ? ConstantsForEstimatedFrom::EXTRAP_40C_TO_20C
                                                                         : ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
      EXPECT_EQ(sat + (expansion ? calc : "") + extrap, str(d.getNote()));
      EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::HEXAFLUOROBENZENE_AROMATICS_IJTP_VI_1985),
                str(d.getReference()));
      EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(s.t0, d.getTemperature(0));
      EXPECT_DOUBLE_EQ(s.t1, d.getTemperature(1));
      EXPECT_EQ(p == P::VISCOSITY ? 9 : 0, (int)d.getEquationType());
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
    }
  EXPECT_EQ(SaturatedBenzene::hydrocarbonText(8, 10), str(run().at(HFB_XYLENE, P::DENSITY, 1, 0).getComposition()));
  EXPECT_EQ(SaturatedBenzene::hydrocarbonText(9, 12), str(run().at(HFB_MESITYLENE, P::DENSITY, 1, 0).getComposition()));
  // Pure hexafluorobenzene: one text in both records and in the records
  // with benzene and toluene.
  for (int p : FIVE) {
    const BlockOfData& a = run().at(HFB_XYLENE, p, 1, 6);
    const BlockOfData& b = run().at(HFB_MESITYLENE, p, 1, 5);
    EXPECT_EQ(a.getEquation(0), b.getEquation(0)) << p;
    EXPECT_EQ(str(a.getComposition()), str(b.getComposition())) << p;
    EXPECT_EQ(str(a.getNote()), str(b.getNote())) << p;
    EXPECT_EQ(SaturatedAromatics::run().at(SaturatedAromatics::HFB_BENZENE, p, 1, 4).getEquation(0), a.getEquation(0))
        << p;
  }
}

}  // namespace
