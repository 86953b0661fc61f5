// The cross-head speed builders the data files call: a whole speed reads as
// before, a fractional one keeps its decimals instead of being cut to an
// integer ("0.2 mm/min", not "0 mm/min").
#include <string>

#include <gtest/gtest.h>

#include "catalog/UserLabels.h"
#include "data/DataBuilderArgs.h"
#include "data/DataNameResolver.h"

namespace {

std::string build(const char* name, double speed) {
  const DataNameResolver::Resolved& r = DataNameResolver::resolveOnce(name, (FXint)std::char_traits<char>::length(name));
  DataBuilderArgs a;
  a.addNumber(speed);
  const DataNameResolver::Builder* b = DataNameResolver::pick(r, a);
  if (!b || !b->text) return "no builder";
  return b->text(a).text();
}

TEST(CrossHeadSpeedBuilder, WholeAndFractionalSpeeds) {
  const struct {
    double speed;
    FXString note, label;
  } rows[] = {{5, UserLabels::getCrossHeadSpeedNote(5), UserLabels::getCrossHeadSpeedLabel(5)},
              {1, UserLabels::getCrossHeadSpeedNote(1), UserLabels::getCrossHeadSpeedLabel(1)},
              {0.2, UserLabels::getCrossHeadSpeedNote(0.2), UserLabels::getCrossHeadSpeedLabel(0.2)},
              {1.3, UserLabels::getCrossHeadSpeedNote(1.3), UserLabels::getCrossHeadSpeedLabel(1.3)}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.speed);
    EXPECT_EQ(r.note.text(), build("UserLabels::getCrossHeadSpeedNote", r.speed));
    EXPECT_EQ(r.label.text(), build("UserLabels::getCrossHeadSpeedLabel", r.speed));
  }
  EXPECT_NE(std::string::npos, build("UserLabels::getCrossHeadSpeedNote", 0.2).find("0.2 "));
  EXPECT_NE(std::string::npos, build("UserLabels::getCrossHeadSpeedLabel", 2.6).find("2.6 "));
}

}  // namespace
