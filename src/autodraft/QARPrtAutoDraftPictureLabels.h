// The labels of the automatic draft's help picture, in both panel generations: the inputs they
// name, their catalog texts and positions, and where each is anchored.
#pragma once

#include "qar/visualization.h"

enum QARPrtAutoDraftInput { AutoDraftFunctionalFacesInput = 0, AutoDraftPullDirInput = 1, AutoDraftPartingInput = 2 };

struct QARPrtAutoDraftPictureLabel {
  const char* name;  // the id of its representation
  const char* key;   // its text, then its positions, in the catalog "QARPrtAutoDraftPanel"
  const char* xKey;
  const char* yKey;
  QARAnchorPoint anchor;
  QARPrtAutoDraftInput input;
};

inline constexpr const char* kAutoDraftPictureCatalog = "QARPrtAutoDraftPanel";

inline constexpr QARPrtAutoDraftPictureLabel kAutoDraftPictureLabels[] = {
    {"TextFuncSurfRepId", "NlsTextFuncSurfId", "NlsTextFuncSurfXPosId", "NlsTextFuncSurfYPosId", QARAnchorBaseLeft,
     AutoDraftFunctionalFacesInput},
    {"TextFuncSurf1RepId", "NlsTextFuncSurf1Id", "NlsTextFuncSurf1XPosId", "NlsTextFuncSurf1YPosId", QARAnchorBaseLeft,
     AutoDraftFunctionalFacesInput},
    {"TextPullDirRepId", "NlsTextPullDirId", "NlsPullDirXPosId", "NlsPullDirYPosId", QARAnchorHalfCenter,
     AutoDraftPullDirInput},
    {"TextPartElemRepId", "NlsTextPartElemId", "NlsTextPartElemXPosId", "NlsTextPartElemYPosId", QARAnchorBaseRight,
     AutoDraftPartingInput},
};
