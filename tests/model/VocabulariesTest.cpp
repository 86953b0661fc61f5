/*
 * Checks the fixed word lists that the program shows or stores: material standards, exclusion
 * groups, material types, polymer classes and phase or orientation notes. The lists share one
 * pattern, in which a number or enum value goes in and a text comes out. Several tests therefore
 * pin known entries and then step just past the end, where the text "unknown" is expected. The
 * tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "model/GenericPolymerTypes.h"
#include "catalog/MaterialStandardsEnums.h"
#include "model/MaterialTypes.h"
#include "model/MatsToExcludeEnum.h"
#include "notes/PhaseOrientationNames.h"

TEST(MaterialStandardsEnums, SearchChoices) {
  // Starts as EC, which differs from the expected result, so the check on d proves that
  // getSearchInfo wrote through the pointer.
  MaterialStandardsEnums::MaterialStandardsTypes d = MaterialStandardsEnums::EC;
  EXPECT_TRUE(MaterialStandardsEnums::getSearchInfo((MaterialStandardsEnums::SearchTypeOptionTypes)10, &d));
  EXPECT_EQ(d, MaterialStandardsEnums::GB_GB_T);
  // FOX reads a single & in a label as the hotkey mark, so the label doubles it to show one
  // ampersand.
  EXPECT_STREQ(MaterialStandardsEnums::getSearchTypeLabel((MaterialStandardsEnums::SearchTypeOptionTypes)10).text(),
               "Search GB && GB/T");
  EXPECT_STREQ(MaterialStandardsEnums::getSearchTypeLabel((MaterialStandardsEnums::SearchTypeOptionTypes)13).text(),
               "Search EC");
  EXPECT_STREQ(MaterialStandardsEnums::getSearchTypeLabel(MaterialStandardsEnums::SEARCH_DISPLAY_NAME).text(),
               "Search display name");
  EXPECT_STREQ(MaterialStandardsEnums::getSearchTypeLabel(MaterialStandardsEnums::SEARCH_ALL_WITH_REFERENCES).text(),
               "Search all\n(includes references)");
  // One value below the range and two above it. A failed lookup still writes to d, setting it to
  // UNS, so d goes back to EC on each pass; otherwise the UNS left by the pass before would
  // satisfy the check.
  for (int t : {-1, 18, 99}) {
    d = MaterialStandardsEnums::EC;
    EXPECT_FALSE(MaterialStandardsEnums::getSearchInfo((MaterialStandardsEnums::SearchTypeOptionTypes)t, &d));
    EXPECT_EQ(d, MaterialStandardsEnums::UNS);
    EXPECT_STREQ(MaterialStandardsEnums::getSearchTypeLabel((MaterialStandardsEnums::SearchTypeOptionTypes)t).text(),
                 "unknown");
  }
  // A named search choice can fail the lookup too. UNS is also a standard in its own right, so
  // callers must go by the returned bool and not by d.
  d = MaterialStandardsEnums::EC;
  EXPECT_FALSE(MaterialStandardsEnums::getSearchInfo(MaterialStandardsEnums::SEARCH_UNIQUE_ID, &d));
  EXPECT_EQ(d, MaterialStandardsEnums::UNS);
  EXPECT_STREQ(MaterialStandardsEnums::getStandardName(12).text(), "EC");
  // Index 12 is the last of the thirteen standards, so 13 is the first index past the end.
  EXPECT_STREQ(MaterialStandardsEnums::getStandardName(13).text(), "unknown");
}

TEST(MaterialStandardsEnums, UnderscoredNamesAndSettingsKeys) {
  EXPECT_STREQ(MaterialStandardsEnums::getStandardNameWithUnderscores(9).text(), "GB_GB_T");
  EXPECT_STREQ(MaterialStandardsEnums::getStandardNameWithUnderscores(10).text(), "IMDS_ID");
  EXPECT_STREQ(MaterialStandardsEnums::getStandardNameWithUnderscores(2).text(), "ISO_EN_DIN");
  EXPECT_STREQ(MaterialStandardsEnums::getStandardNameWithUnderscores(13).text(), "unknown");
  // Listed in index order, with the underscored name between "<show" and "Menu_Chk>": index 9,
  // GB_GB_T, gives "<showGB_GB_TMenu_Chk>". A standard added without a key here leaves a null
  // entry, and the comparison below then fails. Changing a key's spelling means that a value saved
  // under the old one is no longer found.
  const char* keys[MaterialStandardsEnums::NUM_STANDARDS] = {
      "<showUNSMenu_Chk>",   "<showWNrMenu_Chk>",     "<showISO_EN_DINMenu_Chk>", "<showJISMenu_Chk>",
      "<showASTMMenu_Chk>",  "<showAISIMenu_Chk>",    "<showSAEMenu_Chk>",        "<showAMSMenu_Chk>",
      "<showAFNORMenu_Chk>", "<showGB_GB_TMenu_Chk>", "<showIMDS_IDMenu_Chk>",    "<showCASMenu_Chk>",
      "<showECMenu_Chk>"};
  for (int i = 0; i < MaterialStandardsEnums::NUM_STANDARDS; ++i)
    EXPECT_STREQ(MaterialStandardsEnums::getIniKeyStringForStandards(i).text(), keys[i]);
}

TEST(MatsToExcludeEnum, GroupsAndLabels) {
  // Only group 1 is switched on. It covers both intermetallics and metal alloys, so one flag can
  // exclude several material types, while glasses belong to another group.
  bool flags[MatsToExcludeEnum::NUM_GROUPS] = {false, true, false, false, false, false};
  EXPECT_TRUE(MatsToExcludeEnum::excludeFromSearch(flags, MaterialTypes::INTERMETALLICS));
  EXPECT_TRUE(MatsToExcludeEnum::excludeFromSearch(flags, MaterialTypes::METAL_ALLOYS));
  EXPECT_FALSE(MatsToExcludeEnum::excludeFromSearch(flags, MaterialTypes::GLASSES));
  bool all[MatsToExcludeEnum::NUM_GROUPS] = {true, true, true, true, true, true};
  // These types belong to no exclusion group and stay in the search even with all six flags set.
  for (MaterialTypes::MatType t : {MaterialTypes::ELEMENTS, MaterialTypes::CARBONS, MaterialTypes::USER})
    EXPECT_FALSE(MatsToExcludeEnum::excludeFromSearch(all, t));
  EXPECT_TRUE(MatsToExcludeEnum::excludeFromSearch(all, MaterialTypes::SALT_MIXTURES));
  EXPECT_STREQ(MatsToExcludeEnum::getLabel(5).text(), "Exclude salt mixtures from the search results");
  // Labels run from 0 to 5, one for each group; 6 and -1 are the nearest values outside.
  EXPECT_STREQ(MatsToExcludeEnum::getLabel(6).text(), "unknown");
  EXPECT_STREQ(MatsToExcludeEnum::getLabel(-1).text(), "unknown");
}

TEST(MaterialTypes, Names) {
  EXPECT_STREQ(MaterialTypes::getMaterialTypeName(MaterialTypes::GLASSES).text(), "GLASSES");
  EXPECT_STREQ(MaterialTypes::getMaterialTypeName(14).text(), "ORGANICS_HYDROCARBONS");
  EXPECT_STREQ(MaterialTypes::getMaterialTypeName(22).text(), "USER");
  // USER at 22 is the last name, so a type added after it must move this bound.
  EXPECT_STREQ(MaterialTypes::getMaterialTypeName(23).text(), "unknown");
}

TEST(GenericPolymerTypes, NinetyFiveClassesWithoutGaps) {
  const std::map<int, FXString>& names = GenericPolymerTypes::zadarGenericPolymerNames();
  // Map keys are distinct, so 95 keys with 0 as the lowest and 94 as the highest leave no gap. The
  // assertion also stops the test before begin() and rbegin() are read from an empty map.
  ASSERT_EQ(names.size(), 95u);
  EXPECT_EQ(names.begin()->first, 0);
  EXPECT_EQ(names.rbegin()->first, 94);
  EXPECT_STREQ(names.at(0).text(), "not defined");
  EXPECT_STREQ(names.at(67).text(), "POM (Polyoxymethylene / acetal)");
  EXPECT_STREQ(names.at(94).text(), "TPU (Thermoplastic polyurethane elastomer)");
  EXPECT_STREQ(GenericPolymerTypes::getName(27).text(), "PA (Polyamide/nylon)");
  // getName() answers "unknown" for a missing class, where at() on the map would throw.
  EXPECT_STREQ(GenericPolymerTypes::getName(95).text(), "unknown");
}

TEST(PhaseOrientationNames, FunctionFormsKeepOneText) {
  EXPECT_STREQ(PhaseOrientationNames::AT_0p1_MPa_1_ATM().text(), "at SS(0.1 MPa)SS, atmospheric pressure");
  // Compares addresses, not characters: both calls must return a reference to the same string
  // object, not a fresh copy.
  EXPECT_EQ(&PhaseOrientationNames::C_AXIS(), &PhaseOrientationNames::C_AXIS());
  EXPECT_STREQ(PhaseOrientationNames::POLYCRYSTAL().text(), "polycrystal");
  EXPECT_STREQ(FXString(PhaseOrientationNames::DEFAULT_VERSION_HISTORY).text(), "948");
}
