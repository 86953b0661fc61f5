// XML escaping of any text and its reverse: what is escaped holds no bare
// markup character and no "&" that starts no reference.
#include "fuzz/FuzzInput.h"
#include "base/XML_Utilities.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FXString text = FuzzInput(data, size).rest();
  const FXString escaped = XML_Utilities::replaceInvalidXMLchars(text);
  for (FXint i = 0; i < escaped.length(); ++i) {
    const char c = escaped[i];
    FuzzInput::fault(c == '<' || c == '>' || c == '"' || c == '\'');
    FuzzInput::fault(c == '&' && !XML_Utilities::startsReference(escaped, i));
  }
  XML_Utilities::cleanUpXML_Str(text);
  XML_Utilities::replaceXMLcharacters(text);
  XML_Utilities::replaceXMLcharacters(escaped);
  for (FXint pos : {-1, 0, text.length() - 1, text.length(), text.length() + 1})
    XML_Utilities::startsReference(text, pos);
  return 0;
}
