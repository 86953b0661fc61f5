// The options record of the export property selection: defaults, copies
// and the member count that guards them.
#include <gtest/gtest.h>

#include "export/MultiplePropOutputOptions.h"

// One options record goes through its defaults, an assignment, a clear and a copy onto a record
// whose member count was altered. breakCount overwrites that count so that the test can make
// copy's check fail on demand.
class MultiplePropOutputOptionsTestAccess {
public:
  static void breakCount(MultiplePropOutputOptions* o) { o->numMembers = 3; }
};

TEST(MultiplePropOutputOptions, DefaultsAndCopies) {
  MultiplePropOutputOptions o;
  EXPECT_EQ(o.getNumMembers(), 162);
  EXPECT_TRUE(o.getStatus());
  EXPECT_EQ(o.multiplePropOutput_w, 1200);
  EXPECT_EQ(o.multiplePropOutput_h, 520);
  EXPECT_TRUE(o.usePoissonsRatioFromDBforFEA);
  EXPECT_EQ(o.poissonsRatioType, 0);
  EXPECT_FALSE(o.zadarClassicWritten[51][2]);
  o.zadarClassicWritten[3][1] = true;
  o.databaseMaterialName = "Steel";
  o.constantPoissonsRatio = 0.31;
  MultiplePropOutputOptions c;
  c = o;
  EXPECT_TRUE(c.zadarClassicWritten[3][1]);
  EXPECT_STREQ(c.databaseMaterialName.text(), "Steel");
  EXPECT_DOUBLE_EQ(c.constantPoissonsRatio, 0.31);
  c.clearZadarClassicWritten();
  EXPECT_FALSE(c.zadarClassicWritten[3][1]);
  // With a count of 3 instead of the 162 expected above, the copy must end in a false status.
  MultiplePropOutputOptions broken;
  MultiplePropOutputOptionsTestAccess::breakCount(&broken);
  broken.copy(o);
  EXPECT_FALSE(broken.getStatus());
  // Assigning from a pointer must leave the status true too.
  c = &o;
  EXPECT_TRUE(c.getStatus());
}
