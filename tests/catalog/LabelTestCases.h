// Tables of label cases shared by the label tests.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "catalog/UserLabels.h"

namespace LabelTestCases {

/// A stored text and its rendering in the encodings 0 to 3.
struct FourWay {
  const char* stored;
  const char* forms[4];  // plain text, XML, Unicode, HTML
};

/// Checks one rendering step against a case in every encoding.
inline void expectFourWay(FXString (*step)(UserLabels::Encoding, FXString), const FourWay& c) {
  for (int e = 0; e < 4; ++e) {
    EXPECT_STREQ(step(UserLabels::Encoding(e), c.stored).text(), c.forms[e]) << c.stored << " encoding " << e;
  }
}

/// A built text and the text it should be.
struct Case {
  FXString got;
  const char* want;
};

inline void expectAll(const std::vector<Case>& cases) {
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_STREQ(cases[i].got.text(), cases[i].want) << "case " << i;
}

}  // namespace LabelTestCases
