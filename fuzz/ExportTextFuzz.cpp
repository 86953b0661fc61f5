// The forms outside texts (names, notes, references) take in the CAD/FEA
// files: whatever the bytes, XML text holds no bare markup character and no
// reference but the five escapes, an XML comment no "--" and no "-" at its
// end, a ZADAR Classic line no control character and no ";" and a /COM line
// at most the solver's length, a FLOW-3D line no control character, no
// comment mark, no leading "#" and at most its length (a comment line made
// of several such texts too), a CSV field no line break and no unbalanced
// quote.
#include <cstring>

#include "export/ExportText.h"
#include "fuzz/FuzzInput.h"

namespace {

bool hasControl(const FXString& s) {
  for (FXint i = 0; i < s.length(); ++i)
    if ((unsigned char)s[i] < 0x20 || s[i] == 0x7f) return true;
  return false;
}

void checkXml(const FXString& s) {
  FuzzInput::fault(!FoxCompat::isValidUtf8(s) || hasControl(s));
  for (FXint i = 0; i < s.length(); ++i) {
    FuzzInput::fault(s[i] == '<' || s[i] == '>' || s[i] == '"' || s[i] == '\'');
    if (s[i] != '&') continue;
    const FXint end = s.find(';', i);
    FuzzInput::fault(end < 0);
    const FXString ref = s.mid(i + 1, end - i - 1);
    FuzzInput::fault(!(ref == "amp" || ref == "lt" || ref == "gt" || ref == "apos" || ref == "quot"));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FXString text = FuzzInput(data, size).rest();
  checkXml(ExportText::xml(text));
  const FXString comment = ExportText::xmlComment(text);
  checkXml(comment);
  FuzzInput::fault(comment.find("--") >= 0 || (comment.length() > 0 && comment[comment.length() - 1] == '-'));

  const FXString line = ExportText::classicLine(text);
  FuzzInput::fault(hasControl(line) || line.find(';') >= 0);
  const FXString comments = ExportText::classicComments("/COM note: ", text);
  FXint start = 0;
  for (FXint i = 0; i < comments.length(); ++i) {
    if (comments[i] != '\n') continue;
    const FXString one = comments.mid(start, i - start);
    FuzzInput::fault(one.find("/COM note: ") != 0 || hasControl(one) ||
                     one.length() > ExportText::CLASSIC_COMMENT_LINE);
    start = i + 1;
  }
  FuzzInput::fault(start != comments.length());

  for (bool csv : {false, true}) {
    const FXString flow = ExportText::flow3d(text, csv);
    FuzzInput::fault(!FoxCompat::isValidUtf8(flow) || hasControl(flow) || flow.find("*/") >= 0 ||
                     flow.find("/*") >= 0 || (flow.length() > 0 && flow[0] == '#') ||
                     flow.length() > ExportText::FLOW3D_TEXT_LIMIT || (csv && flow.find('"') >= 0));
  }
  // A comment line made of two such texts is cut to the limit, between
  // characters.
  const FXString flow = ExportText::flow3d(text, false);
  const FXString lines = ExportText::flow3dLines("    " + flow + ":  " + flow + "\n" + flow);
  FuzzInput::fault(!FoxCompat::isValidUtf8(lines) || lines.contains('\n') != 1);
  for (int i = 0; i < 2; ++i) FuzzInput::fault(lines.section('\n', i).length() > ExportText::FLOW3D_TEXT_LIMIT);

  const FXString field = ExportText::csvField(text);
  FuzzInput::fault(field.find('\n') >= 0 || field.find('\r') >= 0);
  if (field.length() > 0 && field[0] == '"') {
    // Inside the quotes every quote is doubled.
    const FXString inner = field.mid(1, field.length() - 2);
    FuzzInput::fault(field.length() < 2 || field[field.length() - 1] != '"');
    for (FXint i = 0; i < inner.length(); ++i)
      if (inner[i] == '"') FuzzInput::fault(++i >= inner.length() || inner[i] != '"');
  } else {
    FuzzInput::fault(field.find(',') >= 0 || field.find('"') >= 0);
  }
  return 0;
}
