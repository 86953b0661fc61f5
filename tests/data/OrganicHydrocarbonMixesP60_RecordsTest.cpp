// The refrigerant mixtures of zDefineOrganicHydrocarbonMixesP60: the
// class's 22 records in order (eight separators of the C H F family, the
// thirteen mixtures of, R-134a and propane, the first
// HFC-1234yf/HFC-134a blend), the data sets of each, and each mixture's
// identity: name, designations, other names and the composition with its
// molecular weight.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "data/OrganicHydrocarbonMixesP60_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::LowGwpBlends;
using OrganicHydrocarbonMixesTest::Compound;

// Separators at 0, 3, 5, 7, 10, 14, 17 and 20, the blend last; the unique
// IDs in append order, not ascending; the curves of each record.
TEST(OrganicHydrocarbonMixesP60_Records, SeparatorsAndMaterialsInOrder) {
  EXPECT_EQ(run().start() + RECORDS, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  const long uids[RECORDS] = {-1,    17860, 17861, -1,    18580, -1,    18581, -1,    17862, 17863, -1,
                              17864, 18579, 17865, -1,    17866, 17867, -1,    17868, 17869, -1,    17876};
  const int sets[RECORDS] = {0, 6, 6, 0, 10, 0, 10, 0, 6, 6, 0, 6, 1, 6, 0, 6, 6, 0, 6, 6, 0, 63};
  int all = 0;
  for (int i = 0; i < RECORDS; ++i) {
    SCOPED_TRACE(i);
    const Material& m = run().record(i);
    EXPECT_EQ(uids[i], m.getUniqueID());
    EXPECT_EQ(sets[i], countSets(m).curves);
    EXPECT_EQ(0, countSets(m).singles);
    EXPECT_EQ("C H F", str(m.getElementFamily()));
    all += countSets(m).curves;
    if (uids[i] != -1) continue;
    EXPECT_EQ(str(Material::BREAK_STRING), str(m.getFullName()));
    EXPECT_EQ("", str(m.getComposition()));
  }
  EXPECT_EQ(81 + 63, all);
}

// A mixture's identity: its full name, the designations of its compounds
// in the order of the name (HFC-32's EC text already holds two numbers),
// its other names and the composition it is computed from.
struct Identity {
  long uid;
  const char* name;
  const char* cas;
  const char* ec;
  const char* otherNames;
  const char* molLabel;  // the mol % list of the composition text
  std::vector<std::pair<Compound, double>> parts;
  bool byWeight;
};

const char* const R32_PROPANE_CAS = "75-10-5 / 74-98-6";
const char* const R32_PROPANE_EC = "200-839-4 / 606-795-6 / 200-827-9";
const char* const R32_R134A_CAS = "75-10-5 / 811-97-2";
const char* const R32_R134A_EC = "200-839-4 / 606-795-6 / 212-377-0";
const char* const R125_R134A_CAS = "354-33-6 / 811-97-2";
const char* const R125_R134A_EC = "206-557-8 / 212-377-0";
const char* const PROPANE_R134A_CAS = "74-98-6 / 811-97-2";
const char* const PROPANE_R134A_EC = "200-827-9 / 212-377-0";
const char* const TERNARY_CAS = "75-10-5 / 354-33-6 / 811-97-2";
const char* const TERNARY_EC = "200-839-4 / 606-795-6 / 206-557-8 / 212-377-0";

std::vector<Identity> identities() {
  return {
      {17860, "30 CC(CH2F2)CC - 70 CC(C3H8)CC (mol %) (HFC-32/propane)", R32_PROPANE_CAS, R32_PROPANE_EC, "",
       "30 CC(CH2F2)CC, 70 CC(C3H8)CC", {{r32(), 30}, {propane(), 70}}, false},
      {17861, "70 CC(CH2F2)CC - 30 CC(C3H8)CC (mol %) (HFC-32/propane)", R32_PROPANE_CAS, R32_PROPANE_EC, "",
       "70 CC(CH2F2)CC, 30 CC(C3H8)CC", {{r32(), 70}, {propane(), 30}}, false},
      // The tested mixtures' compositions, 40.3/59.7 and 84.6/15.4 wt %.
      {18580, "40 CC(CH2F2)CC - 60 CC(C2HF5)CC (wt %) (R-32/R-125)", "75-10-5 / 354-33-6",
       "200-839-4 / 606-795-6 / 206-557-8", "HFC-32 HCFC-125", nullptr, {{r32(), 40.3}, {r125(), 59.7}}, true},
      {18581, "85 CC(C2HF5)CC - 15 CC(C2H2F4)CC (wt %) (R-125/R-134a)", R125_R134A_CAS, R125_R134A_EC,
       "HFC-125 HFC-134a", nullptr, {{r125(), 84.6}, {r134a(), 15.4}}, true},
      {17862, "30 CC(CH2F2)CC - 70 CC(C2H2F4)CC (mol %) (HFC-32/HFC-134a)", R32_R134A_CAS, R32_R134A_EC, "",
       "30 CC(CH2F2)CC, 70 CC(C2H2F4)CC", {{r32(), 30}, {r134a(), 70}}, false},
      {17863, "70 CC(CH2F2)CC - 30 CC(C2H2F4)CC (mol %) (HFC-32/HFC-134a)", R32_R134A_CAS, R32_R134A_EC, "",
       "70 CC(CH2F2)CC, 30 CC(C2H2F4)CC", {{r32(), 70}, {r134a(), 30}}, false},
      {17864, "30 CC(C2HF5)CC - 70 CC(C2H2F4)CC (mol %) (HCFC-125/HFC-134a)", R125_R134A_CAS, R125_R134A_EC, "",
       "30 CC(C2HF5)CC, 70 CC(C2H2F4)CC", {{r125(), 30}, {r134a(), 70}}, false},
      {18579, "60 CC(C2HF5)CC - 40 CC(C2H2F4)CC (mol %) (HCFC-125/HFC-134a)", R125_R134A_CAS, R125_R134A_EC, "",
       "60 CC(C2HF5)CC, 40 CC(C2H2F4)CC", {{r125(), 60}, {r134a(), 40}}, false},
      {17865, "70 CC(C2HF5)CC - 30 CC(C2H2F4)CC (mol %) (HCFC-125/HFC-134a)", R125_R134A_CAS, R125_R134A_EC, "",
       "70 CC(C2HF5)CC, 30 CC(C2H2F4)CC", {{r125(), 70}, {r134a(), 30}}, false},
      {17866, "65 CC(C3H8)CC - 35 CC(C2H2F4)CC (mol %) (propane/HFC-134a)", PROPANE_R134A_CAS, PROPANE_R134A_EC, "",
       "65 CC(C3H8)CC, 35 CC(C2H2F4)CC", {{propane(), 65}, {r134a(), 35}}, false},
      {17867, "35 CC(C3H8)CC - 65 CC(C2H2F4)CC (mol %) (propane/HFC-134a)", PROPANE_R134A_CAS, PROPANE_R134A_EC, "",
       "35 CC(C3H8)CC, 65 CC(C2H2F4)CC", {{propane(), 35}, {r134a(), 65}}, false},
      {17868, "33.3 CC(CH2F2)CC - 33.3 CC(C2HF5)CC - 33.4 CC(C2H2F4)CC (mol %) (HFC-32/HCFC-125/HFC-134a)",
       TERNARY_CAS, TERNARY_EC, "", "33.3 CC(CH2F2)CC, 33.3 CC(C2HF5)CC, 33.4 CC(C2H2F4)CC",
       {{r32(), 33.3}, {r125(), 33.3}, {r134a(), 33.4}}, false},
      {17869, "30 CC(CH2F2)CC - 10 CC(C2HF5)CC - 60 CC(C2H2F4)CC (mol %) (HFC-32/HCFC-125/HFC-134a)", TERNARY_CAS,
       TERNARY_EC, "", "30 CC(CH2F2)CC, 10 CC(C2HF5)CC, 60 CC(C2H2F4)CC",
       {{r32(), 30}, {r125(), 10}, {r134a(), 60}}, false},
      {17876, "33.6 CC(C3H2F4)CC - 66.4 CC(C2H2F4)CC (mol %) (HFC-1234yf/HFC-134a)", "754-12-1 / 811-97-2",
       "468-710-7 / 212-377-0", "", "33.6 CC(C3H2F4)CC, 66.4 CC(C2H2F4)CC", {{r1234(), 33.6}, {r134a(), 66.4}}, false},
  };
}

TEST(OrganicHydrocarbonMixesP60_Records, EachMixtureIdentity) {
  for (const Identity& id : identities()) {
    SCOPED_TRACE(id.uid);
    const Material& m = run().byId(id.uid);
    EXPECT_EQ(id.name, str(m.getFullName()));
    EXPECT_EQ(id.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(id.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ(id.otherNames, str(m.getOtherNames()));
    EXPECT_EQ("", str(m.getMaterialNote()));
    const std::string compo = str(m.getComposition());
    const double mw = meanMolarMass(id.parts, id.byWeight);
    EXPECT_NEAR(mw, m.getMolecularWeight(), 0.006) << compo;
    if (id.molLabel) {
      expectComposition(compo, id.molLabel, id.parts);
    } else {
      // Computed from the tested mixture's weight per cent, not the name's.
      char first[32];
      std::snprintf(first, sizeof first, "%.1lf CC(", id.parts[0].second);
      EXPECT_EQ(0u, compo.find(std::string(first) + id.parts[0].first.formula + ")CC, ")) << compo;
    }
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
      EXPECT_EQ("", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)k))) << k;
    }
  }
}

}  // namespace
