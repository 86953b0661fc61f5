// Test support for the cobalt alloy classes from Haynes 188 on
// (zDefineCobaltAlloysP03 onwards), beside CobaltAlloysTestSupport.h.
// Header only.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace CobaltAlloysP03Test {

/// The longest end the two texts share.
inline std::string sharedEnd(const std::string &a, const std::string &b) {
  size_t n = 0;
  while (n < a.size() && n < b.size() && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
  return a.substr(a.size() - n);
}

/// A single value's stored note ends in the setter's own words; expects
/// `actual` to be the note `base` of the same (phase, orientation) with
/// `tail` inserted before the words the two share at their end.
inline void expectNoteWithTail(const std::string &base, const std::string &tail, const std::string &actual) {
  const size_t shared = tail.empty() ? base.size() : sharedEnd(base, actual).size();
  EXPECT_EQ(base.substr(0, base.size() - shared) + tail + base.substr(base.size() - shared), actual);
}

}  // namespace CobaltAlloysP03Test
