// An object's address as bytes, for the distances between an object's parts that the interface
// look-ups keep.
#pragma once

inline char* QARByteAddress(void* p) { return static_cast<char*>(p); }
