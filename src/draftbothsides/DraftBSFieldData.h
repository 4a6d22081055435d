// A field of the both-sides draft handed to an action or a callback as its data: a pointer to the
// field's number, read back by DraftBSFieldOf (-1 without data).
#pragma once

#include "draftbothsides/QARPrtDraftBSCmd.h"

inline void* DraftBSFieldData(int field) {
  static int fields[] = {DraftBSPartingField,   DraftBSPullingDirField, DraftBSNeutrals1Field,
                         DraftBSNeutrals2Field, DraftBSFacesField,      DraftBSLimitingField};
  return &fields[field];
}

inline int DraftBSFieldOf(void* data) { return data ? *static_cast<const int*>(data) : -1; }
