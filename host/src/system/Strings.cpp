// Host strings: what is not inline.
#include "qar/strings.h"

int QARUnicodeString::GetLengthInChar() const {
  int n = 0;
  for (unsigned char c : s_) n += (c & 0xC0) != 0x80;  // count UTF-8 lead bytes only
  return n;
}
