// Outside texts (names, notes, references, compositions of user materials,
// local or remote) that try to break an export file, each with the form a
// reader of the file must get back: from XML (the text as it is, control
// characters as blanks), from a FLOW-3D database or a CSV field (one trimmed
// line without comment marks or a leading "#", at most 1000 bytes) and from
// the comment lines of a CSV table (the same without double quotes).
#pragma once

#include <string>
#include <vector>

namespace HostileTexts {

struct Case {
  const char* what;
  std::string text;
  std::string xml;   ///< read back from an XML file
  std::string flow;  ///< a FLOW-3D line
  std::string csv;   ///< a comment line of a FLOW-3D CSV table
};

inline const std::vector<Case>& cases() {
  static const std::vector<Case> all = [] {
    std::vector<Case> c = {
        {"line breaks", "Steel\ntemperature,density\n300,1", "Steel temperature,density 300,1",
         "Steel temperature,density 300,1", ""},
        {"carriage returns", "a\rb\r\nc", "a b  c", "a b c", ""},
        {"control bytes", "bell\x07 esc\x1b[0m tab\tend", "bell  esc [0m tab end", "bell esc [0m tab end", ""},
        {"comment ends", "ends */ here /* and */*/", "ends */ here /* and */*/",
         "ends * / here / * and * / * /", ""},
        {"XML comment marks", "arrow --> <!-- x", "arrow --> <!-- x", "arrow --> <!-- x", ""},
        {"entities", "R&amp;D &#x41; &lt;b&gt; &&", "R&amp;D &#x41; &lt;b&gt; &&",
         "R&amp;D &#x41; &lt;b&gt; &&", ""},
        {"section headers", "#Start Tables:\n#rhobs\n300 1\n#End Start Tables",
         "#Start Tables: #rhobs 300 1 #End Start Tables", "Start Tables: #rhobs 300 1 #End Start Tables", ""},
        {"quotes", "say \"hi\", 'x'", "say \"hi\", 'x'", "say \"hi\", 'x'", "say 'hi', 'x'"},
        {"2,000 characters", std::string(2000, 'x'), std::string(2000, 'x'), std::string(997, 'x') + "...", ""},
    };
    for (Case& k : c)
      if (k.csv.empty()) k.csv = k.flow;
    return c;
  }();
  return all;
}

}  // namespace HostileTexts
