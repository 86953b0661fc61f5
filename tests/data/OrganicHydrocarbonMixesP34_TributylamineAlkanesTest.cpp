// Tributylamine with n-hexane and with n-octane (zDefineOrganicHydrocarbonMixesP34),
// after a separator: the viscosity alone of each composition, its label
// (whole percentages with n-hexane but one decimal at 49.5 mol %, one
// decimal throughout with n-octane) and the composition read from it, the
// note, reference, range and version code, and pure tributylamine the same
// in both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP31_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using ElementTest::str;
using Triethylamine::alkane;
using Triethylamine::LIQUID_PHASE;
using Triethylamine::p817Note;
using P = DefinePropNames;

const Mixtures& run() { return classRun(34, 40, 5); }

const Compound TRIBUTYLAMINE = {"C12H27N", {{5, 12}, {0, 27}, {6, 1}}};

struct Row {
  long uid;
  const char* name;
  int carbons;
  const char* cas;
  const char* ec;
  std::vector<const char*> mixtures;  // the printed mol % of tributylamine, then of the alkane
};
const Row ROWS[] = {
    {17283, "n-hexane", 6, "102-82-9 / 110-54-3", "203-058-7 / 203-777-6",
     {"10", "90", "19", "81", "40", "60", "49.5", "50.5", "54", "46", "79", "21", "90", "10"}},
    {17284, "n-octane", 8, "102-82-9 / 111-65-9", "203-058-7 / 203-892-1",
     {"9.8", "90.2", "19.3", "80.7", "39.5", "60.5", "49.1", "50.9", "59.2", "40.8", "78.5", "21.5", "89.7", "10.3"}},
};

TEST(OrganicHydrocarbonMixesP34_TributylamineAlkanes, SeparatorAndRecords) {
  EXPECT_EQ(run().start() + 5, run().end());
  const Material& separator = run().record(2);
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(separator.getFullName()));
  EXPECT_EQ("C H", str(separator.getElementFamily()));
  EXPECT_EQ(0, FeAlloysTest::countSets(separator).curves);
  for (int r = 0; r < 2; ++r) {
    const Row& row = ROWS[r];
    const Material& m = run().record(3 + r);
    EXPECT_EQ(row.uid, m.getUniqueID());
    EXPECT_EQ(std::string("CC(C12H27N)CC - CC(") + alkane(row.carbons).formula + ")CC " +
                  str(PhaseOrientationNames::MIXTURES) + " (tributylamine/" + row.name + ")",
              str(m.getFullName()));
    EXPECT_EQ(row.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(row.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ("TBA N,N-Dibutylbutan-1-amine", str(m.getOtherNames()));
    EXPECT_EQ("C H N", str(m.getElementFamily()));
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_EQ(9, FeAlloysTest::countSets(m).curves);
    EXPECT_EQ(9, FeAlloysTest::countSets(m, P::VISCOSITY).curves);
  }
}

TEST(OrganicHydrocarbonMixesP34_TributylamineAlkanes, ViscosityOfEachComposition) {
  for (const Row& row : ROWS) {
    const Compound b = alkane(row.carbons);
    for (int o = 0; o <= 8; ++o) {
      SCOPED_TRACE(testing::Message() << row.name << " " << o);
      const BlockOfData& d = run().at(row.uid, P::VISCOSITY, LIQUID_PHASE, o);
      const std::string text = str(d.composition.getComposition());
      std::string label;
      if (o == 0 || o == 8) {
        const Compound& c = o == 0 ? b : TRIBUTYLAMINE;
        label = std::string("CC(") + c.formula + ")CC";
        std::vector<IntermetallicsTest::Amount> amounts;
        for (const auto& a : c.atoms) amounts.push_back({a.first, (double)a.second});
        EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, amounts), text);
      } else {
        const char* pa = row.mixtures[2 * (o - 1)];
        label = std::string(pa) + " CC(C12H27N)CC, " + row.mixtures[2 * o - 1] + " CC(" + b.formula + ")CC (mol %)";
        expectCompositionOfLabel(text, label, TRIBUTYLAMINE, std::stod(pa), b);
      }
      EXPECT_EQ(label, run().orientationLabel(row.uid, P::VISCOSITY, LIQUID_PHASE, o));
      EXPECT_EQ(p817Note(P::VISCOSITY, true), str(d.getNote()));
      EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P817_1992), str(d.getReference()));
      EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
      EXPECT_EQ(9, (int)d.getEquationType());
      Pressurised::expectBreakpoints(d, {303, 313.16});
      EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
    }
    EXPECT_EQ(nullptr, run().find(row.uid, P::VISCOSITY, LIQUID_PHASE, 9));
  }
  EXPECT_EQ(str(run().at(17283, P::VISCOSITY, LIQUID_PHASE, 8).getEquation(0)),
            str(run().at(17284, P::VISCOSITY, LIQUID_PHASE, 8).getEquation(0)));
}

}  // namespace
