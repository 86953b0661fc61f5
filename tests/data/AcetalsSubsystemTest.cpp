// The first two acetal subsystems as a whole, zDefineAcetalsP00 to P61: every
// class is compiled in, and loaded in order they append 243 entries to the
// list box "Acetal/POM (polyoxymethylene)" (29), 214 of them materials and 29
// separators.  The classes from P62 on fill the rest of the list box.
#include "data/AcetalsTestSupport.h"
#include "data/SubsystemListBoxes.h"

TEST(AcetalData, TheFirstTwoSubsystemsAppendTheirEntries) {
  const std::vector<std::string> classes = DataTest::range("zDefineAcetalsP", 0, 61, 2);
  ASSERT_EQ(62u, classes.size());
  SubsystemListBoxes::expectClassesAppend(classes, 243, 214, 29);
}

// The third, zDefineAcetalsP62 to P88, which closes the family: 224 entries,
// 189 materials and 35 separators.
TEST(AcetalData, TheThirdSubsystemAppendsItsEntries) {
  const std::vector<std::string> classes = DataTest::range("zDefineAcetalsP", 62, 88, 2);
  ASSERT_EQ(27u, classes.size());
  SubsystemListBoxes::expectClassesAppend(classes, 224, 189, 35);
}
