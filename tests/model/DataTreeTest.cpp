/*
 * Fills a Material and looks at the tree that results: a property holds phases, a phase holds
 * orientations, and a data set can hang on a phase or on an orientation. Storing data creates the
 * missing levels on its way down, while setAvailableProperty creates the levels without a data
 * set. The tests then cover what getters answer on such bare levels, how slots behave when used as
 * raw pointers, and what an assignment carries over.
 */
#include <gtest/gtest.h>

#include "model/Material.h"
#include "tests/model/ModelTestCurves.h"


TEST(DataTree, FirstEntryMakesOnePropertyAndOnePhase) {
  Material m;
  m.setData(3, 0, "solid", "", "", 0, 2, POLY, X2, EQ2, "948");
  const Property* p = m.getProperty(3);
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->getAvailability());
  EXPECT_EQ(p->propertyId, 3);
  EXPECT_TRUE(p->phases[0]);
  EXPECT_FALSE(p->phases[1]);
  EXPECT_EQ(p->getPhase(0)->propertyId, 3);
  EXPECT_FALSE(p->getPhase(0)->getOrientation(0));
}

// Numbers out of range are ignored without an error and create nothing in any slot. Switching
// property 7 off makes getProperty return null, so a pointer to it fetched earlier should not be
// used afterwards.
TEST(DataTree, AvailabilityOfPropertySlots) {
  Material m;
  m.setAvailableProperty(52, 0, "solid");
  m.setAvailableProperty(-1, 0, "solid");
  for (int k = 0; k < Material::NUM_PROPERTIES; ++k) EXPECT_FALSE(m.getProperty(k));
  EXPECT_FALSE(m.getAvailableProperty(52));
  m.setAvailableProperty(7, 0, 3, "solid", "rolling direction");
  ASSERT_TRUE(m.getAvailableProperty(7));
  m.setAvailableProperty(7, false, 0, "solid");
  EXPECT_FALSE(m.getProperty(7));
}

// The two levels answer differently when there is no data set: the first extra value reads 0 from
// a phase but 1e10 from an orientation. Code that tests for a missing value has to know which
// level it asked.
TEST(DataTree, ReadersOfLevelsWithoutDataSet) {
  Material m;
  m.setAvailableProperty(5, 0, 1, "solid", "L");
  const Phase* phase = m.getProperty(5)->getPhase(0);
  EXPECT_EQ(phase->getEquationType(), EquationTypeEnums::NO_DATA_SET);
  // Pins the number behind the name, so that renumbering the enum fails here.
  EXPECT_EQ(phase->getEquationType(), 11);
  EXPECT_EQ(phase->getNumEquation(), 0);
  EXPECT_STREQ(phase->getDatasetUniqueIdentifierStr().text(), "");
  EXPECT_DOUBLE_EQ(phase->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 0);
  EXPECT_FALSE(phase->isSinglePointData());
  const Orientation* o = phase->getOrientation(1);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->getEquationType(), 11);
  EXPECT_DOUBLE_EQ(o->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e10);
  EXPECT_DOUBLE_EQ(o->getTrueStrainAtOnsetOfNecking_eNStrainRate(), 1e10);
  EXPECT_DOUBLE_EQ(o->getKtForFatigue(), 1e10);
  EXPECT_STREQ(o->getEquation(0).text(), "");
  EXPECT_EQ(o->getLastAddEditHistoryVersion(), 0);
}

// -0.05 goes in and 0.05 comes out, so the sign cannot be learned from this getter.
TEST(DataTree, SecondExtraValueReadsAsItsMagnitude) {
  Material m;
  m.setData(4, 0, "solid", "", "", Composition(), 293.15, 2, POLY, X2, EQ2, 1e-3, -0.05, "948");
  EXPECT_DOUBLE_EQ(m.getProperty(4)->getPhase(0)->getTrueStrainAtOnsetOfNecking_eNStrainRate(), 0.05);
}

// Slots can be compared, followed and assigned like plain pointers, but an index outside 0 to 63
// reads as null instead of touching foreign memory.
TEST(DataTree, SlotsBehaveLikeAPointerArray) {
  Material m;
  m.setData(3, 0, 2, "solid", "a", "", "", 0, 2, POLY, X2, EQ2, "948");
  m.setData(3, 0, 7, "solid", "b", "", "", 0, 2, POLY, X2, EQ2, "948");
  Phase* phase = m.getProperty(3)->phases[0];
  EXPECT_TRUE(phase->orientations[2] != NULL);
  EXPECT_TRUE(phase->orientations[3] == NULL);
  EXPECT_TRUE(phase->orientations[63] == NULL);
  EXPECT_TRUE(phase->orientations[64] == NULL);
  EXPECT_TRUE(phase->orientations[-1] == NULL);
  EXPECT_STREQ(phase->orientations[7]->getName().text(), "b");
  // The user-material editor removes entries this way.
  delete phase->orientations[2];
  // Needed right after the delete, as the slot would otherwise still point to the freed
  // orientation.
  phase->orientations[2] = NULL;
  EXPECT_FALSE(phase->getOrientation(2));
  EXPECT_TRUE(phase->getOrientation(7));
  phase->orientations[64] = nullptr;  // refused quietly
}

// Assigning a property copies its phases with their orientations and the data sets of those, but
// drops the data set held by a phase itself. The copied phase still counts as available.
TEST(DataTree, PropertyCopyTakesOrientationsNotThePhaseLevelDataSet) {
  Material m;
  m.setData(1, 2, "solid", "", "", 0, 2, POLY, X2, EQ2, "948");
  m.setData(1, 2, 0, "solid", "x", "", "", 0, 2, POLY, X2, EQ2, "948");
  m.setData(1, 2, 1, "solid", "y", "", "", 0, 2, POLY, X2, EQ2, "948");
  // Without a data set in the source, its absence from the copy would prove nothing.
  ASSERT_TRUE(m.getProperty(1)->getPhase(2)->getDataSet());
  Property copy(1, false);
  copy = *m.getProperty(1);
  const Phase* phase = copy.getPhase(2);
  ASSERT_TRUE(phase);
  EXPECT_FALSE(phase->getDataSet());
  EXPECT_TRUE(phase->getAvailability());
  ASSERT_TRUE(phase->getOrientation(0));
  ASSERT_TRUE(phase->getOrientation(1));
  EXPECT_STREQ(phase->getOrientation(1)->getName().text(), "y");
  EXPECT_EQ(phase->getOrientation(1)->getNumEquation(), 2);
  EXPECT_FALSE(phase->getOrientation(2));
}

// Availability decides whether a data set is copied. The name of an orientation comes along even
// when its data set does not.
TEST(DataTree, CopyOfAnUnavailableEntryCarriesNoDataSet) {
  Material m;
  m.setData(1, 0, "solid", "", "", 0, 2, POLY, X2, EQ2, "948");
  m.setData(1, 1, 0, "solid", "x", "", "", 0, 2, POLY, X2, EQ2, "948");
  Phase* phase = m.getProperty(1)->getPhase(0);
  phase->setAvailability(false);
  Phase phaseCopy(1, false);
  phaseCopy = *phase;
  EXPECT_FALSE(phaseCopy.getDataSet());
  Orientation* o = m.getProperty(1)->getPhase(1)->getOrientation(0);
  o->setAvailability(false);
  Orientation orientationCopy(1, "", false);
  orientationCopy = *o;
  EXPECT_FALSE(orientationCopy.getDataSet());
  EXPECT_STREQ(orientationCopy.getName().text(), "x");
}
