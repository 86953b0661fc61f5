// Larson-Miller information held only when given: copies are deep and any
// nonzero field counts as given.
#include <gtest/gtest.h>

#include "model/OptionalLMP_info.h"

namespace {

void expectEqual(const LMP_info& a, const LMP_info& b) {
  EXPECT_EQ(a.minT, b.minT);
  EXPECT_EQ(a.maxT, b.maxT);
  EXPECT_EQ(a.percentSpread, b.percentSpread);
  EXPECT_DOUBLE_EQ(a.constant, b.constant);
}

TEST(OptionalLMP_info, HoldsWhatIsGivenAndCopiesItApart) {
  // The last four values have a single nonzero field each, so a check that overlooked one field
  // would lose that value.
  const LMP_info given[] = {LMP_info(20, 700, 1000, 5), LMP_info(0, 0, 0, 99999), LMP_info(0, 1, 0, 0),
                            LMP_info(0, 0, 2, 0), LMP_info(25.5, 0, 0, 0)};
  for (const LMP_info& lmp : given) {
    OptionalLMP_info a;
    expectEqual(a.get(), LMP_info());
    a.set(lmp);
    expectEqual(a.get(), lmp);
    OptionalLMP_info b(a), c;
    c = a;
    // Changing the source after both copies shows whether either of them shares its storage.
    a.set(LMP_info(30, 1, 2, 3));
    expectEqual(b.get(), lmp);
    expectEqual(c.get(), lmp);
    EXPECT_NE(&b.get(), &a.get());
    a.clear();
    expectEqual(a.get(), LMP_info());
    // Assigning from an empty holder must also drop what b held.
    b = a;
    expectEqual(b.get(), LMP_info());
    // Self-assignment must not release the value before copying it.
    c = c;
    expectEqual(c.get(), lmp);
  }
}

}  // namespace
