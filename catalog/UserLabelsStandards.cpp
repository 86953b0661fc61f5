// Test-standard step of the label renderer.
#include <cstring>

#include "catalog/UserLabels.h"
#include "catalog/UserLabelsText.h"
#include "notes/ConstantsForMeasuredAccording.h"

namespace {

constexpr const char* ALLOWED_STANDARDS[] = {"ASTM", "ISO", "IEC", "DIN", "JIS", "IPC650"};
constexpr int STANDARDS_COUNT = sizeof(ALLOWED_STANDARDS) / sizeof(ALLOWED_STANDARDS[0]);
constexpr const char* IPC650_Key = "IPC650";

}  // namespace

FXString UserLabels::getStandardsSymbol_left(int i) {
  if (i < 0 || i >= STANDARDS_COUNT) return FXString();
  return FXString(ALLOWED_STANDARDS[i]) + "(";
}

FXString UserLabels::getStandardsSymbol_right(int i) {
  if (i < 0 || i >= STANDARDS_COUNT) return FXString();
  return ")" + FXString(ALLOWED_STANDARDS[i]);
}

FXString UserLabels::convertTestingStandardsString(FXString text) {
  standardsIn(text);
  return text;
}

void UserLabels::standardsIn(FXString& text) {
  // The standards whose closing marker the text holds, found in one pass
  // over its ")": most texts hold none.  A replacement can join a ")" to
  // a later name, so after one every later standard is counted again.
  bool closed[STANDARDS_COUNT] = {};
  bool any = false;
  const FXchar* begin = text.text();
  const FXchar* end = begin + text.length();
  for (const FXchar* at = begin; (at = static_cast<const FXchar*>(std::memchr(at, ')', (size_t)(end - at)))); ++at)
    for (int i = 0; i < STANDARDS_COUNT; ++i) {
      const std::size_t n = std::strlen(ALLOWED_STANDARDS[i]);
      if ((size_t)(end - at - 1) >= n && std::memcmp(at + 1, ALLOWED_STANDARDS[i], n) == 0) closed[i] = any = true;
    }
  if (!any) return;
  bool replaced = false;
  FXString result;
  for (int i = 0; i < STANDARDS_COUNT; ++i) {
    if (!closed[i] && !replaced) continue;
    FXString name = ALLOWED_STANDARDS[i];
    FXString left = getStandardsSymbol_left(i);
    FXString right = getStandardsSymbol_right(i);
    if (UserLabelsText::countOf(text, left) != UserLabelsText::countOf(text, right) ||
        UserLabelsText::countOf(text, left) == 0)
      continue;
    text = UserLabelsText::replacePairs(text, left, right, [&name](const FXString& inner) {
      FXString s;
      s.format("%s%s %s", ConstantsForMeasuredAccording::MEASURED_ACCORDING.text(), name.text(),
               UserLabelsText::trimmed(inner).text());
      return s;
    });
    // The working text keeps "IPC650" so that later markers are still found.
    result = UserLabelsText::replaceAll(text, IPC650_Key, "IPC-650");
    replaced = true;
  }
  if (replaced) text.adopt(result);
}
