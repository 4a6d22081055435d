// The helping picture that fills the "More" part of a classic panel of the fillet family (the
// automatic draft's and fillet's, the draft both sides'), and the frame style of such a part.
#pragma once

#include "qar/dialog.h"

class QARPrtHelpingPictureFrame;

inline constexpr QARDlgStyle kMorePartFrameStyle = 0xc0001;

// A picture of width by height, child of more and filling its one cell.
QARPrtHelpingPictureFrame* MakeMorePartPicture(QARDlgFrame* more, int width, int height);
