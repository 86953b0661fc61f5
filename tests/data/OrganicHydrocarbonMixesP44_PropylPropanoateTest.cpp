// Propyl propanoate with n-heptane (zDefineOrganicHydrocarbonMixesP44 after
// its separator): the separator, the record's identity, its eleven
// compositions at atmospheric pressure under their labels and composition
// texts, their notes, references, ranges and versions, pure n-heptane
// citing the 1991 alkane viscosity study too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP36_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::FluoroaromaticsAndEster;
using Binary::FIVE;
using P = DefinePropNames;
using ElementTest::str;

TEST(OrganicHydrocarbonMixesP44_PropylPropanoate, TheSeparatorAndTheRecord) {
  Binary::expectLineSeparator(run().record(2));
  const Material& m = run().record(3);
  EXPECT_EQ(PROPANOATE_HEPTANE, m.getUniqueID());
  EXPECT_EQ("CC(C6H12O2)CC - CC(C7H16)CC mixtures (propyl propanoate/n-heptane)", str(m.getFullName()));
  EXPECT_EQ("106-36-5 / 142-82-5", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("203-389-7 / 205-563-8", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H O", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ(55, FeAlloysTest::countSets(m).curves);
  EXPECT_EQ(0, FeAlloysTest::countSets(m).singles);
  for (int p : FIVE) {
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(PROPANOATE_HEPTANE, p, 1));
    EXPECT_EQ(nullptr, DataTest::dataSet(m, p, 1, 11)) << p;
  }
}

// Labels of whole mol %, compositions from them (pure propyl propanoate of
// C, H and O); every composition 278 K to 323.16 K at atmospheric pressure,
// citing the 2018 study in version 990, pure n-heptane the 1991 study too
// in its own versions.
TEST(OrganicHydrocarbonMixesP44_PropylPropanoate, LabelsCompositionsNotesReferencesAndVersions) {
  EXPECT_EQ("10 CC(C6H12O2)CC, 90 CC(C7H16)CC (mol %)", mixtures()[9].label());
  EXPECT_EQ("30 CC(C6H12O2)CC, 70 CC(C7H16)CC (mol %)", mixtures()[11].label());
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  const std::string calc = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string pcl = str(References::PROPYL_PROPANOATE_ALKANES_PCL_2018);
  std::vector<Sample> all(mixtures().begin() + 9, mixtures().end());
  all.push_back(pureLiquids()[4]);
  all.push_back(pureLiquids()[5]);
  for (const Sample& s : all)
    for (int p : FIVE) {
      SCOPED_TRACE(testing::Message() << "orientation " << s.o << " property " << p);
      const BlockOfData& d = run().at(s.uid, p, 1, s.o);
      EXPECT_EQ(s.label(), run().orientationLabel(s.uid, p, 1, s.o));
      if (s.format) { EXPECT_EQ(Binary::compositionOfLabel(s.label()), str(d.getComposition())); }
      const bool expansion = p == P::DL_L || p == P::CTE || p == P::MTE;
      EXPECT_EQ(atm + (expansion ? calc : ""), str(d.getNote()));
      const bool heptane = s.o == 0;
      EXPECT_EQ(heptane ? str(ReferencesInternationalJournalOfThermophysics::ALKANES_VISCOSITY_IJTP_P801_1991) +
                              str(NoteAndReference::getReferenceSeparator()) + pcl
                        : pcl,
                str(d.getReference()));
      EXPECT_EQ(!heptane ? "990" : expansion ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) : "982",
                str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(278, d.getTemperature(0));
      EXPECT_DOUBLE_EQ(323.16, d.getTemperature(1));
    }
  EXPECT_EQ(SaturatedBenzene::hydrocarbonText(7, 16), str(run().at(PROPANOATE_HEPTANE, P::DENSITY, 1, 0).getComposition()));
  EXPECT_NE(std::string::npos, str(run().at(PROPANOATE_HEPTANE, P::DENSITY, 1, 10).getComposition())
                                   .find("30 C, 60 H, 10 O (at %), MW = 116.1"));
}

}  // namespace
