// The six switches the library sets once while it loads, from the environment and from the host's
// shape-design settings; they do not change afterwards. A variable counts by its presence alone.
#pragma once

// 1 unless "PRT_DEFEATURING_PREVIEW_NO_COLOR" is defined: the defeaturing preview is painted magenta.
extern const int PrtDefeaturingPreviewInColor;
// 1 unless "PRT_DEFEATURING_PREVIEW_NO_HIGHLIGHT" is defined: the defeaturing preview goes into the
// set of highlighted objects.
extern const int PrtDefeaturingPreviewHighlighted;
// 1 when "HANDLE_REVERSE_VIDEO" is defined: the option of the text that labels a 3D handle.
extern const int PrtHandleReverseVideo;
// 1 when "THICKSURFACE_REMOVE_R17_IMPROVEMENTS" is defined: read by the thick-surface panel when it
// sets the sensitivity of its option controls.
extern const int PrtThickSurfaceWithoutR17Improvements;
// True unless the shape-design setting "PRT_DRAFTBS_NN_FITTED_NO" is set: read by the
// draft-both-sides panel in its handling of the fitted modes.
extern const bool PrtDraftBothSidesNeutralFitted;
// True unless the shape-design setting "PRT_UI_MODIFICATION" is set: the draft-both-sides panel
// reads its label titles from its catalog and shows 3D labels.
extern const bool PrtDraftBothSidesLabels;
