/*
 * Checks a material record, from its plain fields down to its tree of properties, phases,
 * orientations and data sets. The tests fill the tree through setData and setSinglePointRTData and
 * read it back level by level, starting at getProperty. Assertions at compile time hold the rule
 * that a const level hands out only const levels below it. The later tests cover deep copies,
 * storage in a growing array, and the link to a compiled record, which any change to the described
 * fields or the tree resets to -1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/Material.h"
#include "tests/model/ModelTestCurves.h"


TEST(MaterialRecord, NewRecord) {
  Material m;
  EXPECT_EQ(m.getUniqueID(), -1);
  // One is also the lowest count that setNumberOfUserFields accepts.
  EXPECT_EQ(m.getNumberOfUserFields(), 1);
  EXPECT_TRUE(m.getUserMatUnitsOK());
  EXPECT_FALSE(m.getIsUserMat());
  EXPECT_TRUE(m.getFullName().empty());
  EXPECT_TRUE(m.getComposition().empty());
  EXPECT_DOUBLE_EQ(m.getMolecularWeight(), 0);
  EXPECT_DOUBLE_EQ(m.getTmp(), 0);
  EXPECT_DOUBLE_EQ(m.getFillerContentWtPct(), 0);
  EXPECT_EQ(m.getGenericPolymerType(), 0);
  for (int k = 0; k < Material::NUM_PROPERTIES; ++k) EXPECT_FALSE(m.getAvailableProperty(k));
}

TEST(MaterialRecord, CelsiusSettersAndTrimming) {
  Material m;
  // The setter takes Celsius and the getter answers in kelvin: 25 + 273.15 = 298.15.
  m.setTgC(25);
  EXPECT_DOUBLE_EQ(m.getTg(), 298.15);
  m.setTsolTliqC(1400, 1450);
  EXPECT_DOUBLE_EQ(m.getTsol(), 1673.15);
  EXPECT_DOUBLE_EQ(m.getTliq(), 1723.15);
  m.setFullName("  AISI 304  ");
  EXPECT_STREQ(m.getFullName().text(), "AISI 304");
  // Only the full name loses its outer blanks; the other names are stored as given.
  m.setOtherNames("  18-8  ");
  EXPECT_STREQ(m.getOtherNames().text(), "  18-8  ");
}

TEST(MaterialRecord, MolecularWeightFromTheComposition) {
  Material m;
  // setComposition also derives the molecular weight, reading the number between "MW =" and
  // "g/mol".
  m.setComposition("soybean estimated MW = 873 g/mol");
  EXPECT_STREQ(m.getComposition().text(), "soybean estimated MW = 873 g/mol");
  EXPECT_DOUBLE_EQ(m.getMolecularWeight(), 873);
  EXPECT_STREQ(m.getMolecularWeightStr().text(), " 873.0000");
  // A weight set by hand does not outlive the next composition: that text states none, so 50
  // becomes 0.
  m.setMolecularWeight(50);
  m.setComposition("bal. Fe, 18 Cr (wt %)");
  EXPECT_DOUBLE_EQ(m.getMolecularWeight(), 0);
  // Both markers are present, but the unit stands before the number, so no weight is found.
  EXPECT_DOUBLE_EQ(Material::getMolecularWeightFromCompoString("g/mol first, MW = 12"), 0);
}

TEST(MaterialRecord, UserFields) {
  Material m;
  // The count is held within 1 to 25: 0 becomes 1 and 30 becomes 25.
  m.setNumberOfUserFields(0);
  EXPECT_EQ(m.getNumberOfUserFields(), 1);
  m.setNumberOfUserFields(30);
  EXPECT_EQ(m.getNumberOfUserFields(), 25);
  m.setUserField(24, "last");
  // Valid indices are 0 to 24. A write outside them is dropped, and a read there answers with an
  // empty text.
  m.setUserField(25, "beyond");
  m.setUserField(-1, "before");
  EXPECT_STREQ(m.getUserField(24).text(), "last");
  EXPECT_STREQ(m.getUserField(25).text(), "");
  EXPECT_STREQ(m.getUserField(-1).text(), "");
  Material copy(m);
  EXPECT_STREQ(copy.getUserField(24).text(), "last");
  // A record without user fields carries no texts for them.
  Material none;
  // An empty text is no reason to allocate, so the pointer to the field storage stays null.
  none.setUserField(0, "");
  EXPECT_EQ(none.userFields, nullptr);
  none.setNumberOfUserFields(2);
  copy.setUserField(1, "second");
  // The assignment takes over the source's count of 2 and empties fields 0 and 1. Field 24 then
  // reads as empty only because it lies past the count; its text is still stored and shows again
  // once the count is back at 25.
  copy = none;
  EXPECT_STREQ(copy.getUserField(1).text(), "");
  EXPECT_STREQ(copy.getUserField(24).text(), "");
  copy.setNumberOfUserFields(25);
  EXPECT_STREQ(copy.getUserField(24).text(), "last");  // fields beyond those copied stay
}

TEST(MaterialRecord, FillerContent) {
  // Undefined is marked by -1 and compared with a tolerance: a deviation of 0.0005 still counts as
  // undefined, one of 0.002 does not.
  EXPECT_TRUE(Material::fillerContentIsUndefined(-1.0005));
  EXPECT_FALSE(Material::fillerContentIsUndefined(-1.002));
  EXPECT_TRUE(Material::fillerContentIsZero(0.0));
  EXPECT_FALSE(Material::fillerContentIsZero(-1.0));
}

TEST(MaterialRecord, DesignationsForDisplay) {
  const char* din = "56NiCrMoV7 (close) / 54NiCrMoV6 / 55NiCrMoV6 / 56NiCrMoV7";
  EXPECT_STREQ(Material::cleanUpStandardStr(din, false).text(), din);
  // With true, the designations are split at the slashes, sorted and joined without blanks. The
  // plain 56NiCrMoV7 comes before the one marked "(close)", since a text sorts before a longer one
  // that begins with it.
  EXPECT_STREQ(Material::cleanUpStandardStr(din, true).text(),
               "54NiCrMoV6/55NiCrMoV6/56NiCrMoV7/56NiCrMoV7 (close)");
  // Without sorting, a doubled ampersand becomes one and loses the blanks around it, while a slash
  // gains a blank on both sides.
  EXPECT_STREQ(Material::cleanUpStandardStr("GB && GB/T", false).text(), "GB&GB / T");
  EXPECT_STREQ(Material::cleanUpStandardStr("X5CrNi18_10", false).text(), "X5CrNi18 10");
  Material m;
  m.setMaterialStandard(MaterialStandardsEnums::UNS, "S30400 / S30403");
  // The cast makes an index outside the standards: the setter ignores it, and the getter below
  // answers with an empty text.
  m.setMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)13, "ignored");
  EXPECT_STREQ(m.standards[0].text(), "S30400 / S30403");
  EXPECT_STREQ(m.getMaterialStandard(MaterialStandardsEnums::UNS, true).text(), "S30400/S30403");
  EXPECT_STREQ(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)13).text(), "");
  // The caller provides the array, which must have room for NUM_STANDARDS texts.
  FXString all[MaterialStandardsEnums::NUM_STANDARDS];
  m.getAllMaterialStandards(all, false);
  EXPECT_STREQ(all[0].text(), "S30400 / S30403");
  EXPECT_STREQ(all[12].text(), "");
}

// A const record's tree is read only, and its property slots are reached
// through getProperty alone, which builds a deferred tree first: nothing
// reads past the tree still to be built or writes past the index link.
template <class T, class = void>
struct SlotsInReach : std::false_type {};
// This specialization is chosen only if the expression compiles where the trait stands, access
// rights included. A private member therefore makes it drop out without an error, and the false
// primary template remains.
template <class T>
struct SlotsInReach<T, std::void_t<decltype(std::declval<T&>().properties)>> : std::true_type {};

// The same probe for an orientation's raw points. It is also false when no member has this name,
// so a renamed member has to be renamed here too.
template <class T, class = void>
struct RawPointsInReach : std::false_type {};
template <class T>
struct RawPointsInReach<T, std::void_t<decltype(std::declval<T&>().rawData)>> : std::true_type {};

// What a read of each level gives, from a const level and from one that may
// change: const all the way down the one, not const the other.
#define VORU_READS(level, read, type)                                                                            \
  static_assert(std::is_same<decltype(std::declval<const level&>().read), const type*>::value,                  \
                "a const " #level " gives " #read " to read only");                                             \
  static_assert(std::is_same<decltype(std::declval<level&>().read), type*>::value,                              \
                #level " that may change gives " #read " for change")

// The getter and the slot container are checked separately, because each of them has to pass the
// constness on by itself.
VORU_READS(Property, getPhase(0), Phase);
VORU_READS(Property, phases.get(0), Phase);
VORU_READS(Phase, getOrientation(0), Orientation);
VORU_READS(Phase, orientations.get(0), Orientation);
VORU_READS(Phase, phaseData.built(), BlockOfData);
VORU_READS(Orientation, dataSet.built(), BlockOfData);
VORU_READS(BlockOfData, temperatures.data(), double);
VORU_READS(BlockOfData, equations.data(), SharedText);
#undef VORU_READS
// is_same compares exactly, so the subscript has to return the pointer by value; a reference to
// the slot would be another type and fail.
static_assert(std::is_same<decltype(std::declval<const Property&>().phases[0]), const Phase*>::value,
              "a const property's phase slots are read only");
static_assert(std::is_same<decltype(std::declval<const Phase&>().orientations[0]), const Orientation*>::value,
              "a const phase's orientation slots are read only");
// The data sets a level reads, built or deferred, are const from either.
static_assert(std::is_same<decltype(std::declval<const Phase&>().getDataSet()), const BlockOfData*>::value, "");
static_assert(std::is_same<decltype(std::declval<const Orientation&>().getDataSet()), const BlockOfData*>::value, "");
// Raw points are handed out as a copy; their storage is the orientation's own.
static_assert(std::is_same<decltype(std::declval<const Orientation&>().getRawData()), RawData>::value, "");
static_assert(!RawPointsInReach<Orientation>::value, "an orientation's raw points are its own");

TEST(MaterialRecord, AConstRecordGivesItsTreeToReadOnly) {
  static_assert(std::is_same<decltype(std::declval<const Material&>().getProperty(0)), const Property*>::value,
                "a const record's tree is const");
  static_assert(std::is_same<decltype(std::declval<Material&>().getProperty(0)), Property*>::value,
                "a record that may change gives its tree for change");
  static_assert(!SlotsInReach<Material>::value, "the property slots are the record's own");
  Material m;
  m.setData(3, 0, "solid", "", "", 0, 2, POLY, X2, EQ2, "948");
  // The link is set after the data because setData drops it.
  m.setCompiledRecord(5);
  // The const reference selects the const overload of getProperty; calling it on m itself would
  // pick the other one and drop the link.
  const Material& reading = m;
  EXPECT_NE(reading.getProperty(3), nullptr);
  EXPECT_EQ(m.getCompiledRecord(), 5);  // reading keeps the link
  EXPECT_NE(m.getProperty(3), nullptr);
  EXPECT_EQ(m.getCompiledRecord(), -1);  // a tree handed out for change drops it
}

TEST(MaterialRecord, DeepCopyIsIndependentOfItsSource) {
  Material source;
  source.setUniqueID(77);
  source.setFullName("alloy");
  for (int p : {0, 3, 9, 24, 40}) source.setData(p, 0, "solid", "", "", 0, 2, POLY, X2, EQ2, "948");
  // Property 3 gets a second phase whose only orientation is number 4, so the copy has to keep
  // gaps in the numbering as well.
  source.setData(3, 1, 4, "liquid", "x", "", "", 0, 2, POLY, X2, EQ2, "948");
  source.setAvailableProperty(11, 0, "solid");
  // A property that exists but is switched off is not copied: the count below stays at 5, and the
  // copy has a null pointer for property 11.
  source.getProperty(11)->setAvailability(false);

  Material copy;
  copy = source;
  int available = 0;
  for (int k = 0; k < Material::NUM_PROPERTIES; ++k) {
    if (copy.getAvailableProperty(k)) ++available;
    else EXPECT_FALSE(copy.getProperty(k)) << k;
  }
  EXPECT_EQ(available, 5);
  // The identifier joins record id, property, phase and orientation. The copy keeps the id 77,
  // which the source had before its data was set.
  EXPECT_STREQ(copy.getProperty(3)->getPhase(1)->getOrientation(4)->getDatasetUniqueIdentifierStr().text(),
               "77|3|1|4");

  // Three changes at different depths: a data set replaced, an equation edited in place and a
  // property removed. A node shared with the source would let one of them show through in the
  // checks below.
  copy.setData(3, 0, "changed", "", "", 0, 2, POLY, X2, EQ2, "999");
  copy.getProperty(9)->getPhase(0)->phaseData.built()->equations[0] = "0";
  copy.setAvailableProperty(24, false, 0, "");
  EXPECT_STREQ(source.getProperty(3)->getPhase(0)->getName().text(), "solid");
  EXPECT_STREQ(source.getProperty(9)->getPhase(0)->getEquation(0).text(), "1.0 + 2.0*x");
  EXPECT_TRUE(source.getAvailableProperty(24));
  EXPECT_EQ(source.getProperty(3)->getPhase(0)->getLastAddEditHistoryVersion(), 948);
}

TEST(MaterialRecord, RecordsMoveSafelyInsideAToolkitArray) {
  FXArray<Material> materials;
  for (int i = 0; i < 200; ++i) {
    materials.append(Material());
    // The id comes before the data, since the identifier checked below contains it; its last part
    // is -1 for data held by the phase itself.
    materials[i].setUniqueID(i);
    materials[i].setData(1, 0, "solid", "", "", 0, 2, POLY, X2, EQ2, "948");
  }
  // Shrinking destroys records 100 to 199. Record 99, the last one kept, must still own its whole
  // tree after that and after the earlier growth.
  materials.no(100);
  EXPECT_STREQ(materials[99].getProperty(1)->getPhase(0)->getDatasetUniqueIdentifierStr().text(),
               "99|1|0|-1");
}

TEST(MaterialRecord, CurveDataOrOnlySingleValues) {
  Material m;
  // A single value at room temperature is not a curve, whether a phase or an orientation holds it.
  m.setSinglePointRTData(3, 0, "solid", "", "", 200e9, "948");
  m.setSinglePointRTData(3, 1, 0, "solid", "x", "", "", 190e9, "948");
  EXPECT_FALSE(m.anyCurveData(3));
  m.setData(3, 1, 1, "solid", "y", "", "", 0, 2, POLY, X2, EQ2, "948");
  EXPECT_TRUE(m.anyCurveData(3));
  // An orientation that is switched off no longer counts, which leaves only single values under
  // property 3.
  m.getProperty(3)->getPhase(1)->getOrientation(1)->setAvailability(false);
  EXPECT_FALSE(m.anyCurveData(3));
  EXPECT_FALSE(m.anyCurveData(60));
  // Only the orientations decide for a phase that has them.
  Material n;
  // The phase holds a curve of its own, but its orientation has only a single value, so the answer
  // is false.
  n.setData(5, 0, "solid", "", "", 0, 2, POLY, X2, EQ2, "948");
  n.setSinglePointRTData(5, 0, 0, "solid", "x", "", "", 1.0, "948");
  EXPECT_FALSE(n.anyCurveData(5));
}

// A record keeps its entry of the compiled record index only while it is
// what the entry describes: a copy has none, and every setter of a field
// the entry describes, or of the data tree, drops it.
TEST(MaterialRecord, TheCompiledRecordLinkGoesWithAnyChange) {
  // One segment needs two limits and one equation; in general there is one limit more than there
  // are equations.
  const double x[2] = {300, 400};
  const FXString eq[1] = {"1.0E+00"};
  const std::vector<std::function<void(Material&)>> changes = {
      [](Material& m) { m.setFullName("other"); },
      [](Material& m) { m.setOtherNames("other"); },
      [](Material& m) { m.setMaterialNote("other"); },
      [](Material& m) { m.setComposition("bal. Fe (wt %)"); },
      [](Material& m) { m.setChemicalCompoundName("FeO"); },
      [](Material& m) { m.setMaterialStandard(MaterialStandardsEnums::UNS, "S30400"); },
      [](Material& m) { m.setUniqueID(7); },
      [&](Material& m) { m.setData(1, 0, "solid", "", "", 0, 1, EquationTypeEnums::POLYNOMINAL, x, eq, "1"); },
      [](Material& m) { m.setSinglePointRTData(24, 0, "solid", "", "", 7.8, "1"); },
      [](Material& m) { m.setAvailableProperty(1, false, 0, SharedText()); },
      [](Material& m) { m.zeroLocals(); },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    // Each change gets a fresh record, so a link dropped by one cannot hide that another keeps it.
    Material m;
    EXPECT_EQ(m.getCompiledRecord(), -1);
    m.setCompiledRecord(12);
    m.setDisplayName("shown");
    m.setFullNamePlainText("plain");
    m.setMatArrayIndex(3);
    EXPECT_EQ(m.getCompiledRecord(), 12) << "the loader's own fields keep it";
    // The temporary copy starts without a link, while m keeps its own for the change that follows.
    EXPECT_EQ(Material(m).getCompiledRecord(), -1);
    changes[i](m);
    EXPECT_EQ(m.getCompiledRecord(), -1) << "change " << i;
  }
}

TEST(MaterialRecord, SeparatorNameWithoutItsOuterBlanks) {
  Material m;
  for (const char* name : {"-----", " -----\t", "----- x", "----", "------", ""}) {
    // The field is assigned directly because setFullName trims, and the outer blanks would be gone
    // before isSeparator sees them.
    m.fullName = name;
    // The expected answer is worked out from BREAK_STRING: the trimmed name must equal it as a
    // whole, so extra text after the dashes makes it an ordinary name.
    EXPECT_EQ(m.isSeparator(), FXString(name).trim() == Material::BREAK_STRING.text()) << name;
  }
}
